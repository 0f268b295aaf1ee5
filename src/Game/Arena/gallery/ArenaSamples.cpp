// Gallery samples of the arena and war-of-the-gods screens that show what they are given: the arena home on a
// later entry of the day, the fight dialog of a player's rank on the sample ladder (the login has asked for the
// season), and the sign-up scene of a season that is still taking sign-ups.
#include "Game/Arena/ArenaProxy.h"
#include "Game/Arena/ZSZZProxy.h"
#include "Game/Arena/ui/ArenaDialogs.h"
#include "Game/Arena/ui/ArenaUIScene.h"
#include "Game/Arena/ui/PvpEntranceUIScene.h"
#include "Game/Arena/ui/ZSZZScreens.h"
#include "Game/Arena/widgets/ArenaRankPanel.h"
#include "Game/Rank/RankScreens.h"
#include "Game/Rank/ui/RankUIScene.h"
#include "Game/Shop/ui/ShopDialogs.h"
#include "framework/core/TimeUtil.h"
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

// The group's final ranking opens from the reward dialog that the contests page's war entry opens once the season
// is over, and that closes as it opens: over the contests page.
GALLERY_SAMPLE(ZSZZRankUIDialog) {
    PvpEntranceUIScene::Open();
    ZSZZRankUIDialog::Open();
}

// A season over with its reward to take: the contests page's war entry opens this in place of the war scene.
GALLERY_SAMPLE(ZSZZGetRewardUIDialog) {
    PvpEntranceUIScene::Open();
    ZSZZGetRewardUIDialog::Open();
}

// The war scene opened as the arena's entry opens it: the season asked for again, so the ladder and the fights left
// are the sample world's fight period rather than what an earlier sample left in the store.
GALLERY_SAMPLE(ZSZZUIScene) { ZSZZCommand::Show(); }
// Once the ladder is drawn, it scrolls to the player's row on the next whole second.
GALLERY_OPENING(ZSZZUIScene, Tavrel::gallery::framesOf(1.5));

GALLERY_SAMPLE(ZSZZSignUpUIScene) {
    const int32_t now = Tavrel::TimeUtil::now();
    ProtoMessage::MsgZSZZInfoResult season;
    season.mutable_user_info()->set_arena_id(11);
    season.mutable_user_info()->set_state(static_cast<int32_t>(ZSZZState::NONE));
    auto* arena = season.mutable_arena_info();
    arena->set_arena_id(12);
    arena->set_sign_up_time_end(now + 5400);
    arena->set_fight_time_start(now + 9000);
    arena->set_fight_time_end(now + 3 * 86400);
    ZSZZProxy::getInstance().UpdateInfo(season);
    Tavrel::SceneManager::instance().pushScene<ZSZZSignUpUIScene>();
}
