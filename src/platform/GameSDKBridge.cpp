/*
 * Sends requests to the host as a method name with text arguments and takes its answers back as
 * named callbacks with a text payload. A request that expects an answer stores its callback in a
 * slot and then calls the host; Deliver later picks the handler by name. One-shot slots are
 * emptied before their callback runs, while the store login and payment slots keep theirs. A slot
 * holds one callback, so a newer request replaces the waiting one. Handlers pass purchases to
 * GameSDKManager, prices to ChargeManager and the publisher's login to GameHelper.
 */
#include "platform/GameSDKBridge.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <regex>

#include "engine/core/Log.h"
#include "engine/core/StartOverInstance.h"
#include "engine/core/World.h"
#include "framework/core/GameHelper.h"
#include "framework/core/Observer.h"
#include "framework/core/ObserverCode.h"
#include "framework/ui/text/Lang.h"
#include "platform/ChargeManager.h"
#include "platform/GameSDKManager.h"
#include "platform/GoogleService.h"
#include "platform/HostActivity.h"
#include "platform/PlatformPrompt.h"
#include "platform/RestartHook.h"

using nlohmann::json;
using nlohmann::ordered_json;

namespace {
// "null" until the host reports a token, which is what the login requests send then.
std::string& fcmToken() {
    // Static and not a member, so the token does not go away with a bridge instance.
    static std::string t = "null";
    return t;
}
// Empties the slot before the caller runs the callback. A callback that starts the same request
// again can then store a new one without having it wiped, and a repeated host answer finds nothing
// left to run.
template <class T>
T take(T& slot) {
    T taken = slot;
    slot = {};
    return taken;
}
}  // namespace

const std::string& FcmToken() { return fcmToken(); }

GameSDKBridge& GameSDKBridge::Instance() {
    return engine::instanceUntilStartOver<GameSDKBridge>([] { return new GameSDKBridge; });
}

void GameSDKBridge::Init() {
    engine::log::info("GameSDKBridge start, callbacks to {}", GAME_OBJECT_NAME);
    SDKCall("initForEngine", {GAME_OBJECT_NAME});
    // Looks the bridge up when it is called and captures no pointer, so the handler stays good if
    // the instance is replaced.
    Tavrel::GameHelper::setRestartHandler([] { Instance().RestartApplication(); });
    // The host call and the restart handler above are repeated on each Init; the update hook is
    // added once per bridge, since a second one would pump twice a frame.
    if (hook_) return;
    hook_ = engine::World::instance().addHook(engine::Phase::Update, "GameSDKBridge", [] {
        if (auto* standin = platform::standinHost())
            standin->pump(
                [](const std::string& name, const std::string& payload) { Instance().Deliver(name, payload); });
    });
}

void GameSDKBridge::SDKCall(const std::string& method, const std::vector<std::string>& args) {
    SDKCallText(method, args);
}

// A host error that is thrown becomes an empty optional and a log line, so callers need no try
// block. SDKCall drops the result, so its callers learn of a failure only from the log.
std::optional<std::string> GameSDKBridge::SDKCallText(const std::string& method, const std::vector<std::string>& args) {
    try {
        return platform::host().call(method, args);
    } catch (const std::exception& e) {
        engine::log::error("host call {} failed: {}", method, e.what());
        return std::nullopt;
    }
}

