/*
 * Turns level changes into a single delayed pop-up. Two static flags carry the state: _should_show
 * means a change is waiting, and _should_not_show holds back the timed showing. A level change
 * raises the first and starts a timer; CheckShouldShow, called by the timer or through
 * LevelUpNotice, clears both and plays the dialog if a change was waiting.
 */
#include "Game/Lobby/ui/LevelUpUIDialog.h"

#include "Game/Common/GuideSignals.h"
#include "Game/Common/PictureUtils.h"
#include "Game/GiftPack/CustomGiftProxy.h"
#include "Game/Lobby/LevelUpNotice.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/User.h"
#include "engine/render/Image.h"
#include "engine/tween/UiTweens.h"
#include "framework/core/Global.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"

namespace {
const Tavrel::ScreenClass<LevelUpUIDialog> kLevelUp{"Common/LevelUpUIDialog"};
const bool kLoginStep = LoginStartup::add("LevelUpUIDialog.Initialize", [] { LevelUpUIDialog::Initialize(); });
}  // namespace

void LevelUpUIDialog::Initialize() {
    User::observer.attach(User::OBSERVER_LEVEL_CHANGE, {&LevelUpUIDialog::_OnLevelChanged}, false);
}

// The timer only prompts a look at the flag. If several timers are pending, the first to show the
// dialog lowers the flag and the later ones find nothing to do.
void LevelUpUIDialog::_OnLevelChanged(const engine::Any&) {
    if (GuideSignals::duringNewbieGuide()) return;
    _should_show = true;
    Tavrel::Global::Instance()->registerScheduleOnce(kShowDelay, {&LevelUpUIDialog::_delayedShow});
}

// When held back, the timer leaves _should_show raised, so the change is still there for a later
// CheckShouldShow.
void LevelUpUIDialog::_delayedShow() {
    if (!_should_not_show) CheckShouldShow();
}

// Blocks timed showings and takes down a dialog that is already up; one closed this way is not
// queued again, since its flag was lowered when it was played.
void LevelUpUIDialog::ShouldNotShow() {
    _should_not_show = true;
    auto& ui = Tavrel::UIManager::instance();
    if (!ui.isLoaded(Tavrel::screenClassName<LevelUpUIDialog>())) return;
    if (auto* dialog = ui.GetUI<LevelUpUIDialog>(); dialog && Tavrel::PopUpManager::instance().IsShow(dialog))
        Tavrel::PopUpManager::instance().RemovePopUp(dialog);
}

// Lifts the block even if nothing is waiting, so that later level changes show by themselves
// again.
LevelUpUIDialog* LevelUpUIDialog::CheckShouldShow() {
    _should_not_show = false;
    if (!_should_show) return nullptr;
    _should_show = false;
    return _Play();
}

// The level is read here and not when the change arrived: going from 7 to 8 and 9 within the delay
// shows 9.
LevelUpUIDialog* LevelUpUIDialog::_Play() {
    auto* dialog = Tavrel::UIManager::instance().LoadUI<LevelUpUIDialog>();
    if (!dialog) return nullptr;
    if (dialog->c_img_avatar) dialog->c_img_avatar->setSprite(Utils::loadUserFace(User::face, dialog->ownerKey()));
    dialog->c_text_level->setText(std::to_string(User::level));
    // The close hint starts invisible, begins to fade in after one second and is fully visible
    // about two seconds after this call.
    dialog->c_text_close_tips->setAlpha(0);
    Tavrel::Global::Instance()->registerScheduleOnce(kTipsDelay, {dialog, &LevelUpUIDialog::_fadeInTips});
    Tavrel::PopUpManager::instance().AddPopUp(dialog,
                                              {.show_mask = true, .click_mask_close = true, .mask_alpha = 0.5f});
    return dialog;
}

void LevelUpUIDialog::_fadeInTips() {
    if (c_text_close_tips) engine::tween::alpha(c_text_close_tips.get(), 1, kTipsFade);
}

void LevelUpUIDialog::OnAwake() {
    LevelUpUIDialogGen::OnAwake();
    _should_show = false;
    if (c_click_event) {
        auto* target = c_click_event->node()->getOrAddComponent<Tavrel::UIMaskClick>();
        target->onClick = {this, &LevelUpUIDialog::_close};
    }
}

void LevelUpUIDialog::_close() { onBtnCloseClick(); }

void LevelUpUIDialog::OnShowDialog(const engine::Any& param) {
    LevelUpUIDialogGen::OnShowDialog(param);
    // Switches the gift proxy's notifications off while the dialog is up; OnHideDialog switches
    // them on again, so the two calls belong together.
    CustomGiftProxy::setCanNotify(false, true);
    postSound("level_up");
}

void LevelUpUIDialog::OnHideDialog() {
    LevelUpUIDialogGen::OnHideDialog();
    CustomGiftProxy::setCanNotify(true, true);
}

// LevelUpNotice's functions are defined here, so its callers can hold back or release the dialog
// without including the dialog's header.
void LevelUpNotice::holdBack() { LevelUpUIDialog::ShouldNotShow(); }

void LevelUpNotice::showWaiting() { LevelUpUIDialog::CheckShouldShow(); }
