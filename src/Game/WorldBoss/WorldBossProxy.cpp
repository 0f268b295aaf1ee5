/*
 * Keeps the world boss counts, decides what the red dot shows, and runs a battle from request to
 * fight screen. A battle request notes the boss and whether it was beaten before; the reply
 * updates the counts and opens the screen, which uses both notes. Initialize, run as a login step,
 * ties the holder to day, level, VIP and month card changes, so that the dot follows them. The
 * counts are taken from server replies and are never counted up here.
 */
#include "Game/WorldBoss/WorldBossProxy.h"

#include <array>

#include "Game/Campaign/DungeonManager.h"
#include "Game/Campaign/FightScreens.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Common/PushRead.h"
#include "Game/GiftPack/GiftDataManager.h"
#include "Game/GiftPack/VipConfig.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/User.h"
#include "Game/WorldBoss/WorldBossConfigs.h"
#include "engine/core/Log.h"
#include "engine/core/StartOverInstance.h"
#include "framework/core/ObserverCode.h"
#include "framework/net/GameService.h"
#include "framework/net/NetData.h"
#include "framework/net/NotifyService.h"
#include "framework/net/ResultCode.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

// Adds the step during static initialisation; initialize itself runs later, when the login steps
// are run.
const bool kLoginStep = LoginStartup::add("WorldBossCommand.initialize", [] { WorldBossCommand::initialize(); });

constexpr int kLineupSlots = 12;
constexpr int kFreeLeaveRound = 3;  // a boss not beaten before may be left after this round
constexpr const char* kFightBackground = "WorldBoss";
// The Chinese text is itself the key given to Lang::get, so editing it changes which entry is
// looked up. It says that the battle can be skipped only after the boss has been beaten.
constexpr const char* kLeaveRefused = "战胜boss后才能跳过战斗";

WorldBossProxy& proxy() { return WorldBossProxy::getInstance(); }

// A new day asks the server for the count instead of setting it to 0 here.
void countRequest(const engine::Any&) { WorldBossCommand::RequestWorldBossNumINfo(); }
// The VIP level changes the allowance, not the fights used, so working out the dot again is enough
// and no request is sent.
void vipLevelChanged(const engine::Any&) { proxy().RefreshRed(); }
// The dot also follows what else decides whether a battle is left: the level that opens the world boss, and the
// month card's extra battle.
void levelChanged(const engine::Any&) { proxy().RefreshRed(); }
// A named function, so that initialize can pass the same address to remove and to add.
void monthCardChanged() { proxy().RefreshRed(); }

}  // namespace

WorldBossProxy& WorldBossProxy::getInstance() {
    return engine::instanceUntilStartOver<WorldBossProxy>([] { return new WorldBossProxy; });
}

// ---- state ----

int32_t WorldBossProxy::GetResidueChangeNum() const {
    auto vip = VipConfig::Get(User::vip_level());
    const int32_t allowance = vip ? vip->world_boss_count : 0;
    const int32_t month_card = GiftDataManager::getInstance().ifMonthCardActive() ? 1 : 0;
    // For example, a VIP allowance of 2, an active month card and 1 battle fought leave 2. The
    // result can fall below 0, as when there is no VIP row and no card but a battle was fought, so
    // callers compare with 0 instead of testing for non-zero.
    return allowance + month_card - world_challenge_num;
}

// The highest boss id whose campaign stage is unlocked, or 0 if there is none. The whole table is
// gone through, so the map's order doesn't matter: with 1 and 3 unlocked the answer is 3.
int32_t WorldBossProxy::GetShowWorldBossIndex() const {
    int32_t shown = 0;
    auto& campaign = DungeonManager::getInstance();
    for (const auto& [id, row] : WorldBossInfoConfig::ConfigMap())
        if (campaign.IsUnlock(row->need_dungeon) && id > shown) shown = id;
    return shown;
}

bool WorldBossProxy::RedPoint() const {
    return Utils::CheckLevelOpen(static_cast<int32_t>(ServerShared::LevelOpenID::WORLD_BOSS)) &&
           GetResidueChangeNum() > 0;
}

void WorldBossProxy::RefreshRed() const {
    // Posts false as well as true, so the dot also hears when the last battle is used up.
    Tavrel::RedDotManager::instance().postEvent(Tavrel::RedDotNodes::WORLD_BOSS_CHANGE_NUM, RedPoint());
}

bool WorldBossProxy::canReturn(int round) const {
    // Rounds 1 to 3 hold the player in a first fight with a boss; round 4 lets them leave. A boss
    // beaten earlier can be left in any round. The prompt shows only on refusal.
    if (round > kFreeLeaveRound || isskip) return true;
    Prompt::autoAlert(Lang::get(kLeaveRefused));
    return false;
}

// ---- replies ----

void WorldBossProxy::onNumInfo(const ProtoMessage::MsgWorldBossNumInfoResult& result) {
    world_challenge_num = static_cast<int32_t>(result.challenge_num());
    max_boss_id = static_cast<int32_t>(result.max_boss_id());
    engine::log::info("已经挑战的次数：{}", world_challenge_num);
    // The counts are stored before this, since observers read them from the holder.
    observer.update(ObserverCode::WORLD_BOSS_CHANGE_NUM);
    RefreshRed();
}

