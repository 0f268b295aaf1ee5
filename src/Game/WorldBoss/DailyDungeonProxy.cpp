/*
 * Holds the daily dungeon state, answers the checks on it and sends the requests that change it. A
 * command packs the form and calls the holder, the holder posts it, and the reply comes back to
 * the underscore method of the same holder. That method stores the new state, which notifies the
 * observers, and then calls the screen's callback if one is set. The counts come from the server
 * alone: sending a request changes nothing here.
 */
#include "Game/WorldBoss/DailyDungeonProxy.h"

#include "Game/GiftPack/VipConfig.h"
#include "Game/Player/User.h"
#include "Game/Player/UserParts.h"
#include "Game/WorldBoss/DailyDungeonConfigs.h"
#include "UserProtocol.pb.h"
#include "engine/core/StartOverInstance.h"
#include "framework/core/TextSplit.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"

namespace {

using Tavrel::TimeUtil;

// Fetches the holder at each use; a stored reference would still point at the old one after
// starting over.
DailyDungeonProxy& proxy() { return DailyDungeonProxy::getInstance(); }

// A user-data reply without the daily dungeons leaves the state as it was; the rest of the load goes on. It
// reaches the holder at each reply, not the one of the process's start, which starting over replaces.
const bool kUserInfo = [] {
    // The unary plus turns the lambda into a plain function pointer, which works as it captures
    // nothing.
    UserParts::setInfoReceiver(
        UserParts::InfoHolder::DailyDungeon, +[](const ProtoMessage::MsgLobbyUserInfoResult& result) {
            if (result.has_daily_dungeon_info()) proxy().UpdateInfo(result.daily_dungeon_info());
        });
    return true;
}();

}  // namespace

DailyDungeonProxy& DailyDungeonProxy::getInstance() {
    // Starting over gives a new holder, with no state, callbacks or observers of the old one, so
    // screens have to attach again.
    return engine::instanceUntilStartOver<DailyDungeonProxy>([] { return new DailyDungeonProxy; });
}

// Replaces everything held, then notifies once at the end, so that observers don't see a
// half-filled map. If an id comes twice in the reply, the later entry wins.
void DailyDungeonProxy::UpdateInfo(const ProtoMessage::MsgGetDailyDungeonInfoResult& info) {
    // The only place that sets the load time. Replies about a single dungeon leave it alone, so
    // they don't make the whole state count as loaded today.
    _fresh_time = TimeUtil::now();
    Team = info.team();
    // Drops dungeons that the new reply no longer lists.
    DungeonMaps.clear();
    for (const auto& model : info.dungeons())
        DungeonMaps[model.dungeon_id()] = std::make_shared<const ProtoMessage::MsgDailyDungeonModel>(model);
    observer.update(OBSERVER_DAILY_DUNGEON_INFO_UPDATE);
}

void DailyDungeonProxy::SetDailyDungeon(const ProtoMessage::MsgDailyDungeonModel& model) {
    // Puts a new object in the map instead of changing the old one. Code still holding the earlier
    // Model keeps its old counts and has to call GetDailyDungeon again.
    DungeonMaps[model.dungeon_id()] = std::make_shared<const ProtoMessage::MsgDailyDungeonModel>(model);
    observer.update(OBSERVER_DAILY_DUNGEON_INFO_UPDATE);
}

DailyDungeonProxy::Model DailyDungeonProxy::GetDailyDungeon(int32_t dungeon_id) const {
    auto found = DungeonMaps.find(dungeon_id);
    return found == DungeonMaps.end() ? nullptr : found->second;
}

// Bought fights add to the free ones. With 2 free and 1 bought, a battle_count of 2 still allows a
// fight and 3 does not.
bool DailyDungeonProxy::CanFight(int32_t dungeon_id) const {
    auto model = GetDailyDungeon(dungeon_id);
    auto row = DailyDungeonConfig::Get(dungeon_id);
    // Summed in 64 bits: the counts are the server's and may be anything.
    return model && row && int64_t{model->battle_count()} < int64_t{model->buy_count()} + int64_t{row->daily_number};
}

// Works from the held state and the VIP row. The VIP list is by dungeon id starting at 1: with
// allowances 3 and 2, dungeon 2 reads the second entry, so a buy_count of 1 allows a purchase and
// 2 does not, while dungeon 3 is past the list and gets none.
bool DailyDungeonProxy::CanBuy(int32_t dungeon_id) const {
    auto model = GetDailyDungeon(dungeon_id);
    auto vip = VipConfig::Get(User::vip_level());
    // Ids below 1 are turned away before the subtraction, which would otherwise give a negative
    // number to cast to an unsigned index.
    if (!model || !vip || dungeon_id < 1) return false;
    const auto& allowances = vip->daily_dungeon_buy_count_arr;
    const auto index = static_cast<std::size_t>(dungeon_id - 1);
    return index < allowances.size() && model->buy_count() < allowances[index];
}

bool DailyDungeonProxy::IsTimeOpen(int32_t dungeon_id) const {
    auto row = DailyDungeonConfig::Get(dungeon_id);
    if (!row) return false;
    if (row->daily_time == "-1") return true;
    // The days are compared as whole strings, so the table has to write them as to_string does.
    // With "1|3|5", Wednesday, "3", is open and Tuesday, "2", is closed.
    const std::string today = std::to_string(TimeUtil::getDayOfWeek());
    for (const auto& day : Tavrel::splitText(row->daily_time, '|'))
        if (day == today) return true;
    return false;
}

