/*
 * Takes the player from the passport login into the game and keeps the push connection alive
 * afterwards. Pushing the scene starts the automatic login; its reply fills the User record, the
 * default entry and the push node list, and then either goes on at once or waits for the login
 * button. Both ways lead through StartAnnouncement to enterGame. The LoginConnection half keeps
 * its state in one static object instead of the scene, so its callbacks outlast the scene. It
 * answers an invalid token or a failed heartbeat by reconnecting, and shows the restart prompt
 * when that fails.
 */
#include "Game/Login/ui/LoginUIScene.h"

#include <charconv>

#include "Game/Login/LoginHooks.h"
#include "Game/Login/NoticeSystemController.h"
#include "Game/Login/ServerCommon.h"
#include "Game/Login/UserLoginController.h"
#include "Game/Login/ui/EntryUIDialog.h"
#include "Game/Login/ui/NoticeUIDialog.h"
#include "Game/Login/ui/UserLoginUIDialog.h"
#include "Game/Player/User.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "framework/core/GameHelper.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/net/LogService.h"
#include "framework/net/NetWaitingUI.h"
#include "framework/net/NotifyService.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "platform/GameSDKBridge.h"

namespace {
const Tavrel::ScreenClass<LoginUIScene> kScreen{"Login/LoginUIScene"};
}  // namespace

void LoginUIScene::OnAwake() {
    LoginUISceneGen::OnAwake();
    LoginConnection::Install();
    auto& controller = UserLoginController::getInstance();
    // The controller is shared, so these callbacks point at the login scene created last.
    controller.login_call_back = {this, &LoginUIScene::OnLoginResult};
    controller.ChangeEntity = {this, &LoginUIScene::showServerName};
}

void LoginUIScene::OnPush(const engine::Any&) {
    // Cleared before AutoLogin starts, so a reply to this login can't have its flag wiped
    // afterwards.
    loggedIn_ = false;
    UserLoginController::getInstance().AutoLogin();
}

void LoginUIScene::OnShow() {
    LoginUISceneGen::OnShow();
    // Releases a figure left from an earlier showing before a new one is fetched into the same
    // pointer.
    releaseFigure();
    Tavrel::uiHost().postSound("bgm_main", node());
    if (c_sceneobject_hero_skin) {
        _spine_hero = Tavrel::SpineManager::getInstance().getSpine(kWelcomeFigure, c_sceneobject_hero_skin->node());
        // The cast gives null when there is no figure or it isn't a component, and the scaling is
        // then skipped.
        if (auto* figure = dynamic_cast<engine::Component*>(_spine_hero)) figure->node()->setLocalScale(kWelcomeScale);
    }
    // The server chooser stays hidden until OnLoginResult turns it on.
    if (c_image_bgchooseserver) c_image_bgchooseserver->node()->setActive(false);
}

void LoginUIScene::OnHide() {
    LoginUISceneGen::OnHide();
    releaseFigure();
}

void LoginUIScene::releaseFigure() { Tavrel::SpineManager::destroySpine(_spine_hero); }

void LoginUIScene::showServerName() {
    if (c_server_name_now) c_server_name_now->setText(User::entry_name);
}

void LoginUIScene::OnLoginResult(const ProtoMessage::MsgLoginResult& reply) {
    Tavrel::PopUpManager::instance().RemovePopUp<UserLoginUIDialog>();
    // The push channel's getters read these User fields when called, so they are filled before
    // anything below can lead to a connection.
    User::token = reply.token();
    User::pid = reply.pid();
    User::bind_types.assign(reply.bind_types().begin(), reply.bind_types().end());
    User::passport_user_count = reply.passport_user_count();
    User::is_dev = reply.is_dev();
    loggedIn_ = true;
    auto& controller = UserLoginController::getInstance();
    controller.setLoginReply(reply);
    // Kept as a member because a later tap on the login button needs it after the reply is gone.
    announcement = reply.announcement();
    Tavrel::LogService::LogLoading("login_get_server");
    controller.SetDefault_Entry(0);
    NoticeSystemController::getInstance().OnGetAllNoticeSystemInfo();
    // Comes after the default entry is set, so the label shows the name as that step leaves it.
    showServerName();
    // The old nodes are dropped first; otherwise a second login would add its nodes to those of
    // the first.
    Tavrel::NotifyService::ResetNodeList();
    for (const auto& node : reply.notify_node_list())
        Tavrel::NotifyService::AddNode(node.ip(), node.port(), node.node_type());
    LoginConnection::ResetReconnectCount();
    // Without a last entry the game is entered right away; with one, the player first sees the
    // chosen server and taps the login button.
    if (reply.last_entry_id() == 0) StartAnnouncement();
    if (c_image_bgchooseserver) c_image_bgchooseserver->node()->setActive(true);
}

