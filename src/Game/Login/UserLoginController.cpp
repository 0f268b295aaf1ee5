/*
 * Takes a player from a passport login to a verified push link and the lobby through chained HTTP
 * requests, each reply handler starting the next step. The login reply goes to the login screen;
 * setLoginReply must store it before AutoSelectEntryEnter, which settles the entry and asks for
 * the user id. A missing user leads through the prologue to user creation, and both routes meet in
 * initUserData followed by connectNotify. Progress is shared through the static User fields, so
 * each must be written before the request or handler that reads it. What the application plugs in
 * lives in one static set of hooks.
 */
#include "Game/Login/UserLoginController.h"

#include "Game/Login/LoginHooks.h"

#include <random>

#include "Game/Login/BigRegionHelper.h"
#include "Game/Login/EntryList.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Login/ServerCommon.h"
#include "Game/Player/User.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/core/StartOverInstance.h"
#include "engine/platform/Device.h"
#include "framework/core/GameHelper.h"
#include "framework/core/Global.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/LogService.h"
#include "framework/net/NetWaitingUI.h"
#include "framework/net/NotifyService.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/AlertDialogs.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "platform/Analytics.h"
#include "platform/GameSDKBridge.h"
#include "platform/GameSDKManager.h"
#include "platform/GoogleService.h"

using ProtoMessage::MsgEntryInfo;
using ServerShared::ResultCode;

namespace {

// This value is matched both against the build's server type and against an entry's own
// server_type(), whereas kAllEntriesServerType is a build type alone and kOrdinaryEntryType is
// compared with entries alone.
constexpr int kReviewServerType = 2;
constexpr int kAllEntriesServerType = 1;
constexpr int kOrdinaryEntryType = 0;

struct Hooks {
    std::function<void()> enterGame;
    std::function<void()> enterLobby;
    std::function<void()> backToLogin;
    std::function<int()> serverType;
    std::function<std::string(std::string_view)> version;
};

// The set is built on first use and lives outside the controller, so the static setters can run
// before any controller exists. An empty function means that nothing is plugged in, and each
// caller tests for that.
Hooks& hooks() {
    static Hooks h;
    return h;
}

std::string path(std::string_view p) { return std::string(p); }

// A name reported by the device wins over the setting, and the literal is the last resort when the
// setting is missing too.
std::string packageName() {
    const std::string& fromDevice = engine::device().packageName;
    return fromDevice.empty() ? engine::Settings::instance().getString("app.package_name", "corvala") : fromDevice;
}

// Lists the entries the automatic choice may take for a build's server type. Type 2 keeps entries
// of type 2 and type 1 keeps all of them; any other value, such as 0, 3 or -1, leaves the list
// empty and so gets the ordinary entries. The result can still be empty, which the caller has to
// allow for.
std::vector<MsgEntryInfo> candidates(const std::vector<MsgEntryInfo>& entries, int serverType) {
    auto pick = [&](auto keep) {
        std::vector<MsgEntryInfo> out;
        for (const auto& e : entries)
            if (keep(e)) out.push_back(e);
        // The stable sort keeps the server's order among equal sort ids: ids 3, 1, 3 become 1, 3,
        // 3 with the two threes in the order they arrived.
        std::stable_sort(out.begin(), out.end(),
                         [](const MsgEntryInfo& a, const MsgEntryInfo& b) { return a.sort_id() < b.sort_id(); });
        return out;
    };
    std::vector<MsgEntryInfo> list;
    if (serverType == kReviewServerType)
        list = pick([](const MsgEntryInfo& e) { return e.server_type() == kReviewServerType; });
    else if (serverType == kAllEntriesServerType)
        list = pick([](const MsgEntryInfo&) { return true; });
    // This is also the fallback for a review build when the server lists no review entry.
    if (list.empty()) list = pick([](const MsgEntryInfo& e) { return e.server_type() == kOrdinaryEntryType; });
    return list;
}

void restartGame() { Tavrel::GameHelper::ExitGame(); }

// What the player chose about the opening story goes to the analytics.
void reportStoryChoice(const char* key) { GameSDKManager::getInstance().ReportGameEvent("custom_loss", key, "1"); }

}  // namespace

