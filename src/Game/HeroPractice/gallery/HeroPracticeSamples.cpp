// Gallery samples of the hero practice screens. The sample world's login brings the season (Yara, six tabs) and
// the player's state; the boss ranking is the sample world's reply to the panel's own request.
#include "Game/HeroPractice/HeroPracticeConfigManager.h"
#include "Game/HeroPractice/ui/ActivityHeroPracticeUIScene.h"
#include "Game/HeroPractice/ui/HeroPracticeFightPanels.h"
#include "Game/HeroPractice/ui/LimitTimeSummonPanel.h"
#include "framework/core/LocalData.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/PopUpManager.h"

namespace {

// The sample world's season names no figure, so that it greets nobody at login; a season that greets shows its
// featured hero's figure. The current season is given again as one that names Yara's.
void sampleSeasonWithFigure() {
    auto& configs = HeroPracticeConfigManager::Instance();
    auto global = configs.CurrentGlobalConfig();
    if (!global) return;
    ProtoMessage::MsgActivityHeroPracticeConfigResult season;
    season.set_result_code(1);
    global->set_screen_spine_hero("hero_1007");
    *season.add_config_global() = *global;
    for (const auto& c : configs.CurrentLstActConfig()) *season.add_config_activity() = c;
    for (const auto& c : configs.CurrentLstAwakeTaskConfig()) *season.add_config_awake() = c;
    for (const auto& c : configs.CurrentLstSummonCountConfig()) *season.add_config_summon_count() = c;
    for (const auto& c : configs.CurrentLstGiftConfig()) *season.add_config_gift() = c;
    for (const auto& c : configs.CurrentLstChallengeBossRewardConfig()) *season.add_config_challenge_boss_reward() = c;
    for (const auto& c : configs.CurrentLstLimitSummonSummonConfig()) *season.add_config_limit_time_summon() = c;
    configs.UnpackConfigs(season);
}

}  // namespace

GALLERY_SAMPLE(ActivityHeroPracticeUIScene) {
    HeroPracticeProxy::getInstance().current_show_activity = HeroPracticeActivityType::AWAKE_TASK;
    ActivityHeroPracticeUIScene::Open();
}

// The other tabs: the scene reopens on the tab shown last.
GALLERY_SAMPLE_OF(ActivityHeroPracticeUIScene, "pulls") {
    HeroPracticeProxy::getInstance().current_show_activity = HeroPracticeActivityType::SUMMON_COUNT_TASK;
    ActivityHeroPracticeUIScene::Open();
}
GALLERY_SAMPLE_OF(ActivityHeroPracticeUIScene, "summon") {
    // The wish dialog has had its one opening of the season (it has a sample of its own).
    Tavrel::LocalData::getInstance().setInt(PanelLimitTimeSummonUITpl::kSeasonKey,
                                            HeroPracticeConfigManager::Instance().CurrentSeason());
    HeroPracticeProxy::getInstance().current_show_activity = HeroPracticeActivityType::LIMIT_TIME_SUMMON;
    ActivityHeroPracticeUIScene::Open();
}
GALLERY_SAMPLE_OF(ActivityHeroPracticeUIScene, "gifts") {
    HeroPracticeProxy::getInstance().current_show_activity = HeroPracticeActivityType::GIFT;
    ActivityHeroPracticeUIScene::Open();
}
GALLERY_SAMPLE_OF(ActivityHeroPracticeUIScene, "boss") {
    HeroPracticeProxy::getInstance().current_show_activity = HeroPracticeActivityType::CHALLENGE_BOSS;
    ActivityHeroPracticeUIScene::Open();
}
GALLERY_SAMPLE_OF(ActivityHeroPracticeUIScene, "legend") {
    HeroPracticeProxy::getInstance().current_show_activity = HeroPracticeActivityType::PLAY_HERO_LEGAND;
    ActivityHeroPracticeUIScene::Open();
}

GALLERY_SAMPLE(HeroPracticeUIDialog) {
    sampleSeasonWithFigure();
    Tavrel::PopUpManager::instance().AddPopUp<HeroPracticeUIDialog>();
}

GALLERY_SAMPLE(WishSummonChooseHeroUIDialog) {
    ActivityHeroPracticeUIScene::Open();
    Tavrel::PopUpManager::instance().AddPopUp<WishSummonChooseHeroUIDialog>();
}

GALLERY_SAMPLE(ChallengeBossRankUIDialog) {
    ActivityHeroPracticeUIScene::Open();
    Tavrel::PopUpManager::instance().AddPopUp<ChallengeBossRankUIDialog>();
}

GALLERY_SAMPLE(ChallengeBossRankRewardUIDialog) {
    ActivityHeroPracticeUIScene::Open();
    Tavrel::PopUpManager::instance().AddPopUp<ChallengeBossRankRewardUIDialog>();
}
