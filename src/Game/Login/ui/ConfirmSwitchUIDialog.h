#pragma once
// Confirms a switch to the account bound to a sign-in provider; a confirmed switch restarts the game. Opened
// with a `BindTypeToken` (provider code and its sign-in token).

#include <string>

#include "ConfirmSwitchUIDialogGen.h"

class ConfirmSwitchUIDialog : public UICodeGenerate::ConfirmSwitchUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "CharacterSetting/ConfirmSwitchUIDialog";
    struct BindTypeToken {
        int bind_type = 0;
        std::string token;
    };

    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;

  protected:
    void _OnClickButton_confirm() override;
    void _OnClickButton_cancel() override;
    void _OnClickButton_close() override;

  private:
    void onSwitchSuc();
    int _bindType = 0;
    std::string _token;
};
