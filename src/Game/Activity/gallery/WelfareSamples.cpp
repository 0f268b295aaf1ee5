// Gallery samples of the welfare centre and the rewarded-video, summon and activity pages, filled as the
// replies bring their data.
#include "Game/Activity/ActivityAdManager.h"
#include "Game/Activity/EventSummonUIScene.h"
#include "Game/Activity/LinkActivityProxy.h"
#include "Game/Activity/WelfareCenterUIDialog.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/GallerySample.h"

GALLERY_SAMPLE(WelfareCenterUIDialog) {
    // The morning gift already claimed, as the ad state reply says it.
    ProtoMessage::MsgAdInfoResult reply;
    reply.set_result_code(1);
    reply.mutable_ad_info()->set_login_activity_record("1");
    ActivityAdManager::Instance()._OnInfo(reply);
    WelfareCenterUIDialog::Open(std::to_string(WelfareCenterUIDialog::NUTEXIANLI));
}

namespace {
// The summon promotion as its reply brings it: started five days ago.
void linkSummonOn() {
    ProtoMessage::MsgLinkActivitySummonInfo info;
    info.set_state(1);
    info.set_starttime(Tavrel::TimeUtil::now() - 5 * 86400);
    LinkActivityProxy::getInstance()._OnGetSummonInfo(info);
}
}  // namespace

GALLERY_SAMPLE(EventSummonUIScene) {
    linkSummonOn();
    EventSummonUIScene::Open();
}

GALLERY_SAMPLE(EventSummonShowUIDialog) {
    linkSummonOn();
    EventSummonShowUIDialog::Open();
}
