/*
 * Carries a charge product from the buyer's request to a delivered purchase and keeps the buyer's
 * callback meanwhile. Purchase stores the callback under the store product id, and JapanPay
 * fetches an order from the game server and passes it to GameSDKBridge; the callback runs once
 * OnPurchaseSuccess is called for that product. The Huawei road goes through HuaWeiPay,
 * OnApiPayResult and SendProduct, which calls OnPurchaseSuccess itself. Server replies count as
 * accepted only with code 1. Their handlers run after the sending method has returned, so they
 * capture copies and reach the manager through getInstance or static methods.
 */
#include "platform/GameSDKManager.h"

#include <array>
#include <nlohmann/json.hpp>

#include "ChargeProtocol.pb.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/StartOverInstance.h"
#include "engine/util/HookSlot.h"
#include "framework/core/GameHelper.h"
#include "framework/core/LocalData.h"
#include "framework/core/Platform.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/NetFrame.h"
#include "framework/ui/text/Lang.h"
#include "platform/AppInfo.h"
#include "platform/ChargeManager.h"
#include "platform/GameSDKBridge.h"
#include "platform/GoogleService.h"
#include "platform/HostActivity.h"
#include "platform/PlatformHelper.h"
#include "platform/PlatformPrompt.h"
#include "platform/ServerCall.h"

using nlohmann::json;
using nlohmann::ordered_json;

namespace {
constexpr const char* kAgeMarkerDone = "already_do";
constexpr int kHuaweiPayChannel = 4;
constexpr double kCentsPerDollar = 100.0;

// Compares dotted versions part by part; platform code cannot reach the update layer's Version.
bool olderThan(const std::string& a, const std::string& b) {
    auto parts = [](const std::string& t) {
        std::array<long, 4> p{};
        size_t i = 0, start = 0;
        // After a trailing dot, start equals the length; substr then gives an empty text, read as
        // 0, instead of throwing.
        while (i < 4 && start <= t.size()) {
            auto dot = t.find('.', start);
            p[i++] = std::strtol(t.substr(start, dot - start).c_str(), nullptr, 10);
            if (dot == std::string::npos) break;
            start = dot + 1;
        }
        return p;
    };
    return parts(a) < parts(b);
}
}  // namespace

GameSDKManager& GameSDKManager::getInstance() {
    return engine::instanceUntilStartOver<GameSDKManager>([] { return new GameSDKManager; });
}

bool GameSDKManager::Init() {
    // Stays false until the bridge is installed, and also when one of the steps between throws.
    IsInitialized = false;
    InitBuglySDK();
    GameSDKBridge::Instance().Init();
    IsInitialized = true;
    return true;
}

void GameSDKManager::InitBuglySDK() {
    auto appId = engine::Settings::instance().getString("sdk.crash_app_id", "9c3e05bd71");
    engine::log::info("crash reporter for user {} under app {}", Tavrel::GameHelper::GetUUID(), appId);
}

void GameSDKManager::InitTapDB() {
    UseTapDB();
    PlatformHelper::PlantFormType();
}

bool GameSDKManager::UseTapDB() {
    // bUseTapDB is -1 until the first call and 0 or 1 afterwards, so the version is compared once
    // and later calls return the kept answer.
    if (bUseTapDB != -1) return bUseTapDB == 1;
    if (olderThan(platform::appVersionText(), kTapVersion)) {
        bUseTapDB = 0;
        engine::log::warn("version[{}] is older,not use tapdb!", kTapVersion);
        return false;
    }
    bUseTapDB = 1;
    return true;
}

std::string GameSDKManager::GetADID() {
    // NONE covers a missing answer, an empty one and a call that throws a std::exception, so
    // callers always get a non-empty text.
    std::string id = "NONE";
    try {
        auto answer = platform::host().call("getADID", {});
        if (answer && !answer->empty()) id = *answer;
    } catch (const std::exception& e) {
        engine::log::error("getADID failed: {}", e.what());
    }
    engine::log::info("advertising id {}", id);
    return id;
}

