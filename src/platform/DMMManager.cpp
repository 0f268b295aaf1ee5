/*
 * Runs the PC store account as a chain of form posts: the key reply starts the install report,
 * whose accepted reply starts the login, whose accepted reply stores the session and starts the
 * hourly token refresh. Each step reads what an earlier one left in the members: the launcher
 * arguments, then the key, then the login account and token. Server join, purchase and customer
 * service therefore belong after the login. The posts go through startSeries and send, which pair
 * the waiting indicator and count failures; the key request alone uses the game server's request
 * layer.
 */
#include "platform/DMMManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/StartOverInstance.h"
#include "framework/core/GameHelper.h"
#include "framework/core/LocalData.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/net/HttpService.h"
#include "framework/ui/text/Lang.h"
#include "platform/AppInfo.h"
#include "platform/GameSDKManager.h"
#include "platform/PlatformPrompt.h"
#include "platform/ServerCall.h"

using nlohmann::json;

namespace {
// Settings of this flow share the "dmm." prefix, so setting("login_url") reads "dmm.login_url".
std::string setting(const char* key, const char* fallback = "") {
    return engine::Settings::instance().getString(std::string("dmm.") + key, fallback);
}
// A function-local static, so the provider belongs to no DMMManager instance and setPlayer can run
// before one exists.
std::function<DMMPlayer()>& player() {
    static std::function<DMMPlayer()> p;
    return p;
}
// With no provider installed, calls go out with empty role fields and level 0.
DMMPlayer currentPlayer() { return player() ? player()() : DMMPlayer{}; }
// Takes the result as a number or as text, so 1 and "1" both give 1. Text that does not start with
// a number gives 0, and an object without a result gives -1.
int resultOf(const json& j) {
    auto r = j.value("result", json());
    if (r.is_number_integer()) return r.get<int>();
    if (r.is_string()) return std::atoi(r.get<std::string>().c_str());
    return -1;
}
std::string appId() { return setting("app_id", "453"); }
std::string gameId() { return setting("game_id", "199"); }
std::string gameCode() { return setting("game_code", "aurivels"); }
// Reduces the id to its leading decimal number: "00123" and "123abc" both become "123", and text
// without one becomes "0". Login and refresh sign and post this same form, so the two agree.
std::string viewerIdNumber(const std::string& v) { return std::to_string(std::atoll(v.c_str())); }
}  // namespace

DMMManager& DMMManager::Instance() {
    return engine::instanceUntilStartOver<DMMManager>([] { return new DMMManager; });
}

void DMMManager::setPlayer(std::function<DMMPlayer()> provider) { player() = std::move(provider); }

// Splits each argument at its first "=", so a value may hold further "=" signs: "/viewer_id=42"
// sets view_id to "42". Names are matched by substring, so text in front of the "/" is accepted.
// When a name is repeated the last value stays, and env keeps its default unless the sandbox value
// is exactly "true".
void DMMManager::ReadLauncherArgs(const std::vector<std::string>& args) {
    for (auto& arg : args) {
        auto eq = arg.find('=');
        if (eq == std::string::npos) continue;
        auto name = arg.substr(0, eq), value = arg.substr(eq + 1);
        if (name.find("/viewer_id") != std::string::npos) view_id = value;
        if (name.find("/onetime_token") != std::string::npos) token = value;
        if (name.find("/sandbox") != std::string::npos && value == "true") env = "sandbox";
    }
}

std::string DMMManager::GetMd5String(const std::string& text) { return platform::md5Hex(text, false); }

// Joins the values with no separator, appends the key and hashes the whole: "a" and "b" with key
// "k" hash "abk". The order of the values is thus part of each call's agreement with the service.
// It needs md5_key, so it must not run before the key reply.
std::string DMMManager::sign(const std::vector<std::string>& values) const {
    std::string joined;
    for (auto& v : values) joined += v;
    return GetMd5String(joined + md5_key);
}

// Goes through a number, so an empty or non-numeric id is sent as "0".
std::string DMMManager::uid() const { return std::to_string(std::atoll(Tavrel::GameHelper::GetUUID().c_str())); }

DMMManager::Fields DMMManager::common(int32_t) const {
    return {{"gameId", gameId()},
            {"gameCode", gameCode()},
            {"devicePlate", "pc"},
            {"packageName", setting("package_name")}};
}