UserLoginController& UserLoginController::getInstance() {
    // The constructor is private, so the creating lambda has to sit inside a member function.
    return engine::instanceUntilStartOver<UserLoginController>([] { return new UserLoginController; });
}

void UserLoginController::setEnterGame(std::function<void()> enter) { hooks().enterGame = std::move(enter); }
// Without a plugged-in action the entry is chosen and the user id requested at once, so a
// plugged-in action has to reach AutoSelectEntryEnter itself or the login goes no further.
void UserLoginController::enterGame() {
    if (hooks().enterGame)
        hooks().enterGame();
    else
        getInstance().AutoSelectEntryEnter();
}
void UserLoginController::setEnterLobby(std::function<void()> enter) { hooks().enterLobby = std::move(enter); }
void UserLoginController::enterLobbyScene() {
    if (hooks().enterLobby) hooks().enterLobby();
}
std::string UserLoginController::langTypeName() { return std::string(languageName(LangBase::getLangType())); }
void UserLoginController::setBackToLogin(std::function<void()> back) { hooks().backToLogin = std::move(back); }
void UserLoginController::setServerTypeProvider(std::function<int()> provider) {
    hooks().serverType = std::move(provider);
}
// Gives -1 while no provider is set. Callers treat a negative type as an ordinary build, both in
// choosing entries and in deciding about the prologue.
int UserLoginController::serverType() { return hooks().serverType ? hooks().serverType() : -1; }
void UserLoginController::setVersionProvider(std::function<std::string(std::string_view)> provider) {
    hooks().version = std::move(provider);
}
// Asks the provider first, then the app.version setting, then the version compiled in, so that an
// empty answer from the provider does not reach the requests.
std::string UserLoginController::clientVersion() {
    std::string v = hooks().version ? hooks().version("client") : "";
    return v.empty() ? engine::Settings::instance().getString("app.version", CORVALA_VERSION) : v;
}
// Unlike clientVersion, the two resource versions have no fallback and are sent empty when no
// provider is set.
std::string UserLoginController::resVersion() { return hooks().version ? hooks().version("res") : ""; }
std::string UserLoginController::newestResVersion() { return hooks().version ? hooks().version("newest_res") : ""; }

// Appends to the caller's form and does not look for names already there, so a caller must not add
// these fields itself. User::passport has to be set first, since it is sent as device_id while the
// device's own id goes in device_id_real.
void UserLoginController::PackClientParam(Tavrel::HttpForm& param) {
    const auto& device = engine::device();
    param.emplace_back("device", device.model);
    param.emplace_back("os_type", engine::Settings::instance().getString("device.os", "Linux"));
    param.emplace_back("country", engine::Settings::instance().getString("device.country", "US"));
    param.emplace_back("channel", engine::Settings::instance().getString("app.channel", "google"));
    param.emplace_back("device_id", User::passport);
    param.emplace_back("device_id_real", Tavrel::GameHelper::GetDeviceID());
    param.emplace_back("package_version", clientVersion());
    param.emplace_back("client_version", newestResVersion());
}

// The analytics service is not in use on this build, so it adds nothing.
void UserLoginController::PackThinkdataAnalysisParam(Tavrel::HttpForm& form) {
    for (auto& [name, value] : ThinkingSDKManager::getInstance().LoginDeviceProperties())
        form.emplace_back(name, value);
}

// Also the retry action of _onLoginFail. Sign and time stamp are fetched anew on each call, so a
// retry does not resend those of the failed attempt.
void UserLoginController::AutoLogin() {
    User::passport = Tavrel::GameHelper::GetUUID();
    RequestPassportLogin(User::passport, Tavrel::GameHelper::GetSign(), Tavrel::GameHelper::GetTimeStamp());
}

