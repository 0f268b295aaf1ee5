// Gallery samples of the server-opening event: a server that opened two days ago with the event and its spend
// tab, as the chosen entry of the login reply says, and the event state its info reply brings.
#include "Game/LifeActivity/KFHDProxy.h"
#include "Game/LifeActivity/ui/ActivityKFHDUIScene.h"
#include "Game/LifeActivity/ui/KFHDPanels.h"
#include "Game/Player/User.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/GallerySample.h"

namespace {
void youngServer() {
    User::entry_open_time = static_cast<int32_t>(Tavrel::TimeUtil::now()) - 2 * 24 * 3600;
    User::is_kfhd_open = true;
    User::is_czhd_open = true;
    ProtoMessage::MsgActivityKFHDInfoResult reply;
    reply.set_result_code(1);
    reply.mutable_info()->set_r(true);
    KFHDProxy::getInstance().OnKFHDInfo(reply);
}
}  // namespace

GALLERY_SAMPLE(ActivityKFHDUIScene) {
    youngServer();
    ActivityKFHDUIScene::Open();
}

GALLERY_SAMPLE(TSHJRewardUIDialog) {
    youngServer();
    ActivityKFHDUIScene::Open();
    TSHJRewardUIDialog::Open();
}
