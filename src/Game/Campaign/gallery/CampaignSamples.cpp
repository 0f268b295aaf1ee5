// Gallery samples of the campaign's chest, fight result and replay scenes.
#include <iterator>

#include "Game/Battle/BattlePlayControlVariants.h"
#include "Game/Battle/gallery/SampleBattle.h"
#include "Game/Battle/ui/ZhandoutongjiUIDialog.h"
#include "Game/Campaign/gallery/CampaignPage.h"
#include "Game/Campaign/ui/DungeonBossFightUIScene.h"
#include "Game/Campaign/ui/DungeonOfflineRewardUIDialog.h"
#include "Game/Campaign/ui/DungeonUIScene.h"
#include "Game/Campaign/ui/FightResultUIDialog.h"
#include "Game/Campaign/ui/PVPBattleUIScene.h"
#include "Game/Common/gallery/SampleData.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Player/User.h"
#include "framework/net/GameService.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"

// The campaign chest: the gathered rewards the server answers with.
GALLERY_SAMPLE(DungeonOfflineRewardUIDialog) {
    // The chest button of the campaign page asks for the gathered rewards: the dialog opens over that page.
    sample::openCampaignPage();
    GameService::HttpPost<ProtoMessage::MsgDungeonOfflineAwardInfo>(
        "lobby/out/drop_dungeon_reward", User::packHttpParam(),
        {&sample::requestOwner(),
         [](const ProtoMessage::MsgDungeonOfflineAwardInfo& info) {
             Tavrel::PopUpManager::instance().AddPopUp<DungeonOfflineRewardUIDialog>({.param = engine::Any(info)});
         }},
        {}, false, false, false);
}

namespace {

// An arena replay of the sample roster against Ysolde, a rival of the sample world, as the arena hands its report
// over.
void showArenaReplay() {
    static ProtoMessage::MsgLobbyBattleReport report;
    report = sample::battle();
    // The player's side is the sample fight's; the rival fields heroes of the sample world in place of its
    // monsters. The fight's statistics show the same heroes (sample::arenaStatistics).
    for (int i = 0; i < report.entity_defend_size() && i < static_cast<int>(std::size(sample::kRivalHeroes)); ++i) {
        auto* rival = report.mutable_entity_defend(i);
        rival->set_config_id(sample::kRivalHeroes[i]);
        rival->set_entity_type(1);
        rival->set_entity_role(2);
    }
    PVPBattleUIScene::showBattle(User::name, "Ysolde", &report, report.report().is_attack_win(),
                                 {PVPFightAward{2, "", 12}}, {}, FightResultType::PVP);
}

}  // namespace

// The arena challenge won, over the fight it ends.
GALLERY_SAMPLE(FightResultUIDialog) {
    showArenaReplay();
    FightResultUIDialog::ViewData view;
    view.result_type = FightResultType::PVP;
    view.victory = true;
    constexpr int32_t kArenaMedals = 9;  // the arena pays medals for a challenge won
    view.pvp_award = {PVPFightAward{kArenaMedals, "", 12}};
    view.thing_award = ThingFactory::create(sample::rewards());
    view.statistical = sample::arenaStatistics();
    FightResultUIDialog::Open(std::move(view));
}

// The boss of the current stage challenged: the server's report replayed as the campaign page replays it.
GALLERY_SAMPLE(DungeonBossFightUIScene) {
    GameService::HttpPost<ProtoMessage::MsgLobbyStartBossFightResult>(
        "lobby/out/start_boss_fight", User::packHttpParam(),
        {&sample::requestOwner(),
         [](const ProtoMessage::MsgLobbyStartBossFightResult& result) {
             Tavrel::SceneManager::instance().pushScene<DungeonBossFightUIScene>(
                 engine::Any(DungeonUIScene::bossFightOf(result)));
         }},
        {}, false, false, false);
}
// The boss's warning plays over the stage, then the first round's banner; then the fight plays its steps.
GALLERY_OPENING(DungeonBossFightUIScene,
                Tavrel::gallery::framesOf(BossBattlePlayControl::kWarningTime + BossBattlePlayControl::kWarningFade +
                                          sample::kRoundBannerSeconds));
GALLERY_PLAYS_ON(DungeonBossFightUIScene);
// The campaign page fights its endless waves on its own: the heroes search, meet a wave and fight it, whenever the
// picture is taken.
GALLERY_PLAYS_ON(DungeonUIScene);

// The statistics of the arena fight, over the fight: the result's statistics button moves the result aside.
GALLERY_SAMPLE(ZhandoutongjiUIDialog) {
    showArenaReplay();
    if (auto statistics = sample::arenaStatistics()) ZhandoutongjiUIDialog::Open(statistics);
}

// The arena replay as it plays.
GALLERY_SAMPLE(PVPBattleUIScene) { showArenaReplay(); }
// The sides come in and the first round's banner goes; then the fight plays its steps.
GALLERY_OPENING(PVPBattleUIScene, Tavrel::gallery::framesOf(2 * sample::kRoundBannerSeconds));
GALLERY_PLAYS_ON(PVPBattleUIScene);
