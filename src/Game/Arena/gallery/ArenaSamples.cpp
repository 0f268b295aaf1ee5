// Gallery samples of the arena and war-of-the-gods screens that show what they are given: the arena home on a
// later entry of the day, the fight dialog of a player's rank on the sample ladder (the login has asked for the
// season), the reward of the season before and the sign-up scene of the season after.
#include "Game/Arena/ArenaProxy.h"
#include "Game/Arena/ZSZZProxy.h"
#include "Game/Arena/ui/ArenaDialogs.h"
#include "Game/Arena/ui/ArenaUIScene.h"
#include "Game/Arena/ui/PvpEntranceUIScene.h"
#include "Game/Arena/ui/ZSZZScreens.h"
#include "Game/Arena/widgets/ArenaRankPanel.h"
#include "Game/Player/User.h"
#include "Game/Rank/RankScreens.h"
#include "Game/Rank/ui/RankUIScene.h"
#include "Game/Shop/ui/ShopDialogs.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/ScreenEntry.h"

// The arena's home on a later entry of the day: the day's first entry opens the champions over it, which has a
// picture of its own.
GALLERY_SAMPLE(ArenaUIScene) {
    ArenaProxy::getInstance().day_first_enter = false;
    ArenaUIScene::Open();
}

// The arena's tab of the rank lists, as the arena's ranking button opens it: the top hundred, the player's row
// and the daily reward.
GALLERY_SAMPLE_OF(RankUIScene, "arena") {
    Tavrel::openScreen(RankScreen{RankTabExtensions::parseNumberString(RankTab::TAB_ARENA_RANK)});
}

// The champions as the day's first entry opens them, over the arena's home.
GALLERY_SAMPLE(ArenaSplashUIDialog) {
    ArenaProxy::getInstance().day_first_enter = true;
    ArenaUIScene::Open();
}

// The dialogs of the arena's buttons, each over the arena's home.
GALLERY_SAMPLE(ArenaBuyCountUIDialog) {
    ArenaProxy::getInstance().day_first_enter = false;
    ArenaUIScene::Open();
    ArenaBuyCountUIDialog::Open();
}

GALLERY_SAMPLE(ArenaFightReportUIDialog) {
    ArenaProxy::getInstance().day_first_enter = false;
    ArenaUIScene::Open();
    ArenaFightReportUIDialog::Open();
}

// The daily rewards over the arena's tab of the rank lists, whose reward button opens them.
GALLERY_SAMPLE(ArenaRankRewardUIDialog) {
    Tavrel::openScreen(RankScreen{RankTabExtensions::parseNumberString(RankTab::TAB_ARENA_RANK)});
    ArenaRankRewardUIDialog::Open();
}

// The war's dialogs open from the war scene's ladder and buttons, so they show over it.
GALLERY_SAMPLE(ZSZZFightUIDialog) {
    Tavrel::SceneManager::instance().pushScene<ZSZZUIScene>();
    ZSZZFightUIDialog::Open(5);
}

GALLERY_SAMPLE(ZSZZReportUIDialog) {
    Tavrel::SceneManager::instance().pushScene<ZSZZUIScene>();
    ZSZZReportUIDialog::Open(ZSZZProxy::getInstance().arena_id);
}

GALLERY_SAMPLE(ZSZZRewardUIDialog) {
    Tavrel::SceneManager::instance().pushScene<ZSZZUIScene>();
    ZSZZRewardUIDialog::Open();
}

// More fights bought for gems, as the war scene's buy button asks how many.
GALLERY_SAMPLE(BuyCountSelectUIDialog) {
    Tavrel::SceneManager::instance().pushScene<ZSZZUIScene>();
    ZSZZCommand::BuyFightCount();
}