// Success ends in _onLoginResult and failure in _onLoginFail, which may come back here through
// AutoLogin.
void UserLoginController::RequestPassportLogin(const std::string& passport, const std::string& sign,
                                               const std::string& timeStamp) {
    Tavrel::HttpForm form{{"passtype", 0},
                          {"passport", passport},
                          {"device_id", Tavrel::GameHelper::GetDeviceID()},
                          {"sign", sign},
                          {"timeStamp", timeStamp},
                          {"os_type", "ANDROID"},
                          {"client_version", clientVersion()},
                          {"res_version", resVersion()}};
    GameService::HttpPost<ProtoMessage::MsgLoginResult>(path(ServerCommon::LOBBY_SERVER_API__PASSPORT), form,
                                                        {this, &UserLoginController::_onLoginResult},
                                                        {this, &UserLoginController::_onLoginFail}, true, true, true);
}

// Either stop time above zero ends the login here, before login_call_back is told; zero means no
// stop. If both are set, the first one decides which notice is shown. The reply is passed on
// without being stored, so its entries count only once setLoginReply has been given them.
void UserLoginController::_onLoginResult(const ProtoMessage::MsgLoginResult& reply) {
    if (reply.stop_enter_the_game_end_time() > 0) {
        // The entry stays closed: the notice has no button and stays until the game ends.
        if (auto* notice = Tavrel::UIManager::instance().LoadUI<Tavrel::AlertEmptyUIDialog>()) {
            notice->setTitle(Lang::get("ALERT"));
            notice->setText(Lang::format("STOP_ENTER_THE_GAME_TIPS",
                                         Tavrel::TimeUtil::GetStrYMMDDHHMMSS(reply.stop_enter_the_game_end_time())));
            // Clicking the mask must not close the notice, or the player would be left on a login
            // that does not continue.
            Tavrel::PopUpManager::instance().AddPopUp(notice, {.show_mask = true, .click_mask_close = false});
        }
        return;
    }
    // This stop is told in a plain alert that the player can confirm, unlike the notice above, but
    // the login ends just the same.
    if (reply.stop_enter_game_pelmoraend() > 0) {
        Prompt::alertOK(Lang::format("STOP_ENTER_THE_GAME_TIPS",
                                     Tavrel::TimeUtil::GetStrYMMDDHHMMSS(reply.stop_enter_game_pelmoraend())));
        return;
    }
    if (login_call_back)
        login_call_back(reply);
    else
        engine::log::error("login reply with no login screen to take it");
}

// Counts failures in User, not in the controller. Starting from zero, failures one to three each
// schedule another AutoLogin five seconds later, and the fourth shows the halt prompt with the
// restart.
bool UserLoginController::_onLoginFail(ResultCode, const std::string&) {
    ++User::try_login_times;
    if (User::try_login_times <= kPassportRetries) {
        Tavrel::Scheduler::getInstance().RegisterPoint({this, &UserLoginController::AutoLogin}, kPassportRetrySeconds);
        return false;
    }
    Prompt::alertServerHalt(Lang::get("NET_ERROR"), Lang::get("GAME_RESTART"), {&restartGame});
    return false;
}

// Keeps the entries twice: _entry_list feeds the automatic choice in SetDefault_Entry, and
// EntryList answers the lookup by id. Both must come from the same reply, or an id could be found
// in one and not in the other.
void UserLoginController::setLoginReply(const ProtoMessage::MsgLoginResult& reply) {
    _last_entry_id = reply.last_entry_id();
    _entry_list.assign(reply.entry_list().begin(), reply.entry_list().end());
    EntryList::SetEntries(reply.entry_list());
}

// SetDefault_Entry writes its result to User::entry_id, so the request must come second to carry
// the settled id instead of a zero that stands for no choice.
void UserLoginController::AutoSelectEntryEnter() {
    SetDefault_Entry(User::entry_id);
    RequestTryGetUid(User::pid, User::token, User::entry_id);
}