// Names are written as they stand, so they must need no encoding, and the base must not already
// hold a query. Base "u" with fields a=1 and b=2 gives "u?a=1&b=2".
std::string DMMManager::_GetDMMHtml(const std::string& base, const Fields& fields) {
    std::string link = base + "?";
    for (size_t i = 0; i < fields.size(); ++i)
        link += (i ? "&" : "") + fields[i].first + "=" + platform::urlEncode(fields[i].second);
    return link;
}

// Takes the waiting indicator once for the whole series, and send gives it back once, on the reply
// or on the last failure. A retry calls send directly, since passing through here again would show
// it twice and hide it once.
void DMMManager::startSeries(Call call) {
    if (call.waiting) platform::Waiting::show();
    send(std::move(call));
}

void DMMManager::send(Call call) {
    Tavrel::HttpForm form;
    for (auto& [k, v] : call.fields) form.emplace_back(k, v);
    // The closure keeps its own copy of the call, so a retry repeats the same fields, time stamp
    // and sign included.
    Tavrel::HttpService::Instance().post(call.url, form, [this, call](std::optional<std::string> reply) {
        // Token refreshes are counted apart, so a failing refresh in the background does not use
        // up the attempts of a call the player is waiting for.
        int& failures = call.refresh ? _dmm_refresh_num : _dmm_request_num;
        if (!reply) {
            // With kAttempts at 3, the first and second failures send again and the third gives
            // up.
            if (++failures < kAttempts) {
                send(call);  // the same hold of the waiting indicator covers the next attempt
                return;
            }
            if (call.waiting) platform::Waiting::hide();
            // Cleared before the dialog, so the series its confirm starts has all its attempts
            // again.
            failures = 0;
            platform::Prompts::networkError(Lang::get("Network Error"), [this, call] { startSeries(call); });
            return;
        }
        // Released before the handler runs, because the handler may start the next call, as the
        // install report starts the login, and that call takes the indicator for itself.
        if (call.waiting) platform::Waiting::hide();
        failures = 0;
        if (call.onReply) call.onReply(*reply);
    });
}

// First step of the chain. The done callback is handed from step to step and runs only after an
// accepted login.
void DMMManager::RequestMd5Key(std::function<void()> done) {
    // No account fields, and no failure handler of its own: a refusal gets the request layer's common handling.
    GameService::HttpPostFullUrl<std::string>(
        platform::ServerCall::join(engine::Settings::instance().getString("server.version_url"),
                                   "lobby/out/dmm_md5_key"),
        {},
        {this,
         [this, done](const std::string& key) {
             // Stored first, because the install report that follows is signed with it.
             md5_key = key;
             StartGameInstallInfo(done);
         }},
        {}, true, true, true);
}

void DMMManager::StartGameInstallInfo(std::function<void()> done) {
    auto& local = Tavrel::LocalData::getInstance();
    local.getInt("isFirst");
    local.setInt("isFirst", 1);
    // Read once and used for both the field and the sign; two readings could differ by a second
    // and the sign would no longer match the posted time.
    const auto time = std::to_string(Tavrel::TimeUtil::now());
    Fields f = common(0);
    f.insert(f.end(), {{"timeStamp", time},
                       {"packageVersion", platform::appVersionText()},
                       {"ptCode", "global"},
                       {"isFirst", "1"},
                       {"env", env},
                       {"sign", sign({gameId(), gameCode(), time})}});
    startSeries({setting("install_url"), f, [this, done](const std::string& text) {
                     auto j = json::parse(text, nullptr, false);
                     // Only 1 lets the chain go on. Another result shows the reply's message and
                     // stops here, so the login is not sent.
                     if (resultOf(j) != 1) {
                         platform::Prompts::toast(j.is_object() ? j.value("msg", std::string()) : std::string());
                         return;
                     }
                     _RequestDMMLogin(done);
                 }});
}

