/*
 * Holds the ad gifts and adventure multipliers as the server last sent them. A request posts to
 * the server, its reply handler hands the result to _Unpack, and _Unpack replaces the stored state
 * before listeners, a dialog or the adventure claim act on it. NeedRequest links this to the gift
 * page: a day change sets it and an info reply clears it.
 */
#include "Game/Activity/ActivityAdManager.h"

#include "Game/Common/GateUtils.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/UserSession.h"
#include "engine/core/StartOver.h"
#include "engine/core/StartOverInstance.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/ObserverCode.h"
#include "framework/core/Platform.h"
#include "framework/net/GameService.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "platform/AdLoginUITpl.h"
#include "update/VersionProxy.h"

namespace {
const bool kLoginStep =
    LoginStartup::add("ActivityAdManager.Initialize", [] { ActivityAdManager::Instance().Initialize(); });
constexpr const char* kAdLogin = "ad_login";

// The ads' own gift page asks through this holder, as the welfare centre's does.
const bool kAdPageOwner = [] {
    // The callbacks look the manager up at each call, so setting them at program start creates no
    // manager and ties the holder to no particular instance.
    AdGiftHolder::setOwner(
        {.requestInfo = [] { ActivityAdManager::Instance().RequestInfo(); },
         .requestReceive = [](int gift_no) { ActivityAdManager::Instance().RequestReceive(gift_no); },
         .needRequest = [] { return ActivityAdManager::Instance().NeedRequest; }});
    return true;
}();

// The pointer is a local static, so it is ready on first use even when SetAdventureClaim is called
// from another file's static initialiser. It lives outside the manager and therefore outlasts any
// one instance.
ActivityAdManager::AdventureClaim& adventureClaim() {
    static ActivityAdManager::AdventureClaim claim = nullptr;
    return claim;
}
}  // namespace

// Whether the player has seen the ad gifts' page, which takes their dot off, is the client's own mark, put back with
// the others when a run of screens starts each over.
[[maybe_unused]] static const bool kMarksHeld = engine::holdsMarks(
    [] { return [kept = ActivityAdManager::Instance().HasView] { ActivityAdManager::Instance().HasView = kept; }; });

ActivityAdManager& ActivityAdManager::Instance() {
    return engine::instanceUntilStartOver<ActivityAdManager>([] { return new ActivityAdManager; });
}

void ActivityAdManager::Initialize() {
    if (_initialized) return;
    _initialized = true;
    Observer::getInstance().attach(ObserverCode::DAY_CHANGE, {this, &ActivityAdManager::OnDayChange}, false);
    RequestInfo();
}

// Marks the state as stale without asking for it; whoever reads NeedRequest sends the request.
void ActivityAdManager::OnDayChange(const engine::Any&) { NeedRequest = true; }

void ActivityAdManager::RequestInfo() {
    GameService::HttpPost<ProtoMessage::MsgAdInfoResult>("lobby/out/get_ad_info", UserSession::packHttpParam(),
                                                         {this, &ActivityAdManager::_OnInfo}, {}, false, false, false);
}

void ActivityAdManager::RequestReceive(int reward_no) {
    GameService::HttpPost<ProtoMessage::MsgAdInfoResult>(
        "lobby/out/get_ad_login_activiy_reward",
        UserSession::packHttpParam({{"reward_no", reward_no}, {"package_name", Tavrel::Platform::getPackageName()}}),
        {this, &ActivityAdManager::_OnReceive}, {}, true, false, true);
}

void ActivityAdManager::RequestRandomAdventureMultiple(const AdventureInfo& info) {
    // Stored before the post because the reply handler receives the result alone and needs the
    // slot to build its key.
    adventure_info = info;
    GameService::HttpPost<ProtoMessage::MsgAdInfoResult>(
        "lobby/out/random_ad_adventure_multiple",
        UserSession::packHttpParam({{"type", info.type}, {"pos_id", info.pos_id}}),
        {this, &ActivityAdManager::_OnRandomMultiple}, {}, true, false, true);
}

// The flag falls here and not when the request is sent, so a request that gets no reply leaves it
// standing.
void ActivityAdManager::_OnInfo(const ProtoMessage::MsgAdInfoResult& result) {
    NeedRequest = false;
    _Unpack(result);
    observer.update(UPDATE_AD_LOGIN_INFO);
}

void ActivityAdManager::_OnReceive(const ProtoMessage::MsgAdInfoResult& result) {
    _Unpack(result);
    observer.update(UPDATE_AD_LOGIN_INFO);
}

