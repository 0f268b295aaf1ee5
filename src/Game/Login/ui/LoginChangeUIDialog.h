#pragma once
// Moves the player to another account bound to a store identity: signs in with the store of this device, asks
// the server for the account bound to it, then asks the player to confirm the switch.

#include <string>

#include "LoginChangeUIDialogGen.h"

enum class BindType { GOOGLE = 1, FACEBOOK = 2, GAEMCENTER = 3, HUAWEI = 4 };

class LoginChangeUIDialog : public UICodeGenerate::LoginChangeUIDialogGen {
  public:
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;

    void OnGameCenterSignInSuc(bool success, const std::string& access_token);
    void OnHuaWeiSignInResult(bool success, const std::string& token_or_message);
    void ShowConfirmDialog();

  protected:
    void _OnClickButton_facebook() override {}
    void _OnClickButton_google() override;
    void _OnClickButton_huawei() override;

  private:
    void requestSwitchInfo(BindType type, const std::string& token);

    BindType _selectBindType = BindType::GOOGLE;
    std::string _token;
};
