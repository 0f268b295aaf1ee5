// Gallery samples of the sign-in screens, filled from a month as the info reply brings it.
#include "Game/Activity/SignInProxy.h"
#include "Game/Activity/SignInUIDialog.h"
#include "framework/ui/GallerySample.h"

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
