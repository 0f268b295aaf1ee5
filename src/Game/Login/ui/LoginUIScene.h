#pragma once
// The login screen: the welcome figure, the chosen server's name with a button to choose another, the login button, and
// the customer-service and user-centre buttons. When first created it installs the process-wide reactions to a lost
// game connection: the push channel's credential getters and failure callbacks and the global handlers of an invalid
// token, missing goods and missing money. Those stay in force while the client runs.

#include "LoginResult.pb.h"
#include "LoginUISceneGen.h"
#include "framework/assets/SpineManager.h"

class LoginUIScene : public UICodeGenerate::LoginUISceneGen {
  public:
    static constexpr int kReloginSpacingSeconds = 10;
    static constexpr int kReconnectRetries = 3;

    void OnAwake() override;
    void OnPush(const engine::Any& param = {}) override;
    void OnShow() override;
    void OnHide() override;

    // The login reply, after the stop-entry checks.
    void OnLoginResult(const ProtoMessage::MsgLoginResult& reply);
    // Enters the game, through the announcement first when the passport has players and one was sent.
    void StartAnnouncement();

  protected:
    void _OnClickButton_Choose() override;
    void _OnClickButton_customer_service() override;
    void _OnClickButton_Login() override;
    void _OnClickButton_usercenter() override;

  private:
    void showServerName();
    void enterGame();
    void releaseFigure();

    static constexpr const char* kWelcomeFigure = "HELLO";
    static constexpr float kWelcomeScale = 2.4f;  // the welcome figure fills the space between the title and the tips

    ProtoMessage::MsgAnnouncementModel announcement;
    // Set once the passport login has answered: entering before that would go in without a token.
    bool loggedIn_ = false;
    Tavrel::ISpineHero* _spine_hero = nullptr;
};

// The process-wide reactions to a lost game connection; installed once, by the first login screen.
namespace LoginConnection {
void Install();
// The silent passport login after an invalid token, then a push reconnection.
void OnTokenInvalid(const std::string& message);
void OnHeartBeatFail();
void OnNotifyConnectFail();
void OnServerHalt();
void ResetReconnectCount();
bool Reconnecting();
}  // namespace LoginConnection
