/*
 * Copies the update screens' state into drawn widgets and sends button presses back to that state.
 * A present function compares the state with what is on screen, then pushes, adds or removes the
 * view; from then on the view's update runs sync each frame. In the two dialogs a press goes
 * through the generated base handler, then the state's handler, then a present call that brings
 * the screen in line. Views and state objects share names, so code inside the views namespace
 * writes Tavrel:: to reach the state.
 */
#include "update/UpdateViews.h"

#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "update/UpdateScreens.h"

namespace Tavrel {

namespace {
const ScreenClass<views::VersionLoadingBar> kLoadingBar{"Login/VersionLoadingBarUIScene"};
const ScreenClass<views::VersionConfirmUIDialog> kConfirm{"Login/VersionConfirmUIDialog"};
const ScreenClass<views::ExtraVersionDownloadUIDialog> kDownload{"Version/ExtraVersionDownloadUIDialog"};
constexpr float kDownloadMaskAlpha = 0.5f;

// Runs from sync every frame, so a widget is written only when its text differs; a missing widget
// is skipped.
void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text && text->text() != value) text->setText(value);
}

template <class T>
void setShown(const engine::Ref<T>& widget, bool shown) {
    if (widget && widget->node()->activeSelf() != shown) widget->node()->setActive(shown);
}
}  // namespace

void presentLoadingBar() {
    auto& state = VersionLoadingBar::Instance();
    // This function only opens the page; with shown false it leaves whatever is on screen alone.
    if (!state.shown) return;
    auto& scenes = SceneManager::instance();
    // A page already in front needs no second push, as its own update follows the state.
    if (scenes.PeekSceneName() == screenClassName<views::VersionLoadingBar>()) return;
    scenes.pushScene<views::VersionLoadingBar>();
}

void presentConfirmDialogs() {
    auto& system = SystemPopUpManager::instance();
    auto* top = VersionConfirmUIDialog::top();
    if (!top) {
        // A null or unshown view means there is nothing to take down.
        auto* view = UIManager::instance().GetUI<views::VersionConfirmUIDialog>();
        if (view && system.IsShow(view)) system.RemovePopUp(view);
        return;
    }
    // One view serves all open questions. With A and B open it draws B, and once B closes it stays
    // up and sync fills in A.
    auto* view = UIManager::instance().LoadUI<views::VersionConfirmUIDialog>();
    if (!view) return;
    // The mask holds every touch but darkens nothing: the question stands over the loading bar as it is.
    if (!system.IsShow(view)) system.AddPopUp(view, {.show_mask = true, .click_mask_close = false, .mask_alpha = 0});
    // Synced at once, so the texts are right without waiting for the next update.
    view->sync();
}

// Above every feature dialog, like the start-up dialogs: the features that refuse to open while packs download
// bring it back over their own dialogs. A tap on its half-dark mask closes it; the download goes on.
void presentDownloadDialog() {
    auto& system = SystemPopUpManager::instance();
    auto& state = ExtraVersionDownloadUIDialog::Instance();
    if (!state.shown) {
        auto* view = UIManager::instance().GetUI<views::ExtraVersionDownloadUIDialog>();
        if (view && system.IsShow(view)) system.RemovePopUp(view);
        return;
    }
    auto* view = UIManager::instance().LoadUI<views::ExtraVersionDownloadUIDialog>();
    if (!view) return;
    // A view already on the layer is only synced, not added a second time.
    if (!system.IsShow(view))
        system.AddPopUp(view, {.show_mask = true, .click_mask_close = true, .mask_alpha = kDownloadMaskAlpha});
    view->sync();
}