void LoginUIScene::StartAnnouncement() {
    // Both conditions must hold: a passport with 0 players skips the announcement even when one
    // was sent, and so does an empty text with 3 players.
    if (User::passport_user_count > 0 && !announcement.content().empty()) {
        Tavrel::LogService::LogLoading("login_announcement");
        // Must come before the announcement is shown, since it would remove that popup too.
        Tavrel::PopUpManager::instance().RemoveAllPopUp();
        // The game is entered from the announcement's close callback, so nothing more happens here
        // until the player closes it.
        NoticeUIDialog::ShowAnnouncement(announcement, {this, &LoginUIScene::enterGame});
        return;
    }
    releaseFigure();
    enterGame();
}

void LoginUIScene::enterGame() { UserLoginController::enterGame(); }

void LoginUIScene::_OnClickButton_Login() {
    LoginUISceneGen::_OnClickButton_Login();
    // While the passport login is still out or being tried again, the tap does nothing.
    if (!loggedIn_) return;
    StartAnnouncement();
}

void LoginUIScene::_OnClickButton_Choose() {
    LoginUISceneGen::_OnClickButton_Choose();
    Tavrel::LogService::LogLoading("login_change_server");
    Tavrel::PopUpManager::instance().AddPopUp<EntryUIDialog>({.show_mask = true, .click_mask_close = true});
}

void LoginUIScene::_OnClickButton_customer_service() {
    LoginUISceneGen::_OnClickButton_customer_service();
    GameSDKBridge::Instance().RequestSDKUserProfile();
}

void LoginUIScene::_OnClickButton_usercenter() {
    LoginUISceneGen::_OnClickButton_usercenter();
    // A login reported from the profile page then restarts the client for that account.
    GameSDKBridge::Instance().IsExitGame = true;
    GameSDKBridge::Instance().RequestSDKUserProfile();
}

