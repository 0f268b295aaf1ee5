/*
 * Holds the player's campaign progress and sends the requests that change it. User data, a reload
 * or a fight result writes the stage, the fast-fight count or the idle rates kept here, and a
 * refreshed count is announced to both observers. A boss fight is posted directly; a fast fight
 * first passes the bag's armour check, which gets the post as its continuation. The map being
 * viewed is kept per user and held at or below the furthest map.
 */
#include "Game/Campaign/DungeonManager.h"

#include "Game/Campaign/DungeonConfig.h"
#include "Game/Campaign/DungeonMapConfig.h"
#include "Game/Common/GuideSignals.h"
#include "Game/Common/LinkUtils.h"
#include "Game/Common/PromptUtils.h"
#include "Game/GiftPack/CustomGiftProxy.h"
#include "Game/GiftPack/GiftDataManager.h"
#include "Game/Item/BagProxy.h"
#include "Game/Item/ThingHooks.h"
#include "Game/Player/User.h"
#include "Game/Player/UserParts.h"
#include "UserProtocol.pb.h"
#include "engine/core/StartOverInstance.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/LocalData.h"
#include "framework/core/Observer.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/net/TransportRetry.h"
#include "framework/ui/PopUpManager.h"
#include "platform/GameSDKManager.h"
#include "protocol/GameUtils.h"

namespace {

constexpr float kArmorAddon = 1.0f;

// Handed to the bag's armour check as the other way out, in place of the fight. Pop-ups are
// removed first so that none stays open over the place the link leads to.
void goToFusion() {
    if (auto* popups = Tavrel::PopUpManager::Instance()) popups->RemoveAllPopUp();
    LinkUtils::linkStart(LinkType::GOTO_FUSION, "");
}

// Fast-fight goods drop armour as the campaign's fights do.
const FastFightGoodsCheck kFastFightGoods{&DungeonManager::CheckFastFightArmorDrop};

}  // namespace

DungeonManager& DungeonManager::getInstance() {
    return engine::instanceUntilStartOver<DungeonManager>([] { return new DungeonManager; });
}

// The user id comes first in the key, so accounts on one device keep separate values.
std::string DungeonManager::localKey(const char* suffix) { return User::uid + suffix; }

void DungeonManager::OnUserInfoResult(const ProtoMessage::MsgLobbyUserInfoResult& result) {
    _OnDungeonInfo(result.dungeon_info());
}

// Serves both the user data and a reload. The refresh comes last because it looks up the price by
// the count stored just before.
void DungeonManager::_OnDungeonInfo(const ProtoMessage::MsgCoreUserDungeonInfo& info) {
    _cur_max_dungeon_id = info.cur_max_dungeon_id();
    _cur_max_dungeon_id_boss_win = info.cur_max_dungeon_id_boss_win();
    _fast_fight_chance_count = info.fast_fight_chance_count();
    offline_award_per_min = info.offline_award();
    refreshFastFightCost();
}

void DungeonManager::refreshFastFightCost() {
    auto row = FastFightCostConfigManager::getInstance().getConfigByCurrentCount(_fast_fight_chance_count);
    // A gap in the price table leaves the old price rather than failing the whole progress block.
    if (row) _fast_fight_cost = row->cost;
    // Both observers are told on every call, also when the price stays, because the count may have
    // changed.
    _observer.update(OBSERVE_EVENT_FAST_FIGHT_COUNT_CHANGE);
    Observer::getInstance().update(ObserverCode::FAST_FIGHT_COUNT_CHANGE);
}

// The completion runs only after the new progress is stored. On a failure the retry helper gets a
// callback that repeats this call with the same completion, so the completion is not lost if the
// retry succeeds.
void DungeonManager::reloadDungeonData(engine::Callback<void()> completion) {
    GameService::HttpPost<ProtoMessage::MsgCoreUserDungeonInfo>(
        "lobby/out/reload_dungeon_data", User::packHttpParam(),
        {this,
         [this, completion](const ProtoMessage::MsgCoreUserDungeonInfo& info) {
             _OnDungeonInfo(info);
             if (completion) completion();
         }},
        {this,
         [this, completion](ServerShared::ResultCode code, const std::string&) {
             Tavrel::retryAfterTransportFailure(code, {this, [this, completion] { reloadDungeonData(completion); }});
             return false;
         }},
        true, true, true);
}