void GameSDKBridge::Deliver(const std::string& callback, const std::string& payload) {
    using Handler = void (GameSDKBridge::*)(const std::string&);
    // The keys are the host's own wording and must match it letter for letter, odd spellings
    // included. A method here may be renamed, its key may not.
    static const std::map<std::string, Handler> handlers = {
        {"OnGoogleSignInSuccess", &GameSDKBridge::OnGoogleSignInSuccess},
        {"OnGooglePurchaseSuccess", &GameSDKBridge::OnGooglePurchaseSuccess},
        {"OnGoogleQueryInventoryFinished", &GameSDKBridge::OnGoogleQueryInventoryFinished},
        {"OnGoogleBillingInited", &GameSDKBridge::OnGoogleBillingInited},
        {"OnApiLogin", &GameSDKBridge::OnApiLogin},
        {"OnErrorMsg", &GameSDKBridge::OnErrorMsg},
        {"OnApiPayResult", &GameSDKBridge::OnApiPayResult},
        {"OnApiBudan", &GameSDKBridge::OnApiBudan},
        {"PelmoraAutoLoginSuccess", &GameSDKBridge::PelmoraAutoLoginSuccess},
        {"PelmoraAutoRechargeSuccess", &GameSDKBridge::PelmoraAutoRechargeSuccess},
        {"PelmoraAutoRechargeFaile", &GameSDKBridge::PelmoraAutoRechargeFaile},
        {"PelmoraIosGoodsInfo", &GameSDKBridge::PelmoraIosGoodsInfo},
        {"PelmoraFcmToken", &GameSDKBridge::PelmoraFcmToken},
    };
    // Known callbacks that need no action; leaving before the lookup keeps them from being logged
    // as unknown.
    if (callback == "OnGoogleSiginFailure" || callback == "OnObbInfoChange") return;
    auto it = handlers.find(callback);
    if (it == handlers.end()) {
        engine::log::warn("host callback {} is unknown", callback);
        return;
    }
    // Handlers may let JSON errors escape, whether bad syntax, a missing member or a wrong type,
    // because they end here. What a handler did before the throw stands: a price list with a bad
    // third entry keeps its first two prices but does not reach its notification.
    try {
        (this->*(it->second))(payload);
    } catch (const std::exception& e) {
        engine::log::error("host callback {}: unreadable payload ({})", callback, e.what());
    }
}

void GameSDKBridge::RestartApplication() { SDKCall("restartApplication"); }

void GameSDKBridge::GoogleSignIn(engine::Callback<void(const std::string&)> callback) {
    // Stored before the host is called, here and in the other requests, so that an answer given
    // during the call itself finds its callback.
    _googleSignInSuccCallBack = std::move(callback);
    SDKCall("googleSignIn");
}

void GameSDKBridge::LaunchAppDetail(const std::string& appName) { SDKCall("launchAppDetail", {appName}); }

void GameSDKBridge::GooglePurchaseInApp(const std::string& productId, const std::string& extraData,
                                        engine::Callback<void(const std::string&)> callback) {
    // In-app and subscription purchases share this slot, so only one purchase can be waiting at a
    // time.
    _googlePurchaseSuccCallBack = std::move(callback);
    SDKCall("googlePurchaseInApp", {productId, extraData});
}

void GameSDKBridge::GooglePurchaseSubs(const std::string& productId, const std::string& extraData,
                                       engine::Callback<void(const std::string&)> callback) {
    _googlePurchaseSuccCallBack = std::move(callback);
    SDKCall("googlePurchaseSubs", {productId, extraData});
}

void GameSDKBridge::GoogleConsume(const std::string& purchaseJson) { SDKCall("googleConsume", {purchaseJson}); }

void GameSDKBridge::GoogleQueryInventory(engine::Callback<void(const std::string&)>, bool,
                                         const std::vector<std::string>&, const std::vector<std::string>&) {
    engine::log::info("GoogleQueryInventory: nothing asked of the host");
}

void GameSDKBridge::RequestHuaWeiProductInfos(engine::Callback<void(const std::string&)> callback,
                                              const std::string& moreItemSkus) {
    // Waits in the inventory slot, so it runs when OnGoogleQueryInventoryFinished is delivered.
    _googleQueryInventoryFinishCallBack = std::move(callback);
    SDKCall("requestHuaWeiProductInfos", {moreItemSkus});
}

// These queries return the host's answer directly and use no callback; the result is empty when
// the host call threw.
std::optional<std::string> GameSDKBridge::GetArchAbi() { return SDKCallText("getArchAbi"); }
std::optional<std::string> GameSDKBridge::GetPatchDir() { return SDKCallText("getPatchDir"); }
std::optional<std::string> GameSDKBridge::GetADID() { return SDKCallText("getADID"); }
std::optional<std::string> GameSDKBridge::GetApplicationMetaData(const std::string& key) {
    return SDKCallText("getApplicationMetaData", {key});
}

