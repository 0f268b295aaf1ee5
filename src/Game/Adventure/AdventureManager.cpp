/*
 * Keeps a client copy of the player's adventure slots and day counters in step with the server.
 * Login data, replies and a push are copied into shared slot records, timers are armed from the
 * times in those records, and _OnUpdate then tells the observers and the red dot. The timers
 * change no slot themselves: they ask for the list again, and the reply rebuilds the records and
 * arms new timers. The queries work out a slot's state from its stored times and the current time,
 * so an unchanged record can give a different answer later.
 */
#include "Game/Adventure/AdventureManager.h"
#include "Game/Item/Thing.h"

#include <algorithm>

#include "Game/Activity/ActivityAdManager.h"
#include "Game/Activity/HotActivityConfigManager.h"
#include "Game/Adventure/AdventureScreens.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/GuideSignals.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Common/PromptUtils.h"
#include "Game/Common/TextUtils.h"
#include "Game/GiftPack/VipConfig.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/HeroArchive/FavorabilityConfigs.h"
#include "Game/HeroArchive/FavorabilityProxy.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/ThingHooks.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/User.h"
#include "Game/Player/UserParts.h"
#include "UserProtocol.pb.h"
#include "engine/core/StartOverInstance.h"
#include "framework/core/Global.h"
#include "framework/core/Platform.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/net/NetUtil.h"
#include "framework/net/NotifyService.h"
#include "framework/net/ResultCode.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/AlertDialogs.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

using ProtoMessage::MsgAdventureChangeResult;
using ProtoMessage::MsgAdventureInfoResult;
using ProtoMessage::MsgCoreAdventureInfo;

namespace {

constexpr int kSecondsPerDay = 86400;

// Runs while static objects are being built, so it just hands over callbacks; the manager is first
// fetched when one of them is called. The bool exists to give the initializer a variable to run
// for.
const bool kHooks = [] {
    LoginStartup::add("AdventureManager.initialize", [] { AdventureManager::getInstance().initialize(); });
    AdRewardAlertUIDialog::setHooks({
        .requestReward =
            [](const AdventureInfo& info, bool multiple) {
                AdventureManager::getInstance().requestGetAdventureReward(info.type, info.pos_id, multiple);
            },
    });
    ActivityAdManager::SetAdventureClaim([](const AdventureInfo& info) {
        // This claim path asks for the plain reward, while the dialog hook above passes on the
        // player's choice of multiplier.
        AdventureManager::getInstance().requestGetAdventureReward(info.type, info.pos_id, false);
    });
    return true;
}();

int64_t now() { return Tavrel::TimeUtil::now(); }

int dailyAdventureCount() {
    // Looked up on each call, so a change in vip_exp counts at once. With no matching row the
    // allowance is 0.
    auto vip = VipConfigManager::getInstance().getConfigByExp(User::vip_exp);
    return vip ? vip->hero_adventure_count : 0;
}

}  // namespace

namespace AdventureSlots {

void unpackInfo(AdventureInfo& info, const MsgCoreAdventureInfo& msg) {
    info.type = msg.type();
    info.pos_id = msg.pos_id();
    info.adventure_id = msg.adventure_id();
    info.star = msg.star();
    info.end_time = msg.end_time();
    info.disappear_time = msg.disappear_time();
    info.hid = msg.hid();
    info.reward_time = msg.reward_time();
    // The name is looked up again because the slot may have received another adventure. An id with
    // no row clears the name instead of keeping the previous one.
    auto row = AdventureConfig::Get(info.adventure_id);
    info.name = row ? row->name() : std::string();
}

// The end itself is no longer running: with end_time 1000 this is true at 999 and false at 1000.
// An idle slot with end_time 0 is not running either.
bool isRunning(const AdventureInfo& info, int64_t at) { return at < info.end_time; }

bool isRewardWaiting(const AdventureInfo& info, int64_t at) {
    // The first test keeps out idle slots, whose end_time of 0 would otherwise look long finished.
    // With end_time 1000 and reward_time 0 the reward waits from 1000 on, until a reply sets
    // reward_time.
    return info.end_time >= 1 && at >= info.end_time && info.reward_time == 0;
}

// Type 2 at position 3 gives "2_3". _onAdventureInfoChangeResult builds the same form from its
// message to drop the ad entry, so the two must change together.
std::string key(const AdventureInfo& info) { return std::to_string(info.type) + "_" + std::to_string(info.pos_id); }

}  // namespace AdventureSlots