void WorldBossProxy::onBattle(const ProtoMessage::MsgWorldBossBattleResult& result) {
    // Stored before the user data is synced, so any handler that the sync sets off works with the
    // new count.
    world_challenge_num = static_cast<int32_t>(result.challenge_num());
    max_boss_id = static_cast<int32_t>(result.max_boss_id());
    if (result.has_user_sync_data()) User::SyncData(&result.user_sync_data());
    observer.update(ObserverCode::WORLD_BOSS_CHANGE_NUM);
    _ShowBossFight(result.lobby_battle_report(),
                   std::vector<ProtoMessage::MsgThing>(result.battle_rewards().begin(), result.battle_rewards().end()));
    // Runs after the sync too, because the VIP level and player level it depends on may have come
    // with this reply.
    RefreshRed();
}

void WorldBossProxy::_ShowBossFight(const ProtoMessage::MsgLobbyBattleReport& report,
                                    const std::vector<ProtoMessage::MsgThing>& rewards) {
    BossFightScreen param;
    param.bg_path = kFightBackground;
    // Uses the boss noted when the request was sent. If either row is missing, boss_job keeps its
    // default and the fight still opens.
    if (auto boss = WorldBossInfoConfig::Get(now_boss_id))
        if (auto npc = WorldBossNpcConfig::Get(boss->npc_id)) param.boss_job = npc->job;
    for (const auto& reward : rewards)
        if (auto thing = ThingFactory::create(reward)) param.rewards.push_back(thing);
    // A copy of its own, so the screen's report doesn't depend on how long the reply lives.
    param.report = std::make_shared<ProtoMessage::MsgLobbyBattleReport>(report);
    param.result_type = FightResultType::WORLD_BOSS;
    // The screen calls back into this holder, so canReturn reads isskip as it stands at that
    // moment.
    param.can_return = {this, &WorldBossProxy::canReturn};
    Tavrel::openScreen(param);
}

// ---- requests ----

void WorldBossProxy::RequestWorldBossNumInfo(Tavrel::HttpForm form) {
    GameService::HttpPost<ProtoMessage::MsgWorldBossNumInfoResult>(
        "activity/out/get_world_boss_num_info", form, {this, &WorldBossProxy::onNumInfo}, {}, true, false, true);
}

void WorldBossProxy::RequestWorldBossBattle(Tavrel::HttpForm form, int32_t boss_id) {
    now_boss_id = boss_id;
    // Worked out before sending, because the reply may raise max_boss_id. With a best of 4,
    // fighting boss 5 gives false; after a win the best would be 5, and the first fight would pass
    // for a repeat.
    isskip = max_boss_id >= boss_id;
    GameService::HttpPost<ProtoMessage::MsgWorldBossBattleResult>(
        "activity/out/start_world_boss_battle", form, {this, &WorldBossProxy::onBattle}, {}, true, false, true);
}

// The observers are attached with the holder of this moment as their target, while the handler
// functions fetch the current one through proxy().
void WorldBossCommand::initialize() {
    Observer::getInstance().attach(ObserverCode::DAY_CHANGE, {&proxy(), &countRequest}, true);
    User::observer.attach(User::OBSERVER_VIP_LEVEL_CHANGE, {&proxy(), &vipLevelChanged}, false);
    Tavrel::NotifyService::RegisterNotify(ServerShared::ProcDefination::DEV_CLEAR_WORLDBOSS_CHALLENGE_COUNT,
                                          {&proxy(), &WorldBossCommand::DevClearCount});
    User::observer.attach(User::OBSERVER_LEVEL_CHANGE, {&proxy(), &levelChanged}, false);
    auto& gifts = GiftDataManager::getInstance();
    // Taken off before it is added, so running the login step again doesn't leave the handler in
    // the list twice.
    gifts.MonthChange.remove(&monthCardChanged);
    gifts.MonthChange.add(&monthCardChanged);
}

void WorldBossCommand::RequestWorldBossNumINfo() { proxy().RequestWorldBossNumInfo(User::packHttpParam()); }

// Writes the lineup as 12 places joined by "|", empty ones included, so there are always 11
// separators. Hero a at position 1 and c at 3 give "a||c" followed by nine more "|".
std::string WorldBossCommand::teamOfLineup() {
    std::array<std::string, kLineupSlots> slots;
    auto& heroes = HeroProxy::getInstance();
    for (const auto& hid : heroes.lst_hid_in_battle) {
        HeroRef hero = heroes.getHero(hid);
        // Positions count from 1, the array from 0. Ids without a hero and positions outside 1 to
        // 12 are skipped; if two heroes share a position, the later one in the list takes it.
        if (hero && hero->position >= 1 && hero->position <= kLineupSlots) slots[hero->position - 1] = hid;
    }
    std::string team;
    for (int i = 0; i < kLineupSlots; ++i) team += (i ? "|" : "") + slots[i];
    return team;
}

void WorldBossCommand::RequestWorldBossBattle(int32_t boss_id) {
    // The id goes in twice: in the form for the server, and as an argument so the holder can note
    // which boss is being fought.
    proxy().RequestWorldBossBattle(User::packHttpParam({{"boss_id", boss_id}, {"team", teamOfLineup()}}), boss_id);
}

void WorldBossCommand::DevClearCount(Tavrel::NetData& data) {
    ProtoMessage::MsgResultCodeOnly msg;
    // Asks the server for the counts again instead of clearing them here, and only when the push
    // could be read and reported success.
    if (Utils::readPushOrAlert(data.readString(), msg)) RequestWorldBossNumINfo();
}