namespace LoginConnection {
namespace {

// Derives from engine::Object so that it can own the callbacks registered below.
struct State : engine::Object {
    int lastAutoLoginTime = 0;
    // Tells whether a silent login was ever sent, so the spacing check doesn't measure against the
    // initial time of 0.
    bool hasAutoLogin = false;
    // True from the start of a push reconnection until it succeeds or is given up; meanwhile
    // invalid tokens are ignored.
    bool reconnecting = false;
    int reconnectCount = 0;
    bool installed = false;
};

State& state() {
    static State s;
    return s;
}

constexpr int kReconnectRetries = LoginUIScene::kReconnectRetries;

void restart() { Tavrel::GameHelper::ExitGame(); }

void showDisconnected() {
    Prompt::alertServerHalt(Lang::get("NET_DISCONNECT_TIPS"), Lang::get("GAME_RESTART"), {&restart});
}

void hideWaitingOnce() { Tavrel::NetWaitingUI::getInstance().Hide(); }

void reconnectNotify() {
    State& s = state();
    // Both callbacks are in place before Connect below, so no verification result can come in
    // without a handler.
    Tavrel::NotifyService::VerifySuccessCallBack = {&s, [] {
                                                        hideWaitingOnce();
                                                        state().reconnecting = false;
                                                    }};
    Tavrel::NotifyService::VerifyFailCallBack = {&s, [] {
                                                     State& st = state();
                                                     // The count is compared before it is raised:
                                                     // starting from 0, the first three failures (0, 1,
                                                     // 2) each reconnect, and the fourth finds 3 and
                                                     // gives up.
                                                     if (st.reconnectCount++ < kReconnectRetries) {
                                                         Tavrel::NotifyService::Disconnect();
                                                         Tavrel::NotifyService::Connect();
                                                         return;
                                                     }
                                                     hideWaitingOnce();
                                                     st.reconnecting = false;
                                                     showDisconnected();
                                                 }};
    Tavrel::NotifyService::Connect();
}

// The server names the goods by its id in decimal; an id no table knows shows an empty name.
void onGoodsNotEnough(const std::string& message) {
    int goods_id = 0;
    std::string name;
    // Parsing stops at the first character that is no digit, so "105x" reads as 105, while an
    // empty text or "abc" is an error and leaves the name empty.
    if (std::from_chars(message.data(), message.data() + message.size(), goods_id).ec == std::errc())
        name = goodsName(goods_id);
    Prompt::autoAlert(Lang::format("GOODS_NOT_ENOUGH", name));
}

void onMoneyNotEnough(const std::string& message) {
    // The message is a language key here, not an id, and is translated before it goes into the
    // sentence.
    Prompt::autoAlert(Lang::format("MONEY_NOT_ENOUGH", Lang::get(message)));
}

}  // namespace

void Install() {
    State& s = state();
    // Each login scene calls this when it awakes; after the first call the rest return here.
    if (s.installed) return;
    s.installed = true;
    // The getters look the values up at each call, so a token renewed by OnTokenInvalid is used
    // without registering again.
    Tavrel::NotifyService::GetPid = {&s, [] { return User::pid; }};
    Tavrel::NotifyService::GetUid = {&s, [] { return User::uid; }};
    Tavrel::NotifyService::GetToken = {&s, [] { return User::token; }};
    Tavrel::NotifyService::ServerHaltCallBack = {&s, [] { OnServerHalt(); }};
    Tavrel::NotifyService::HeartBeatFailCallBack = {&s, [] { OnHeartBeatFail(); }};
    Tavrel::NotifyService::ConnectFailCallBack = {&s, [] { OnNotifyConnectFail(); }};
    GameService::RegistGlobalResultCodeHandler(ServerShared::ResultCode::INVALID_TOKEN, {&OnTokenInvalid});
    GameService::RegistGlobalResultCodeHandler(ServerShared::ResultCode::GOODS_NOT_ENOUGH, {&onGoodsNotEnough});
    GameService::RegistGlobalResultCodeHandler(ServerShared::ResultCode::MONEY_NOT_ENOUGH, {&onMoneyNotEnough});
}

void OnTokenInvalid(const std::string&) {
    State& s = state();
    // A halted server is checked first: a new login is not tried, and the player is offered the
    // restart.
    if (Tavrel::NotifyService::server_halt) {
        showDisconnected();
        return;
    }
    // An empty pid means no login has filled the record yet, so there is no session to renew.
    if (User::pid.empty() || s.reconnecting) return;
    int now = Tavrel::TimeUtil::now();
    // Several requests can fail on the same old token, so one silent login is sent per 10 seconds.
    // After one at 100, a call at 105 is dropped and one at 110 goes through.
    if (s.hasAutoLogin && now - s.lastAutoLoginTime < LoginUIScene::kReloginSpacingSeconds) return;
    s.hasAutoLogin = true;
    // The time is noted when the request is sent, not when it is answered, so the spacing also
    // holds while the reply is out.
    s.lastAutoLoginTime = now;
    Tavrel::NotifyService::Disconnect();
    Tavrel::HttpForm form{{"passtype", 0},
                          {"passport", User::passport},
                          {"device_id", Tavrel::GameHelper::GetDeviceID()},
                          {"os_type", "ANDROID"},
                          {"client_version", UserLoginController::clientVersion()},
                          {"res_version", UserLoginController::newestResVersion()}};
    GameService::HttpPost<ProtoMessage::MsgLoginResult>(std::string(ServerCommon::LOBBY_SERVER_API__PASSPORT), form,
                                                        {&s,
                                                         [](const ProtoMessage::MsgLoginResult& reply) {
                                                             // The new token is stored before reconnecting,
                                                             // because the push channel takes it from User
                                                             // through GetToken.
                                                             User::token = reply.token();
                                                             state().reconnecting = true;
                                                             reconnectNotify();
                                                         }},
                                                        {}, true, true, true);
}

void OnHeartBeatFail() {
    State& s = state();
    // Each heartbeat failure starts a fresh series with all three retries.
    s.reconnectCount = 0;
    User::loadData(false);
    Tavrel::NotifyService::Disconnect();
    // Set before the connection starts, so an invalid token reported meanwhile doesn't begin a
    // silent login of its own.
    s.reconnecting = true;
    reconnectNotify();
}

void OnNotifyConnectFail() {
    // A failed connection is not retried, unlike a failed verification. Clearing the flag lets a
    // later invalid token start over.
    state().reconnecting = false;
    hideWaitingOnce();
    showDisconnected();
}

void OnServerHalt() { showDisconnected(); }

void ResetReconnectCount() { state().reconnectCount = 0; }

bool Reconnecting() { return state().reconnecting; }

}  // namespace LoginConnection
