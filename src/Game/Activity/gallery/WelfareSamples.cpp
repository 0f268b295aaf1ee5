// Gallery samples of the welfare centre and the rewarded-video, summon and activity pages, filled as the
// replies bring their data.
#include "Game/Activity/ActivityAdManager.h"
#include "Game/Activity/LinkActivityProxy.h"
#include "Game/Activity/ui/EventSummonUIScene.h"
#include "Game/Activity/ui/WelfareCenterUIDialog.h"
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
// The summon promotion as its reply brings it: started five days and a few hours ago.
void linkSummonOn() {
    constexpr int32_t kAge = 5 * 86400 + 7 * 3600 + 23 * 60 + 5;
    ProtoMessage::MsgLinkActivitySummonInfo info;
    info.set_state(1);
    info.set_starttime(static_cast<int32_t>(Tavrel::TimeUtil::now()) - kAge);
    auto& link = LinkActivityProxy::getInstance();
    Tavrel::gallery::restoreOnClose(link.summoninfo);
    link._OnGetSummonInfo(info);
}
}  // namespace

GALLERY_SAMPLE(EventSummonUIScene) {
    // As in the game: the scene counts down the linked summon; its panel, with no event item of its own, shows
    // the prices but no countdown or gold of its own.
    linkSummonOn();
    EventSummonUIScene::Open();
}

GALLERY_SAMPLE(EventSummonShowUIDialog) {
    linkSummonOn();
    EventSummonShowUIDialog::Open();
}
// Its count-down shows at the first tick, a second after the opening.
GALLERY_OPENING(EventSummonShowUIDialog, Tavrel::gallery::framesOf(1));
