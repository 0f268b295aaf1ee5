/*
 * Fetches the custom offers, keeps them and decides when one pops up. At login startup the command
 * registers the new-offer push and posts the first list request; list replies and slot-choice
 * replies both end in the proxy's onUpdateCustomGiftInfo. That merges the messages into the kept
 * offers, remembers one gift id to show and asks for missing store products. The pop-up waits
 * until setCanNotify lets it through, so an offer may arrive well before its screen opens.
 * Choosable contents live in a separate manager, which has to be updated before slots are
 * resolved.
 */
#include "CommonProtocol.pb.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "Game/Common/GateUtils.h"
#include "Game/Common/PushRead.h"
#include "Game/GiftPack/CustomGiftCommand.h"
#include "Game/GiftPack/CustomGiftProxy.h"
#include "Game/GiftPack/GiftPackScreens.h"
#include "Game/Hero/HeroHooks.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/UserSession.h"
#include "engine/core/StartOverInstance.h"
#include "framework/core/TextSplit.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/net/LogService.h"
#include "framework/net/NetUtil.h"
#include "framework/net/NotifyService.h"
#include "framework/ui/PopUpManager.h"
#include "platform/ChargeManager.h"

using ProtoMessage::MsgCustomGiftInfo;
using ProtoMessage::MsgCustomGiftInfoResult;
using ProtoMessage::MsgCustomGiftSelectConfig;