// Uses the viewer id and one-time token from the launcher arguments, so ReadLauncherArgs has to
// run before the chain gets here.
void DMMManager::_RequestDMMLogin(std::function<void()> done) {
    const auto time = std::to_string(Tavrel::TimeUtil::now());
    const auto viewer = viewerIdNumber(view_id);
    Fields f = {{"appId", appId()},
                {"gameId", gameId()},
                {"gameCode", gameCode()},
                {"devicePlate", "pc"},
                {"packageName", setting("package_name")},
                {"viewerId", viewer},
                {"onetimeToken", token},
                {"timeStamp", time},
                {"packageVersion", platform::appVersionText()},
                {"ptCode", "global"},
                {"isFirst", "1"},
                {"env", env},
                {"sign", sign({appId(), viewer, token, gameCode(), time})}};
    startSeries(
        {setting("login_url"), f, [this, done](const std::string& text) {
             auto j = json::parse(text, nullptr, false);
             if (resultOf(j) != 1) {
                 platform::Prompts::toast(j.is_object() ? j.value("msg", std::string()) : std::string());
                 return;
             }
             auto data = j.value("data", json::object());
             // Kept for later calls: the account goes into the server join and the purchase, the
             // token into the customer-service link. A member the reply lacks reads as empty text.
             _login_account = data.value("LOGIN_ACCOUNT", std::string());
             _login_token = data.value("LOGIN_TOKEN", std::string());
             // Set before done runs, because uid() takes its id from the same helper and the code
             // behind done may already make calls that send it.
             Tavrel::GameHelper::SetUUID(data.value("UID", std::string()), data.value("GAME_TOKEN", std::string()),
                                         data.value("TIMESTAMP", std::string()));
             // Unregistering first keeps a second login from leaving two refresh timers running.
             Tavrel::Scheduler::getInstance().UnregisterPoint({this, &DMMManager::_OnUpdateToken});
             Tavrel::Scheduler::getInstance().RegisterPoint({this, &DMMManager::_OnUpdateToken}, kRefreshSeconds);
             if (done) done();
         }});
}

// Each run books the next one without waiting for the refresh's reply, so one failed refresh does
// not end the hourly chain.
void DMMManager::_OnUpdateToken() {
    RefreshToken();
    Tavrel::Scheduler::getInstance().RegisterPoint({this, &DMMManager::_OnUpdateToken}, kRefreshSeconds);
}

void DMMManager::RefreshToken() {
    const auto time = std::to_string(Tavrel::TimeUtil::now());
    const auto viewer = viewerIdNumber(view_id);
    Fields f = {{"appId", appId()},
                {"gameId", gameId()},
                {"gameCode", gameCode()},
                {"devicePlate", "pc"},
                {"packageName", setting("package_name")},
                {"viewerId", viewer},
                {"onetimeToken", token},
                {"timeStamp", time},
                {"env", env},
                {"sign", sign({appId(), viewer, token, gameCode(), time})}};
    // The last two values are refresh = true and waiting = false: failures go to the refresh
    // counter, and no waiting indicator covers the game. A third failure in a row still brings up
    // the network dialog.
    startSeries({setting("refresh_url"), f,
                 [this](const std::string& text) {
                     auto j = json::parse(text, nullptr, false);
                     if (resultOf(j) == 1) {
                         // The new token takes the old one's place in the next refresh, in
                         // purchases and in the customer-service link.
                         token = j.value("data", json::object()).value("ONETIME_TOKEN", std::string());
                         return;
                     }
                     platform::Prompts::toast(j.is_object() ? j.value("msg", std::string()) : std::string());
                 },
                 true, false});
}

// Needs the account and user id of a finished login, and a player provider that already knows the
// entered server and role.
void DMMManager::RequestDMMAddServer() {
    const auto time = std::to_string(Tavrel::TimeUtil::now());
    auto p = currentPlayer();
    Fields f = {{"gameId", gameId()},
                {"loginName", _login_account},
                {"login", uid()},
                {"uid", uid()},
                {"gameServerId", p.entryId},
                {"roleId", p.roleId},
                {"roleLevel", std::to_string(p.level)},
                {"roleName", p.name},
                {"castleLevel", std::to_string(p.level)},
                {"gameCode", gameCode()},
                {"devicePlate", "pc"},
                {"packageName", setting("package_name")},
                {"timeStamp", time},
                {"packageVersion", platform::appVersionText()},
                {"ptCode", "global"},
                {"isFirst", "1"},
                {"env", env},
                {"sign", sign({_login_account, uid(), gameCode(), time})}};
    startSeries({setting("server_join_url"), f, [](const std::string& text) {
                     auto j = json::parse(text, nullptr, false);
                     // Only an explicit 0 is shown as a refusal; other results pass silently, as
                     // nothing in the client waits for this report.
                     if (resultOf(j) == 0) platform::Prompts::toast(j.value("msg", std::string()));
                 }});
}