// Settles which entry the player enters and copies its details to User. A nonzero id is looked up
// directly, while zero starts the automatic choice from the login reply and the locally stored id.
// The parameter is taken by value because the caller passes User::entry_id, which is overwritten
// here.
void UserLoginController::SetDefault_Entry(std::uint32_t entry_id) {
    std::optional<MsgEntryInfo> choice;
    if (entry_id != 0) {
        if (auto found = EntryList::Get(entry_id)) choice = *found;
    } else {
        std::vector<MsgEntryInfo> list = candidates(_entry_list, serverType());
        auto stored = static_cast<std::uint32_t>(BigRegionHelper::GetLocalLastEntryId());
        std::vector<MsgEntryInfo> newest;
        bool anyTime = false;
        int greatest = 0;
        for (const auto& entry : list) {
            if (entry.entry_id() == _last_entry_id) {
                choice = entry;
                // With no stored id the last entry settles the search. Otherwise the loop goes on,
                // because a stored id found further down replaces this choice.
                if (stored == 0) break;
            }
            if (stored != 0 && entry.entry_id() == stored) {
                choice = entry;
                break;
            }
            // The first entry sets the mark whatever its show time, so the list of newest entries
            // is filled even when every show time is zero or negative. A later, greater time
            // empties the list and starts it again.
            if (!anyTime || entry.show_time() > greatest) {
                newest.clear();
                greatest = entry.show_time();
                anyTime = true;
            }
            // Only entries of the greatest show time are among the newest.
            if (entry.show_time() == greatest) newest.push_back(entry);
        }
        // Reached with neither the last nor the stored entry on the list. With show times 100, 200
        // and 200 the list holds the two entries of 200 and one of them is drawn at random, which
        // spreads new players over them.
        if (!choice && !newest.empty()) {
            choice =
                newest[static_cast<std::size_t>(engine::Random::global().range(0, static_cast<int>(newest.size())))];
        }
    }
    // An entry asked for by id is taken as found. An automatic choice is taken if the login reply
    // named no last entry, or if it is that last entry.
    if (choice && (entry_id != 0 || _last_entry_id == 0 || choice->entry_id() == _last_entry_id)) {
        User::entry_id = choice->entry_id();
        User::server_id = choice->server_id();
        User::entry_name = choice->entry_name();
        User::entry_open_time = choice->open_time();
        User::is_kfhd_open = choice->is_kfhd_open();
        User::is_czhd_open = choice->is_czhd_open();
        return;
    }
    // Without an accepted entry the last id serves as both entry and server id, and the other
    // details are cleared so that those of an earlier entry do not linger in User.
    User::entry_id = _last_entry_id;
    User::server_id = _last_entry_id;
    User::entry_name.clear();
    User::entry_open_time = 0;
    User::is_kfhd_open = false;
    User::is_czhd_open = false;
}

// Asks for the player's user id on the entry. A reply with a user leads to the push link;
// NEED_CREATE_USER in the failure handler leads to the prologue and user creation.
// _onCreateUserFaild calls this too, when the user turns out to exist.
void UserLoginController::RequestTryGetUid(const std::string& pid, const std::string& token, std::uint32_t entry_id) {
    Tavrel::HttpForm form{{"entry_id", entry_id},
                          {"pid", pid},
                          {"token", token},
                          {"lang", Tavrel::uiHost().systemLanguage()},
                          {"fcm_token", FcmToken()},
                          {"ad_id", GameSDKManager::GetADID()},
                          {"package_name", packageName()},
                          {"is_dmm_win", 0}};
    PackClientParam(form);
    PackThinkdataAnalysisParam(form);
    GameService::HttpPost<ProtoMessage::MsgTryGetUidResult>(path(ServerCommon::LOBBY_SERVER_API__TRY_GET_UID_V2), form,
                                                            {this, &UserLoginController::_onTryGetUidResultSuccess},
                                                            {this, &UserLoginController::_onTryGetUidResultFail}, true,
                                                            true, true);
}

