/*
 * Runs purchases and price queries through Google billing, with the game server confirming each
 * payment. A purchase goes through createOrder to the host's payment, and the host's answer goes
 * to Valiorder, which has the server verify it before the buyer's callback runs. Purchases found
 * by an inventory query enter Valiorder too, but with no callback. IsInited gates both orders and
 * queries, so billing has to report its start first. Price lists land in ChargeManager, and one
 * shared timer plans the next QueryInventory call.
 */
#include "platform/GoogleService.h"

#include <nlohmann/json.hpp>

#include "ChargeProtocol.pb.h"
#include "engine/core/Log.h"
#include "framework/core/Platform.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/net/NetFrame.h"
#include "platform/ChargeManager.h"
#include "platform/GameSDKManager.h"
#include "platform/ServerCall.h"

using nlohmann::json;

namespace GoogleService {

namespace {
constexpr int kGooglePayChannel = 1;
constexpr double kRerunSeconds = 5.0;
// Handle of the one planned query; every new plan cancels the one before it.
uint64_t rerun = 0;

// Owner of the callbacks this road stores: the road lives for the process.
struct Road : engine::Object {};
// Built on first use and kept until the process ends, so callbacks owned by it are not skipped for
// a vanished owner.
Road& road() {
    static Road r;
    return r;
}

// Restarts the wait instead of adding a second timer: calls at 0 and 3 seconds lead to a single
// QueryInventory at 8 seconds.
void planRerun() {
    Tavrel::NetFrame::cancel(rerun);
    rerun = Tavrel::NetFrame::scheduleOnceCanStop(kRerunSeconds, [] { QueryInventory(); });
}

// The common account fields first, then the call's own: the request layer's form of every game call.
Tavrel::HttpForm withAccount(Tavrel::HttpForm own) {
    auto form = platform::ServerCall::commonFields();
    form.insert(form.end(), own.begin(), own.end());
    return form;
}

// The Google road has no failure handlers of its own: a refusal gets the request layer's common handling.
void createOrder(const std::string& product_id, bool subs, engine::Callback<void()> callback) {
    // Before billing has started the request is dropped without a log line, and the callback does
    // not run.
    if (!IsInited) return;
    // An id missing from the catalogue is sent as config 0, which leaves the decision to the
    // server.
    auto product = ChargeManager::getInstance().getChargeConfigByProductId(product_id);
    GameService::HttpPost<std::string>(
        "lobby/out/purchase_create_order",
        withAccount({{"charge_config_id", product ? product->cfg_id() : 0},
                     {"package_name", Tavrel::Platform::getPackageName()}}),
        {&road(),
         [product_id, subs, callback](const std::string& order) {
             // Wraps the buyer's callback so that the host's payment answer goes to server
             // verification first. Captured by value, because order reply and payment both arrive
             // after createOrder has returned.
             engine::Callback<void(const std::string&)> onPaid{
                 &road(), [callback](const std::string& payload) { Valiorder(payload, callback); }};
             if (subs)
                 GameSDKBridge::Instance().GooglePurchaseSubs(product_id, order, onPaid);
             else
                 GameSDKBridge::Instance().GooglePurchaseInApp(product_id, order, onPaid);
         }},
        {}, true, false, true);
}
}  // namespace

void onGoogleBillingInited(const std::string& payload) {
    auto j = json::parse(payload);
    if (!j.value("success", false)) {
        engine::log::warn("Google billing did not start: {}", j.value("message", std::string()));
        return;
    }
    // Set before the query, which returns at once while it is false. The query needs both this
    // flag and OrderConsumeOn; whichever of this method and StartOrderConsume comes second sends
    // it.
    IsInited = true;
    if (OrderConsumeOn) QueryInventory();
}

void SignIn(engine::Callback<void(const GoogleSignInAccount&)> callback) {
    GameSDKBridge::Instance().GoogleSignIn({&road(), [callback](const std::string& payload) {
                                                if (!callback) return;
                                                // Missing fields become empty texts: an answer
                                                // holding only id 7 yields that id with empty token
                                                // and email. The callback therefore has to check the
                                                // token itself.
                                                auto j = json::parse(payload);
                                                callback(GoogleSignInAccount{j.value("id", std::string()),
                                                                             j.value("token", std::string()),
                                                                             j.value("email", std::string())});
                                            }});
}

void LaunchAppDetail(const std::string& appName) { GameSDKBridge::Instance().LaunchAppDetail(appName); }

void StartOrderConsume() {
    // Repeated calls return here, so the first one alone can trigger a query.
    if (OrderConsumeOn) return;
    OrderConsumeOn = true;
    if (IsInited) QueryInventory();
}

void QueryInventory() {
    auto& charge = ChargeManager::getInstance();
    // Sends nothing before billing has started, nor once the price list is marked valid.
    if (!IsInited || charge.productLocalizationPriceVaild) return;
    GameSDKBridge::Instance().GoogleQueryInventory({&road(), &_queryInventoryCallBack}, true, charge.priceTableIds(),
                                                   {});
}

// Takes prices first, then purchases. An answer without success changes nothing and leaves a
// planned query in place, while malformed text throws.
void _queryInventoryCallBack(const std::string& payload) {
    auto j = json::parse(payload);
    if (!j.value("success", false)) return;
    auto& charge = ChargeManager::getInstance();
    if (auto prices = j.find("price_list"); prices != j.end() && prices->is_array() && !prices->empty()) {
        for (auto& p : *prices)
            charge.AddLocalizationPriceText(p.at("id").get<std::string>(), p.at("price").get<int64_t>(),
                                            p.at("price_text").get<std::string>());
        // Reached only when every entry was read; an incomplete entry throws before the flag is
        // set.
        charge.productLocalizationPriceVaild = true;
    }
    Tavrel::NetFrame::cancel(rerun);
    auto purchases = j.find("purchase");
    if (purchases != j.end() && purchases->is_array() && !purchases->empty()) {
        // Hands over just the first purchase of an answer. Each entry is itself a JSON text, which
        // Valiorder parses, and the empty callback means that no buyer is waiting.
        Valiorder((*purchases)[0].get<std::string>(), {});
        planRerun();
    } else if (charge.productLocalizationPriceVaild) {
        planRerun();
    }
}

void Purchase(int32_t charge_config_id, engine::Callback<void()> callback) {
    auto product = ChargeManager::getInstance().getChargeConfig(charge_config_id);
    if (!product) {
        engine::log::error("Purchase config == null, charge_config_id:{}", charge_config_id);
        return;
    }
    // The catalogue entry decides between subscription and one-time product, because the host has
    // a separate payment call for each.
    if (product->subs())
        PurchaseSubs(product->product_id(), callback);
    else
        PurchaseInApp(product->product_id(), callback);
}

void PurchaseInApp(const std::string& product_id, engine::Callback<void()> callback) {
    createOrder(product_id, false, std::move(callback));
}

void PurchaseSubs(const std::string& product_id, engine::Callback<void()> callback) {
    createOrder(product_id, true, std::move(callback));
}

// Verifies one purchase with the server. The payload is kept whole, since the host needs it again
// for consuming.
void Valiorder(const std::string& payload, engine::Callback<void()> callback) {
    auto j = json::parse(payload);
    // The purchase text is passed on exactly as received; writing it anew from parsed JSON could
    // change its bytes, and the store's signature would no longer match.
    auto data = j.value("purchaseInfo", std::string());
    auto signature = j.value("signature", std::string());
    // Only subs gives 1; another or a missing type gives 0. The same number goes into the sign and
    // the record, so both describe one product type.
    int productType = j.value("itemType", std::string()) == "subs" ? 1 : 0;
    const int32_t time = Tavrel::TimeUtil::now();
    GameService::HttpPost<ProtoMessage::MsgSendProductResult>(
        "lobby/out/purchase_send_product",
        withAccount(
            {{"time", time},
             {"sign", GameSDKManager::PurchaseSign(time, productType, data, signature)},
             {"purchase_json", GameSDKManager::PurchaseRecord(kGooglePayChannel, data, signature, productType)}}),
        {&road(),
         [payload, data, callback](const ProtoMessage::MsgSendProductResult& result) {
             // The host consumes the purchase either way: the server may mean "already delivered".
             GameSDKBridge::Instance().GoogleConsume(payload);
             // Planned before the verification check, so a purchase the server does not confirm
             // also leads to another planned query.
             planRerun();
             if (!result.check_success()) {
                 engine::log::warn("Google purchase not verified by the server");
                 return;
             }
             // Called directly, not through GameSDKManager::OnPurchaseSuccess, so that method's
             // callback map and delivery companion play no part here.
             if (callback) callback();
             // Comes after the buyer's callback, so an unreadable purchase text costs only the
             // charge record. A product missing from the catalogue is recorded with amount 0.
             try {
                 auto purchase = json::parse(data);
                 auto productId = purchase.value("productId", std::string());
                 auto product = ChargeManager::getInstance().getChargeConfigByProductId(productId);
                 GameSDKManager::getInstance().OnCharge(purchase.value("orderId", std::string()), productId,
                                                        product ? static_cast<int>(product->price() * 100) : 0, "USD",
                                                        "Google");
             } catch (const std::exception& e) {
                 engine::log::error("GameSDKManager OnCharge Error:{}", e.what());
             }
         }},
        {}, true, false, true);
}

}  // namespace GoogleService