AdventureManager& AdventureManager::getInstance() {
    return engine::instanceUntilStartOver<AdventureManager>([] { return new AdventureManager; });
}

void AdventureManager::initialize() {
    // A second call would register the receiver and the push again. The flag belongs to the
    // instance, so a newly created manager registers afresh.
    if (_init) return;
    _init = true;
    UserParts::setInfoReceiver(UserParts::InfoHolder::Adventure, {this, &AdventureManager::onGetUserInfo});
    Tavrel::NotifyService::RegisterNotify(ServerShared::ProcDefination::LOBBY_NOTIFY_USER_SPECIAL_ADVENTURE_CHANGE,
                                          {this, [this](Tavrel::NetData& data) { _onNotify(data); }});
}

void AdventureManager::onGetUserInfo(const ProtoMessage::MsgLobbyUserInfoResult& result) {
    // Below the opening level the login data is ignored: no slots, no timers and no update.
    if (!Utils::CheckLevelOpen(static_cast<int32_t>(ServerShared::LevelOpenID::ADVENTURE))) return;
    // The slots must be loaded first, since both timer methods walk the list. The day counters are
    // not set here; they come with the reply to requestAdventureInfo.
    _loadSlots(result.adventure_info_list());
    _registerSpecialDisappear();
    _registerDailyCompleted();
    _OnUpdate();
}

void AdventureManager::_loadSlots(const google::protobuf::RepeatedPtrField<MsgCoreAdventureInfo>& infos) {
    // Builds new records instead of overwriting the old ones. Timers armed earlier still hold the
    // old records, so callers arm the timers again after this.
    _list_adventure_info.clear();
    for (const auto& msg : infos) {
        auto slot = std::make_shared<AdventureInfo>();
        AdventureSlots::unpackInfo(*slot, msg);
        _list_adventure_info.push_back(std::move(slot));
    }
}

// ---- requests

void AdventureManager::requestAdventureInfo() {
    if (!Utils::CheckLevelOpen(static_cast<int32_t>(ServerShared::LevelOpenID::ADVENTURE))) return;
    GameService::HttpPost<MsgAdventureInfoResult>("lobby/out/get_adventure_info", User::packHttpParam(),
                                                  {this, &AdventureManager::_onRequestAdventureInfoResult}, {}, true,
                                                  false, false);
}

void AdventureManager::requestStartAdventure(int type, int pos_id, const std::string& hid,
                                             engine::Callback<void()> succ_callbak) {
    // The caller's callback runs after the reply has been merged and observers told, so it can
    // read the new slot state. It may be empty.
    GameService::HttpPost<MsgAdventureChangeResult>(
        "lobby/out/start_adventure", User::packHttpParam({{"type", type}, {"pos_id", pos_id}, {"hid", hid}}),
        {this, [this, done = std::move(succ_callbak)](const MsgAdventureChangeResult& result) {
             _onAdventureInfoAndItemChangeResult(result);
             if (done) done();
         }});
}

void AdventureManager::requestSpeedAdventure(int type, int pos_id) {
    // The reply carries a single slot, so today_times and refresh_money stay as they were.
    // Cancelling and claiming share this reply path.
    GameService::HttpPost<MsgCoreAdventureInfo>("lobby/out/speed_adventure",
                                                User::packHttpParam({{"type", type}, {"pos_id", pos_id}}),
                                                {this, &AdventureManager::_onAdventureInfoChangeResult});
}