void UserLoginController::_onTryGetUidResultSuccess(const ProtoMessage::MsgTryGetUidResult& reply) {
    Tavrel::LogService::LogLoading("get_user_suc");
    _onGetUidFromServerSuccess(reply.uid(), reply.id(), reply.server_group_id(), reply.is_review_server());
}

// Stores the user's ids, then starts the push link with the lobby as its goal and the login scene
// as the way back on failure.
void UserLoginController::_onGetUidFromServerSuccess(const std::string& uid, int id, int server_group_id,
                                                     bool is_review_server) {
    // Clearing the stored id means it no longer takes part in the next automatic choice.
    BigRegionHelper::SetLocalLastEntryId(0);
    User::uid = uid;
    User::id = id;
    User::server_group_id = server_group_id;
    User::is_review_server = is_review_server;
    GoogleService::StartOrderConsume();
    Tavrel::NetWaitingUI::getInstance().Show(true, true);
    // Records that this controller showed the waiting display, so that whichever verification
    // callback comes first hides it, and does so once.
    waitingShown_ = true;
    // initUserData sets the success callback and connectNotify opens the link, so swapping them
    // could let a verification arrive while an old callback, or none, is in place.
    initUserData(uid, id, true);
    connectNotify(true);
}

// Returns true for the two codes that have a path of their own, INVALID_TOKEN and
// NEED_CREATE_USER, and false for the rest. A missing user is not an error here: it is where a new
// player's prologue starts.
bool UserLoginController::_onTryGetUidResultFail(ResultCode code, const std::string&) {
    if (code == ResultCode::INVALID_TOKEN) {
        // The passport's token lapsed while the game loaded. The silent login again that a game in progress gets
        // has no push link to restore yet, and would leave the player on the loading page: the player reads why
        // and is back on the login screen, whose passport login brings a new token for the next tap.
        Prompt::autoAlert(Lang::get(ServerShared::resultCodeName(code)));
        Tavrel::SceneManager::instance().pushScene("LoginUIScene", engine::Any(true));
        return true;
    }
    if (code != ResultCode::NEED_CREATE_USER) {
        // Without the user the game cannot go on, and the loading page would stay for ever: the player is
        // offered the restart that a passport login that gives up offers.
        Prompt::alertServerHalt(Lang::get("NET_ERROR"), Lang::get("GAME_RESTART"), {&restartGame});
        return false;
    }
    // Open pop-ups are removed before the prologue or the question about it appears.
    Tavrel::PopUpManager::instance().RemoveAllPopUp();
    int type = serverType();
    // A review build goes straight to user creation without the story and without a question.
    if (type == kReviewServerType) {
        skipPrologue();
        return true;
    }
    // Type 3 and a missing provider (-1) count as ordinary here, next to 0.
    bool ordinaryBuild = type == 0 || type == 3 || type < 0;
    // The first user of a passport sees the story unasked. A type 0 build with a count of 0 plays
    // it, while a count of 1, a build of type 1 or a developer gets the question below.
    if (!User::is_dev && ordinaryBuild && User::passport_user_count < 1) {
        playPrologue();
        return true;
    }
    reportStoryChoice("story_choose");
    Prompt::OKCancel options;
    // The question is whether to skip the story, so OK skips it and Cancel plays it.
    options.ok_click_callback = {this, &UserLoginController::skipPrologue};
    options.cancel_click_callback = {this, &UserLoginController::playPrologue};
    Prompt::alertOKCancel(Lang::get("IGNORE_MAIN_NEWBIE_GUIDE"), options);
    return true;
}

void UserLoginController::skipPrologue() {
    reportStoryChoice("story_choose_skip");
    // Must be set before the request, because createForm reads the flag from User and does not get
    // it as an argument.
    User::skip_guide = 1;
    postCreateUser(langTypeName(), true);
    startPrologue(true);
}

