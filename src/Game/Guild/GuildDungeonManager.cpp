/*
 * Sends the dungeon requests and keeps their replies as the state the screens read. The info, team
 * and fight replies all replace Info as a whole and then raise the update event, while the ranking
 * is kept apart in Ranks. Two pushes feed the same path: the opening notice prompts the player and
 * reloads the guild, and the count reset asks for the state again. Handlers store before they
 * notify, because listeners such as GuildProxy's red dot check read Info straight from here.
 */
#include "Game/Guild/GuildDungeonManager.h"

#include "CommonProtocol.pb.h"
#include "Game/Common/PushRead.h"
#include "Game/GiftPack/VipConfig.h"
#include "Game/Guild/GuildCommand.h"
#include "Game/Guild/GuildScreens.h"
#include "Game/Player/User.h"
#include "engine/core/StartOverInstance.h"
#include "framework/net/GameService.h"
#include "framework/net/NetData.h"
#include "framework/net/NotifyService.h"
#include "framework/net/ResultCode.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
using namespace ProtoMessage;

// Packs the player's parameters around the fields and sends with the flags GuildProxy uses for its
// change requests, so even the plain info call blocks input and shows the waiting animation.
template <class T>
void post(const std::string& path, Tavrel::HttpForm fields, GameService::SuccessCallBack<T> done) {
    GameService::HttpPost<T>(path, User::packHttpParam(std::move(fields)), std::move(done), {}, true, false, true);
}
}  // namespace

// The constructor is private; the lambda may call it because it stands inside a member function.
GuildDungeonManager& GuildDungeonManager::getInstance() {
    return engine::instanceUntilStartOver<GuildDungeonManager>([] { return new GuildDungeonManager; });
}

void GuildDungeonManager::Initialize() {
    GuildDungeonManager& self = getInstance();
    // A second call would register both pushes again and send another info request. The flag
    // belongs to the instance, so a new instance registers afresh.
    if (self._initialized) return;
    self._initialized = true;
    Tavrel::NotifyService::RegisterNotify(ServerShared::ProcDefination::GUILD_DUNGEON_OPEN,
                                          {&self, [&self](Tavrel::NetData&) { self.onGuildDungeonOpen(); }});
    self.RequestInfo();
    Tavrel::NotifyService::RegisterNotify(
        ServerShared::ProcDefination::DEV_CLEAR_GUILD_DUNGEON_BATTLE_COUNT,
        {&self, [&self](Tavrel::NetData& data) { self.onDevClearCount(data.readString()); }});
}

// A missing VIP row gives nullopt, which stays distinct from a row that allows 0 attacks.
std::optional<int32_t> GuildDungeonManager::BattleCountAllowance() const {
    auto row = VipConfig::Get(User::vip_level());
    if (!row) return std::nullopt;
    return row->guild_dungeon_battle_count;
}

// With an allowance of 3, a battle_count of 2 still leaves an attack and 3 does not. Before the
// first reply, or without a VIP row, the answer is false.
bool GuildDungeonManager::HasBattleCount() const {
    if (!Info) return false;
    auto allowance = BattleCountAllowance();
    return allowance && Info->battle_count() < *allowance;
}

void GuildDungeonManager::RequestInfo() {
    post<MsgGuildDungeonInfoResult>("lobby/out/guild_dungeon_get_info", {},
                                    {this, &GuildDungeonManager::_OnGetGuildDungeonInfo});
}

// The reply carries the whole state, so it shares the handler of RequestInfo.
void GuildDungeonManager::RequestChangeTeam(const std::string& team) {
    post<MsgGuildDungeonInfoResult>("lobby/out/guild_dungeon_change_team", {{"team", team}},
                                    {this, &GuildDungeonManager::_OnGetGuildDungeonInfo});
}

void GuildDungeonManager::RequestFight(const std::string& team) {
    post<MsgGuildDungeonFightResult>("lobby/out/guild_dungeon_start_fight", {{"team", team}},
                                     {this, &GuildDungeonManager::_OnFight});
}

void GuildDungeonManager::RequestGetRank() {
    post<MsgGuildDungeonRankResult>("lobby/out/guild_dungeon_get_rank", {}, {this, &GuildDungeonManager::_OnGetRank});
}

void GuildDungeonManager::_OnGetGuildDungeonInfo(const MsgGuildDungeonInfoResult& result) {
    // A new message is made instead of changing the old one, so whoever still holds the earlier
    // pointer keeps an unchanged snapshot.
    Info = std::make_shared<MsgGuildDungeonInfo>(result.info());
    observer.update(UPDATE_GUILD_DUNGEON_IFNO);
}

void GuildDungeonManager::_OnFight(const MsgGuildDungeonFightResult& result) {
    Info = std::make_shared<MsgGuildDungeonInfo>(result.info());
    observer.update(UPDATE_GUILD_DUNGEON_IFNO);
    // Sent last, so a listener that reads Info while showing the fight already finds the state of
    // this same reply.
    observer.update(UPDATE_GUILD_DUNGEON_FIGHT, engine::Any(result));
}

void GuildDungeonManager::_OnGetRank(const MsgGuildDungeonRankResult& result) {
    // Sets the optional even when the list is empty, which tells an empty ranking from one that
    // was not fetched yet.
    Ranks.emplace(result.rank_list().begin(), result.rank_list().end());
    observer.update(UPDATE_GUILD_DUNGEON_RANK_INFO);
}

void GuildDungeonManager::onGuildDungeonOpen() {
    Prompt::alertOKCancel(
        Lang::get("GUILD_DUNGEON_OPEN_TIPS"),
        {.ok_click_callback = {this, [] { Tavrel::openScreen(GuildScreen{}); }}, .ok_text = Lang::get("前往")});
    // Stands outside the OK callback, so the guild is reloaded whatever the player chooses. The
    // dungeon's opening time is part of the guild, and the red dots are worked out from it.
    GuildCommand::RequestLoadGuild();
}

void GuildDungeonManager::onDevClearCount(const std::string& payload) {
    MsgResultCodeOnly result;
    // The count is not reset locally; a successful push only leads to a fresh request, whose reply
    // brings the new number.
    if (Utils::readPushOrAlert(payload, result)) RequestInfo();
}