void AdventureManager::requestCancelAdventure(int type, int pos_id) {
    GameService::HttpPost<MsgCoreAdventureInfo>("lobby/out/cancel_adventure",
                                                User::packHttpParam({{"type", type}, {"pos_id", pos_id}}),
                                                {this, &AdventureManager::_onAdventureInfoChangeResult});
}

void AdventureManager::requestGetAdventureReward(int type, int pos_id, bool multiple) {
    // The multiplier choice travels as the text "True" or "False", not as a boolean or a number.
    GameService::HttpPost<MsgCoreAdventureInfo>(
        "lobby/out/receive_adventure_reward",
        User::packHttpParam({{"type", type},
                             {"pos_id", pos_id},
                             {"multiple", multiple ? "True" : "False"},
                             {"package_name", Tavrel::Platform::getPackageName()}}),
        {this, &AdventureManager::_onAdventureInfoChangeResult});
}

void AdventureManager::requestRefreshAdventure() {
    // Gold equal to the price is enough: 50 against 50 sends the request. Until a reply has set
    // refresh_money it is 0, and the decision is then left to the server.
    if (User::gold < refresh_money) return Utils::ShowChargeConfirmDialog();
    GameService::HttpPost<MsgAdventureChangeResult>("lobby/out/refresh_adventure", User::packHttpParam(),
                                                    {this, &AdventureManager::_onAdventureInfoAndItemChangeResult});
}

// ---- replies

void AdventureManager::_onRequestAdventureInfoResult(const MsgAdventureInfoResult& result) {
    _loadSlots(result.infos());
    _registerSpecialDisappear();
    _registerDailyCompleted();
    today_times = result.today_daily_start_times();
    refresh_money = result.refresh_cost_money();
    // Must be stored before _registerDailyReset, which computes its delay from it.
    today_reset_time = result.today_reset_time();
    _registerDailyReset();
    _OnUpdate();
}

void AdventureManager::_onAdventureInfoAndItemChangeResult(const MsgAdventureChangeResult& result) {
    for (const auto& msg : result.infos()) {
        // Type and position together identify a slot; position alone is not enough, as daily and
        // special slots share the list. Slots that the reply does not mention stay as they are.
        auto held = std::find_if(_list_adventure_info.begin(), _list_adventure_info.end(), [&](const auto& slot) {
            return slot->type == msg.type() && slot->pos_id == msg.pos_id();
        });
        if (held != _list_adventure_info.end()) {
            // Written in place so that screens and timers holding this record see the new values.
            AdventureSlots::unpackInfo(**held, msg);
        } else {
            auto slot = std::make_shared<AdventureInfo>();
            AdventureSlots::unpackInfo(*slot, msg);
            // The place in the list does not matter for display, because getInfoByType sorts by
            // position.
            _list_adventure_info.push_back(std::move(slot));
        }
    }
    today_times = result.today_daily_start_times();
    refresh_money = result.refresh_cost_money();
    _OnUpdate();
    // A daily slot that has just started has a new end_time, so the completion timers are rebuilt
    // from the merged list.
    _registerDailyCompleted();
}

void AdventureManager::_onAdventureInfoChangeResult(const MsgCoreAdventureInfo& result) {
    auto held = std::find_if(_list_adventure_info.begin(), _list_adventure_info.end(), [&](const auto& slot) {
        return slot->type == result.type() && slot->pos_id == result.pos_id();
    });
    // Unlike the merge above, a slot that is not held is ignored, not added.
    if (held != _list_adventure_info.end()) AdventureSlots::unpackInfo(**held, result);
    // Done even when no slot matched, so the ad entry for this position goes before observers
    // redraw.
    ActivityAdManager::Instance().RemoveAdventureKey(std::to_string(result.type()) + "_" +
                                                     std::to_string(result.pos_id()));
    _OnUpdate();
}