// Also when the player was not asked: the story is then what the player would have chosen.
void UserLoginController::playPrologue() {
    reportStoryChoice("story_choose_cancel");
    reportStoryChoice("story_launch_begin");
    // Has to be set before the user is created: _onCreateUserSuccess reads it to connect in the
    // background of the story instead of heading for the lobby.
    User::in_create_guide = true;
    // The prologue's tree makes the user when the story reaches that point, then enters the camp.
    startPrologue(false);
}

// Sends the same request either way; block chooses between the two variants, which differ in the
// three flags at the end of HttpPost.
void UserLoginController::postCreateUser(const std::string& lang_type, bool block) {
    if (block)
        RequestTryCreateUserNew(User::pid, User::entry_id, User::token, lang_type);
    else
        RequestTryCreateUserNewWithoutBlock(User::pid, User::entry_id, User::token, lang_type);
}

namespace {
// Builds the creation form for both variants. The ids and token come from the arguments, but
// skip_guide is read from User at the moment of the call, so a retry sends its current value.
Tavrel::HttpForm createForm(const std::string& pid, std::uint32_t entry_id, const std::string& token,
                            const std::string& lang_type) {
    Tavrel::HttpForm form{{"entry_id", entry_id},
                          {"pid", pid},
                          {"token", token},
                          {"skip_guide", User::skip_guide},
                          {"lang_type", lang_type},
                          {"appsflyer_id", ""},
                          {"lang", Tavrel::uiHost().systemLanguage()},
                          {"fcm_token", FcmToken()},
                          {"ad_id", GameSDKManager::GetADID()},
                          {"package_name", packageName()},
                          {"is_dmm_win", 0}};
    UserLoginController::PackClientParam(form);
    UserLoginController::PackThinkdataAnalysisParam(form);
    return form;
}
}  // namespace

void UserLoginController::RequestTryCreateUserNew(const std::string& pid, std::uint32_t entry_id,
                                                  const std::string& token, const std::string& lang_type) {
    GameService::HttpPost<ProtoMessage::MsgTryCreateUidResult>(
        path(ServerCommon::LOBBY_SERVER_API__TRY_CREATE_UID_V2), createForm(pid, entry_id, token, lang_type),
        {this, &UserLoginController::_onCreateUserSuccess}, {this, &UserLoginController::_onCreateUserFaild}, true,
        true, true);
}

// Shares its form, handlers and address with RequestTryCreateUserNew. Every timed retry uses this
// variant, even when the first attempt was the blocking one.
void UserLoginController::RequestTryCreateUserNewWithoutBlock(const std::string& pid, std::uint32_t entry_id,
                                                              const std::string& token, const std::string& lang_type) {
    GameService::HttpPost<ProtoMessage::MsgTryCreateUidResult>(
        path(ServerCommon::LOBBY_SERVER_API__TRY_CREATE_UID_V2), createForm(pid, entry_id, token, lang_type),
        {this, &UserLoginController::_onCreateUserSuccess}, {this, &UserLoginController::_onCreateUserFaild}, false,
        false, false);
}

// Applies the reply only if its own result code is SUCCESS, so User keeps its values otherwise. A
// failed verification after creation does not lead back to the login scene, as connectNotify gets
// false on both paths.
void UserLoginController::_onCreateUserSuccess(const ProtoMessage::MsgTryCreateUidResult& reply) {
    if (reply.result_code() != static_cast<std::uint32_t>(ResultCode::SUCCESS)) return;
    BigRegionHelper::SetLocalLastEntryId(0);
    User::uid = reply.uid();
    User::id = reply.id();
    GoogleService::StartOrderConsume();
    // During the story the link is verified without the waiting display and without opening the
    // lobby, either of which would interrupt the story.
    if (User::in_create_guide) {
        initUserData(User::uid, User::id, false);
        connectNotify(false);
        return;
    }
    Tavrel::NetWaitingUI::getInstance().Show(true, true);
    waitingShown_ = true;
    initUserData(User::uid, User::id, true);
    connectNotify(false);
}

