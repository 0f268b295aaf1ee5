#pragma once
// The alert dialogs behind Prompt: one button (AlertOKUIDialog), two function buttons (AlertUIDialog), no button
// (AlertEmptyUIDialog, which stays until the application ends), and the confirmations (ConfirmDialog, queued
// with a ConfirmData parameter, and LinkConfirmUIDialog, whose text holds links).
//
// Callback order: AlertOK runs its callback while still open, then closes; the function buttons of AlertUIDialog
// close first, then run theirs. The confirm dialogs run the hide (or close) callback as they hide, before the
// OK or cancel callback. Close buttons and mask clicks run only the hide or close callback.

#include <string>

#include "AlertEmptyUIDialogGen.h"
#include "AlertOKUIDialogGen.h"
#include "AlertUIDialogGen.h"
#include "ConfirmDialogGen.h"
#include "LinkConfirmUIDialogGen.h"
#include "engine/core/Callback.h"
#include "engine/core/Task.h"
#include "framework/ui/UIDialog.h"

namespace Tavrel {

using Action = engine::Callback<void()>;

class AlertOKUIDialog : public UICodeGenerate::AlertOKUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Common/AlertOKUIDialog";
    void OnAwake() override;
    void setText(const std::string& text);
    void setTitle(const std::string& text);
    void setClick1CallBack(Action callback) { _click_callback1 = std::move(callback); }

  protected:
    void _OnClickButton_close() override;
    void _OnClickButton_confirm() override;

  private:
    Action _click_callback1;
};

class AlertUIDialog : public UICodeGenerate::AlertUIDialogGen {
  public:
    void OnAwake() override;
    void setText(const std::string& text);
    void setTitle(const std::string& text);
    void setFuncContent1(const std::string& text);
    void setFuncContent2(const std::string& text);
    void setClick1CallBack(Action callback) { _click_callback1 = std::move(callback); }
    void setClick2CallBack(Action callback) { _click_callback2 = std::move(callback); }

  protected:
    void _OnClickButton_close() override;
    void _OnClickButton_func1() override;
    void _OnClickButton_func2() override;

  private:
    void closeThen(Action callback);
    Action _click_callback1;
    Action _click_callback2;
};

class AlertEmptyUIDialog : public UICodeGenerate::AlertEmptyUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Common/AlertEmptyUIDialog";
    void setText(const std::string& text);
    void setTitle(const std::string& text);
};

// What alertOKCancel hands to the queue for ConfirmDialog.
struct ConfirmData {
    std::string title;
    std::string content;
    Action ok_click_callback;
    Action cancel_click_callback;
    std::string ok_text;
    std::string cancel_text;
    Action hide_callback;
    bool close_btn_visible = true;
    int waiting_seconds = 0;
};

class ConfirmDialog : public UICodeGenerate::ConfirmDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Prompt/ConfirmUIDialog";
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHide() override;
    // One tick of the count-down.
    void UpdateSeconds();
    int waitingSeconds() const { return _waiting_seconds; }

  protected:
    void _OnClickButton_close() override;
    void _OnClickButton_waiting() override;
    void _OnClickButton_confirm() override;
    void _OnClickButton_cancel() override;

  private:
    void showConfirm(bool available);
    void stopCountdown();
    Action _ok_click_callback;
    Action _cancel_click_callback;
    Action _hide_callback;
    int _waiting_seconds = 0;
    engine::TaskHandle countdown_;
};

class LinkConfirmUIDialog : public UICodeGenerate::LinkConfirmUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Common/LinkConfirmUIDialog";
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHide() override;
    void setTextLinkClickCallBack(engine::Callback<void(const std::string&)> callback);
    void setOKClickCallBack(Action callback) { _ok_click_callback = std::move(callback); }
    void setCancelClickCallBack(Action callback) { _cancel_click_callback = std::move(callback); }
    void setCloseClickCallBack(Action callback) { _close_click_callback = std::move(callback); }
    void setTitle(const std::string& text);
    void setText(const std::string& text);
    void setOkText(const std::string& text);
    void setCancelText(const std::string& text);
    void setCloseBtnVisible(bool visible);
    // The link whose target was clicked; the hyperlink text calls this.
    void clickLink(const std::string& target) { on_href_click_(target); }

  protected:
    void _OnClickButton_close() override;
    void _OnClickButton_confirm() override;
    void _OnClickButton_cancel() override;

  private:
    Action _ok_click_callback;
    Action _cancel_click_callback;
    Action _close_click_callback;
    engine::Callback<void(const std::string&)> on_href_click_;
};

}  // namespace Tavrel