// An id of 0 or less means no requirement. When no stage follows the furthest one, the campaign is
// at its end and every stage counts as unlocked. Before that a stage must lie below the furthest:
// with the furthest at 12, stage 11 is unlocked and 12 is not.
bool DungeonManager::IsUnlock(int dungeon_id) const {
    if (dungeon_id <= 0) return true;
    if (!DungeonConfig::Get(_cur_max_dungeon_id + 1)) return true;
    return _cur_max_dungeon_id > dungeon_id;
}

// Relies on the time StartBossFight saves. The 0 that _onBossFightResult may write over it reads
// as not fought.
bool DungeonManager::ifHasFoughtMaxDungeonBossToday() const {
    return Tavrel::LocalData::getInstance().getInt(localKey(LAST_MAX_DUNGEON_BOSS_TIME)) >=
           Tavrel::TimeUtil::getTimeOfToday();
}

void DungeonManager::StartBossFight() {
    // Saved when the fight is asked for, not when its result arrives, and the failure handler
    // leaves it in place.
    Tavrel::LocalData::getInstance().setInt(localKey(LAST_MAX_DUNGEON_BOSS_TIME), Tavrel::TimeUtil::now());
    GameService::HttpPost<ProtoMessage::MsgLobbyStartBossFightResult>(
        "lobby/out/start_boss_fight", User::packHttpParam(), {this, &DungeonManager::_onBossFightResult},
        {this, &DungeonManager::_onBossFightFail}, true, true, true);
}

bool DungeonManager::_onBossFightFail(ServerShared::ResultCode code, const std::string& msg) {
    CustomGiftProxy::setCanNotify(true, false);
    GuideSignals::onHttpFail(code, msg);
    return false;
}

void DungeonManager::_onBossFightResult(const ProtoMessage::MsgLobbyStartBossFightResult& result) {
    CustomGiftProxy::setCanNotify(false, true);
    // Sent before any progress field changes, so a listener still reads the old stage here and
    // finds the new one in the result.
    _observer.update(OBSERVE_EVENT_GET_BOSS_FIGHT_RESULT, engine::Any(result));
    const int stage_before = _cur_max_dungeon_id;
    _cur_max_dungeon_id = result.cur_max_dungeon_id();
    _cur_max_dungeon_id_boss_win = result.cur_max_dungeon_id_boss_win();
    bool won = result.battle_report().report().is_attack_win();
    // A win with this flag unset means the stage now named still has its boss to beat. The saved
    // time belongs to the fight just won, so it is cleared and the new boss does not count as
    // fought today.
    if (won && !_cur_max_dungeon_id_boss_win)
        Tavrel::LocalData::getInstance().setInt(localKey(LAST_MAX_DUNGEON_BOSS_TIME), 0);
    _user_exp_before = result.user_exp_before();
    User::SyncData(&result.user_sync_data());
    // A loss turns the fast-fight hint on; a win or the next fast-fight result turns it off.
    _show_fast_fight_tips_guide = !won;
    // A result that stays on the same stage keeps its rates and saves the request.
    if (_cur_max_dungeon_id != stage_before) _reloadStageRates();
}

void DungeonManager::_reloadStageRates() {
    // The result names the new stage but not its idle rates, which the campaign floats up once it has moved there:
    // the progress block brings them. Only its rates are taken, so the stage the result named stands; without an
    // answer the rates held stay.
    GameService::HttpPost<ProtoMessage::MsgCoreUserDungeonInfo>(
        "lobby/out/reload_dungeon_data", User::packHttpParam(),
        {this,
         [this](const ProtoMessage::MsgCoreUserDungeonInfo& info) { offline_award_per_min = info.offline_award(); }},
        {this, [](ServerShared::ResultCode, const std::string&) { return true; }}, false, false, false);
}

// Gold is checked first, then room for the armour. Too little gold opens the charge dialog and
// sends nothing.
void DungeonManager::StartFastFight() {
    GameSDKManager::getInstance().ReportGameEvent("custom_active", "quick_harvest", "1");
    auto row = FastFightCostConfigManager::getInstance().getConfigByCurrentCount(_fast_fight_chance_count);
    int cost = row ? row->cost : 0;
    if (User::getMoney(ServerShared::MoneyType::GOLD) < cost) {
        Utils::ShowChargeConfirmDialog();
        return;
    }
    CheckFastFightArmorDrop(Tavrel::CommonGlobalConfig::Instance().FAST_FIGHT_TIME,
                            {this, &DungeonManager::_postFastFight});
}