namespace {

// The war as the sample world holds it is the fight stage of its season (12); the other stages are pictured as the
// seasons before and after it on the same schedule, so that no season shows in two stages: the one before over,
// with its reward to take, and the one after announced and taking sign-ups. The player's war comes back when the
// screens close.
void keepWar() {
    auto& war = ZSZZProxy::getInstance();
    Tavrel::gallery::restoreOnClose(war.arena_id);
    Tavrel::gallery::restoreOnClose(war.battle_group_id);
    Tavrel::gallery::restoreOnClose(war.sign_up_time_end);
    Tavrel::gallery::restoreOnClose(war.fight_time_start);
    Tavrel::gallery::restoreOnClose(war.fight_time_end);
    Tavrel::gallery::restoreOnClose(war.state);
    Tavrel::gallery::restoreOnClose(war.fight_count);
    Tavrel::gallery::restoreOnClose(war.arena_info);
}

// The season `seasons` from the sample world's, its times moved by as many of its own lengths (from its sign-up's
// start to its fights' end).
ProtoMessage::MsgZSZZArenaInfo seasonFrom(int seasons) {
    ProtoMessage::MsgZSZZArenaInfo arena =
        ZSZZProxy::getInstance().arena_info.value_or(ProtoMessage::MsgZSZZArenaInfo{});
    const int32_t by = seasons * (arena.fight_time_end() - arena.sign_up_time_start());
    arena.set_arena_id(arena.arena_id() + seasons);
    arena.set_sign_up_time_start(arena.sign_up_time_start() + by);
    arena.set_sign_up_time_end(arena.sign_up_time_end() + by);
    arena.set_fight_time_start(arena.fight_time_start() + by);
    arena.set_fight_time_end(arena.fight_time_end() + by);
    return arena;
}

// The player's war as the info reply tells it: in `arena`'s season and its group, at `state`.
void warAt(const ProtoMessage::MsgZSZZArenaInfo& arena, int32_t player_arena, ZSZZState state) {
    const auto& war = ZSZZProxy::getInstance();
    ProtoMessage::MsgZSZZInfoResult info;
    auto* user = info.mutable_user_info();
    user->set_uid(User::uid);
    user->set_arena_id(player_arena);
    user->set_battle_group_id(war.battle_group_id);
    user->set_sign_up_time_end(arena.sign_up_time_end());
    user->set_fight_time_start(arena.fight_time_start());
    user->set_fight_time_end(arena.fight_time_end());
    user->set_state(static_cast<int32_t>(state));
    *info.mutable_arena_info() = arena;
    ZSZZProxy::getInstance().UpdateInfo(info);
}

// The season before the sample world's, over, and the player's final rank in its group to take the reward of.
void lastSeasonOver() {
    keepWar();
    const auto last = seasonFrom(-1);
    warAt(last, last.arena_id(), ZSZZState::CAN_GET_REWARD);
}

}  // namespace

// The group's final ranking opens from the reward dialog that the contests page's war entry opens once the season
// is over, and that closes as it opens: over the contests page.
GALLERY_SAMPLE(ZSZZRankUIDialog) {
    lastSeasonOver();
    PvpEntranceUIScene::Open();
    ZSZZRankUIDialog::Open();
}

// A season over with its reward to take: the contests page's war entry opens this in place of the war scene.
GALLERY_SAMPLE(ZSZZGetRewardUIDialog) {
    lastSeasonOver();
    PvpEntranceUIScene::Open();
    ZSZZGetRewardUIDialog::Open();
}

// The war scene opened as the arena's entry opens it: the season asked for again, as the entry does.
GALLERY_SAMPLE(ZSZZUIScene) { ZSZZCommand::Show(); }
// Once the ladder is drawn, it scrolls to the player's row on the next whole second.
GALLERY_OPENING(ZSZZUIScene, Tavrel::gallery::framesOf(1.5));

// The season after the sample world's, announced while its fights go on: the player, in the world's season, has
// not signed up for it; its sign-up closes on its schedule.
GALLERY_SAMPLE(ZSZZSignUpUIScene) {
    keepWar();
    const int32_t current = ZSZZProxy::getInstance().arena_id;
    warAt(seasonFrom(1), current, ZSZZState::NONE);
    Tavrel::SceneManager::instance().pushScene<ZSZZSignUpUIScene>();
}