void GameSDKManager::OnCharge(const std::string& orderId, const std::string& productId, int amountCents,
                              const std::string& currency, const std::string& channel) {
    if (!UseTapDB()) return;
    engine::log::info("charge order {} product {} amount {} {} via {}", orderId, productId, amountCents, currency,
                      channel);
}

void GameSDKManager::ReportGameEvent(const std::string& category, const std::string& key, const std::string& value) {
    GameSDKBridge::Instance().ReportGameEvent(category, key, value);
}

// The account id leads the key, so each account confirms the notice for itself: user 1001 gets
// 1001first_purchase. Changing the key would show the notice again to accounts that have already
// confirmed it.
std::string GameSDKManager::AgeMarkerKey() { return platform::ServerCall::userId() + "first_purchase"; }

// Stores the callback before any order exists, so it is in place however soon a success report
// comes. A second purchase of the same product replaces the callback still waiting. With an
// unknown config id nothing is stored and the callback is never run.
void GameSDKManager::Purchase(int32_t charge_config_id, engine::Callback<void()> callback) {
    auto product = ChargeManager::getInstance().getChargeConfig(charge_config_id);
    if (!product) {
        engine::log::error("Purchase config == null, charge_config_id:{}", charge_config_id);
        return;
    }
    std::string productId = product->product_id();
    callbacks[productId] = std::move(callback);
    bool markerEmpty = Tavrel::LocalData::getInstance().getString(AgeMarkerKey()).empty();
    if (!markerEmpty) {
        purchaseStep(charge_config_id, productId, false);
        return;
    }
    // The product id is captured by value because the confirmation can come after this method has
    // returned. Payment starts from the confirmation alone.
    platform::Prompts::alertOK(
        Lang::get("SHOP_WARNING_AGE"), Lang::get("年龄确认"),
        [this, charge_config_id, productId] { purchaseStep(charge_config_id, productId, true); });
}

void GameSDKManager::purchaseStep(int32_t charge_config_id, const std::string& product_id, bool markerWasEmpty) {
    // Marked on confirmation and before the order is requested, so a refused order does not bring
    // the notice back.
    if (markerWasEmpty) Tavrel::LocalData::getInstance().setString(AgeMarkerKey(), kAgeMarkerDone);
    JapanPay(charge_config_id, product_id);
}

void GameSDKManager::JapanPay(int32_t charge_config_id, const std::string& product_id) {
    platform::Waiting::show();
    platform::ServerCall::post(
        "lobby/out/pelmsdk/get_order",
        {{"charge_config_id", charge_config_id}, {"package_name", Tavrel::Platform::getPackageName()}},
        [product_id](const platform::ServerReply& reply) {
            // Comes before every check, so each early return below also ends the waiting display
            // that was shown for the request.
            platform::Waiting::hide();
            if (reply.code != 1) {
                OnCreatOrderFaild(reply.code, reply.payload);
                return;
            }
            auto text = platform::readStringValue(reply.payload);
            // An order left empty is none: there is nothing to pay, and nothing failed on this side.
            if (text && text->empty()) {
                engine::log::warn("pelmsdk get_order reply: the order is empty; no purchase starts");
                return;
            }
            // Parsing without exceptions gives a discarded value for malformed text, and a reply
            // without readable text gives a null value. Neither is an object, so the single check
            // below catches both.
            json order = text ? json::parse(*text, nullptr, false) : json();
            if (!order.is_object()) {
                engine::log::error("publisher order is no JSON object");
                return;
            }
            // The payment request has to name the store product; the id comes from the buyer's
            // request and overwrites any productId already in the order.
            order["productId"] = product_id;
            GameSDKBridge::Instance().RequestSDKRcharge(order.dump());
        });
}

namespace {
using DeliveryCompanion = engine::HookSlot<struct DeliveryCompanionTag, std::function<void()>>;
}  // namespace

void GameSDKManager::setDeliveryCompanion(std::function<void()> ask) { DeliveryCompanion::set(std::move(ask)); }

