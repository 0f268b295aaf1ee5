#pragma once
// The one place where the game talks to the host activity: outgoing calls by method name with text arguments,
// and the host's answers as named callbacks with one text (mostly a JSON object), which Deliver routes to the
// handlers below. Pending callers wait in single slots: a new request of a kind replaces the one waiting, and a
// slot marked as cleared is emptied before its callback runs.
//
// The host's answers arrive on the main thread, through the frame hook that Init installs.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"

struct GoogleSignInAccount {
    std::string id;
    std::string token;
    std::string email;
};

class GameSDKBridge : public engine::Object {
  public:
    static constexpr const char* GAME_OBJECT_NAME = "(AndroidBridge)";
    static constexpr int kLoginRetriesBeforeDialog = 4;
    static constexpr int kAlreadyOwnedCode = 60051;

    static GameSDKBridge& Instance();

    // Tells the host which object receives its callbacks and starts delivering them each frame.
    void Init();
    // Routes one host callback by its name; unknown names are logged.
    void Deliver(const std::string& callback, const std::string& payload);

    void RestartApplication();
    void GoogleSignIn(engine::Callback<void(const std::string&)> callback);
    void LaunchAppDetail(const std::string& appName);
    void GooglePurchaseInApp(const std::string& productId, const std::string& extraData,
                             engine::Callback<void(const std::string&)> callback);
    void GooglePurchaseSubs(const std::string& productId, const std::string& extraData,
                            engine::Callback<void(const std::string&)> callback);
    void GoogleConsume(const std::string& purchaseJson);
    void GoogleQueryInventory(engine::Callback<void(const std::string&)> callback, bool querySkuDetails,
                              const std::vector<std::string>& moreItemSkus,
                              const std::vector<std::string>& moreSubsSkus);
    void RequestHuaWeiProductInfos(engine::Callback<void(const std::string&)> callback,
                                   const std::string& moreItemSkus);
    std::optional<std::string> GetArchAbi();
    std::optional<std::string> GetPatchDir();
    std::optional<std::string> GetADID();
    std::optional<std::string> GetApplicationMetaData(const std::string& key);
    void OnEngineLogin(engine::Callback<void(bool, const std::string&)> callback);
    void OnEnginePay(const std::string& product_id, const std::string& extraData,
                     engine::Callback<void(bool, const std::string&)> callback);
    void OnEngineBuDan();
    void OnEngineTransactionSuccess(const std::string& inAppPurchaseData);
    void PelmoraRequestGuestLogin();
    void PelmoraAutoLogin(engine::Callback<void()> callback);
    void PelmoraReportServerCode(const std::string& data);
    void RequestSDKUserProfile();
    // The comma-separated store product ids of the catalogue; sends nothing.
    std::string GetGoodsInfo();
    void RequestSDKRcharge(const std::string& data);
    void ReportGameEvent(const std::string& custom_loss, const std::string& key, const std::string& value);

    // A price number read from a price text: digits and points kept, truncated toward zero; -1 when unreadable.
    static int64_t GetShuZi(const std::string& text);
    // The amount of a price text in millionths, fraction kept; nothing when unreadable.
    static std::optional<int64_t> PriceMillionths(const std::string& text);
    static std::vector<uint8_t> StringArrayToBufferArray(const std::vector<std::string>& strings);

    int loginnum = 0;
    bool IsExitGame = false;
    bool IsGetGoodsInfo = false;
    // What a publisher login report without a waiting caller does when no restart is due: back to the login
    // screen. The login feature sets it.
    std::function<void()> onReturnToLogin;

  private:
    void SDKCall(const std::string& method, const std::vector<std::string>& args = {});
    std::optional<std::string> SDKCallText(const std::string& method, const std::vector<std::string>& args = {});

    void OnGoogleSignInSuccess(const std::string& payload);
    void OnGooglePurchaseSuccess(const std::string& payload);
    void OnGoogleQueryInventoryFinished(const std::string& payload);
    void OnGoogleBillingInited(const std::string& payload);
    void OnApiLogin(const std::string& payload);
    void OnErrorMsg(const std::string& payload);
    void OnApiPayResult(const std::string& payload);
    void OnApiBudan(const std::string& payload);
    void PelmoraAutoLoginSuccess(const std::string& payload);
    void PelmoraAutoRechargeSuccess(const std::string& payload);
    void PelmoraAutoRechargeFaile(const std::string& payload);
    void PelmoraIosGoodsInfo(const std::string& payload);
    void PelmoraFcmToken(const std::string& payload);

    engine::Callback<void(bool, const std::string&)> _LoginCallBack;
    engine::Callback<void(bool, const std::string&)> _PayCallBack;
    engine::Callback<void(const std::string&)> _googleSignInSuccCallBack;
    engine::Callback<void(const std::string&)> _googlePurchaseSuccCallBack;
    engine::Callback<void(const std::string&)> _googleQueryInventoryFinishCallBack;
    engine::Callback<void()> _PelmoraAutoLoginSuccCallBack;
    int hook_ = 0;
};

// The push-notification token the host reported, "null" before; the login requests send it.
const std::string& FcmToken();
