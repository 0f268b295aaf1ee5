/*
 * Holds back the start of the Korean edition with two steps that each continue through a caller's
 * callback. The waiting picture is put on the system popup layer and removed by a timer, which
 * then runs its callback. The agreement prompt either runs its callback at once, when the stored
 * flag is set, or keeps it until the player accepts; refusing quits the application.
 */
#include "Game/Login/ui/KorEdition.h"

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Links.h"
#include "framework/core/Constants.h"
#include "framework/core/Global.h"
#include "framework/net/LogService.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
constexpr const char* kWaitingTemplate = "Login/KorWaittingUIDialog";

// Owns the timer of the waiting picture, which outlives no screen.
struct WaitOwner : engine::Object {};
WaitOwner& waitOwner() {
    static WaitOwner owner;
    return owner;
}
}  // namespace

// The timer is set even when the template can't be loaded, so the caller's next step still runs
// after the same delay, only without a picture.
void KorWaittingCtroller::ShowDialog(float time, std::function<void()> call_back) {
    engine::Node* shown = Tavrel::uiHost().instantiateTemplate(Tavrel::PathUtils::getUITplPath(kWaitingTemplate));
    if (shown) {
        shown->setParent(Tavrel::LayerManager::instance().getLayer(Tavrel::LayerType::SYSTEM_POPUP), false);
        shown->addComponent<KorWaittingUIDialog>();
    } else {
        engine::log::info("KorWaittingUIDialog template == null");
    }
    Tavrel::LogService::LogLoading("show18_start");
    engine::Ref<engine::Node> ref = shown;
    Tavrel::Global::Instance()->registerScheduleOnce(time, {&waitOwner(), [ref, call_back] {
                                                                // The picture may be gone before the time is up, so
                                                                // the reference is checked before the node is
                                                                // destroyed.
                                                                if (engine::Node* node = ref.get()) node->destroy();
                                                                Tavrel::LogService::LogLoading("show18_end");
                                                                if (call_back) call_back();
                                                            }});
}

bool KorAgreement::OpenKorAgreement(std::function<void()> agree_event) {
    if (engine::PlayerPrefs::getInt(Key_KorAgreement) != 0) {
        if (agree_event) agree_event();
        return true;
    }
    // Kept in a member because the answer comes later; a second call before the answer replaces
    // the first callback.
    _agree_event = std::move(agree_event);
    Prompt::LinkOKCancel options;
    options.ok_click_callback = {this, &KorAgreement::ButtonEventYes};
    options.cancel_click_callback = {this, &KorAgreement::ButtonEventNO};
    // With no close button and no closing by a tap on the mask, the prompt can't be dismissed that
    // way without an answer.
    options.close_btn_visible = false;
    options.click_mask_close = false;
    Prompt::alertLinkOKCancel(Lang::get("KOR_AGREEMENT"), {this, &KorAgreement::OpenLinkURL}, options);
    Tavrel::LogService::LogLoading("agreement_start");
    return true;
}

void KorAgreement::ButtonEventYes() {
    Tavrel::LogService::LogLoading("agreement_end");
    engine::PlayerPrefs::setInt(Key_KorAgreement, 1);
    // The member is emptied before the call, so the callback runs at most once.
    auto agreed = std::exchange(_agree_event, {});
    if (agreed) agreed();
}

void KorAgreement::ButtonEventNO() { Tavrel::uiHost().quitApplication(); }

// The link is server text: it goes to the opener as one value, which refuses anything but web links.
void KorAgreement::OpenLinkURL(const std::string& txt) { engine::links::open(txt); }