// A product without a stored callback entry ends here, so a repeated report for one purchase has
// no further effect. The order id is not used. An entry holding an empty callback still counts:
// the callback is skipped, but the companion is asked.
void GameSDKManager::OnPurchaseSuccess(const std::string&, const std::string& product_id) {
    auto it = callbacks.find(product_id);
    if (it == callbacks.end()) return;
    // Moved out and erased before the call, so the callback may start a new purchase of the same
    // product without its fresh entry being erased afterwards.
    auto callback = std::move(it->second);
    callbacks.erase(it);
    if (callback) callback();
    // The buyer's screen may be gone; the purchase was delivered all the same.
    if (const auto& ask = DeliveryCompanion::get()) ask();
}

// Drops the waiting entry without telling its owner. A success report that still follows for this
// product finds no entry and does nothing.
void GameSDKManager::OnPurchaseFailed(const std::string& product_id, const std::string&) {
    RemoveProductCallBack(product_id);
}

void GameSDKManager::RemoveProductCallBack(const std::string& product_id) { callbacks.erase(product_id); }

void GameSDKManager::InitPurchase() {
    if (!platform::host().isAndroid()) return;
    if (PlatformHelper::PlantFormType() != PLATFORM::PLATFORM_HUAWEI) {
        GoogleService::QueryInventory();
        return;
    }
    GameSDKBridge::Instance().OnEngineBuDan();
    _RequestHuaWeiProductInfos();
}

void GameSDKManager::_RequestHuaWeiProductInfos() {
    auto& charge = ChargeManager::getInstance();
    // Ids are joined with a bar, so a and b become a|b. Once the prices are marked valid the text
    // stays empty, and the request is still sent.
    std::string ids;
    if (!charge.productLocalizationPriceVaild)
        for (auto& id : charge.priceTableIds()) ids += (ids.empty() ? "" : "|") + id;
    GameSDKBridge::Instance().RequestHuaWeiProductInfos({this, &GameSDKManager::_RequestHuaWeiProductInfosCallBack},
                                                        ids);
}

void GameSDKManager::_RequestHuaWeiProductInfosCallBack(const std::string& text) {
    // Malformed text throws out of this method. An answer without success set to true returns
    // early and leaves prices and timer as they were.
    auto answer = json::parse(text);
    if (!answer.value("success", false)) return;
    auto& charge = ChargeManager::getInstance();
    auto list = answer.find("price_list");
    if (list != answer.end() && list->is_array() && !list->empty()) {
        for (auto& p : *list)
            charge.AddLocalizationPriceText(p.at("id").get<std::string>(), p.at("price").get<int64_t>(),
                                            p.at("price_text").get<std::string>());
        // Set only after the whole list was read: an entry lacking id, price or price_text throws
        // first, and the next request still names all ids.
        charge.productLocalizationPriceVaild = true;
    }
    // The old timer is cancelled before a new one is planned, so at most one repeat is pending; 0
    // means none. Without valid prices no repeat is planned.
    Tavrel::NetFrame::cancel(priceQueryTimer_);
    priceQueryTimer_ = 0;
    if (charge.productLocalizationPriceVaild)
        priceQueryTimer_ = Tavrel::NetFrame::scheduleOnceCanStop(kPriceQueryRepeatSeconds,
                                                                 [] { getInstance()._RequestHuaWeiProductInfos(); });
}

std::string GameSDKManager::PurchaseSign(int32_t time, int productType, const std::string& data,
                                         const std::string& signature) {
    // The parts are joined without separators, so their order is fixed: time 1700000000, type 0,
    // data D and signature S are hashed as 17000000000DS. Time and type must be the same values
    // that the request carries.
    return platform::md5Hex(std::to_string(time) + std::to_string(productType) + data + signature, true);
}

std::string GameSDKManager::PurchaseRecord(int payChannel, const std::string& data, const std::string& signature,
                                           int productType) {
    // ordered_json keeps the order of insertion, where plain json would sort the keys by name. The
    // purchase data goes in as one string with its quotes escaped, not as a nested object.
    ordered_json record;
    record["PAY_CHANNEL"] = payChannel;
    record["INAPP_PURCHASE_DATA"] = data;
    record["INAPP_DATA_SIGNATURE"] = signature;
    record["RESPONSE_CODE"] = 0;
    record["PRODUCT_TYPE"] = productType;
    return record.dump();
}

