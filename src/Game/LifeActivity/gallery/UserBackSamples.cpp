// Gallery samples of the returning-player activity: the state an info reply brings for a player who came back
// yesterday, with two login days and the first claimed. The scene asks for the state again when it opens; the
// gallery's server answers that with the same state (gallery/replies/), so the event runs while it is shown.
#include "Game/LifeActivity/UserBackProxy.h"
#include "Game/LifeActivity/ui/ActivityUserBackUIScene.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/PopUpManager.h"

namespace {
void feedReturningPlayer() {
    ProtoMessage::MsgActivityUserBackResult reply;
    reply.set_result_code(1);
    reply.set_activity_start_time(static_cast<int32_t>(Tavrel::TimeUtil::now()) - 24 * 3600);
    reply.mutable_info()->set_login_count(2);
    reply.mutable_info()->set_login_reward_get("1");
    reply.mutable_info()->set_gift_buy("1:1");
    UserBackProxy::getInstance().OnInfoGet(reply);
}
}  // namespace

GALLERY_SAMPLE(ActivityUserBackUIScene) {
    feedReturningPlayer();
    ActivityUserBackUIScene::Open();
}

GALLERY_SAMPLE(ActivityUserBackUIDialog) {
    feedReturningPlayer();
    Tavrel::PopUpManager::instance().AddPopUp<ActivityUserBackUIDialog>({.mask_alpha = 0.5f});
}