namespace {
// The bool exists so that its initializer runs during static initialization and adds the startup
// step.
const bool kHooks = [] {
    LoginStartup::add("CustomGiftCommand.initialize", [] { CustomGiftCommand::initialize(); });
    return true;
}();

// A hero's compose holds the offers back until its scene has been seen.
const ComposeOfferGate kComposeOffers{&CustomGiftProxy::setCanNotify};

// Accepts a whole decimal number and nothing else: "12" gives 12, while "", "12x" and a value
// beyond int32 give no value.
std::optional<int32_t> parseInt(std::string_view text) {
    int32_t value = 0;
    auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || err != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Looks the proxy up when the reply arrives, not when the request is sent, so no request holds a
// pointer to it.
void onOffers(const MsgCustomGiftInfoResult& result) { CustomGiftProxy::getInstance().onUpdateCustomGiftInfo(result); }
}  // namespace

// Requests.
void CustomGiftCommand::initialize() {
    if (_init) return;
    _init = true;
    // The push is registered before the first request, so an offer made while that request is
    // under way still causes a new one.
    Tavrel::NotifyService::RegisterNotify(ServerShared::ProcDefination::LOBBY_NOTIFY_USER_HAVE_NEW_CUSTOM_GIFT,
                                          {&CustomGiftCommand::_onCustomGiftHaveNew});
    _requestCustomGiftInfo();
}

void CustomGiftCommand::_requestCustomGiftInfo() {
    GameService::HttpPost<MsgCustomGiftInfoResult>("lobby/out/get_custom_gift_info", UserSession::packHttpParam(),
                                                   {&onOffers}, {}, false, false, false);
}

void CustomGiftCommand::_onCustomGiftHaveNew(Tavrel::NetData& data) {
    ProtoMessage::MsgResultCodeOnly reply;
    // The push body is read as a result code; the offers themselves come with the request that
    // follows.
    if (Utils::readPushOrAlert(data.readString(), reply)) _requestCustomGiftInfo();
}

// The enum's numbers go out as they are, so renumbering CustomGiftPlayerAction changes what the
// server receives.
void CustomGiftCommand::sendPlayerAction(CustomGiftPlayerAction action, int value) {
    GameService::HttpPost(
        "lobby/out/custom_gift_client_player_action",
        UserSession::packHttpParam({{"client_action", static_cast<int>(action)}, {"action_value", value}}), {}, {},
        false);
}

void CustomGiftCommand::RewardSelect(int32_t gift_id, const std::string& content_select) {
    // The reply is an offer list and takes the same path as a requested one, so a new choice
    // becomes visible through the proxy.
    GameService::HttpPost<MsgCustomGiftInfoResult>(
        "lobby/out/custom_gift_content_select",
        UserSession::packHttpParam({{"gift_id", gift_id}, {"content_select", content_select}}), {&onOffers}, {}, false,
        false, false);
}

// An offer.
bool CustomGiftInfo::checkNeedNotify(bool bought, int32_t end) { return !bought && Tavrel::TimeUtil::now() < end; }

bool CustomGiftInfo::fromMsg(const MsgCustomGiftInfo& msg) {
    if (msg.gift_id() != gift_id) return false;
    // Compared before the fields are overwritten below; afterwards old and new would be equal and
    // no offer would count as changed.
    const bool changed = msg.end_time() != end_time || msg.if_buy() != if_buy || msg.special_param() != special_param;
    const bool result = checkNeedNotify(msg.if_buy(), msg.end_time()) && changed;
    end_time = msg.end_time();
    if_buy = msg.if_buy();
    special_param = msg.special_param();
    config = msg.config();
    // Contents go first, because the slots below find their choices by id in this manager.
    if (!msg.rpt_config_select().empty())
        CustomGiftSelectConfigManager::Instance().UpdateConfigs(msg.rpt_config_select());
    lst_select_info.clear();
    if (config.giftcontentselect().empty()) return result;
    const auto types = Tavrel::splitViews(config.giftcontentselect(), '|');
    const auto choices = Tavrel::splitViews(msg.content_select(), '|');
    // The types decide the number of slots, and choices are matched by position. Types "1|2" with
    // the choice text "7" give the first slot content 7, if that id is known, and leave the second
    // empty.
    for (std::size_t i = 0; i < types.size(); ++i) {
        CustomGiftSelectInfo slot;
        slot.gift_type = parseInt(types[i]).value_or(0);
        if (i < choices.size())
            if (auto id = parseInt(choices[i]))
                if (const auto* choice = CustomGiftSelectConfigManager::Instance().GetConfig(*id))
                    slot.config = *choice;
        lst_select_info.push_back(std::move(slot));
    }
    return result;
}

// Unbought offers come first, then the earlier end, then the lower price; the gift id decides
// between offers with the same price text.
int CustomGiftInfo::CompareTo(const CustomGiftInfo& other) const {
    if (if_buy != other.if_buy) return if_buy ? 1 : -1;
    if (end_time != other.end_time) return end_time < other.end_time ? -1 : 1;
    if (config.gift_price() == other.config.gift_price()) return gift_id < other.gift_id ? -1 : gift_id > other.gift_id;
    // Prices are text, so they are compared as numbers: 9.99 comes before 10.00, which a text
    // comparison would reverse.
    const double mine = std::strtod(config.gift_price().c_str(), nullptr);
    const double theirs = std::strtod(other.config.gift_price().c_str(), nullptr);
    return mine < theirs ? -1 : mine > theirs ? 1 : 0;
}

// Builds the text without changing the slots. Slots of types 1, 2, 1 holding 5, nothing and 6,
// with content 9 selected for type 1, give "9||9"; the empty piece keeps the later positions in
// place.
std::string CustomGiftInfo::GetContentSelect(const CustomGiftSelectInfo& select) const {
    std::string out;
    for (std::size_t i = 0; i < lst_select_info.size(); ++i) {
        const auto& slot = lst_select_info[i];
        const auto& choice = slot.gift_type == select.gift_type ? select.config : slot.config;
        if (i > 0) out += '|';
        if (choice) out += std::to_string(choice->cfg_id());
    }
    return out;
}

// The choosable contents.
CustomGiftSelectConfigManager& CustomGiftSelectConfigManager::Instance() {
    return engine::instanceUntilStartOver<CustomGiftSelectConfigManager>(
        [] { return new CustomGiftSelectConfigManager; });
}

void CustomGiftSelectConfigManager::UpdateConfigs(
    const google::protobuf::RepeatedPtrField<MsgCustomGiftSelectConfig>& configs) {
    for (const auto& config : configs) {
        // Skipping a known id also keeps it from being listed twice under its type.
        if (_dic_config.count(config.cfg_id())) continue;
        _dic_config.emplace(config.cfg_id(), config);
        _dic_type_config[config.type()].push_back(config.cfg_id());
    }
}

const MsgCustomGiftSelectConfig* CustomGiftSelectConfigManager::GetConfig(int32_t cfg_id) const {
    auto found = _dic_config.find(cfg_id);
    return found == _dic_config.end() ? nullptr : &found->second;
}

const std::vector<int32_t>* CustomGiftSelectConfigManager::GetConfigByType(int32_t type) const {
    auto found = _dic_type_config.find(type);
    return found == _dic_type_config.end() ? nullptr : &found->second;
}

// The offers.
CustomGiftProxy& CustomGiftProxy::getInstance() {
    return engine::instanceUntilStartOver<CustomGiftProxy>([] { return new CustomGiftProxy; });
}

void CustomGiftProxy::setCanNotify(bool can, bool check) {
    auto& proxy = getInstance();
    // Recorded before the early return, so a switch-off that changes nothing still counts as a
    // hold for letThroughAfterLogin.
    proxy._held = !can;
    if (proxy._can_notify == can) return;
    proxy._can_notify = can;
    if (check) proxy._checkNotify();
}

void CustomGiftProxy::letThroughAfterLogin() {
    if (!getInstance()._held) setCanNotify(true, true);
}

void CustomGiftProxy::_checkNotify() {
    // Id 0 means that no offer waits. With pop-ups off, a waiting id is kept for a later check.
    if (!_can_notify || _notify_gift_id == 0) return;
    Tavrel::openScreen(CustomGiftScreen{std::to_string(_notify_gift_id)});
    Tavrel::LogService::LogButtonClick("mainpush_mivhael");
    _notify_gift_id = 0;
}

const CustomGiftInfo* CustomGiftProxy::getCustomGiftEarly() const {
    const CustomGiftInfo* early = nullptr;
    // On equal end times the offer that came first is kept, because it takes a strictly earlier
    // one to replace it.
    for (const auto& info : _dic__gift_id__info)
        if (info.checkNeedNotify() && (!early || info.end_time < early->end_time)) early = &info;
    return early;
}

std::optional<int> CustomGiftProxy::getCustomGiftEarlyEndTime() const {
    const CustomGiftInfo* early = getCustomGiftEarly();
    return early ? std::optional<int>(early->end_time) : std::nullopt;
}

std::vector<const CustomGiftInfo*> CustomGiftProxy::getCustomGiftShow() const {
    std::vector<const CustomGiftInfo*> open;
    for (const auto& info : _dic__gift_id__info)
        if (info.checkNeedNotify()) open.push_back(&info);
    return open;
}

const CustomGiftInfo* CustomGiftProxy::get(int32_t gift_id) const {
    for (const auto& info : _dic__gift_id__info)
        if (info.gift_id == gift_id) return &info;
    return nullptr;
}

void CustomGiftProxy::onUpdateCustomGiftInfo(const MsgCustomGiftInfoResult& result) {
    // A closed function drops the whole list: nothing is stored and observers are not told.
    if (!Utils::CheckFunctionOpenAndPrompt("custom_gift")) return;
    bool missing_product = false;
    for (const auto& msg : result.infos()) {
        auto* info = const_cast<CustomGiftInfo*>(get(msg.gift_id()));
        // An offer that is already open is refreshed silently. A new, expired or bought one may
        // ask for a pop-up, and when several do, the last in the list wins.
        if (info && info->checkNeedNotify()) {
            info->fromMsg(msg);
        } else {
            if (!info) info = &_dic__gift_id__info.emplace_back(msg.gift_id());
            if (info->fromMsg(msg)) _notify_gift_id = msg.gift_id();
        }
        if (!ChargeManager::getInstance().getChargeConfig(msg.gift_id())) missing_product = true;
    }
    if (missing_product) ChargeManager::getInstance().requestAllProductInfo();
    _checkNotify();
    observer.update(OBSERVER_CODE_GIFT_UPDATE);
}
