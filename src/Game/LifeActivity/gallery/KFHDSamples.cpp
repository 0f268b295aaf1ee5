// Gallery samples of the server-opening event: a server that opened two days ago with the event and its spend
// tab, as the chosen entry of the login reply says, and the event state its info reply brings.
#include "Game/LifeActivity/KFHDProxy.h"
#include "Game/LifeActivity/LifeActivityScreens.h"
#include "Game/LifeActivity/ui/ActivityKFHDUIScene.h"
#include "Game/LifeActivity/ui/KFHDPanels.h"
#include "Game/Player/User.h"
#include "engine/ui/Toggle.h"
#include "framework/core/Observer.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/UIManager.h"

namespace {
void youngServer() {
    User::entry_open_time = static_cast<int32_t>(Tavrel::TimeUtil::now()) - 2 * 24 * 3600;
    User::is_kfhd_open = true;
    User::is_czhd_open = true;
    ProtoMessage::MsgActivityKFHDInfoResult reply;
    reply.set_result_code(1);
    // Every grade is listed and none claimed yet, as the stand-in's account starts; with two heroes of grade N the
    // claim of grade R is offered but cannot be made.
    reply.mutable_info();
    KFHDProxy::getInstance().OnKFHDInfo(reply);
    // The tabs' red dots follow the tasks once the event is open, as a task update after the login reply brings them.
    Observer::getInstance().update(ObserverCode::TASK_UPDATE);
}
// The scene opened on one tab, as the player's tap on its toggle.
void openOn(const char* toggle) {
    youngServer();
    ActivityKFHDUIScene::Open();
    auto* shown = Tavrel::UIManager::instance().peekUI(KFHDScreen::kClass);
    engine::Node* node = shown && shown->node() ? shown->node()->findDeep(toggle, true) : nullptr;
    if (auto tab = node ? node->getComponent<engine::Toggle>() : nullptr) tab->setIsOn(true);
}
}  // namespace

GALLERY_SAMPLE(ActivityKFHDUIScene) {
    youngServer();
    ActivityKFHDUIScene::Open();
}
// It opens on the last tab with a red dot; the opening tasks are pictured on their own.
GALLERY_SAMPLE_OF(ActivityKFHDUIScene, "tasks") { openOn("Button_qmkh"); }
GALLERY_SAMPLE_OF(ActivityKFHDUIScene, "hero-claim") { openOn("Button_tsjl"); }
GALLERY_SAMPLE_OF(ActivityKFHDUIScene, "race") { openOn("Button_tshj"); }
GALLERY_SAMPLE_OF(ActivityKFHDUIScene, "charge") { openOn("Button_charge"); }
GALLERY_SAMPLE_OF(ActivityKFHDUIScene, "charge-streak") { openOn("Button_charge_keep"); }
GALLERY_SAMPLE_OF(ActivityKFHDUIScene, "spend") { openOn("Button_cost"); }

GALLERY_SAMPLE(TSHJRewardUIDialog) {
    youngServer();
    ActivityKFHDUIScene::Open();
    TSHJRewardUIDialog::Open();
}