// The currency is fixed to JPY, so localMoney has to be an amount in yen. The order carries the
// current one-time token, which the hourly refresh keeps up to date.
void DMMManager::RequestDMMBuyGoods(const std::string& cpOrderId, const std::string& localMoney,
                                    const std::string& productId, const std::string& productDesc) {
    auto p = currentPlayer();
    Fields f = {{"gameId", gameId()},
                {"serverId", p.entryId},
                {"cpOrderId", cpOrderId},
                {"localMoney", localMoney},
                {"localCurrency", "JPY"},
                {"productId", productId},
                {"cpProductId", ""},
                {"remark", ""},
                {"roleId", p.roleId},
                {"roleLevel", std::to_string(p.level)},
                {"roleName", p.name},
                {"devicePlate", "pc"},
                {"userId", uid()},
                {"loginAccount", _login_account},
                {"productDesc", productDesc},
                {"viewerId", viewerIdNumber(view_id)},
                {"onetimeToken", token},
                {"env", env}};
    startSeries({setting("order_url"), f, [](const std::string& text) {
                     auto j = json::parse(text, nullptr, false);
                     switch (resultOf(j)) {
                         // Ends in the same OnPurchaseSuccess as the publisher's own payment
                         // callback, here with the product id named by the reply.
                         case 1:
                             GameSDKManager::getInstance().OnPurchaseSuccess(
                                 "", j.value("data", json::object()).value("productId", std::string()));
                             return;
                         case 0:
                             platform::Prompts::toast(j.value("msg", std::string()));
                             return;
                         // Too few points: confirming opens the top-up page. The order is not sent
                         // again, so the player has to buy once more afterwards.
                         case 2:
                             platform::Prompts::alertOKCancel("DMMポイントが不足しております。チャージしますか？",
                                                              "チャージ", "キャンセル",
                                                              [] { platform::openUrl(setting("topup_url")); });
                             return;
                         // Other results, including the -1 of a reply without one, end without a
                         // message.
                         default:
                             return;
                     }
                 }});
}

// Builds a whole service link of its own, which RequestKeFu nests as a single value. The token and
// sign travel in the outer link.
std::string DMMManager::_GetForward() const {
    auto p = currentPlayer();
    return _GetDMMHtml(setting("service_url"), {{"appId", appId()},
                                                {"gameId", gameId()},
                                                {"serverId", p.entryId},
                                                {"devicePlate", "pc"},
                                                {"packageName", setting("package_name")},
                                                {"viewerId", viewerIdNumber(view_id)},
                                                {"roleId", p.roleId},
                                                {"roleLevel", std::to_string(p.level)},
                                                {"roleName", p.name},
                                                {"packageVersion", platform::appVersionText()}});
}

// Opens a page in place of a post, so all fields travel in the query. The nested link is encoded
// twice: an "&" in a role name is "%26" inside it and "%2526" in the outer link, and each reader
// removes one layer.
void DMMManager::RequestKeFu() {
    const auto time = std::to_string(Tavrel::TimeUtil::now());
    auto p = currentPlayer();
    Fields f = {{"appId", appId()},
                {"gameId", gameId()},
                {"gameCode", gameCode()},
                {"devicePlate", "pc"},
                {"packageName", setting("package_name")},
                {"viewerId", viewerIdNumber(view_id)},
                {"onetimeToken", token},
                {"timeStamp", time},
                {"env", env},
                {"serverId", p.entryId},
                {"uid", uid()},
                {"loginToken", _login_token},
                {"forward", _GetForward()},
                {"sign", sign({uid(), _login_token, gameCode(), time})}};
    // Each value is percent-encoded, so an "&" or "#" in a name or in the nested link stays inside its field.
    platform::openUrl(_GetDMMHtml(setting("direct_login_url"), f));
}