// ALREADY_EXIST_USER means there is nothing left to create, so the login returns to asking for the
// user id. Any other code schedules another attempt one second later.
bool UserLoginController::_onCreateUserFaild(ResultCode code, const std::string&) {
    if (code == ResultCode::ALREADY_EXIST_USER) {
        RequestTryGetUid(User::pid, User::token, User::entry_id);
        return true;
    }
    Tavrel::Global::Instance()->registerScheduleOnce(kCreateRetrySeconds,
                                                     {this, [this] {
                                                          // The count is read when the timer fires, not when
                                                          // it is set. With a limit of 3, counts 0 to 3 still
                                                          // send a request and 4 ends the retries.
                                                          if (User::create_net_error > kCreateRetryLimit) return;
                                                          RequestTryCreateUserNewWithoutBlock(
                                                              User::pid, User::entry_id, User::token, langTypeName());
                                                      }});
    return false;
}

// Prepares for the verification but does not connect; connectNotify must follow. The value of
// enter_lobby is kept in the callback and decides what happens after the start-up.
void UserLoginController::initUserData(const std::string&, int, bool enter_lobby) {
    // The server is told of the entry only if it differs from the one in the login reply. The
    // handlers are empty, so the login neither waits for this request nor stops when it fails.
    if (_last_entry_id != User::entry_id) {
        Tavrel::HttpForm form{{"pid", User::pid}, {"token", User::token}, {"entry_id", User::entry_id}};
        GameService::HttpPost(path(ServerCommon::LOBBY_SERVER_API__PASSPORT_SET_LAST_ENTRY_ID), form, {}, {}, false,
                              false, false);
    }
    Tavrel::TimeUtil::initialize();
    // Assigning replaces the earlier callback, so the latest call decides whether the lobby is
    // opened.
    Tavrel::NotifyService::VerifySuccessCallBack = {this, [this, enter_lobby] { onVerified(enter_lobby); }};
}

// Sets the failure callback and then opens the link afresh. The callback clears logged_in, so a
// later verification runs the start-up again, and it goes back to the login scene only if
// open_scene is true and a way back is plugged in.
void UserLoginController::connectNotify(bool open_scene) {
    Tavrel::NotifyService::VerifyFailCallBack = {this, [this, open_scene] {
                                                     User::logged_in = false;
                                                     if (waitingShown_) {
                                                         waitingShown_ = false;
                                                         Tavrel::NetWaitingUI::getInstance().Hide();
                                                     }
                                                     if (open_scene && hooks().backToLogin) hooks().backToLogin();
                                                 }};
    // Any earlier link is dropped first, and both callbacks are in place before the new one can
    // report.
    Tavrel::NotifyService::Disconnect();
    Tavrel::NotifyService::Connect();
}

// Runs on each successful verification, including those after a reconnect, so hiding the waiting
// display comes before the check that ends a repeated call.
void UserLoginController::onVerified(bool enter_lobby) {
    if (waitingShown_) {
        waitingShown_ = false;
        Tavrel::NetWaitingUI::getInstance().Hide();
    }
    // The push channel verifies again after it reconnected a dropped link: the start-up has run, and running it
    // again would take the player back to the lobby from whatever screen is open.
    if (User::logged_in) return;
    // The flag is set by the first callback of the start-up, not here, and the lobby waits for the
    // second. enter_lobby is captured by value because both may run after this method has
    // returned.
    LoginStartup::run([] { User::logged_in = true; },
                      [enter_lobby] {
                          if (enter_lobby && hooks().enterLobby) hooks().enterLobby();
                      });
}

// Does nothing when no screen has set ChangeEntity.
void UserLoginController::ChangeEntryID() {
    if (ChangeEntity) ChangeEntity();
}

void UserLoginController::RequestBind(int bindtype, const std::string& passport, const std::string& token) {
    Tavrel::HttpForm form{
        {"bindtype", bindtype}, {"passport", passport}, {"token", token}, {"package_name", packageName()}};
    GameService::HttpPost<ProtoMessage::MsgBindResult>(path(ServerCommon::LOBBY_SERVER_API__PASSPORT_BIND), form,
                                                       {this, &UserLoginController::_onBindResult});
}

