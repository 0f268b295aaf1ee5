// Gallery samples of the tower screens, over the sample player's towers (ten sky tower layers cleared, a few
// soldier and archer layers).
#include "Game/Tower/SkyTowerProxy.h"
#include "Game/Tower/SkyTowerSelectUIScene.h"
#include "Game/Tower/SkyTowerUIScene.h"
#include "Game/Tower/ui/SkyTowerLayerUIDialog.h"
#include "Game/Tower/ui/SkyTowerReplayUIDialog.h"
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
    lowest->set_fight_value(3000000000LL);
    lowest->set_face_frame_id(1000);
    SkyTowerProxy::getInstance().onLayerRecord(result);
}

}  // namespace

GALLERY_SAMPLE(SkyTowerUIScene) { SkyTowerUIScene::Open(TowerType::Common); }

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