void GameSDKBridge::OnEngineLogin(engine::Callback<void(bool, const std::string&)> callback) {
    _LoginCallBack = std::move(callback);
    SDKCall("OnEngineLogin");
}

void GameSDKBridge::OnEnginePay(const std::string& product_id, const std::string& extraData,
                                engine::Callback<void(bool, const std::string&)> callback) {
    _PayCallBack = std::move(callback);
    SDKCall("OnEnginePay", {product_id, extraData});
}

void GameSDKBridge::OnEngineBuDan() { SDKCall("OnEngineBuDan"); }
void GameSDKBridge::OnEngineTransactionSuccess(const std::string& data) {
    SDKCall("OnEngineTransactionSuccess", {data});
}
void GameSDKBridge::PelmoraRequestGuestLogin() { SDKCall("requestGuestLogin"); }

void GameSDKBridge::PelmoraAutoLogin(engine::Callback<void()> callback) {
    _PelmoraAutoLoginSuccCallBack = std::move(callback);
    SDKCall("autoLogin");
}

void GameSDKBridge::PelmoraReportServerCode(const std::string& data) { SDKCall("reportServerCode", {data}); }
void GameSDKBridge::RequestSDKUserProfile() { SDKCall("requestSDKUserProfile"); }

// Ids a, b and c give "a,b,c" in the price table's order. The comma is added only once something
// is in the text, so there is none at the start, and an empty table gives empty text.
std::string GameSDKBridge::GetGoodsInfo() {
    std::string ids;
    for (auto& id : ChargeManager::getInstance().priceTableIds()) ids += (ids.empty() ? "" : ",") + id;
    return ids;
}

void GameSDKBridge::RequestSDKRcharge(const std::string& data) { SDKCall("requestSDKRcharge", {data}); }

void GameSDKBridge::ReportGameEvent(const std::string& custom_loss, const std::string& key, const std::string& value) {
    ordered_json event;
    event["custom_loss"] = custom_loss;
    event["key"] = key;
    event["value"] = value;
    // dump() throws on text that is not valid UTF-8, and it runs before SDKCall's own guard, so
    // the three values must be UTF-8.
    SDKCall("reportGameEvent", {event.dump()});
}

void GameSDKBridge::OnGoogleSignInSuccess(const std::string& payload) {
    if (auto cb = take(_googleSignInSuccCallBack)) cb(payload);
}

void GameSDKBridge::OnGooglePurchaseSuccess(const std::string& payload) {
    if (auto cb = take(_googlePurchaseSuccCallBack)) cb(payload);
}

void GameSDKBridge::OnGoogleQueryInventoryFinished(const std::string& payload) {
    if (auto cb = take(_googleQueryInventoryFinishCallBack)) cb(payload);
}

void GameSDKBridge::OnGoogleBillingInited(const std::string& payload) { GoogleService::onGoogleBillingInited(payload); }

// The payload's members are named by position: "0" is the outcome, and "1" is text, which holds
// the login data on success and a number on failure. So {"0":false,"1":"7"} logs code 7.
void GameSDKBridge::OnApiLogin(const std::string& payload) {
    auto j = json::parse(payload);
    if (j.at("0").get<bool>()) {
        // Called without emptying the slot, so a further login answer reaches the same callback
        // until OnEngineLogin replaces it.
        if (_LoginCallBack) _LoginCallBack(true, j.at("1").get<std::string>());
        return;
    }
    engine::log::warn("store login failed, code {}", std::stoi(j.at("1").get<std::string>()));
}

void GameSDKBridge::OnErrorMsg(const std::string& payload) {
    engine::log::warn("host error code {}", json::parse(payload).at("0").get<int>());
}

