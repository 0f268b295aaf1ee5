/*
 * Holds what the start-up loading bar, the confirm questions and the download dialog show, and
 * decides when they open or close. Opening a screen calls its present function, while progress and
 * text changes only write fields that the drawn view picks up on its next frame. Both progress
 * screens build their line with the same helper and need Init before SetFileCount, since Init
 * clears the file total. Confirm questions live in one list, newest last; closing one only marks
 * it, and the next ShowConfirm removes it.
 */
#include "update/UpdateScreens.h"

#include <algorithm>
#include <cmath>
#include <list>

#include <fmt/format.h>

#include "engine/core/StartOver.h"
#include "engine/core/StartOverInstance.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/text/EngineUIEx.h"
#include "update/UpdateViews.h"
#include "update/VersionLang.h"
#include "update/VersionSystem.h"

namespace Tavrel {

namespace {
constexpr const char* kClick = "btn_click";
std::string twoDecimals(float v) { return fmt::format("{:.2f}", v); }
}  // namespace

std::string progressStateLine(LoadType type, float cur_size_m, float max_size_m, int cur_file, int max_file) {
    switch (type) {
        case LoadType::InitUI:
            return VersionLang::get("VERSION_INIT_UI_RES");
        case LoadType::Unzip:
            return VersionLang::format("VERSION_UNZIP_TIP", twoDecimals(cur_size_m));
        case LoadType::Download:
            break;
    }
    std::string line = VersionLang::format("VERSION_UPDATING_TIP", twoDecimals(cur_size_m), twoDecimals(max_size_m));
    // Init leaves the total at 0, which keeps the count off the line until SetFileCount gives one;
    // file 2 of 5 adds " (2/5)".
    if (max_file >= 1) line += fmt::format(" ({}/{})", cur_file, max_file);
    return line;
}

std::string progressPercentText(float value) {
    value = std::clamp(value, 0.f, 1.f);
    // Rounding up makes the smallest progress visible: 0.001 gives 0.1 and reads 1%, while 0.995
    // gives 99.5 and already reads 100%. The clamp before it turns 1.3 into 100% and -0.2 into 0%.
    return std::to_string(static_cast<int>(std::ceil(value * 100.f))) + "%";
}

VersionLoadingBar& VersionLoadingBar::Instance() {
    return engine::instanceUntilStartOver<VersionLoadingBar>([] { return new VersionLoadingBar; });
}

void VersionLoadingBar::OnAwake() {
    HideProgress();
    SetTips("");
    SetProgressText(0);
    txt_state.clear();
}

void VersionLoadingBar::OnShowScene() {
    // Set first, because presentLoadingBar returns at once while this is false.
    shown = true;
    txt_client_version = "v:" + VersionSystem::GetCurClientVersion().ver_str();
    txt_res_version = "r:" + VersionSystem::GetServerLastResVersion().ver_str();
    presentLoadingBar();
}

void VersionLoadingBar::OnHideScene() {
    shown = false;
    max_file_count = 0;
}

void VersionLoadingBar::SetFileCount(int cur_file, int max_file) {
    cur_file_count = cur_file;
    max_file_count = max_file;
}

void VersionLoadingBar::SetTips(const std::string& text) { txt_tips = Tavrel::EngineUIEx::unescapeLineBreaks(text); }

// The state line and percentage keep their old text until the next UpdateProgress; only the tips,
// the slider and the file total start afresh.
void VersionLoadingBar::Init(LoadType type) {
    _load_type = type;
    txt_tips.clear();
    slider = 0;
    max_file_count = 0;
}

void VersionLoadingBar::UpdateProgress(float progress, float cur_size_m, float max_size_m) {
    txt_state = progressStateLine(_load_type, cur_size_m, max_size_m, cur_file_count, max_file_count);
    // The slider takes the raw value; only the percentage text is clamped.
    slider = progress;
    SetProgressText(progress);
}

void VersionLoadingBar::_OnClickButton_customer_service() { UpdateSounds::play(kClick); }

namespace {
std::list<std::unique_ptr<VersionConfirmUIDialog>>& dialogs() {
    static std::list<std::unique_ptr<VersionConfirmUIDialog>> d;
    // Starting over drops every question asked, answered or not: the views that showed them came down with their
    // layer, and the actions waiting in them belong to a check that is over.
    static const bool named = engine::onStartOver([] { d.clear(); });
    (void)named;
    return d;
}
}  // namespace

VersionConfirmUIDialog& VersionConfirmUIDialog::ShowConfirm(const std::string& content,
                                                            std::function<void()> confirmAction,
                                                            std::function<void()> cancelAction, bool confirmAfterHide,
                                                            const std::string& confirm_text,
                                                            const std::string& cancel_text,
                                                            const std::string& confirm_title) {
    // Closed dialogs are dropped here, never inside their own click handler.
    dialogs().remove_if([](const std::unique_ptr<VersionConfirmUIDialog>& d) { return !d->isOpen(); });
    // Each dialog is its own heap object, so the returned reference stays good while others come
    // and go. It ends at the first ShowConfirm after this dialog closes, or on starting over.
    auto& d = *dialogs().emplace_back(std::make_unique<VersionConfirmUIDialog>());
    d._confirmAction = std::move(confirmAction);
    d._confirmAfterHide = confirmAfterHide;
    d._cancelAction = std::move(cancelAction);
    d.c_text_confirm = confirm_text.empty() ? VersionLang::get("OK") : confirm_text;
    d.c_text_cancel = cancel_text.empty() ? VersionLang::get("CANCEL") : cancel_text;
    d.c_text_content = content;
    // The title is passed as a language key, while the content and button texts are shown as
    // given.
    d.c_text_title = VersionLang::get(confirm_title);
    // The argument decides, not the label, which has already fallen back to CANCEL: an empty
    // cancel_text hides the cancel button.
    d.cancelShown = !cancel_text.empty();
    d.confirmPosition = d.cancelShown ? kConfirmBesideCancel : kConfirmAlone;
    d.closeShown = false;
    // Comes after the fields are set, since presenting copies them to the view straight away.
    presentConfirmDialogs();
    return d;
}

std::vector<VersionConfirmUIDialog*> VersionConfirmUIDialog::openDialogs() {
    std::vector<VersionConfirmUIDialog*> out;
    for (auto& d : dialogs())
        if (d->isOpen()) out.push_back(d.get());
    return out;
}

VersionConfirmUIDialog* VersionConfirmUIDialog::top() {
    auto open = openDialogs();
    return open.empty() ? nullptr : open.back();
}

void VersionConfirmUIDialog::SetConfirmCallback(std::function<void()> action, bool confirmAfterHide) {
    _confirmAction = std::move(action);
    _confirmAfterHide = confirmAfterHide;
}

void VersionConfirmUIDialog::remove() {
    // The object itself survives this, so a click handler can go on using it afterwards. With
    // questions A and B open, closing B makes A the top one, and the view shows A again.
    open_ = false;
    presentConfirmDialogs();
}

void VersionConfirmUIDialog::_OnClickButton_confirm() {
    UpdateSounds::play(kClick);
    // With the flag false the question stays open after the press, and can be pressed again until
    // something calls remove.
    if (_confirmAfterHide) remove();
    // A copy: the action may open the next dialog, which drops this one once it is closed.
    if (auto action = _confirmAction) action();
}

void VersionConfirmUIDialog::_OnClickButton_cancel() {
    UpdateSounds::play(kClick);
    // Hidden before its action runs; the action may open the next dialog, which drops closed ones.
    auto action = _cancelAction;
    remove();
    if (action) action();
}

void VersionConfirmUIDialog::_OnClickButton_close() {
    UpdateSounds::play(kClick);
    remove();
    // Runs what SetCancelCallback stored; the cancelAction given to ShowConfirm runs from the
    // cancel button alone.
    if (auto action = _closeAction) action();
}

ExtraVersionDownloadUIDialog& ExtraVersionDownloadUIDialog::Instance() {
    static ExtraVersionDownloadUIDialog dialog;
    // Starting over forgets the progress shown; its view came down with its layer.
    static const bool named = engine::onStartOver([] { dialog = ExtraVersionDownloadUIDialog{}; });
    (void)named;
    // Filled on each call, because a start-over reset leaves the label empty. The reset overwrites
    // the object in place, so references to it stay valid.
    dialog.c_text_confirm = VersionLang::get("OK");
    return dialog;
}

void ExtraVersionDownloadUIDialog::SetFileCount(int cur_file, int max_file) {
    cur_file_count = cur_file;
    max_file_count = max_file;
}

void ExtraVersionDownloadUIDialog::ShowProgress() {
    // Repeated calls while shown neither present again nor raise addedToLayer.
    if (shown) return;
    shown = true;
    ++addedToLayer;
    presentDownloadDialog();
}

void ExtraVersionDownloadUIDialog::Init(LoadType type) {
    _load_type = type;
    c_slider_progress = 0;
    max_file_count = 0;
}

void ExtraVersionDownloadUIDialog::HideProgress() {
    c_slider_progress = 0;
    max_file_count = 0;
    shown = false;
    presentDownloadDialog();
}

// Unlike HideProgress, this leaves the slider and file total as they were, until Init or
// HideProgress clears them.
void ExtraVersionDownloadUIDialog::OnUpdateSucc(bool) {
    shown = false;
    presentDownloadDialog();
}

void ExtraVersionDownloadUIDialog::UpdateProgress(float progress, float cur_size_m, float max_size_m) {
    // No present call is needed here: the view reads these fields in its own update.
    c_text_content = progressStateLine(_load_type, cur_size_m, max_size_m, cur_file_count, max_file_count);
    c_slider_progress = progress;
}

namespace UpdateSounds {
void play(const std::string& event) { uiHost().postSound(event, nullptr); }
}  // namespace UpdateSounds

}  // namespace Tavrel
