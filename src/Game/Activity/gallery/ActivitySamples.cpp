// Gallery samples of the sign-in screens, filled from a month as the info reply brings it.
#include "Game/Activity/ActivityControll.h"
#include "Game/Activity/LinkActivityProxy.h"
#include "Game/Activity/SignInProxy.h"
#include "Game/Activity/ui/EventShouchongUIDialog.h"
#include "Game/Activity/ui/SevenDaysInUIDialog.h"
#include "Game/Activity/ui/SignInUIDialog.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/PopUpManager.h"

namespace {

void sampleMonth() {
    ProtoMessage::MsgActivitySignInConfig cfg;
    cfg.set_year_month(202612);
    cfg.set_hero_id(1000);
    cfg.set_make_up_price(50);
    cfg.set_make_up_limit(3);
    const char* pool[] = {"1:1:2000", "1:2:20", "5:10001:2", "5:10002:1", "1:1:5000", "5:10003:1", "1:2:50"};
    cfg.add_rewardlist("");
    for (int d = 1; d <= 31; ++d) cfg.add_rewardlist(pool[(d - 1) % 7]);
    cfg.add_boxrewardlist("");
    for (const char* box : {"1:2:100|5:10001:5", "1:2:200|5:10002:3", "1:2:300|5:10003:2", "1:2:500|1:1:50000"})
        cfg.add_boxrewardlist(box);
    ProtoMessage::MsgActivitySignInInfo info;
    info.set_year_month(202612);
    info.set_sign_in_status(0xFFFFFFFDu);
    info.set_recevie_day(0xFFFFFFFCu);
    info.set_box_recevie_count(1);
    SignInProxy::getInstance().UpdateInfo(info, &cfg);
}

}  // namespace

GALLERY_SAMPLE(SignInUIDialog) {
    sampleMonth();
    SignInUIDialog::Open();
}

GALLERY_SAMPLE(SevenDaysInUIDialog) {
    // The sample player's log-in gift as the log-in reply brings it: day 3 reached, day 2 claimed.
    ProtoMessage::MsgLinkActivityLoginConfig config;
    auto* info = config.mutable_info();
    info->set_state(1);
    info->set_loginday(3);
    info->set_rewardday(2);
    // Started two days and some hours ago, so the count-down reads as one running, not as a whole number of days.
    info->set_starttime(Tavrel::TimeUtil::now() - 2 * 86400 - 7 * 3600 - 18 * 60 - 24);
    const char* rewards[] = {"1:1:5000",  "1:2:100",          "1:1:10000|5:10001:2|5:10002:1", "5:10003:2", "1:2:200",
                             "5:10001:5", "1:2:500|5:10003:3"};
    for (int day = 1; day <= 7; ++day) {
        auto* item = config.add_configs();
        item->set_day(day);
        item->set_rewards(rewards[day - 1]);
        item->set_mainreward(rewards[day - 1]);
    }
    auto& proxy = LinkActivityProxy::getInstance();
    Tavrel::gallery::restoreOnClose(proxy.logininfo);
    Tavrel::gallery::restoreOnClose(proxy.loginconfigs);
    proxy.logininfo = config.info();
    proxy.loginconfigs.assign(config.configs().begin(), config.configs().end());
    SevenDaysInUIDialog::Open();
}

GALLERY_SAMPLE(EventShouchongUIDialog) {
    // The offer as the login greeting shows it: the week's window, never rebated.
    ProtoMessage::MsgActivityFirstChargeBackResult offer;
    offer.mutable_config()->set_open_time(Tavrel::TimeUtil::now() - 86400);
    offer.mutable_config()->set_end_time(Tavrel::TimeUtil::now() + 6 * 86400);
    // Once its screen closes, the sample player's own offer is asked for again.
    Tavrel::gallery::undoOnClose([] { ActivityControll::Instance().RequestActivityFirstChargeBack(); });
    ActivityControll::Instance()._RequestActivityFirstChargeBack(offer);
    Tavrel::PopUpManager::instance().AddPopUp<EventShouchongUIDialog>();
}
// Its count-down shows at the first tick, a second after the opening, and the button below it moves down.
GALLERY_OPENING(EventShouchongUIDialog, Tavrel::gallery::framesOf(1));