void DungeonManager::_postFastFight() {
    GameService::HttpPost<std::int32_t>("lobby/out/start_fast_fight", User::packHttpParam(),
                                        {this, &DungeonManager::_onFastFightResult}, {}, true, false, true);
}

// The answer is the bare new count. It has to be stored before the refresh, which finds the next
// price by it.
void DungeonManager::_onFastFightResult(const std::int32_t& count) {
    _fast_fight_chance_count = count;
    _show_fast_fight_tips_guide = false;
    refreshFastFightCost();
}

// Makes the same armour check as StartFastFight but no gold check. Its answer only records the
// time of use, so the count and price held here stay unchanged.
void DungeonManager::StartFastFight__MonthVip() {
    CheckFastFightArmorDrop(Tavrel::CommonGlobalConfig::Instance().FAST_FIGHT_TIME,
                            {this, &DungeonManager::_postFastFightMonthVip});
}

void DungeonManager::_postFastFightMonthVip() {
    GameService::HttpPost("lobby/out/start_fast_fight__month_vip", User::packHttpParam(),
                          {this, [] { GiftDataManager::setMonthVipFastFightTime(Tavrel::TimeUtil::now()); }}, {}, true,
                          false, true);
}

// Estimates the armour that so many seconds of fighting on the furthest stage would drop, then
// leaves it to the bag to go on or offer fusion. Without a row for that stage neither callback is
// used.
void DungeonManager::CheckFastFightArmorDrop(int seconds, engine::Callback<void()> continuation) {
    auto row = DungeonConfig::Get(getInstance()._cur_max_dungeon_id);
    if (!row) return;
    int avg = Tavrel::CommonGlobalConfig::Instance().AVG_FIGHT_TIME;
    // A zero average gives no fights instead of a division by zero. The division rounds down: at
    // 50 seconds a fight, 7230 seconds make 144 fights.
    int fights = avg == 0 ? 0 : seconds / avg;
    int drops =
        ServerShared::GameUtils::calculateDropArmorCount(fights, row->armor_drop_rate_when_offline_fight, kArmorAddon);
    BagProxy::getInstance().CheckArmorDrop(drops, std::move(continuation), {&goToFusion});
}

int DungeonManager::cur_max_map_id() const { return DungeonConfigManager::getInstance().GetMapId(_cur_max_dungeon_id); }

// 0 means not loaded yet: the first call reads the saved map and takes the furthest one if none
// was saved. The cap is applied on every call, so a saved 5 with the furthest map at 3 returns 3.
int DungeonManager::cur_map_id() {
    if (_cur_map_id == 0) {
        _cur_map_id = Tavrel::LocalData::getInstance().getInt(localKey(CUR_MAP_ID));
        if (_cur_map_id == 0) _cur_map_id = cur_max_map_id();
    }
    if (cur_max_map_id() < _cur_map_id) _cur_map_id = cur_max_map_id();
    return _cur_map_id;
}

void DungeonManager::set_cur_map_id(int map_id) {
    _cur_map_id = map_id;
    // Saves what cur_map_id() returns rather than the argument, so the cap applies first: 7 with
    // the furthest map at 4 saves 4.
    Tavrel::LocalData::getInstance().setInt(localKey(CUR_MAP_ID), cur_map_id());
}

// Only moves forward, and only onto the furthest map. With the furthest at 4 and the current at 3,
// entering 4 moves there, while entering 2 changes nothing.
void DungeonManager::OnEnterMap(int map_id) {
    if (map_id == cur_max_map_id() && map_id > cur_map_id()) set_cur_map_id(cur_max_map_id());
}

namespace {
// The campaign's progress comes with the user data.
const bool kUserInfo = [] {
    // Registered while globals are initialised. The manager is first asked for inside the lambda,
    // so registering does not create it.
    UserParts::setInfoReceiver(
        UserParts::InfoHolder::Campaign, +[](const ProtoMessage::MsgLobbyUserInfoResult& result) {
            DungeonManager::getInstance().OnUserInfoResult(result);
        });
    return true;
}();
}  // namespace
