#pragma once
// The dead end of a lost or refused game connection: a text and one button, whose action restarts the client
// at every use. Shown on the system pop-up layer through Prompt::alertServerHalt.

#include <string>

#include "ServerHaltUIDialogGen.h"
#include "engine/core/Callback.h"

class ServerHaltUIDialog : public UICodeGenerate::ServerHaltUIDialogGen {
  public:
    void setTitle(const std::string& text);
    void setText(const std::string& text);
    void setOKText(const std::string& text);
    void setClick1CallBack(engine::Callback<void()> callback) { _click_callback = std::move(callback); }

    // Plugs this dialog in as the prompt service's server-halt alert.
    static void InstallPresenter();

  protected:
    void _OnClickButton_confirm() override;

  private:
    engine::Callback<void()> _click_callback;
};