void GameSDKBridge::OnApiPayResult(const std::string& payload) {
    auto j = json::parse(payload);
    bool success = j.at("0").get<bool>();
    // A JSON number here, unlike the login's code, which comes as text; reading it as the wrong
    // type would throw.
    int code = j.at("1").get<int>();
    // The payload holds the store's purchase data and signature: only the outcome goes to the log.
    engine::log::info("OnApiPayResult success {} code {}", success, code);
    // Runs for success and failure alike and gets the whole payload, so the callback has to read
    // the code or the purchase data from it. The slot is kept for later results.
    if (_PayCallBack) _PayCallBack(success, payload);
    if (success) return;
    // The store says the product is already owned, so undelivered purchases are asked for;
    // OnApiBudan hands those it receives to SendProduct.
    if (code == kAlreadyOwnedCode) OnEngineBuDan();
    engine::log::warn("store payment failed, code {}", code);
}

// JSON is nested as text three deep: member "0" is text holding the outcome and the list, and each
// list element is again text holding one purchase's data and signature. Each layer needs a parse
// of its own.
void GameSDKBridge::OnApiBudan(const std::string& payload) {
    auto inner = json::parse(json::parse(payload).at("0").get<std::string>());
    if (!inner.value("success", false)) {
        engine::log::error("OnApiBudan refused, code {}", inner.contains("code") ? inner["code"].dump() : "none");
        return;
    }
    auto list = inner.find("list");
    // Having nothing to deliver is a normal answer, so it ends without a log line.
    if (list == inner.end() || !list->is_array() || list->empty()) return;
    // Purchases are handed over one at a time. An unreadable element ends the loop through
    // Deliver's catch, after the ones before it have been sent.
    for (auto& element : *list) {
        auto purchase = json::parse(element.get<std::string>());
        GameSDKManager::getInstance().SendProduct(purchase.at("data").get<std::string>(),
                                                  purchase.at("signature").get<std::string>());
    }
}

void GameSDKBridge::PelmoraAutoLoginSuccess(const std::string& payload) {
    // Caught here and not left to Deliver, because an unreadable login is asked for again where
    // other payloads are only logged.
    try {
        auto j = json::parse(payload);
        // All three values are read before any is stored, so a payload lacking one leaves the
        // current identity as it was.
        auto userId = j.at("userId").get<std::string>();
        auto sign = j.at("sign").get<std::string>();
        auto timeStamp = j.at("timeStamp").get<std::string>();
        // The sign is a credential: the log names the user and the time only.
        engine::log::info("publisher login user {} time {}", userId, timeStamp);
        Tavrel::GameHelper::SetUUID(userId, sign, timeStamp);
        // A waiting callback means this client asked for the login, and it takes the answer.
        // Without one the login came unasked, and the client restarts if IsExitGame was set or
        // else goes back to its login.
        if (auto cb = take(_PelmoraAutoLoginSuccCallBack)) {
            cb();
            return;
        }
        bool exitGame = IsExitGame;
        // Cleared before the restart, so the flag counts for one login only.
        IsExitGame = false;
        if (exitGame) {
            RestartApplication();
        } else if (onReturnToLogin) {
            onReturnToLogin();
        }
    } catch (const std::exception& e) {
        ++loginnum;
        // A limit of n gives n - 1 silent repeats before the dialog. A failed parse comes before
        // take, so the slot still holds the callback; it is passed by value and can be stored back
        // into the same slot.
        if (loginnum < kLoginRetriesBeforeDialog) {
            engine::log::warn("publisher login payload unreadable ({}), attempt {}", e.what(), loginnum);
            PelmoraAutoLogin(_PelmoraAutoLoginSuccCallBack);
            return;
        }
        loginnum = 0;
        // The bridge and its slot are looked up when the player confirms, so the dialog holds no
        // pointer to either while it is open.
        platform::Prompts::networkError(Lang::get("Network Error"),
                                        [] { Instance().PelmoraAutoLogin(Instance()._PelmoraAutoLoginSuccCallBack); });
    }
}

