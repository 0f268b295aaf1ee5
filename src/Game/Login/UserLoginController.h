#pragma once
// Carries the player from the publisher-account login to a verified push connection, loaded user data and the
// lobby: the passport login, the default server entry, the user id on that entry (creating the user when there
// is none), the push connection and the feature start-up of LoginStartup. It also posts the account bind,
// switch and announcement requests for the account dialogs.
//
// The login screen sets login_call_back and ChangeEntity. The application plugs in how the game is entered
// (the loading screen, then AutoSelectEntryEnter) and how the lobby replaces the login scene. Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CommonProtocol.pb.h"
#include "LoginResult.pb.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "framework/net/GameService.h"

class UserLoginController : public engine::Object {
  public:
    static constexpr int kPassportRetries = 3;
    static constexpr int kPassportRetrySeconds = 5;
    static constexpr int kCreateRetrySeconds = 1;
    static constexpr int kCreateRetryLimit = 3;

    using LoginResultCallback = engine::Callback<void(const ProtoMessage::MsgLoginResult&)>;
    using Action = engine::Callback<void()>;

    static UserLoginController& getInstance();

    LoginResultCallback login_call_back;
    Action OnGetSwitchInfoSuc;
    Action OnSwitchSuc;
    engine::Callback<void(const ProtoMessage::MsgAnnouncementModel&)> OnGetAnnouncementSuc;
    Action ChangeEntity;

    std::uint32_t last_entry_id() const { return _last_entry_id; }
    const std::vector<ProtoMessage::MsgEntryInfo>& entry_list() const { return _entry_list; }
    void setLoginReply(const ProtoMessage::MsgLoginResult& reply);

    void AutoLogin();
    void RequestPassportLogin(const std::string& passport, const std::string& sign, const std::string& timeStamp);
    void AutoSelectEntryEnter();
    void SetDefault_Entry(std::uint32_t entry_id);
    void RequestTryGetUid(const std::string& pid, const std::string& token, std::uint32_t entry_id);
    void RequestTryCreateUserNew(const std::string& pid, std::uint32_t entry_id, const std::string& token,
                                 const std::string& lang_type);
    void RequestTryCreateUserNewWithoutBlock(const std::string& pid, std::uint32_t entry_id, const std::string& token,
                                             const std::string& lang_type);
    void RequestBind(int bindtype, const std::string& passport, const std::string& token);
    void RequestGetSwitchInfo(int bindtype, const std::string& passport, const std::string& token);
    void RequestSwitch(int bindtype, const std::string& passport, const std::string& token);
    void RequestGetAnnouncementInfo();
    void initUserData(const std::string& uid, int id, bool enter_lobby);
    void connectNotify(bool open_scene);
    void ChangeEntryID();

    // The login form fields shared by several requests.
    static void PackClientParam(Tavrel::HttpForm& param);
    static void PackThinkdataAnalysisParam(Tavrel::HttpForm& param);

    // Plugged in by the application: enter the game (loading screen, then AutoSelectEntryEnter), replace the
    // login scene by the lobby, and go back to the login scene when a first verification fails.
    static void setEnterGame(std::function<void()> enter);
    static void enterGame();
    static void setEnterLobby(std::function<void()> enter);
    // Replaces the game scene with the lobby (the prologue's end).
    static void enterLobbyScene();
    // The current language's name, as user creation sends it.
    static std::string langTypeName();
    static void setBackToLogin(std::function<void()> back);
    // The build's server type from the version check (0 ordinary, 1 all entries, 2 review); none before it.
    static void setServerTypeProvider(std::function<int()> provider);
    static int serverType();
    // The versions the version check reports; empty until it has run.
    static void setVersionProvider(std::function<std::string(std::string_view which)> provider);
    static std::string clientVersion();
    static std::string resVersion();
    static std::string newestResVersion();

  private:
    UserLoginController() = default;
    void _onLoginResult(const ProtoMessage::MsgLoginResult& reply);
    bool _onLoginFail(ServerShared::ResultCode code, const std::string& msg);
    void _onTryGetUidResultSuccess(const ProtoMessage::MsgTryGetUidResult& reply);
    bool _onTryGetUidResultFail(ServerShared::ResultCode code, const std::string& msg);
    void _onGetUidFromServerSuccess(const std::string& uid, int id, int server_group_id, bool is_review_server);
    void _onCreateUserSuccess(const ProtoMessage::MsgTryCreateUidResult& reply);
    bool _onCreateUserFaild(ServerShared::ResultCode code, const std::string& msg);
    void _onBindResult(const ProtoMessage::MsgBindResult& reply);
    void skipPrologue();
    void playPrologue();
    void postCreateUser(const std::string& lang_type, bool block);
    void onVerified(bool enter_lobby);

    std::uint32_t _last_entry_id = 0;
    std::vector<ProtoMessage::MsgEntryInfo> _entry_list;
    bool waitingShown_ = false;
};