// Takes the type from the reply, not from the request. Zero and types already listed are not
// added, so a reply of 1 with 1 in the list changes nothing, yet observers are told in every case.
void UserLoginController::_onBindResult(const ProtoMessage::MsgBindResult& reply) {
    int type = reply.bind_type();
    if (type != 0 && std::find(User::bind_types.begin(), User::bind_types.end(), type) == User::bind_types.end())
        User::bind_types.push_back(type);
    User::observer.update(User::OBSERVER_BIND_CHANGE);
}

// The listener learns only that the request succeeded, as the content of the reply is not passed
// on. It is looked up when the reply arrives, so it may still be set or replaced after the call.
void UserLoginController::RequestGetSwitchInfo(int bindtype, const std::string& passport, const std::string& token) {
    Tavrel::HttpForm form{
        {"bindtype", bindtype}, {"passport", passport}, {"token", token}, {"package_name", packageName()}};
    GameService::HttpPost<ProtoMessage::MsgGetSwitchInfoResult>(
        path(ServerCommon::LOBBY_SERVER_API__PASSPORT_GET_SWITCH_INFO), form,
        {this, [this](const ProtoMessage::MsgGetSwitchInfoResult&) {
             if (OnGetSwitchInfoSuc) OnGetSwitchInfoSuc();
         }});
}

// The login result in the reply is neither stored nor handed over: login_call_back and
// setLoginReply are not involved, and OnSwitchSuc carries no data.
void UserLoginController::RequestSwitch(int bindtype, const std::string& passport, const std::string& token) {
    Tavrel::HttpForm form{
        {"bindtype", bindtype}, {"passport", passport}, {"token", token}, {"package_name", packageName()}};
    GameService::HttpPost<ProtoMessage::MsgLoginResult>(path(ServerCommon::LOBBY_SERVER_API__PASSPORT_SWITCH), form,
                                                        {this, [this](const ProtoMessage::MsgLoginResult&) {
                                                             if (OnSwitchSuc) OnSwitchSuc();
                                                         }});
}

// Sends an empty form and an empty failure handler, so OnGetAnnouncementSuc is called on success
// alone.
void UserLoginController::RequestGetAnnouncementInfo() {
    GameService::HttpPost<ProtoMessage::MsgAnnouncementResult>(
        path(ServerCommon::LOBBY_SERVER_API__PASSPORT_GET_ANNOUNCEMENT_INFO), {},
        {this,
         [this](const ProtoMessage::MsgAnnouncementResult& reply) {
             if (OnGetAnnouncementSuc) OnGetAnnouncementSuc(reply.announcement());
         }},
        {}, false, false, false);
}

namespace {
// A refused load of the player data offers the load again, or the restart that takes the player back to the
// login screen; the dialog cannot be closed any other way, so the player is never left on the loading page.
void offerUserDataRetry() {
    Prompt::OKCancel options;
    options.ok_click_callback = {&User::retryLoad};
    options.cancel_click_callback = {&restartGame};
    options.ok_text = Lang::get("LOGIN_TRY_AGAIN");
    options.cancel_text = Lang::get("GAME_RESTART");
    options.close_btn_visible = false;
    options.click_mask_close = false;
    Prompt::alertOKCancel(Lang::get("LOGIN_USER_DATA_FAILED"), options);
}

// The second wave waits for the player's data.
const bool kUserGate = LoginStartup::addGate("User.initialize", [](std::function<void()> done) {
    // Static, so the owner of the callback outlives every load, including one started again from
    // the retry dialog. The gate opens through done on success; a refused load calls
    // offerUserDataRetry and leaves it closed.
    static engine::Object owner;
    User::initialize({&owner, [done = std::move(done)] { done(); }}, {&offerUserDataRetry});
});
}  // namespace
