#pragma once
// Lets a passport be typed in by hand and logs in with it (no sign, no time stamp). The password is never sent.
// The login reply closes it when it is open.

#include "UserLoginUIDialogGen.h"

class UserLoginUIDialog : public UICodeGenerate::UserLoginUIDialogGen {
  public:
    void OnShow() override;

  protected:
    void _OnClickButton_login() override;
};
