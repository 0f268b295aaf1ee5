// Gallery samples of the platform's dialogs: the ad reward offer and the desktop stand-in store.
#include "AdProtocol.pb.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "platform/AdLoginUITpl.h"
#include "platform/PlatformViews.h"

namespace {

// A finished adventure of the first kind at its first place, with three stars, and the multiplier of two that
// the server drew for it; one multiplier of the day is used.
const AdventureInfo kAdventure{.type = 1, .pos_id = 1, .star = 3};
constexpr const char* kMultiplied = "1_1:2";
constexpr int kUsedToday = 1;
}  // namespace

GALLERY_SAMPLE(platform::views::AdRewardAlertUIDialog) {
    ProtoMessage::MsgAdInfoResult reply;
    reply.set_result_code(1);
    reply.mutable_ad_info()->set_adventrue_record(kMultiplied);
    reply.mutable_ad_info()->set_adventure_times(kUsedToday);
    AdGiftHolder::Instance().take(reply);
    // Over the adventure page, whose finished adventure's collect button asks it.
    Tavrel::SceneManager::instance().pushScene("AdventureUIScene");
    Tavrel::PopUpManager::instance().AddPopUp<platform::views::AdRewardAlertUIDialog>(
        {.param = engine::Any(kAdventure), .show_mask = true, .click_mask_close = false, .mask_alpha = 0.5f});
}