void AdventureManager::_onNotify(Tavrel::NetData& data) {
    ProtoMessage::MsgAdventureRefreshInfo info;
    try {
        Tavrel::NetUtil::parseFromHttpStr(data.readString(), info);
    } catch (const std::exception&) {
        return;  // not a slot change: the push is dropped before anything changes
    }
    _onNotifySpecialAdventureChange(info);
}

void AdventureManager::_onNotifySpecialAdventureChange(const ProtoMessage::MsgAdventureRefreshInfo& info) {
    // Either lookup may find nothing; the dialog then shows an empty name or a duration of 0.
    auto row = AdventureConfig::Get(info.adventure_id());
    auto star = AdventureStarConfig::GetStarConfig(AdventureType::SPECIAL, info.adventure_star());
    // The newbie guide holds back just the dialog and its sound. The slot change and the reload
    // below still happen.
    if (!GuideSignals::duringNewbieGuide()) {
        Prompt::OKCancel options;
        options.ok_text = Lang::get("GO");
        options.cancel_text = Lang::get("IGNORE");
        options.exclusive_level = -1;
        options.ok_click_callback = {this, [] {
                                         // Other pop-ups are cleared first so that they do not
                                         // stay over the board that opens next.
                                         Tavrel::PopUpManager::instance().RemoveAllPopUp();
                                         Tavrel::openScreen(AdventureScreen{AdventureScreen::kSpecialTab});
                                     }};
        Prompt::alertOKCancel(
            Lang::get("SPECIAL_ADVENTURE_CHANGE",
                      {"{star}", std::to_string(info.adventure_star()), "{name}", row ? row->name() : std::string(),
                       "{time}", Utils::formatSecondsToHHNNSS(star ? star->cost_time : 0, true)}),
            std::move(options));
        // Fetches the confirm dialog to tie the sound to its node; without one, a null node is
        // passed.
        auto* confirm = Tavrel::UIManager::instance().GetUI<Tavrel::ConfirmDialog>();
        Tavrel::uiHost().postSound("dialog_notice", confirm ? confirm->node() : nullptr);
    }
    // An open board gets the new offer at once instead of waiting for the reload.
    if (Tavrel::UIManager::instance().GetUI("AdventureUIScene")) {
        for (auto& slot : _list_adventure_info) {
            if (slot->type != static_cast<int>(AdventureType::SPECIAL) || slot->pos_id != info.pos_id()) continue;
            slot->adventure_id = info.adventure_id();
            slot->star = info.adventure_star();
            // Zero end_time and reward_time make the slot count as neither running nor claimed, so
            // getSpecialAdventureUndo can return it. Clearing the hero makes it count as free.
            slot->end_time = 0;
            slot->disappear_time = info.adventure_disappear_time();
            slot->reward_time = 0;
            slot->hid.clear();
        }
        _OnUpdate();
    }
    // Sent whether or not the board is open. Its reply replaces the patched values and arms the
    // disappearance timer for the new offer.
    requestAdventureInfo();
}

void AdventureManager::_OnUpdate() {
    // Observers run before the red dot is computed, so state they change in their handlers is
    // already counted in it.
    observer.update(OBSERVER_ADVENTURE_UPDATE);
    Tavrel::RedDotManager::instance().postEvent(Tavrel::RedDotNodes::ADVENTURE_ENTRANCE,
                                                ifHasReward() || ifHasSpecial() || ifHasAdventureCount());
}

// ---- timers

