// Gallery samples of the outland's screens, over the sample player's own outland.
#include <memory>

#include "Game/Outland/OutlandBuilding.h"
#include "Game/Outland/OutlandVisitProxy.h"
#include "Game/Outland/ui/OutlandBuildingDialogs.h"
#include "Game/Outland/ui/OutlandEntranceUIDialog.h"
#include "Game/Outland/ui/OutlandMainUIScene.h"
#include "Game/Outland/ui/OutlandVisitDialogs.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"

namespace {

// Aria's outland as a visit shows it: three buildings at work, liked twenty minutes ago and assisted twice today.
ProtoMessage::MsgOtherOutlandInfoResult sampleVisit() {
    ProtoMessage::MsgOtherOutlandInfoResult visit;
    const int32_t now = Tavrel::TimeUtil::now();
    visit.set_result_code(1);
    auto* info = visit.mutable_visit_info();
    info->set_be_liked_total(30);
    info->set_be_assisted_total(11);
    info->set_last_be_liked_time(now - 20 * 60);
    info->set_res_speed_up(20);
    info->set_res_speed_up_time(3600);
    info->set_be_assisted_count_today(2);
    struct Building {
        int32_t id, level, tmp, ago;
    };
    for (const Building& b : {Building{1, 3, 1500, 3600}, Building{2, 2, 20, 7200}, Building{3, 1, 40, 1800}}) {
        auto* record = visit.add_res_building_infos();
        record->set_uid("101");
        record->set_building_id(b.id);
        record->set_level(b.level);
        record->set_last_collect_time(now - b.ago);
        record->set_last_tmp_collection_time(now - b.ago);
        record->set_tmp_collection(b.tmp);
        record->set_animals("0|0|0");
    }
    auto* player = visit.mutable_player_info();
    player->set_uid("101");
    player->set_name("Aria");
    player->set_level(34);
    player->set_face("1001_HF1.png");
    player->set_face_frame_id(3);
    player->set_outland_level(6);
    return visit;
}

// The main scene on the player's own outland, or visiting Aria's.
void openOwn() {
    OutlandVisitProxy::getInstance().last_other_outland.reset();
    OutlandMainUIScene::Open();
}

void openVisit() {
    OutlandVisitProxy::getInstance().last_other_outland = std::make_unique<OtherOutlandInfo>(sampleVisit());
    OutlandMainUIScene::Open();
}

}  // namespace

GALLERY_SAMPLE(OutlandMainUIScene) { openOwn(); }

// The gate with its stages, opened from the lobby.
GALLERY_SAMPLE(OutlandEntranceUIDialog) {
    OutlandVisitProxy::getInstance().last_other_outland.reset();
    Tavrel::PopUpManager::instance().AddPopUp<OutlandEntranceUIDialog>();
}

GALLERY_SAMPLE(OutlandHeartUIScene) {
    openOwn();
    OutlandHeartUIScene::Open();
}

GALLERY_SAMPLE(OutlandResBuildingInfoUIDialog) {
    openOwn();
    Tavrel::PopUpManager::instance().AddPopUp<OutlandResBuildingInfoUIDialog>({int32_t{1}});
}

GALLERY_SAMPLE(ResBuildingWorkerUIDialog) {
    openOwn();
    auto* record = OutlandBuildingProxy::getInstance().GetOutlandResBuilidingInfo(1);
    Tavrel::PopUpManager::instance().AddPopUp<OutlandResBuildingInfoUIDialog>({int32_t{1}});
    Tavrel::PopUpManager::instance().AddPopUp<ResBuildingWorkerUIDialog>();
    if (auto* picker = Tavrel::UIManager::instance().GetUI<ResBuildingWorkerUIDialog>()) picker->SetInfo(1, record);
}

// The visits the server lists for the account; its reply opens the log.
GALLERY_SAMPLE(OutlandBeVisitedLogUIDialog) {
    openOwn();
    OutlandVisitCommand::RequestOutlandBeVisitedLog();
}

// Assisting Aria, from her outland.
GALLERY_SAMPLE(OutlandAssistConfirmUIDialog) {
    openVisit();
    Tavrel::PopUpManager::instance().AddPopUp<OutlandAssistConfirmUIDialog>({std::string("101")});
}
