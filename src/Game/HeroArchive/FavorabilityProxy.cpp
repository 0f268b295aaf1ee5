/*
 * Keeps the heroes' favorability records in step with the server. Init hooks up the push and bag
 * handlers and sends the first request; replies and pushes then write into the records, and the
 * handlers announce the change on the store's observer. Levels and the vow condition are not
 * stored but worked out from a record and the level table at each call. The vow red dot is posted
 * again wherever the favor value, the vow state or the ring count may have changed.
 */
#include "Game/HeroArchive/FavorabilityProxy.h"

#include <algorithm>
#include <vector>

#include "Game/Common/PushRead.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/HeroArchive/FavorabilityConfigs.h"
#include "Game/HeroArchive/HeroArchiveScreens.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/UserSession.h"
#include "engine/core/StartOverInstance.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/net/NotifyService.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"

namespace {

// The constant exists for its initializer, which registers Init as a login step during static
// initialization.
const bool kLoginStep = LoginStartup::add("FavorabilityProxy.Init", [] { FavorabilityProxy::getInstance().Init(); });

int32_t weddingRing() { return Tavrel::CommonGlobalConfig::Instance().GOODS_WEDDING_RING; }

// The hero id is not copied, because it is the record's key in the map.
void copyInto(FavorabilityInfo& info, const ProtoMessage::MsgHeroFavorabilityInfo& msg) {
    info.favor_value = msg.favor_value();
    info.vowed = msg.vowed();
    info.order = msg.order();
    info.last_rename_time = msg.last_rename_time();
    info.vow_time = msg.vow_time();
}
}  // namespace

// Climbs from level 1 and stops at the first row that is missing, needs an absent vow or asks for
// more favor. With thresholds 0, 100 and 300 and a vow needed for level 3, a favor of 350 gives
// level 2 unvowed and level 3 vowed.
int32_t FavorabilityInfo::GetFavorLevel() const {
    const int32_t count = FavorabilityLevelConfigManager::getInstance().levelCount();
    int32_t result = 1;
    for (int32_t level = 1; level <= count; ++level) {
        engine::Ptr<FavorabilityLevelConfig> row = FavorabilityLevelConfig::Get(level);
        if (!row) break;
        if (!vowed && row->needsVow()) break;
        if (favor_value < row->condition_value) break;
        result = level;
    }
    return result;
}

// When no level needs a vow the threshold is 0, so any favor of 0 or more passes that part.
bool FavorabilityInfo::CanVowed() const {
    return !vowed && favor_value >= FavorabilityLevelConfigManager::getInstance().vowed_favor &&
           GoodsManager::getInstance().getGoodsCount(weddingRing()) > 0;
}

FavorabilityProxy& FavorabilityProxy::getInstance() {
    return engine::instanceUntilStartOver<FavorabilityProxy>([] { return new FavorabilityProxy; });
}

// Both handlers are in place before the request goes out, so a push that comes ahead of the reply
// is still taken and creates its record.
void FavorabilityProxy::Init() {
    Tavrel::NotifyService::RegisterNotify(ServerShared::ProcDefination::HERO_FAVOR_VALUE_CHANGE,
                                          {this, &FavorabilityProxy::_OnHeroFavorValueChange});
    GoodsManager::getInstance().observer.attach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &FavorabilityProxy::_OnGoodsChange});
    FavorabilityCommand::RequestFavorabilityInfo();
}

// The map and the caller share one record, so later updates made in place reach everyone who holds
// it.
FavorabilityInfoPtr FavorabilityProxy::_getOrCreate(const std::string& hid) {
    if (const FavorabilityInfoPtr* found = _hero_favorability_infos.find(hid)) return *found;
    FavorabilityInfoPtr info = FavorabilityInfoPtr::make();
    _hero_favorability_infos.set(hid, info);
    return info;
}

// The roster check comes first, so asking about a hero the player lacks does not leave an empty
// record behind.
FavorabilityInfoPtr FavorabilityProxy::GetHeroFavorabilityInfo(const std::string& hid) {
    if (!HeroProxy::getInstance().getHero(hid)) return nullptr;
    return _getOrCreate(hid);
}

int32_t FavorabilityProxy::GetHeroFavorLevel(const std::string& hid) const {
    const FavorabilityInfoPtr* found = _hero_favorability_infos.find(hid);
    return found ? (*found)->GetFavorLevel() : 1;
}

int32_t FavorabilityProxy::GetVowedHeroCount() const {
    int32_t count = 0;
    for (const auto& [hid, info] : _hero_favorability_infos)
        if (info->vowed) ++count;
    return count;
}

void FavorabilityProxy::UpdateInfo(const ProtoMessage::MsgHeroFavorabilityInfoResult& result) {
    // Values are copied into the existing record instead of replacing it, so handles given out
    // earlier stay current.
    for (const auto& msg : result.info_list()) copyInto(*_getOrCreate(msg.hero_hid()), msg);
    CheckAllRedDot();
}

void FavorabilityProxy::_UpdateHeroRedDot(const std::string& hid) {
    HeroRef hero = HeroProxy::getInstance().getHero(hid);
    if (!hero) return;
    FavorabilityInfoPtr info = GetHeroFavorabilityInfo(hid);
    // Records are keyed by hid, but the dot's reason is the hero's cid. False is posted as well,
    // which is what clears the dot after a vow or when the last ring is gone.
    Tavrel::RedDotManager::instance().postEvent(Tavrel::RedDotNodes::HERO_FAVORABILITY, info && info->CanVowed(), "",
                                                std::to_string(hero->cid));
}