void AdventureManager::_registerSpecialDisappear() {
    auto* global = Tavrel::Global::Instance();
    // Old timers are cancelled first; otherwise each reload would add another set and send
    // repeated requests.
    for (auto handle : _lst_onSpecial_disappear) global->unRegisterScheduleOnce(handle);
    _lst_onSpecial_disappear.clear();
    for (const auto& slot : _list_adventure_info) {
        // A special adventure under way has no disappearance to wait for, so it gets no timer.
        if (slot->type != static_cast<int>(AdventureType::SPECIAL) || AdventureSlots::isRunning(*slot, now())) continue;
        // With disappear_time 1000 at time 940 the delay is 60. A disappear_time of 0 gives a
        // negative value and is skipped, while exactly 0 left still arms a timer.
        int64_t left = slot->disappear_time - now();
        if (left < 0) continue;
        _lst_onSpecial_disappear.push_back(global->registerScheduleOnce_canStop(
            static_cast<float>(left), {this, [this, slot] {
                                           // The captured pointer keeps the record alive after a
                                           // reload. Its fields are checked again because a reply
                                           // may have changed them in place, for instance by
                                           // starting the adventure.
                                           if (AdventureSlots::isRunning(*slot, now()) || slot->disappear_time < 1)
                                               return;
                                           if (now() >= slot->disappear_time) requestAdventureInfo();
                                       }}));
    }
}

void AdventureManager::_registerDailyCompleted() {
    auto* global = Tavrel::Global::Instance();
    for (auto handle : _lst_onDaily_completed) global->unRegisterScheduleOnce(handle);
    _lst_onDaily_completed.clear();
    for (const auto& slot : _list_adventure_info) {
        // Idle and finished daily slots are skipped, so the delay below was positive at the time
        // of this test.
        if (slot->type != static_cast<int>(AdventureType::DAILY) || !AdventureSlots::isRunning(*slot, now())) continue;
        _lst_onDaily_completed.push_back(global->registerScheduleOnce_canStop(
            static_cast<float>(slot->end_time - now()), {this, [this, slot] {
                                                             // A reply that sets end_time to 0 reaches this
                                                             // shared record, so the timer then ends without a
                                                             // request. An end_time moved later is caught by the
                                                             // next test.
                                                             if (slot->end_time < 1) return;
                                                             if (now() >= slot->end_time) requestAdventureInfo();
                                                         }}));
    }
}

void AdventureManager::_registerDailyReset() {
    const int64_t start = Tavrel::TimeUtil::getTimeOfToday();
    // The delay runs from today_reset_time to the end of the day that begins at start. With start
    // 1000000 and today_reset_time 1030000 it is 56400; a value before start gives 1, for a reload
    // almost at once.
    const int64_t delay = today_reset_time < start ? 1 : start + kSecondsPerDay - today_reset_time;
    auto& scheduler = Tavrel::Scheduler::getInstance();
    const Tavrel::Scheduler::Callback reload{this, &AdventureManager::requestAdventureInfo};
    // The same callback value is used to unregister and register, so a new reply replaces the
    // pending reload. The reload's own reply comes back here and sets the next one.
    scheduler.UnregisterPoint(reload);
    if (delay > 0) scheduler.RegisterPoint(reload, static_cast<int>(delay));
}

// ---- queries

std::vector<AdventureSlot> AdventureManager::getInfoByType(AdventureType type) const {
    std::vector<AdventureSlot> list;
    const int64_t at = now();
    for (const auto& slot : _list_adventure_info) {
        // A disappear_time below 1 means no limit. With 1000 the slot is listed at 999 and gone at
        // 1000. Running slots are kept, unlike in getSpecialAdventureUndo.
        if (slot->type == static_cast<int>(type) && slot->reward_time <= 0 &&
            (slot->disappear_time < 1 || at < slot->disappear_time))
            list.push_back(slot);
    }
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->pos_id < b->pos_id; });
    return list;
}

std::vector<AdventureSlot> AdventureManager::getSpecialAdventureUndo() const {
    std::vector<AdventureSlot> list;
    const int64_t at = now();
    for (const auto& slot : _list_adventure_info) {
        // A finished slot whose reward is still waiting also passes these tests, since it is
        // neither running nor claimed. The result keeps list order and is not sorted.
        if (slot->type == static_cast<int>(AdventureType::SPECIAL) && slot->reward_time <= 0 &&
            !AdventureSlots::isRunning(*slot, at) && (slot->disappear_time < 1 || at < slot->disappear_time))
            list.push_back(slot);
    }
    return list;
}

