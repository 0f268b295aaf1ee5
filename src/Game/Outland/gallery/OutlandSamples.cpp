// Gallery samples of the outland's screens, over the sample player's own outland.
#include "Game/Outland/OutlandBuilding.h"
#include "Game/Outland/ui/OutlandBuildingDialogs.h"
#include "Game/Outland/ui/OutlandMainUIScene.h"
#include "Game/Outland/ui/OutlandVisitDialogs.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"

namespace {

// Three visits as the server lists them, oldest first.
ProtoMessage::MsgOutlandBeVisitedLogResult sampleLog() {
    ProtoMessage::MsgOutlandBeVisitedLogResult log;
    const int32_t now = Tavrel::TimeUtil::now();
    struct Visit {
        const char* uid;
        const char* name;
        const char* face;
        int32_t outland_level, type, ago;
    };
    for (const Visit& v :
         {Visit{"102", "Borin", "1002_HF1.png", 2, 1, 2 * 86400}, Visit{"201", "Vex", "1004_HF1.png", 10, 2, 5 * 3600},
          Visit{"101", "Aria", "1001_HF1.png", 6, 1, 600}}) {
        auto* entry = log.add_be_visited_logs();
        auto* visitor = entry->mutable_visitor_info();
        visitor->set_uid(v.uid);
        visitor->set_name(v.name);
        visitor->set_face(v.face);
        visitor->set_face_frame_id(1);
        visitor->set_outland_level(v.outland_level);
        entry->set_visit_type(v.type);
        entry->set_visit_time(now - v.ago);
    }
    return log;
}

}  // namespace

GALLERY_SAMPLE(OutlandMainUIScene) { OutlandMainUIScene::Open(); }

GALLERY_SAMPLE(OutlandHeartUIScene) {
    OutlandMainUIScene::Open();
    OutlandHeartUIScene::Open();
}

GALLERY_SAMPLE(OutlandResBuildingInfoUIDialog) {
    OutlandMainUIScene::Open();
    Tavrel::PopUpManager::instance().AddPopUp<OutlandResBuildingInfoUIDialog>({int32_t{1}});
}

GALLERY_SAMPLE(ResBuildingWorkerUIDialog) {
    OutlandMainUIScene::Open();
    auto* record = OutlandBuildingProxy::getInstance().GetOutlandResBuilidingInfo(1);
    Tavrel::PopUpManager::instance().AddPopUp<OutlandResBuildingInfoUIDialog>({int32_t{1}});
    Tavrel::PopUpManager::instance().AddPopUp<ResBuildingWorkerUIDialog>();
    if (auto* picker = Tavrel::UIManager::instance().GetUI<ResBuildingWorkerUIDialog>()) picker->SetInfo(1, record);
}

GALLERY_SAMPLE(OutlandBeVisitedLogUIDialog) {
    OutlandMainUIScene::Open();
    Tavrel::PopUpManager::instance().AddPopUp<OutlandBeVisitedLogUIDialog>({sampleLog()});
}

GALLERY_SAMPLE(OutlandAssistConfirmUIDialog) {
    OutlandMainUIScene::Open();
    Tavrel::PopUpManager::instance().AddPopUp<OutlandAssistConfirmUIDialog>({std::string("101")});
}