bool DailyDungeonProxy::RedPointStatus() const {
    // Goes through the held state, not the table, so before the first load there is nothing to
    // show. It stops at the first dungeon that passes all the tests.
    for (const auto& [id, model] : DungeonMaps) {
        auto row = DailyDungeonConfig::Get(id);
        if (row && User::level >= row->unlock_level && IsTimeOpen(row->id) && CanFight(id)) return true;
    }
    return false;
}

// True means the state should be loaded again, not that it is recent. A time of 0 marks a holder
// that has never had a full load.
bool DailyDungeonProxy::Fresh() const { return _fresh_time == 0 || !TimeUtil::isSameDay(_fresh_time, TimeUtil::now()); }

// ---- replies ----

void DailyDungeonProxy::_getDailyDungeonInfo(const ProtoMessage::MsgGetDailyDungeonInfoResult& result) {
    // The state is stored first, so the callback already reads the new lineup and counts.
    UpdateInfo(result);
    if (OnGetDailyDungeonInfoSucc) OnGetDailyDungeonInfoSucc();
}

void DailyDungeonProxy::_startDailyDungeonFight(const ProtoMessage::MsgStartDailyDungeonFightResult& result) {
    // Set before SetDailyDungeon, whose notification lets observers read the lineup together with
    // the new counts.
    Team = result.team();
    // A reply without a dungeon leaves the counts as they were and notifies no observer, but the
    // callback below still runs.
    if (result.has_dungeon()) SetDailyDungeon(result.dungeon());
    if (OnStartDailyDungeonFightSucc) OnStartDailyDungeonFightSucc(result);
}

void DailyDungeonProxy::_startDailyDungeonFastFight(const ProtoMessage::MsgStartDailyDungeonFastFightResult& result) {
    // A sweep carries no lineup, so Team keeps its value.
    if (result.has_dungeon()) SetDailyDungeon(result.dungeon());
    if (OnStartDailyDungeonFastFightSucc) OnStartDailyDungeonFastFightSucc();
}

void DailyDungeonProxy::_buyDailyDungeonFightCount(const ProtoMessage::MsgBuyDailyDungeonFightCountResult& result) {
    if (result.has_dungeon()) SetDailyDungeon(result.dungeon());
    if (OnBuyDailyDungeonFightCountSucc) OnBuyDailyDungeonFightCountSucc();
}

// ---- requests ----

void DailyDungeonProxy::GetDailyDungeonInfo(Tavrel::HttpForm form) {
    GameService::HttpPost<ProtoMessage::MsgGetDailyDungeonInfoResult>("lobby/out/get_daily_dungeon_info", form,
                                                                      {this, &DailyDungeonProxy::_getDailyDungeonInfo},
                                                                      {}, true, false, true);
}

void DailyDungeonProxy::StartDailyDungeonFight(Tavrel::HttpForm form) {
    GameService::HttpPost<ProtoMessage::MsgStartDailyDungeonFightResult>(
        "lobby/out/start_daily_dungeon_fight", form, {this, &DailyDungeonProxy::_startDailyDungeonFight}, {}, true,
        false, true);
}

void DailyDungeonProxy::StartDailyDungeonFastFight(Tavrel::HttpForm form) {
    GameService::HttpPost<ProtoMessage::MsgStartDailyDungeonFastFightResult>(
        "lobby/out/start_daily_dungeon_fast_fight", form, {this, &DailyDungeonProxy::_startDailyDungeonFastFight}, {},
        true, false, true);
}

void DailyDungeonProxy::BuyDailyDungeonFightCount(Tavrel::HttpForm form) {
    GameService::HttpPost<ProtoMessage::MsgBuyDailyDungeonFightCountResult>(
        "lobby/out/buy_daily_dungeon_fight_count", form, {this, &DailyDungeonProxy::_buyDailyDungeonFightCount}, {},
        true, false, true);
}

// The commands send without asking CanFight or CanBuy first; a caller that wants those limits
// checked tests them before calling.
void DailyDungeonCommand::GetDailyDungeonInfo() { proxy().GetDailyDungeonInfo(User::packHttpParam()); }

void DailyDungeonCommand::StartDailyDungeonFight(int32_t dungeon_stage_id, const std::string& team,
                                                 int32_t fight_power) {
    // The lineup goes out as the caller wrote it. Team changes only when the reply brings it back.
    proxy().StartDailyDungeonFight(
        User::packHttpParam({{"dungeon_stage_id", dungeon_stage_id}, {"team", team}, {"fight_power", fight_power}}));
}

void DailyDungeonCommand::StartDailyDungeonFastFight(int32_t dungeon_stage_id) {
    proxy().StartDailyDungeonFastFight(User::packHttpParam({{"dungeon_stage_id", dungeon_stage_id}}));
}

void DailyDungeonCommand::BuyDailyDungeonFightCount(int32_t dungeon_Id, int32_t count) {
    // The key is spelt with a capital I, unlike dungeon_stage_id above. It is part of the request,
    // so renaming the parameter must leave the string alone.
    proxy().BuyDailyDungeonFightCount(User::packHttpParam({{"dungeon_Id", dungeon_Id}, {"count", count}}));
}