bool AdventureManager::ifHasSpecial() const { return !getSpecialAdventureUndo().empty(); }

bool AdventureManager::ifHasReward() const {
    const int64_t at = now();
    return std::any_of(_list_adventure_info.begin(), _list_adventure_info.end(),
                       [at](const auto& slot) { return AdventureSlots::isRewardWaiting(*slot, at); });
}

bool AdventureManager::ifAllAdventureHasHero() const {
    // Covers daily and special slots alike. An empty list gives true, so ifHasAdventureCount stays
    // false until slots are loaded.
    return std::all_of(_list_adventure_info.begin(), _list_adventure_info.end(),
                       [](const auto& slot) { return !slot->hid.empty(); });
}

bool AdventureManager::ifHasAdventureCount() const {
    // With an allowance of 5, four starts today leave one and give true; five give false.
    return !ifAllAdventureHasHero() && dailyAdventureCount() - today_times > 0;
}

bool AdventureManager::ifCanDoSpecialAdventure(int awake_level) const {
    for (const auto& slot : getSpecialAdventureUndo()) {
        auto row = AdventureStarConfig::GetStarConfig(slot->type, slot->star);
        // The limit is inclusive: a con_awake of 3 is met by level 3. Slots without a star row are
        // passed over.
        if (row && row->con_awake <= awake_level) return true;
    }
    return false;
}

int AdventureManager::CompareWithFavor(const HeroInfo& hero) {
    auto info = FavorabilityProxy::getInstance().GetHeroFavorabilityInfo(hero.hid);
    const int favor = info ? info->favor_value : 0;
    // Made for ascending order: more favor sorts earlier, but a hero already at the maximum goes
    // last. With a maximum of 100, favors 80, 0 and 100 give -80, 0 and 1.
    return favor == FavorabilityLevelConfigManager::getInstance().max_favor ? 1 : -favor;
}

std::vector<HeroRef> AdventureManager::GetHeroListSortByFavor() const {
    std::vector<HeroRef> heroes;
    // star_config is a public field that must be set before this call; while it is null the list
    // is empty.
    if (!star_config) return heroes;
    for (const auto& hero : HeroProxy::getInstance().getHeroList()) {
        // The main hero and heroes already marked as on an adventure cannot be chosen.
        if (hero->is_main_hero || hero->HasState(ServerShared::HeroState::HERO_STATE_ADVENTURE)) continue;
        if (hero->job < star_config->con_job || hero->awake_info->awake() < star_config->con_awake) continue;
        heroes.push_back(hero);
    }
    std::stable_sort(heroes.begin(), heroes.end(), [](const HeroRef& a, const HeroRef& b) {
        const int fa = CompareWithFavor(*a), fb = CompareWithFavor(*b);
        // Equal favor falls back to higher quality, then to the smaller cid; the stable sort keeps
        // HeroProxy's order for what still ties.
        if (fa != fb) return fa < fb;
        if (a->quality_level() != b->quality_level()) return a->quality_level() > b->quality_level();
        return a->cid < b->cid;
    });
    return heroes;
}

namespace {
// The unary plus turns the lambda into a plain function pointer, which is possible because it
// captures nothing.
const DoubleRewardScene kAdventureDoubles{
    +[] { return AdventureManager::getInstance().in_adventure_scene_and_double_reward(); }};
}  // namespace

bool AdventureManager::double_reward() {
    // The presence of an open-time config for this activity is the whole test; its contents are
    // not read.
    return HotActivityConfigManager::getInstance().GetActivityOpenTimeConfig(ActivityHotId::WISH_SHEN_HE) != nullptr;
}

// The scene flag is a public field set from outside this class, and the activity is looked up only
// while it is true.
bool AdventureManager::in_adventure_scene_and_double_reward() const { return in_adventure_scene && double_reward(); }
