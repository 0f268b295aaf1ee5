/*
 * Runs the account switch from a store sign-in to the confirmation screen. A sign-in button yields
 * a token, requestSwitchInfo remembers it with its bind type and asks the server, and the
 * controller's success callback opens ConfirmSwitchScreen with the remembered pair. That callback
 * lives on the shared controller, so it is claimed when the dialog is shown and given up when it
 * is hidden.
 */
#include "Game/Login/ui/LoginChangeUIDialog.h"

#include "Game/Login/LoginScreens.h"
#include "Game/Login/UserLoginController.h"
#include "Game/Player/User.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"
#include "platform/GameSDKBridge.h"
#include "platform/HostActivity.h"
#include "platform/PlatformHelper.h"

namespace {
const Tavrel::ScreenClass<LoginChangeUIDialog> kScreen{"CharacterSetting/LoginChangeUIDialog"};

void show(const engine::Ref<engine::Button>& button, bool visible) {
    if (button) button->node()->setActive(visible);
}
}  // namespace

void LoginChangeUIDialog::OnAwake() {
    LoginChangeUIDialogGen::OnAwake();
    // All four store buttons start hidden, so a platform without a case below shows none of them.
    for (auto* button : {&c_button_google, &c_button_facebook, &c_button_gamecenter, &c_button_huawei})
        show(*button, false);
    switch (PlatformHelper::PlantFormType()) {
        case PLATFORM::PLATFORM_GOOGLE:
            show(c_button_google, true);
            show(c_button_facebook, true);
            break;
        case PLATFORM::PLATFORM_APPSTORE:
            show(c_button_gamecenter, true);
            show(c_button_facebook, true);
            break;
        case PLATFORM::PLATFORM_HUAWEI:
            show(c_button_huawei, true);
            break;
        default:
            break;
    }
}

void LoginChangeUIDialog::OnShowDialog(const engine::Any& param) {
    LoginChangeUIDialogGen::OnShowDialog(param);
    // The tips appear only while the account has no binding at all.
    if (c_text_tips) c_text_tips->node()->setActive(User::bind_types.empty());
    UserLoginController::getInstance().OnGetSwitchInfoSuc = {this, &LoginChangeUIDialog::ShowConfirmDialog};
    // Clears what an earlier showing left behind; the bind type is only a starting value until a
    // sign-in sets it.
    _selectBindType = BindType::GOOGLE;
    _token.clear();
}

void LoginChangeUIDialog::OnHideDialog() {
    LoginChangeUIDialogGen::OnHideDialog();
    auto& controller = UserLoginController::getInstance();
    // Another owner may have claimed the callback since, so it is cleared only while it still
    // belongs to this dialog.
    if (controller.OnGetSwitchInfoSuc.ownedBy(this)) controller.OnGetSwitchInfoSuc = {};
}

void LoginChangeUIDialog::requestSwitchInfo(BindType type, const std::string& token) {
    // Type and token are stored before the request goes out, because ShowConfirmDialog reads them
    // when the answer arrives. A Huawei sign-in, for instance, sends type 4 and later opens the
    // confirmation with 4 and the same token.
    _selectBindType = type;
    _token = token;
    UserLoginController::getInstance().RequestGetSwitchInfo(static_cast<int>(type), User::passport, token);
}

void LoginChangeUIDialog::_OnClickButton_google() {
    LoginChangeUIDialogGen::_OnClickButton_google();
    GameSDKBridge::Instance().GoogleSignIn(
        {this, [this](const std::string& token) { requestSwitchInfo(BindType::GOOGLE, token); }});
}

void LoginChangeUIDialog::OnGameCenterSignInSuc(bool success, const std::string& access_token) {
    // A failed sign-in sends nothing and leaves the remembered type and token as they were.
    if (success) requestSwitchInfo(BindType::GAEMCENTER, access_token);
}

void LoginChangeUIDialog::_OnClickButton_huawei() {
    LoginChangeUIDialogGen::_OnClickButton_huawei();
    // Only a real Android host goes through the SDK, whose answer comes back to
    // OnHuaWeiSignInResult; the other hosts call that method directly below.
    if (platform::host().isAndroid() && !platform::standinHost()) {
        GameSDKBridge::Instance().OnEngineLogin({this, &LoginChangeUIDialog::OnHuaWeiSignInResult});
        return;
    }
    // Off the phone the sign-in answers with the test token of the settings, never one built in.
    OnHuaWeiSignInResult(true, engine::Settings::instance().getString("sdk.huawei_test_token", ""));
}

void LoginChangeUIDialog::OnHuaWeiSignInResult(bool success, const std::string& token_or_message) {
    if (!success) {
        // On failure the second argument carries the message instead of a token, so it must not
        // reach requestSwitchInfo.
        engine::log::error("Huawei sign-in failed: {}", token_or_message);
        return;
    }
    requestSwitchInfo(BindType::HUAWEI, token_or_message);
}

void LoginChangeUIDialog::ShowConfirmDialog() {
    Tavrel::openScreen(ConfirmSwitchScreen{static_cast<int>(_selectBindType), _token});
}
