// Gallery samples of the welfare centre and the rewarded-video, summon and activity pages, filled as the
// replies bring their data.
#include "Game/Activity/ActivityAdManager.h"
#include "Game/Activity/WelfareCenterUIDialog.h"
#include "framework/ui/GallerySample.h"

GALLERY_SAMPLE(WelfareCenterUIDialog) {
    // The morning gift already claimed, as the ad state reply says it.
    ProtoMessage::MsgAdInfoResult reply;
    reply.set_result_code(1);
    reply.mutable_ad_info()->set_login_activity_record("1");
    ActivityAdManager::Instance()._OnInfo(reply);
    WelfareCenterUIDialog::Open(std::to_string(WelfareCenterUIDialog::NUTEXIANLI));
}