void FavorabilityProxy::CheckAllRedDot() {
    for (const HeroRef& hero : HeroProxy::getInstance().getHeroList()) _UpdateHeroRedDot(hero->hid);
}

void FavorabilityProxy::_OnGoodsChange(const engine::Any& ids) {
    // A payload of another type yields null and is ignored.
    const auto* changed = ids.tryGet<std::vector<int>>();
    if (!changed) return;
    // Only the ring count affects the vow condition, so other goods changes skip the walk over the
    // roster.
    if (std::find(changed->begin(), changed->end(), weddingRing()) != changed->end()) CheckAllRedDot();
}

void FavorabilityProxy::_OnHeroFavorValueChange(Tavrel::NetData& data) {
    ProtoMessage::MsgHeroFavorValChangeNotify notify;
    // An unreadable push changes nothing and notifies nobody.
    if (!Utils::readPushOrAlert(data.readString(), notify)) return;
    _ChangeHeroFavorValue(notify.hid(), notify.favor_value());
    // Listeners are told after the record has changed, so they read the new favor value.
    observer.update(UPDATE_HERO_FAVOR_INFO);
    _UpdateHeroRedDot(notify.hid());
}

void FavorabilityProxy::_ChangeHeroFavorValue(const std::string& hid, int32_t favor_value) {
    FavorabilityInfoPtr info = _getOrCreate(hid);
    // The level is computed from the record itself, so the old one must be taken before the value
    // is overwritten.
    const int32_t old_level = info->GetFavorLevel();
    info->favor_value = favor_value;
    const int32_t new_level = info->GetFavorLevel();
    // An unchanged or lower level opens nothing. A jump from level 2 to 4 opens one dialog
    // carrying both numbers.
    if (new_level <= old_level) return;
    Tavrel::openScreen(FavorLevelChangeScreen{hid, favor_value, old_level, new_level, info->vowed});
}

void FavorabilityProxy::OnSendHeroGiftSuccess() { observer.update(SEND_HERO_GIFT_SUCCESS); }

void FavorabilityProxy::OnHeroTakeAVowSuccess(const std::string& hid, int32_t order) {
    const FavorabilityInfoPtr* found = _hero_favorability_infos.find(hid);
    // Without a record the whole success is dropped, including the roster change and the event.
    if (!found) return;
    (*found)->vowed = true;
    (*found)->order = order;
    // The record is already marked as vowed here, so the red-dot check below finds CanVowed false
    // and clears the dot.
    HeroProxy::getInstance().SetHeroVowed(hid);
    _UpdateHeroRedDot(hid);
    observer.update(HERO_TAKE_VOW_SUCCESS);
}

void FavorabilityProxy::OnSetHeroPrivateNameSuccess(const std::string& hid, const std::string& private_name) {
    // The name itself is handed to HeroProxy; the record here only keeps the time of the rename.
    HeroProxy::getInstance().ChangeHeroPrivateName(hid, private_name);
    observer.update(HERO_SET_PRIVATE_NAME_SUCCESS);
    if (const FavorabilityInfoPtr* found = _hero_favorability_infos.find(hid))
        (*found)->last_rename_time = Tavrel::TimeUtil::now();
}

namespace FavorabilityCommand {

namespace {
constexpr bool kNoBlock = false;
FavorabilityProxy& proxy() { return FavorabilityProxy::getInstance(); }
}  // namespace

void RequestFavorabilityInfo() {
    GameService::HttpPost<ProtoMessage::MsgHeroFavorabilityInfoResult>(
        "lobby/out/favorability_get_info", UserSession::packHttpParam(),
        {&proxy(),
         [](const ProtoMessage::MsgHeroFavorabilityInfoResult& result) {
             // Merge first, then announce, so that listeners of UPDATE_INFO see the new records.
             proxy().UpdateInfo(result);
             proxy().observer.update(FavorabilityProxy::UPDATE_INFO);
         }},
        {}, kNoBlock, false, false);
}

void RequestSendHeroGift(const std::string& hid, int32_t gift_id) {
    GameService::HttpPost<ProtoMessage::MsgGiveHeroGiftsResult>(
        "lobby/out/give_hero_gifts", UserSession::packHttpParam({{"hero_hid", hid}, {"gift_id", gift_id}}),
        {&proxy(), [](const ProtoMessage::MsgGiveHeroGiftsResult&) { proxy().OnSendHeroGiftSuccess(); }}, {}, kNoBlock,
        false, false);
}

void RequestHeroTakeAVow(const std::string& hid) {
    GameService::HttpPost<ProtoMessage::MsgHeroTakeAVowResult>(
        "lobby/out/hero_take_a_vow", UserSession::packHttpParam({{"hero_hid", hid}}),
        {&proxy(),
         [hid](const ProtoMessage::MsgHeroTakeAVowResult& result) {
             // The hero id is captured by value because the reply arrives after the caller's
             // string may be gone. The reply supplies the vow's order.
             proxy().OnHeroTakeAVowSuccess(hid, result.order());
         }},
        {}, kNoBlock, false, false);
}

void RequestSetHeroPrivateName(const std::string& hid, const std::string& name) {
    GameService::HttpPost<ProtoMessage::MsgSetHeroPrivateNameResult>(
        "lobby/out/vowed_hero_rename", UserSession::packHttpParam({{"hero_hid", hid}, {"private_name", name}}),
        {&proxy(),
         [hid, name](const ProtoMessage::MsgSetHeroPrivateNameResult&) {
             // The reply's content is not read: the name applied is the one that was sent, kept by
             // value in the callback.
             proxy().OnSetHeroPrivateNameSuccess(hid, name);
         }},
        {}, kNoBlock, false, false);
}

}  // namespace FavorabilityCommand