namespace views {

void VersionLoadingBar::OnShowScene(const engine::Any& param) {
    VersionLoadingBarGen::OnShowScene(param);
    // Only the flag is set; the version texts come from the state's OnShowScene, which is not
    // called here.
    Tavrel::VersionLoadingBar::Instance().shown = true;
    // A figure left from an earlier show goes before a new one is fetched, so repeated shows don't
    // pile up figures.
    SpineManager::destroySpine(_spine_hero);
    if (c_hero_holder) _spine_hero = SpineManager::getInstance().getSpine(kHeroFigure, c_hero_holder->node());
    sync();
}

void VersionLoadingBar::OnHideScene() {
    VersionLoadingBarGen::OnHideScene();
    SpineManager::destroySpine(_spine_hero);
    // Clears shown and the file total; with shown left true, a later present call would push the
    // page again.
    Tavrel::VersionLoadingBar::Instance().OnHideScene();
}

void VersionLoadingBar::OnDestroyed() {
    SpineManager::destroySpine(_spine_hero);
    VersionLoadingBarGen::OnDestroyed();
}

void VersionLoadingBar::update() { sync(); }

void VersionLoadingBar::sync() {
    const auto& state = Tavrel::VersionLoadingBar::Instance();
    setText(c_txt_tips, state.txt_tips);
    setText(c_txt_state, state.txt_state);
    setText(c_txt_progress, state.txt_progress);
    setText(c_txt_client_version, state.txt_client_version);
    setText(c_txt_res_version, state.txt_res_version);
    // The percentage stays; the bar and the line that says what is loading come and go with the progress.
    setShown(c_slider, state.progressShown);
    setShown(c_txt_state, state.progressShown);
    // Set without notifying, so following the state does not fire the slider's change event as a
    // user's drag would.
    if (c_slider && c_slider->value() != state.slider) c_slider->setValueWithoutNotify(state.slider);
}

void VersionLoadingBar::_OnClickbutton_customer_service() {
    VersionLoadingBarGen::_OnClickbutton_customer_service();
    Tavrel::VersionLoadingBar::Instance()._OnClickButton_customer_service();
}

void VersionConfirmUIDialog::update() { sync(); }

void VersionConfirmUIDialog::sync() {
    auto* state = Tavrel::VersionConfirmUIDialog::top();
    // With no question open the old texts stay in place, and presentConfirmDialogs takes the view
    // down.
    if (!state) return;
    setText(c_text_title, state->c_text_title);
    setText(c_text_content, state->c_text_content);
    setText(c_text_confirm, state->c_text_confirm);
    setText(c_text_cancel, state->c_text_cancel);
    setShown(c_image_cancel_bg, state->cancelShown);
    setShown(c_button_close, state->closeShown);
}

// Each press goes to the newest open dialog, which is the one drawn; its action may open the next one.
void VersionConfirmUIDialog::_OnClickButton_confirm() {
    VersionConfirmUIDialogGen::_OnClickButton_confirm();
    if (auto* state = Tavrel::VersionConfirmUIDialog::top()) state->_OnClickButton_confirm();
    // Looks the top dialog up afresh instead of reusing the pointer, since the action may have
    // closed that dialog and, through ShowConfirm, destroyed it.
    presentConfirmDialogs();
}

void VersionConfirmUIDialog::_OnClickButton_cancel() {
    VersionConfirmUIDialogGen::_OnClickButton_cancel();
    if (auto* state = Tavrel::VersionConfirmUIDialog::top()) state->_OnClickButton_cancel();
    presentConfirmDialogs();
}

void VersionConfirmUIDialog::_OnClickButton_close() {
    VersionConfirmUIDialogGen::_OnClickButton_close();
    if (auto* state = Tavrel::VersionConfirmUIDialog::top()) state->_OnClickButton_close();
    presentConfirmDialogs();
}

void ExtraVersionDownloadUIDialog::update() { sync(); }

void ExtraVersionDownloadUIDialog::sync() {
    const auto& state = Tavrel::ExtraVersionDownloadUIDialog::Instance();
    setText(c_text_content, state.c_text_content);
    setText(c_text_confirm, state.c_text_confirm);
    // The cancel button stays hidden in this dialog; a cancel press would still count as close.
    setShown(c_image_cancel_bg, false);
    if (c_slider_progress && c_slider_progress->value() != state.c_slider_progress)
        c_slider_progress->setValueWithoutNotify(state.c_slider_progress);
}

void ExtraVersionDownloadUIDialog::_OnClickButton_confirm() {
    ExtraVersionDownloadUIDialogGen::_OnClickButton_confirm();
    Tavrel::ExtraVersionDownloadUIDialog::Instance()._OnClickButton_confirm();
    // The state's handler only clears its flag, so this call is what takes the view off the layer.
    presentDownloadDialog();
}

void ExtraVersionDownloadUIDialog::_OnClickButton_close() {
    ExtraVersionDownloadUIDialogGen::_OnClickButton_close();
    Tavrel::ExtraVersionDownloadUIDialog::Instance()._OnClickButton_close();
    presentDownloadDialog();
}

void ExtraVersionDownloadUIDialog::_OnClickButton_cancel() { _OnClickButton_close(); }

// However it was closed (its buttons, its mask, the download's end), the next request to show it adds it again.
void ExtraVersionDownloadUIDialog::OnHideDialog() {
    ExtraVersionDownloadUIDialogGen::OnHideDialog();
    // ShowProgress returns early while this is true. The text and slider value are kept, so a
    // reopened dialog starts from the latest progress.
    Tavrel::ExtraVersionDownloadUIDialog::Instance().shown = false;
}

}  // namespace views
}  // namespace Tavrel
