// Gallery samples of the update notice.
#include "Game/Guide/GuideUpdateProxy.h"
#include "Game/Guide/ui/EventGengxinUIDialog.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/GallerySample.h"

// The server announces version 1.12.0, open since yesterday for a week, with gold and tickets for updating.
GALLERY_SAMPLE(EventGengxinUIDialog) {
    constexpr int kDay = 24 * 60 * 60;
    int now = Tavrel::TimeUtil::now();
    ProtoMessage::MsgGuideUpdateRewardInfoResult reply;
    auto* notice = reply.add_configs();
    notice->set_version_id("1.12.0");
    notice->set_is_open(1);
    notice->set_open_time(now - kDay);
    notice->set_end_time(now + 7 * kDay);
    notice->set_content1("Version 1.12.0 is out: the Sky Tower gains ten floors.");
    notice->set_content2("Update now to collect your reward.");
    notice->set_reward("1:1:5000|5:3000004:3");
    auto& updates = GuideUpdateProxy::getInstance();
    // The sample player has no update notice: once its screen closes, there is none again.
    if (!updates.GetMaxVersionConfig())
        Tavrel::gallery::undoOnClose([] {
            GuideUpdateProxy::getInstance()._GuideUpdateInfoResult(ProtoMessage::MsgGuideUpdateRewardInfoResult{});
        });
    updates._GuideUpdateInfoResult(reply);
    EventGengxinUIDialog::Open();
}