void ActivityAdManager::_OnRandomMultiple(const ProtoMessage::MsgAdInfoResult& result) {
    _Unpack(result);
    // A slot without an entry reads as 1, so a missing multiplier and a single one both go to the
    // plain claim. For type 2 and pos_id 5 the key is "2_5": a stored 3 opens the dialog, and no
    // entry claims at once.
    if (GetMultipleNumber(AdventureKey(adventure_info)) > 1) {
        // The multiplier is drawn: the ad reward alert offers the video that unlocks it.
        Tavrel::PopUpManager::instance().AddPopUp(
            "platform::views::AdRewardAlertUIDialog",
            {.param = engine::Any(adventure_info), .show_mask = true, .click_mask_close = false, .mask_alpha = 0.5f});
        return;
    }
    if (adventureClaim()) adventureClaim()(adventure_info);
}

bool ActivityAdManager::SetAdventureClaim(AdventureClaim claim) {
    adventureClaim() = claim;
    return true;
}

void ActivityAdManager::_Unpack(const ProtoMessage::MsgAdInfoResult& result) {
    // A reply without ad info leaves the earlier state untouched.
    if (!result.has_ad_info()) return;
    // The gifts and multipliers are read as the ads feature reads them, and its page shares the state.
    AdState state = AdState::FromMessage(result.ad_info());
    // Both gifts must be in place before PostRedPoint, which reads them through RedPoint.
    Gift1 = state.gifts[0];
    Gift2 = state.gifts[1];
    if (!VersionProxy::Instance().IsReview()) PostRedPoint();
    AdventureTimes = state.adventure_times;
    // Cleared first so that a multiplier absent from the new reply does not linger.
    AdventureMaps.clear();
    for (const auto& [key, multiple] : state.multiples) AdventureMaps[key] = multiple;
    AdGiftHolder::Instance().take(result);
}

// Posts false as well as true, which is how the dot goes out. SetHasViewStatus does not call this,
// so a caller that changes the mark has to post afterwards.
void ActivityAdManager::PostRedPoint() const {
    Tavrel::RedDotManager::instance().postEvent(Tavrel::RedDotNodes::WELFARE_NUTEXIANLI, RedPoint());
}

GiftState ActivityAdManager::GiftStateOf(int gift_no) const {
    const auto& gift = gift_no == 1 ? Gift1 : Gift2;
    return gift ? gift->state() : GiftState::NONE;
}

bool ActivityAdManager::IsOpen() const {
    if (!Utils::CheckFunctionOpen(kAdLogin) || !Gift1 || !Gift2) return false;
    GiftState first = Gift1->state();
    // The first gift is over once it is claimed or has timed out, but the second one only once it
    // is claimed. First TIME_OUT with second CAN_GOT therefore stays open, and first TIME_OUT with
    // second HAS_GOT closes.
    bool firstOver = first == GiftState::TIME_OUT || first == GiftState::HAS_GOT;
    return !(firstOver && Gift2->state() == GiftState::HAS_GOT);
}

bool ActivityAdManager::RedPoint() const {
    if (HasView || !Gift1 || !Gift2) return false;
    return Gift1->state() == GiftState::CAN_GOT || Gift2->state() == GiftState::CAN_GOT;
}

int32_t ActivityAdManager::AdventureRemainTimes() const {
    return Tavrel::CommonGlobalConfig::Instance().AD_ADVENTURE_MULTIPLE_COUNT - AdventureTimes;
}

bool ActivityAdManager::IfHasAdventureTimes() const {
    return Utils::CheckFunctionOpen(kAdLogin) &&
           AdventureTimes < Tavrel::CommonGlobalConfig::Instance().AD_ADVENTURE_MULTIPLE_COUNT;
}

// True for a stored multiplier of 1 too, which GetMultipleNumber alone cannot tell from a missing
// entry.
bool ActivityAdManager::IfAdventureMultiple(const std::string& key) const { return AdventureMaps.contains(key); }

int32_t ActivityAdManager::GetMultipleNumber(const std::string& key) const {
    auto found = AdventureMaps.find(key);
    return found == AdventureMaps.end() ? 1 : found->second;
}

// Holds until the next reply with ad info, which rebuilds the map from the server's list.
void ActivityAdManager::RemoveAdventureKey(const std::string& key) { AdventureMaps.erase(key); }

std::string ActivityAdManager::AdventureKey(const AdventureInfo& info) {
    return std::to_string(info.type) + "_" + std::to_string(info.pos_id);
}
