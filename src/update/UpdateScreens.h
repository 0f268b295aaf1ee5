#pragma once
// The screens of the update flow as their state and behaviour: the start-up loading bar, the system-layer
// confirm dialog every start-up question goes through, and the lobby's small download progress dialog.
// Their drawn views (UpdateViews.h) read this state and press the buttons through the
// click handlers. Every button plays "btn_click" first.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "update/IVersionLoadingUI.h"

namespace Tavrel {

// The progress line of both progress screens.
std::string progressStateLine(LoadType type, float cur_size_m, float max_size_m, int cur_file, int max_file);
// "37%": the ceiling of the clamped value times 100.
std::string progressPercentText(float value);

class VersionLoadingBar : public IVersionLoadingUI {
  public:
    static VersionLoadingBar& Instance();

    void OnAwake();
    void OnShowScene();
    void OnHideScene();
    void SetFileCount(int cur_file, int max_file) override;
    void SetProgressText(float value) override { txt_progress = progressPercentText(value); }
    void SetTips(const std::string& text) override;
    void ShowProgress() override { progressShown = true; }
    void Init(LoadType type) override;
    void HideProgress() override { progressShown = false; }
    void UpdateProgress(float progress, float cur_size_m, float max_size_m) override;
    void OnUpdateSucc(bool) override {}
    void _OnClickButton_customer_service();

    std::string txt_state, txt_tips, txt_progress, txt_client_version, txt_res_version;
    float slider = 0;
    bool progressShown = false;
    bool shown = false;
    LoadType _load_type = LoadType::Download;
    int cur_file_count = 0;
    int max_file_count = 0;
};

class VersionConfirmUIDialog {
  public:
    struct Position {
        float x = 0, y = 0, z = 0;
        bool operator==(const Position&) const = default;
    };
    static constexpr Position kConfirmBesideCancel{118, 55, 0};
    static constexpr Position kConfirmAlone{5, 55, 0};

    // Shows a new dialog on the system pop-up layer; it stays until a button removes it.
    static VersionConfirmUIDialog& ShowConfirm(const std::string& content, std::function<void()> confirmAction,
                                               std::function<void()> cancelAction, bool confirmAfterHide,
                                               const std::string& confirm_text, const std::string& cancel_text,
                                               const std::string& confirm_title);
    // The open dialogs, oldest first; the newest is on top.
    static std::vector<VersionConfirmUIDialog*> openDialogs();
    static VersionConfirmUIDialog* top();

    void SetConfirmCallback(std::function<void()> action, bool confirmAfterHide);
    void SetCancelCallback(std::function<void()> action) { _closeAction = std::move(action); }
    void _OnClickButton_confirm();
    void _OnClickButton_cancel();
    void _OnClickButton_close();
    void remove();
    bool isOpen() const { return open_; }

    std::string c_text_content, c_text_title, c_text_confirm, c_text_cancel;
    bool cancelShown = false;
    bool closeShown = false;
    Position confirmPosition;

  private:
    bool _confirmAfterHide = false;
    std::function<void()> _confirmAction, _closeAction, _cancelAction;
    bool open_ = true;
};

class ExtraVersionDownloadUIDialog : public IVersionLoadingUI {
  public:
    static ExtraVersionDownloadUIDialog& Instance();

    void SetFileCount(int cur_file, int max_file) override;
    void SetProgressText(float) override {}
    void SetTips(const std::string&) override {}
    void ShowProgress() override;
    void Init(LoadType type) override;
    void HideProgress() override;
    void UpdateProgress(float progress, float cur_size_m, float max_size_m) override;
    void OnUpdateSucc(bool) override;
    void _OnClickButton_confirm() { shown = false; }
    void _OnClickButton_close() { shown = false; }

    std::string c_text_content, c_text_confirm;
    float c_slider_progress = 0;
    bool shown = false;
    int addedToLayer = 0;  // how often it was put on the system pop-up layer
    LoadType _load_type = LoadType::Download;
    int cur_file_count = 0;
    int max_file_count = 0;
};

// The click sounds of these screens go where every screen's sounds go, the game's UI host.
namespace UpdateSounds {
void play(const std::string& event);
}  // namespace UpdateSounds

}  // namespace Tavrel
