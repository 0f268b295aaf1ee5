// Gallery samples of the hero practice screens. The sample world's login brings the season (Yara, six tabs) and
// the player's state; the boss ranking is the sample world's reply to the panel's own request.
#include "Game/HeroPractice/HeroPracticeConfigManager.h"
#include "Game/HeroPractice/ui/ActivityHeroPracticeUIScene.h"
#include "Game/HeroPractice/ui/HeroPracticeFightPanels.h"
#include "Game/HeroPractice/ui/LimitTimeSummonPanel.h"
#include "framework/core/LocalData.h"
#include "framework/core/Observer.h"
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

// The scene opens on the tab shown last.
void openOnTab(HeroPracticeActivityType tab) {
    HeroPracticeProxy::getInstance().current_show_activity = tab;
    ActivityHeroPracticeUIScene::Open();
}

// The limited summon's tab, whose wish dialog has had its one opening of the season.
void openOnSummonTab() {
    Tavrel::LocalData::getInstance().setInt(PanelLimitTimeSummonUITpl::kSeasonKey,
                                            HeroPracticeConfigManager::Instance().CurrentSeason());
    openOnTab(HeroPracticeActivityType::LIMIT_TIME_SUMMON);
}

}  // namespace

GALLERY_SAMPLE(ActivityHeroPracticeUIScene) { openOnTab(HeroPracticeActivityType::AWAKE_TASK); }

// The other tabs.
GALLERY_SAMPLE_OF(ActivityHeroPracticeUIScene, "pulls") { openOnTab(HeroPracticeActivityType::SUMMON_COUNT_TASK); }
// The wish dialog has a sample of its own.
GALLERY_SAMPLE_OF(ActivityHeroPracticeUIScene, "summon") { openOnSummonTab(); }
GALLERY_SAMPLE_OF(ActivityHeroPracticeUIScene, "gifts") { openOnTab(HeroPracticeActivityType::GIFT); }
GALLERY_SAMPLE_OF(ActivityHeroPracticeUIScene, "boss") { openOnTab(HeroPracticeActivityType::CHALLENGE_BOSS); }
GALLERY_SAMPLE_OF(ActivityHeroPracticeUIScene, "legend") { openOnTab(HeroPracticeActivityType::PLAY_HERO_LEGAND); }

GALLERY_SAMPLE(HeroPracticeUIDialog) {
    sampleSeasonWithFigure();
    Tavrel::PopUpManager::instance().AddPopUp<HeroPracticeUIDialog>();
}

// Over the limited summon's tab, whose wish button opens it.
GALLERY_SAMPLE(WishSummonChooseHeroUIDialog) {
    openOnSummonTab();
    Tavrel::PopUpManager::instance().AddPopUp<WishSummonChooseHeroUIDialog>();
}

// The ranking opens from the boss tab once the tab's own request has brought the sample world's ranking, as a
// player taps it: the dialog shows the ranking it finds when it opens.
void openRankingOnce(const engine::Any&) {
    Observer::getInstance().detach(ObserverCode::RANK_CHALLENGE_BOSS_DAMAGE_VALUE, &openRankingOnce);
    Tavrel::PopUpManager::instance().AddPopUp<ChallengeBossRankUIDialog>();
}

GALLERY_SAMPLE(ChallengeBossRankUIDialog) {
    Observer::getInstance().attach(ObserverCode::RANK_CHALLENGE_BOSS_DAMAGE_VALUE, &openRankingOnce, false);
    openOnTab(HeroPracticeActivityType::CHALLENGE_BOSS);
}

// The boss's rank rewards, over the boss tab whose rank reward button opens them.
GALLERY_SAMPLE(ChallengeBossRankRewardUIDialog) {
    openOnTab(HeroPracticeActivityType::CHALLENGE_BOSS);
    Tavrel::PopUpManager::instance().AddPopUp<ChallengeBossRankRewardUIDialog>({.mask_alpha = 0.5f});
}
