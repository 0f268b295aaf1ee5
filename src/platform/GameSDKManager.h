#pragma once
// The game-facing front of the host SDKs: start-up, custom event reports, the advertising id, and the purchase
// of charge products. Purchase is the single entry: a one-time age notice, an order from the game server,
// the publisher's payment in the host, and the caller's callback once the host reports the product paid.
//
// Waiting purchase callbacks are kept by store product id, survive failed payments and the screens that asked,
// and are skipped when their owner is gone.

#include <functional>
#include <map>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"

class GameSDKManager : public engine::Object {
  public:
    static constexpr const char* kTapVersion = "1.11.0.0";
    static constexpr double kPriceQueryRepeatSeconds = 5.0;

    static GameSDKManager& getInstance();

    bool Init();
    bool IsInitialized = false;
    void InitBuglySDK();
    void InitAppsFly() {}
    void InitTapDB();
    bool UseTapDB();
    static std::string GetADID();
    void OnUser() { UseTapDB(); }
    void OnUserLevelChange() { UseTapDB(); }
    void OnCharge(const std::string& orderId, const std::string& productId, int amountCents,
                  const std::string& currency, const std::string& channel);
    void ReportGameEvent(const std::string& category, const std::string& key, const std::string& value = "1");

    void Purchase(int32_t charge_config_id, engine::Callback<void()> callback);
    void JapanPay(int32_t charge_config_id, const std::string& product_id);
    void OnPurchaseSuccess(const std::string& orderId, const std::string& product_id);
    // What each delivered purchase asks besides its buyer's callback, after it: the first-charge rebate's state,
    // which any top-up may spend, also one bought from a gift's own screen.
    static void setDeliveryCompanion(std::function<void()> ask);
    void OnPurchaseFailed(const std::string& product_id, const std::string& message);
    void RemoveProductCallBack(const std::string& product_id);
    bool HasProductCallBack(const std::string& product_id) const { return callbacks.count(product_id) > 0; }

    // After each product list: on the Huawei build, undelivered purchases and store prices; else the Google road.
    void InitPurchase();
    void _RequestHuaWeiProductInfos();
    void _RequestHuaWeiProductInfosCallBack(const std::string& json);
    // Delivers a purchase that the store reports paid (Huawei road).
    void SendProduct(const std::string& purchaseData, const std::string& signature);
    void HuaWeiPay(int32_t charge_config_id, const std::string& product_id);
    void OnApiPayResult(bool success, const std::string& payJson);

    static bool OnCreatOrderFaild(uint32_t code, const std::string& message);
    static bool OnSendProductFaild(uint32_t code, const std::string& message);

    // "sign" of a delivery: upper-case MD5 of time, product type digit, data and signature.
    static std::string PurchaseSign(int32_t time, int productType, const std::string& data,
                                    const std::string& signature);
    // The "purchase_json" record, keys in wire order.
    static std::string PurchaseRecord(int payChannel, const std::string& data, const std::string& signature,
                                      int productType);
    // Local-store key of the age notice for this account.
    static std::string AgeMarkerKey();

  private:
    void purchaseStep(int32_t charge_config_id, const std::string& product_id, bool markerWasEmpty);

    std::map<std::string, engine::Callback<void()>> callbacks;
    int bUseTapDB = -1;
    uint64_t priceQueryTimer_ = 0;
};
