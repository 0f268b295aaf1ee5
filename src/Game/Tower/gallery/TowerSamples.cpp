// Gallery samples of the tower screens, over the sample player's towers (ten sky tower layers cleared, a few
// soldier and archer layers).
#include "Game/Item/ui/ThingCountSelectUIDialog.h"
#include "Game/Tower/SkyTowerCommand.h"
#include "Game/Tower/SkyTowerProxy.h"
#include "Game/Tower/ui/AbyssScreens.h"
#include "Game/Tower/ui/SkyTowerLayerUIDialog.h"
#include "Game/Tower/ui/SkyTowerRankUIDialog.h"
#include "Game/Tower/ui/SkyTowerReplayUIDialog.h"
#include "Game/Tower/ui/SkyTowerSelectUIScene.h"
#include "Game/Tower/ui/SkyTowerUIScene.h"
#include "Game/Tower/ui/TrialScreens.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/PopUpManager.h"

namespace {

// The layer record of a tower, as the tower page hands it to the layer dialogs.
ProfressionTowerConfig layerRecord(TowerType tower, int32_t layer) {
    const ProfressionTowerConfig* record = ProfressionConfigManager::getInstance().Find(tower, layer);
    return record ? *record : ProfressionTowerConfig{.type = tower, .layer = layer};
}

// Two public records of a layer, as the records reply carries them.
void sampleRecords(int32_t layer) {
    ProtoMessage::MsgSkyTowerLayerRecordResult result;
    auto* early = result.add_records();
    early->set_layer(layer);
    early->set_type(1);
    early->set_name("Ana");
    early->set_face("hero_1001.png");
    early->set_fight_time(1764000000);
    early->set_fight_value(48200);
    early->set_face_frame_id(1000);
    auto* lowest = result.add_records();
    lowest->set_layer(layer);
    lowest->set_type(2);
    lowest->set_name("Brann");
    lowest->set_face("hero_1004.png");
    lowest->set_fight_time(1764500000);
    lowest->set_fight_value(40100);
    lowest->set_face_frame_id(1000);
    SkyTowerProxy::getInstance().onLayerRecord(result);
}

}  // namespace

GALLERY_SAMPLE(SkyTowerUIScene) { SkyTowerUIScene::Open(TowerType::Common); }

// Sky stones bought for gems, as the sky tower page's stone button asks how many.
GALLERY_SAMPLE(ThingCountSelectUIDialog) {
    SkyTowerUIScene::Open(TowerType::Common);
    SkyTowerCommand::showBuySkyStoneDialog();
}

GALLERY_SAMPLE(SkyTowerLayerUIDialog) {
    SkyTowerUIScene::Open(TowerType::Common);
    SkyTowerLayerUIDialog::OpenFor(layerRecord(TowerType::Common, 11));
}

GALLERY_SAMPLE(ProfressionTowerLayerUIDialog) {
    SkyTowerUIScene::Open(TowerType::SOLDIER_TOWER);
    SkyTowerLayerUIDialog::OpenFor(layerRecord(TowerType::SOLDIER_TOWER, 4));
}

GALLERY_SAMPLE(SkyTowerReplayUIDialog) {
    SkyTowerUIScene::Open(TowerType::Common);
    sampleRecords(9);
    Tavrel::PopUpManager::instance().AddPopUp<SkyTowerReplayUIDialog>({.param = engine::Any(int32_t{9})});
}

// The top of the sky tower, as the rank reply of the sample world gives it.
GALLERY_SAMPLE(SkyTowerRankUIDialog) {
    SkyTowerUIScene::Open(TowerType::Common);
    Tavrel::PopUpManager::instance().AddPopUp<SkyTowerRankUIDialog>();
}

GALLERY_SAMPLE(SkyTowerSelectUIScene) { SkyTowerSelectUIScene::Open(); }

// The trial: the sample player's run of the second difficulty at its fourth stage, a fight; stage 5 is a reward.
GALLERY_SAMPLE(TrialUIScene) { TrialUIScene::Open(); }

GALLERY_SAMPLE(TrialStageUIDialog) {
    TrialUIScene::Open();
    Tavrel::PopUpManager::instance().AddPopUp<TrialStageUIDialog>({.param = engine::Any(int32_t{4})});
}

GALLERY_SAMPLE(TrialRewardUIDialog) {
    TrialUIScene::Open();
    Tavrel::PopUpManager::instance().AddPopUp<TrialRewardUIDialog>({.param = engine::Any(int32_t{5})});
}

