/*
 * Logs in with a typed passport: the field starts with the one saved locally, and the login button
 * trims it, saves it, sets it on User and sends the request.
 */
#include "Game/Login/ui/UserLoginUIDialog.h"

#include "Game/Login/UserLoginController.h"
#include "Game/Player/User.h"
#include "framework/core/LocalData.h"
#include "framework/core/StringUtil.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
const Tavrel::ScreenClass<UserLoginUIDialog> kScreen{"Login/UserLoginUIDialog"};
constexpr const char* kPassportKey = "passport";

// Cuts blanks at both ends only: "  ab c " has begin 2 and end 5, giving the 4 characters "ab c".
// Text of blanks alone gives an empty string.
std::string trimmed(const std::string& text) {
    auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return {};
    auto end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}
}  // namespace

void UserLoginUIDialog::OnShow() {
    UserLoginUIDialogGen::OnShow();
    if (c_input_passport) c_input_passport->setText(Tavrel::LocalData::getInstance().getString(kPassportKey));
    if (c_input_password) c_input_password->setText("");
}

void UserLoginUIDialog::_OnClickButton_login() {
    UserLoginUIDialogGen::_OnClickButton_login();
    std::string passport = c_input_passport ? trimmed(c_input_passport->text()) : std::string();
    if (passport.empty()) {
        Prompt::autoAlert(Lang::get("PASSPORT_CANT_BE_NULL"));
        return;
    }
    // Saved before the request goes out, so a refused passport is filled in again next time.
    Tavrel::LocalData::getInstance().setString(kPassportKey, passport);
    User::passport = passport;
    UserLoginController::getInstance().RequestPassportLogin(passport, "", "");
}
