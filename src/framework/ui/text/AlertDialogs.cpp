/*
 * Fills the alert and confirmation dialogs with text, keeps the callbacks given to them and runs
 * those callbacks on button clicks or on hiding. ConfirmDialog takes its whole content from the
 * parameter of OnShowDialog, while the others are filled through setters. Button handlers first
 * call the generated base handler, then copy the stored callback to a local, and close through the
 * pop-up manager. ConfirmDialog can also hold back its confirm button during a count-down, run by
 * a task that has to be stopped when the dialog hides or is shown again.
 */
#include "framework/ui/text/AlertDialogs.h"

#include "engine/core/Clock.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIWidgetAccess.h"
#include "framework/ui/text/EngineUIEx.h"

namespace Tavrel {

namespace {
// The one-button alert and the confirmations must show before the screen registry is read.
const ScreenClass<AlertOKUIDialog> kAlertOK{AlertOKUIDialog::PREFAB_PATH};
// Gets no path argument, as AlertUIDialog declares no PREFAB_PATH.
const ScreenClass<AlertUIDialog> kAlert;
const ScreenClass<AlertEmptyUIDialog> kAlertEmpty{AlertEmptyUIDialog::PREFAB_PATH};
const ScreenClass<ConfirmDialog> kConfirm{ConfirmDialog::PREFAB_PATH};
const ScreenClass<LinkConfirmUIDialog> kLinkConfirm{LinkConfirmUIDialog::PREFAB_PATH};

// Seconds taken off each tick's deadline, so a clock reading that falls short by floating-point
// rounding still counts as on time.
constexpr double kTickSlack = 1e-6;

void closeDialog(UIDialog* dialog) { PopUpManager::instance().RemovePopUp(dialog); }
}  // namespace

void AlertOKUIDialog::OnAwake() { UICodeGenerate::AlertOKUIDialogGen::OnAwake(); }

void AlertOKUIDialog::setText(const std::string& text) { widgets::setText(bound("Text_content"), text); }
void AlertOKUIDialog::setTitle(const std::string& text) { widgets::setText(bound("Text_title"), text); }

void AlertOKUIDialog::_OnClickButton_close() { postSound("btn_close"); }

void AlertOKUIDialog::_OnClickButton_confirm() {
    UICodeGenerate::AlertOKUIDialogGen::_OnClickButton_confirm();
    // The local copy keeps the running callback intact even if it sets a new one on this dialog.
    Action callback = _click_callback1;
    callback();
    closeDialog(this);
}

void AlertUIDialog::OnAwake() {
    UICodeGenerate::AlertUIDialogGen::OnAwake();
    if (c_text_content) c_text_content->setRichText(true);
}

void AlertUIDialog::setText(const std::string& text) {
    // Escaped line breaks are converted only here; the other dialogs pass their text on as it is.
    widgets::setText(bound("Text_content"), EngineUIEx::unescapeLineBreaks(text));
}
void AlertUIDialog::setTitle(const std::string& text) { widgets::setText(bound("Text_title"), text); }
void AlertUIDialog::setFuncContent1(const std::string& text) { widgets::setText(bound("Text_func1"), text); }
void AlertUIDialog::setFuncContent2(const std::string& text) { widgets::setText(bound("Text_func2"), text); }

void AlertUIDialog::_OnClickButton_close() { postSound("btn_close"); }

// Takes the callback by value: the copy is made before the dialog closes, so no member is read
// afterwards.
void AlertUIDialog::closeThen(Action callback) {
    closeDialog(this);
    callback();
}

void AlertUIDialog::_OnClickButton_func1() {
    AlertUIDialogGen::_OnClickButton_func1();
    closeThen(_click_callback1);
}
void AlertUIDialog::_OnClickButton_func2() {
    AlertUIDialogGen::_OnClickButton_func2();
    closeThen(_click_callback2);
}

void AlertEmptyUIDialog::setText(const std::string& text) { widgets::setText(bound("Text_content"), text); }
void AlertEmptyUIDialog::setTitle(const std::string& text) { widgets::setText(bound("Text_title"), text); }

void ConfirmDialog::OnAwake() { UICodeGenerate::ConfirmDialogGen::OnAwake(); }

// Exactly one of the two buttons is shown, so the waiting button stands in for the confirm button
// until the count-down ends.
void ConfirmDialog::showConfirm(bool available) {
    widgets::setShown(bound("Button_waiting"), !available);
    widgets::setShown(bound("Button_confirm"), available);
}

void ConfirmDialog::OnShowDialog(const engine::Any& param) {
    UIDialog::OnShowDialog(param);
    const ConfirmData* data = param.tryGet<ConfirmData>();
    // Without a ConfirmData there is nothing to show, so the dialog asks to close before any text,
    // callback or count-down is touched.
    if (!data) {
        onBtnCloseClick();
        return;
    }
    widgets::setText(bound("Text_title"), data->title);
    widgets::setText(bound("Text_content"), data->content);
    widgets::setText(bound("Text_Confirm"), data->ok_text);
    widgets::setText(bound("Text_Cancel"), data->cancel_text);
    _ok_click_callback = data->ok_click_callback;
    _cancel_click_callback = data->cancel_click_callback;
    _hide_callback = data->hide_callback;
    _waiting_seconds = data->waiting_seconds;
    // A count-down left from an earlier show must end first, or two tasks would both call
    // UpdateSeconds and the seconds would drop too fast.
    stopCountdown();
    if (_waiting_seconds > 0) {
        widgets::setText(bound("Text_waiting"), std::to_string(_waiting_seconds));
        showConfirm(false);
        // Handed to the coroutine as a parameter, which is kept in its frame. A lambda capture
        // would die with the temporary lambda at the first suspension.
        engine::Ref<ConfirmDialog> self = this;
        // Ticks are counted from the start, so frame rounding never adds up to a lost second.
        countdown_ = engine::startTask(this, [](engine::Ref<ConfirmDialog> self) -> engine::Task {
            double start = engine::Clock::instance().unscaledTime();
            // With 3 seconds and a start at 10.0, the ticks fall due at about 11, 12 and 13; the
            // label goes 3, 2, 1, and the third tick brings the confirm button.
            for (int tick = 1; self && self->waitingSeconds() > 0; ++tick) {
                co_await engine::until(
                    [start, tick] { return engine::Clock::instance().unscaledTime() >= start + tick - kTickSlack; });
                // Tested again because the loop condition was checked before the wait.
                if (self) self->UpdateSeconds();
            }
        }(self));
    } else {
        showConfirm(true);
    }
    // Set apart from the count-down, so a visible close button can be used while confirming is
    // still held back.
    widgets::setShown(bound("Button_close"), data->close_btn_visible);
    postSound("dialog_open");
}

void ConfirmDialog::UpdateSeconds() {
    // The last second swaps the buttons instead of writing "0" to the label.
    if (_waiting_seconds <= 1) {
        // The count-down task sees 0 and ends by itself.
        _waiting_seconds = 0;
        showConfirm(true);
        return;
    }
    --_waiting_seconds;
    widgets::setText(bound("Text_waiting"), std::to_string(_waiting_seconds));
}

// Can be called with no task running; the handle is cleared so that a later call does not stop the
// same task twice.
void ConfirmDialog::stopCountdown() {
    if (countdown_.valid()) engine::stopTask(countdown_);
    countdown_ = {};
}

void ConfirmDialog::OnHide() {
    UIDialog::OnHide();
    Action hide = _hide_callback;
    hide();
    stopCountdown();
}

void ConfirmDialog::_OnClickButton_close() { postSound("btn_close"); }
// Runs no stored callback and closes nothing, so a click during the count-down does not confirm.
void ConfirmDialog::_OnClickButton_waiting() { UICodeGenerate::ConfirmDialogGen::_OnClickButton_waiting(); }

void ConfirmDialog::_OnClickButton_confirm() {
    UICodeGenerate::ConfirmDialogGen::_OnClickButton_confirm();
    // Copied before closing, so that ok() does not depend on the dialog's members once it has been
    // removed.
    Action ok = _ok_click_callback;
    closeDialog(this);
    ok();
}

void ConfirmDialog::_OnClickButton_cancel() {
    UICodeGenerate::ConfirmDialogGen::_OnClickButton_cancel();
    Action cancel = _cancel_click_callback;
    closeDialog(this);
    cancel();
}

void LinkConfirmUIDialog::OnAwake() { UICodeGenerate::LinkConfirmUIDialogGen::OnAwake(); }

// The parameter only goes to the base class; texts and callbacks come from the setters.
void LinkConfirmUIDialog::OnShowDialog(const engine::Any& param) {
    UIDialog::OnShowDialog(param);
    postSound("dialog_open");
}

void LinkConfirmUIDialog::OnHide() {
    UIDialog::OnHide();
    // Belongs to hiding itself, not to one button, so it also runs when OK or cancel hides the
    // dialog.
    Action close = _close_click_callback;
    close();
}

void LinkConfirmUIDialog::setTextLinkClickCallBack(engine::Callback<void(const std::string&)> callback) {
    on_href_click_ = std::move(callback);
    // The handler looks up on_href_click_ at click time and captures this, so it must not be
    // called after the dialog is gone. With no text widget the callback is still stored, and
    // clickLink can reach it.
    if (c_text_content) c_text_content->on_href_click = [this](const std::string& target) { on_href_click_(target); };
}
void LinkConfirmUIDialog::setTitle(const std::string& text) { widgets::setText(bound("Text_title"), text); }
void LinkConfirmUIDialog::setText(const std::string& text) {
    // Goes through setHyperText rather than the plain text helper, as the content may hold links;
    // without the widget the text is dropped.
    if (c_text_content) c_text_content->setHyperText(text);
}
void LinkConfirmUIDialog::setOkText(const std::string& text) { widgets::setText(bound("Text_Confirm"), text); }
void LinkConfirmUIDialog::setCancelText(const std::string& text) { widgets::setText(bound("Text_Cancel"), text); }
void LinkConfirmUIDialog::setCloseBtnVisible(bool visible) { widgets::setShown(bound("Button_close"), visible); }

void LinkConfirmUIDialog::_OnClickButton_close() { postSound("btn_close"); }

void LinkConfirmUIDialog::_OnClickButton_confirm() {
    UICodeGenerate::LinkConfirmUIDialogGen::_OnClickButton_confirm();
    Action ok = _ok_click_callback;
    closeDialog(this);
    ok();
}

void LinkConfirmUIDialog::_OnClickButton_cancel() {
    UICodeGenerate::LinkConfirmUIDialogGen::_OnClickButton_cancel();
    Action cancel = _cancel_click_callback;
    closeDialog(this);
    cancel();
}

}  // namespace Tavrel
