#pragma once
// Before login: what is wrong with the servers (maintenance text, a failed status check, a network error), with
// one button that retries the step that failed. It lives on the system pop-up layer and stays open until the
// retried step removes it.

#include <string>

#include "ServerStatusConfirmUIDialogGen.h"
#include "engine/core/Callback.h"

class ServerStatusConfirmUIDialog : public UICodeGenerate::ServerStatusConfirmUIDialogGen {
  public:
    using Action = engine::Callback<void()>;

    // Shows content (in the player's language when it has language sections) and runs confirmAction on confirm.
    // A second call while it is open replaces the action.
    static void ShowConfirm(const std::string& content, Action confirmAction);
    // Closes it when it is open on the system pop-up layer.
    static void Close();

  protected:
    void _OnClickButton_confirm() override;
    void _OnClickButton_close() override;

  private:
    void setContent(const std::string& content);

    bool _confirmAfterHide = false;
    Action _confirmAction;
    Action _closeAction;
};
