// Gallery samples of the campaign's chest, fight result and replay scenes.
#include <iterator>

#include "Game/Battle/BattlePlayControlVariants.h"
#include "Game/Battle/FightOpponent.h"
#include "Game/Battle/gallery/SampleBattle.h"
#include "Game/Battle/ui/ZhandoutongjiUIDialog.h"
#include "Game/Campaign/gallery/CampaignPage.h"
#include "Game/Campaign/ui/DungeonBossFightUIScene.h"
#include "Game/Campaign/ui/DungeonOfflineRewardUIDialog.h"
#include "Game/Campaign/ui/DungeonUIScene.h"
#include "Game/Campaign/ui/FightResultUIDialog.h"
#include "Game/Campaign/ui/PVPBattleUIScene.h"
#include "Game/Common/gallery/SampleData.h"
#include "Game/Player/User.h"
#include "framework/net/GameService.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"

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

// Ysolde, a player of the sample world, with the face and frame the world gives her: she fields heroes of the
// sample world in place of the sample fight's monsters, the last of them her reserve.
constexpr const char* kRival = "Ysolde";
constexpr const char* kRivalFace = "1003_HF1.png";
constexpr int32_t kRivalFrame = 1;
constexpr int32_t kRivalHeroes[] = {1004, 1005, 1006, 1009};
// A challenge won pays the arena's medals (their money type), 20 as the sample world's arena pays them.
constexpr int32_t kMedals = 9, kMedalsForAWin = 20;

// An arena replay of the sample roster against Ysolde, as the arena hands its report over (the challenge names
// her as the fight's opponent). At its end the replay opens its result, with the statistics it gathered.
void showArenaReplay() {
    static ProtoMessage::MsgLobbyBattleReport report;
    report = sample::battle();
    for (int i = 0; i < report.entity_defend_size() && i < static_cast<int>(std::size(kRivalHeroes)); ++i) {
        auto* rival = report.mutable_entity_defend(i);
        rival->set_config_id(kRivalHeroes[i]);
        rival->set_entity_type(1);
        rival->set_entity_role(2);
    }
    FightOpponent::set(kRivalFace, kRivalFrame, kRival, true);
    // A replay left before its end leaves no opponent for the next fight's result.
    Tavrel::gallery::undoOnClose([] { FightOpponent::take(); });
    PVPBattleUIScene::showBattle(User::name, kRival, &report, report.report().is_attack_win(),
                                 {PVPFightAward{kMedals, "", kMedalsForAWin}}, {}, FightResultType::PVP);
}

// The moment the sample replay has played to its end and its result has come: a round's banner, then each step
// and its hold, then the last round's deaths.
constexpr double kReplayToItsResult = 29;

}  // namespace

// The arena challenge won, over the fight it ends: the replay plays to its end and opens its result.
GALLERY_SAMPLE(FightResultUIDialog) { showArenaReplay(); }
GALLERY_OPENING(FightResultUIDialog, Tavrel::gallery::framesOf(kReplayToItsResult));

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

// The statistics of the arena fight, over its end: the result's statistics button moves the result aside.
GALLERY_SAMPLE(ZhandoutongjiUIDialog) {
    showArenaReplay();
    if (auto* replay = Tavrel::UIManager::instance().GetUI<PVPBattleUIScene>())
        Tavrel::gallery::pressOnceShown(replay->node(), Tavrel::screenClassName<FightResultUIDialog>(), "m_tongji");
}
GALLERY_OPENING(ZhandoutongjiUIDialog, Tavrel::gallery::framesOf(kReplayToItsResult));

// The arena replay as it plays.
GALLERY_SAMPLE(PVPBattleUIScene) { showArenaReplay(); }
// The sides come in and the first round's banner goes; then the fight plays its steps.
GALLERY_OPENING(PVPBattleUIScene, Tavrel::gallery::framesOf(2 * sample::kRoundBannerSeconds));
GALLERY_PLAYS_ON(PVPBattleUIScene);