void GameSDKManager::SendProduct(const std::string& purchaseData, const std::string& signature) {
    // One reading of the clock serves both the field and the signature.
    const int32_t time = Tavrel::TimeUtil::now();
    platform::Waiting::show();
    platform::ServerCall::post(
        "lobby/out/purchase_send_product",
        {{"time", time},
         {"sign", PurchaseSign(time, 0, purchaseData, signature)},
         {"purchase_json", PurchaseRecord(kHuaweiPayChannel, purchaseData, signature, 0)},
         {"package_name", Tavrel::Platform::getPackageName()}},
        [purchaseData](const platform::ServerReply& reply) {
            platform::Waiting::hide();
            if (reply.code != 1) {
                OnSendProductFaild(reply.code, reply.payload);
                return;
            }
            ProtoMessage::MsgSendProductResult result;
            if (!result.ParseFromString(reply.payload)) {
                OnSendProductFaild(0, "unreadable delivery reply");
                return;
            }
            // The host is told after any readable reply, even one whose check_success is false. A
            // refused or unreadable reply returns earlier, so the host hears nothing then.
            GameSDKBridge::Instance().OnEngineTransactionSuccess(purchaseData);
            if (!result.check_success()) return;
            std::string productId;
            // The purchase data is parsed only now, and malformed text is logged rather than
            // thrown into the network code. An exception from the buyer's callback ends up here
            // too.
            try {
                auto data = json::parse(purchaseData);
                auto orderId = data.value("orderId", std::string());
                productId = data.value("productId", std::string());
                auto product = ChargeManager::getInstance().getChargeConfigByProductId(productId);
                // The catalogue price wins, so 2.5 is recorded as 250 cents; an id missing from
                // the catalogue falls back to the purchase's own price field, or 0.
                int amount = product ? static_cast<int>(product->price() * kCentsPerDollar) : data.value("price", 0);
                getInstance().OnCharge(orderId, productId, amount, "USD", "HuaWei");
                getInstance().OnPurchaseSuccess(orderId, productId);
            } catch (const std::exception& e) {
                engine::log::error("delivery of product {} failed: {}", productId, e.what());
            }
        });
}

// Stores no buyer's callback itself: the OnPurchaseSuccess at the end of this road finds one only
// if Purchase has stored it for the same product.
void GameSDKManager::HuaWeiPay(int32_t charge_config_id, const std::string& product_id) {
    platform::Waiting::show();
    platform::ServerCall::post(
        "lobby/out/purchase_create_order",
        {{"charge_config_id", charge_config_id}, {"package_name", Tavrel::Platform::getPackageName()}},
        [product_id](const platform::ServerReply& reply) {
            platform::Waiting::hide();
            if (reply.code != 1) {
                OnCreatOrderFaild(reply.code, reply.payload);
                return;
            }
            // A reply without readable text still starts the payment, with an empty order text.
            GameSDKBridge::Instance().OnEnginePay(product_id, platform::readStringValue(reply.payload).value_or(""),
                                                  {&getInstance(), &GameSDKManager::OnApiPayResult});
        });
}

void GameSDKManager::OnApiPayResult(bool success, const std::string& payJson) {
    engine::log::info("Huawei payment result {}", success);
    // A failed payment returns before the text is parsed, so it need not be JSON.
    if (!success) return;
    auto pay = json::parse(payJson);
    // Fields 3 and 4 are handed on as purchase data and signature, unchanged, since both enter the
    // delivery's sign. A missing field throws.
    SendProduct(pay.at("3").get<std::string>(), pay.at("4").get<std::string>());
}

// Only logs. A callback stored by Purchase stays in the map after a refused order, until a later
// purchase replaces it or a report removes it.
bool GameSDKManager::OnCreatOrderFaild(uint32_t code, const std::string& message) {
    engine::log::warn("Get Order Faild[{}][{}]", code, message);
    return true;
}

bool GameSDKManager::OnSendProductFaild(uint32_t code, const std::string& message) {
    engine::log::warn("OnSendProductFaild code[{}],msg[{}]", code, message);
    return true;
}