void GameSDKBridge::PelmoraAutoRechargeSuccess(const std::string& payload) {
    GameSDKManager::getInstance().OnPurchaseSuccess("", payload);
}

void GameSDKBridge::PelmoraAutoRechargeFaile(const std::string& payload) {
    engine::log::info("publisher payment failed: {}", payload);
}

void GameSDKBridge::PelmoraIosGoodsInfo(const std::string& payload) {
    // The ordered type keeps the host's sequence, which becomes the price table's first-seen
    // order; the plain type would sort the ids.
    auto j = ordered_json::parse(payload);
    for (auto& [productId, value] : j.items()) {
        auto text = value.get<std::string>();
        // The conversion reads store amounts in millionths; an unreadable amount gives no store rate.
        ChargeManager::getInstance().AddLocalizationPriceText(productId, PriceMillionths(text).value_or(-1), text);
    }
    // Set after the loop and before the notification, so observers find both the flag and the full
    // price table in place.
    IsGetGoodsInfo = true;
    Observer::getInstance().update(ObserverCode::OBSERVER_GETGOOSINFO);
}

void GameSDKBridge::PelmoraFcmToken(const std::string& payload) { fcmToken() = payload; }

namespace {
// Keeps digits and dots and drops the rest, so "US$ 1,221.22" gives "1221.22". Text without a
// digit, or with two dots as in "1.2.3", gives no number.
std::optional<std::string> priceNumberText(const std::string& text) {
    std::string kept;
    for (char c : text)
        if ((c >= '0' && c <= '9') || c == '.') kept += c;
    static const std::regex shape(R"(^[+-]?\d*[.]?\d*$)");
    bool digit = kept.find_first_of("0123456789") != std::string::npos;
    if (!digit || !std::regex_match(kept, shape)) return std::nullopt;
    return kept;
}
}  // namespace

namespace {
// The number of a price text's number part, when a 64-bit integer can hold it (in millionths for the amount).
std::optional<double> priceNumber(const std::string& text, double scale) {
    auto number = priceNumberText(text);
    if (!number) return std::nullopt;
    const double value = std::strtod(number->c_str(), nullptr) * scale;
    constexpr double kLimit = 9.2e18;  // below the largest 64-bit integer
    // Checked while the value is still a double, because converting one outside the integer's
    // range is undefined behaviour. The test also stops the infinity strtod returns for a very
    // long number.
    if (!std::isfinite(value) || value >= kLimit) return std::nullopt;
    return value;
}
}  // namespace

// Cuts off the fraction, so "$19.99" gives 19. Minus signs are dropped with the other characters,
// so a readable price is never negative and -1 can only mean unreadable or too large.
int64_t GameSDKBridge::GetShuZi(const std::string& text) {
    auto number = priceNumber(text, 1.0);
    return number ? static_cast<int64_t>(*number) : -1;
}

std::optional<int64_t> GameSDKBridge::PriceMillionths(const std::string& text) {
    constexpr double kMillion = 1000000.0;
    auto number = priceNumber(text, kMillion);
    if (!number) return std::nullopt;
    // Rounded and not cut, since a decimal such as 19.99 has no exact double and the product may
    // fall just below the whole number: "$19.99" must give 19990000.
    return static_cast<int64_t>(std::llround(*number));
}

// Writes each string as its byte length followed by its bytes, with no count in front. The length
// takes seven bits per byte, lowest first, with the top bit set while more follow: 5 is 0x05, and
// 300 is 0xAC 0x02.
std::vector<uint8_t> GameSDKBridge::StringArrayToBufferArray(const std::vector<std::string>& strings) {
    std::vector<uint8_t> out;
    for (auto& s : strings) {
        auto n = static_cast<uint32_t>(s.size());
        // The body runs at least once, so an empty string still writes its one zero length byte;
        // without it a reader would take the next string's length for this one's.
        do {
            uint8_t b = n & 0x7f;
            n >>= 7;
            out.push_back(n ? (b | 0x80) : b);
        } while (n);
        out.insert(out.end(), s.begin(), s.end());
    }
    return out;
}