GALLERY_SAMPLE(TrialHeroArrayUIDialog) {
    TrialUIScene::Open();
    Tavrel::PopUpManager::instance().AddPopUp<TrialHeroArrayUIDialog>({.param = engine::Any(int32_t{4})});
}

namespace {

// An abyss run at its fourth step, as the info reply carries it: a fight, a merchant and a spring (the layer's boss
// waits alone on the fifth), one fallen and one hurt hero, the halidoms held.
void sampleAbyss() {
    ProtoMessage::MsgUserAbyssFullInfo info;
    info.mutable_base()->set_step(3);
    info.mutable_base()->set_enemy_fight_power(120000);
    info.mutable_base()->set_enemy_level(30);
    auto* fight = info.add_branch();
    fight->set_type(1);
    fight->set_info(2);
    for (int cid : {1001, 1004, 1007}) fight->add_info2(cid);
    fight->add_info3(700);
    fight->set_info4("1:1:3000|1:2:30");
    auto* shop = info.add_branch();
    shop->set_type(2);
    for (int id : {1, 2, 3}) shop->add_info1(id);
    info.add_branch()->set_type(3);
    for (auto [cid, hp] : {std::pair{1002, 0}, {1001, 450}}) {
        auto* entry = info.add_hero_hp();
        entry->set_hero_id(cid);
        entry->set_hp_permill(hp);
    }
    for (auto [cfg, level] : {std::pair{1, 2}, {2, 1}, {3, 3}}) {
        auto* held = info.add_halidoms();
        held->set_cfg_id(cfg);
        held->set_level(level);
    }
    AbyssDataManager::Instance().OnDataUpdate(info);
}

template <class Branch>
std::shared_ptr<Branch> sampleBranch() {
    std::shared_ptr<Branch> found;
    AbyssDataManager::Instance().ForEachBranch([&](const std::shared_ptr<IAbyssBranchInfo>& b, int32_t) {
        if (auto cast = std::dynamic_pointer_cast<Branch>(b); cast && !found) found = cast;
    });
    return found;
}

template <class Dialog>
void overAbyss(engine::Any param) {
    AbyssUIScene::Open();
    sampleAbyss();
    Tavrel::PopUpManager::instance().AddPopUp<Dialog>({.param = std::move(param)});
}

}  // namespace

// The sample run's three branches slide in one after another; a dialog opened over the page is pictured once they
// have come to rest under it.
constexpr int kBranchesSlideIn =
    Tavrel::gallery::framesOf(2 * AbyssBranchUITpl::kSlideStep + AbyssBranchUITpl::kSlideSeconds);

GALLERY_SAMPLE(AbyssUIScene) { AbyssUIScene::Open(); }
GALLERY_OPENING(AbyssUIScene, kBranchesSlideIn);

GALLERY_SAMPLE(AbyssBranchFightUIDialog) {
    sampleAbyss();
    overAbyss<AbyssBranchFightUIDialog>(engine::Any(sampleBranch<AbyssBranchInfoFight>()));
}
GALLERY_OPENING(AbyssBranchFightUIDialog, kBranchesSlideIn);

GALLERY_SAMPLE(AbyssBranchShopUIDialog) {
    sampleAbyss();
    overAbyss<AbyssBranchShopUIDialog>(engine::Any(sampleBranch<AbyssBranchInfoShop>()));
}
GALLERY_OPENING(AbyssBranchShopUIDialog, kBranchesSlideIn);

GALLERY_SAMPLE(AbyssBranchSpringUIDialog) {
    sampleAbyss();
    overAbyss<AbyssBranchSpringUIDialog>(engine::Any(sampleBranch<AbyssBranchInfoSpring>()));
}
GALLERY_OPENING(AbyssBranchSpringUIDialog, kBranchesSlideIn);

GALLERY_SAMPLE(AbyssGoodsUseUIDialog) { overAbyss<AbyssGoodsUseUIDialog>(engine::Any(int32_t{2})); }
GALLERY_OPENING(AbyssGoodsUseUIDialog, kBranchesSlideIn);

GALLERY_SAMPLE(AbyssHalidomUIDialog) { overAbyss<AbyssHalidomUIDialog>({}); }
GALLERY_OPENING(AbyssHalidomUIDialog, kBranchesSlideIn);
