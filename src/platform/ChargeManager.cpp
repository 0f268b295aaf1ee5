/*
 * Holds the charge products announced by the server and the store's local prices, and turns both
 * into price texts. Lists arrive through requestAllProductInfo or onGetUserInfo and meet in
 * _onAllProductInfo, which replaces the products, tells the observers, adds a price entry for each
 * new product id and then starts the purchase set-up. AddLocalizationPriceText fills those
 * entries, and from then on the price texts prefer the store's value to the server's.
 * requestCharge buys a product and asks for the list again afterwards.
 */
#include "platform/ChargeManager.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "UserProtocol.pb.h"
#include "engine/core/Log.h"
#include "engine/core/StartOverInstance.h"
#include "engine/util/HookSlot.h"
#include "framework/core/ObserverCode.h"
#include "framework/net/GameService.h"
#include "platform/GameSDKManager.h"
#include "platform/ServerCall.h"

namespace {
constexpr int32_t kChargeProductType = 1;
constexpr size_t kDoubleOfferPacks = 6;
// Store prices are held in millionths of the currency unit: 4990000 stands for 4.99.
constexpr float kMillionths = 1000000.f;

// The length of the white-space character at the start of text (ASCII or a Unicode space separator in UTF-8, as
// store price texts write the no-break space of their thousands grouping), 0 when there is none.
size_t whiteSpaceAt(std::string_view text) {
    if (text.empty()) return 0;
    const auto byte = [&](size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    const unsigned char c = byte(0);
    if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
    if (c == 0xC2 && (byte(1) == 0xA0 || byte(1) == 0x85)) return 2;  // U+00A0, U+0085
    if (c == 0xE1 && byte(1) == 0x9A && byte(2) == 0x80) return 3;    // U+1680
    if (c == 0xE2 && byte(1) == 0x80 && (byte(2) <= 0x8A || byte(2) == 0xA8 || byte(2) == 0xA9 || byte(2) == 0xAF))
        return 3;                                                   // U+2000 to U+200A, U+2028, U+2029, U+202F
    if (c == 0xE2 && byte(1) == 0x81 && byte(2) == 0x9F) return 3;  // U+205F
    if (c == 0xE3 && byte(1) == 0x80 && byte(2) == 0x80) return 3;  // U+3000
    return 0;
}

// The number part of a store price text: its digits, full stops, commas and white space, in order.
std::string numberPart(std::string_view text) {
    // "US$1,234.50" gives "1,234.50".
    std::string part;
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if ((c >= '0' && c <= '9') || c == '.' || c == ',') {
            part += c;
            ++i;
        } else if (size_t n = whiteSpaceAt(text.substr(i))) {
            // A multi-byte space is copied whole; with a byte missing, the part would no longer be
            // found in the price text it came from.
            part.append(text.substr(i, n));
            i += n;
        } else {
            ++i;
        }
    }
    return part;
}

std::string replaceAll(std::string text, const std::string& what, const std::string& with) {
    // An empty number part would match everywhere and never advance.
    if (what.empty()) return text;
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text, such as "11" for "1", is not matched again.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}
}  // namespace

ChargeManager& ChargeManager::getInstance() {
    return engine::instanceUntilStartOver<ChargeManager>([] { return new ChargeManager; });
}

ChargeManager::Product ChargeManager::getChargeConfig(int32_t cfg_id) const {
    auto it = byCfg_.find(cfg_id);
    // Null for an unknown id, which the price methods and requestCharge accept.
    return it == byCfg_.end() ? nullptr : it->second;
}

ChargeManager::Product ChargeManager::getChargeConfigByProductId(const std::string& product_id) const {
    // Product ids are not checked for repeats, so the first match in server order wins.
    for (auto& p : products_)
        if (p->product_id() == product_id) return p;
    return nullptr;
}

std::vector<std::string> ChargeManager::priceTableIds() const {
    std::vector<std::string> ids;
    for (auto& [id, price] : prices_) ids.push_back(id);
    return ids;
}

// Null both for an id that is not in the table and for one still waiting for its store price. The
// pointer leads into prices_, so use it before the table changes.
const LocalizationPrice* ChargeManager::localizationPrice(const std::string& product_id) const {
    for (auto& [id, price] : prices_)
        if (id == product_id) return price ? &*price : nullptr;
    return nullptr;
}

void ChargeManager::AddLocalizationPriceText(const std::string& product_id, int64_t price,
                                             const std::string& price_text) {
    // An existing entry is overwritten in place, which keeps the order of priceTableIds; an id not
    // listed yet is appended.
    for (auto& [id, entry] : prices_) {
        if (id != product_id) continue;
        entry = LocalizationPrice{price_text, price};
        return;
    }
    prices_.emplace_back(product_id, LocalizationPrice{price_text, price});
}

namespace {
using ListCompanion = engine::HookSlot<struct ListCompanionTag, std::function<void()>>;
}  // namespace

void ChargeManager::setListCompanion(std::function<void()> ask) { ListCompanion::set(std::move(ask)); }

void ChargeManager::requestAllProductInfo() {
    // Silent, and without a handler of its own: a refusal gets the request layer's common handling.
    GameService::HttpPost<ProtoMessage::MsgChargeProductInfoResult>(
        "lobby/out/charge_get_products", platform::ServerCall::commonFields(),
        {this, &ChargeManager::_onAllProductInfo}, {}, false, false, false);
    if (const auto& ask = ListCompanion::get()) ask();
}

void ChargeManager::onGetUserInfo(const ProtoMessage::MsgLobbyUserInfoResult& result) {
    _onAllProductInfo(result.product_info());
}

bool ChargeManager::isGoldPack(const Product& product) {
    return product && product->cfg_id() >= 1 && product->product_type() == kChargeProductType;
}

void ChargeManager::_onAllProductInfo(const ProtoMessage::MsgChargeProductInfoResult& result) {
    std::vector<Product> list;
    // Each product is copied into a shared, constant object, so a Product held by a caller stays
    // valid after the next list replaces this one.
    for (auto& p : result.products()) list.push_back(std::make_shared<const ProtoMessage::MsgChargeProductInfo>(p));
    std::vector<Product> gold;
    for (auto& p : list)
        if (isGoldPack(p)) gold.push_back(p);
    diamondProducts_ = gold;
    std::map<int32_t, Product> byCfg;
    for (auto& p : list) {
        // emplace refuses a config id that is already there, and this happens before products_ and
        // byCfg_ are touched.
        if (!byCfg.emplace(p->cfg_id(), p).second) {
            engine::log::error("charge product list repeats config id {}", p->cfg_id());
            return;
        }
    }
    products_ = std::move(list);
    byCfg_ = std::move(byCfg);
    // Sent once both containers hold the new list, so observers can look products up. Products new
    // in this list have no store price at this point and show the server's text.
    observer.update(ObserverCode::CHARGE_PRODUCTS_INFO);
    for (auto& p : products_) {
        bool known = false;
        for (auto& [id, price] : prices_) known = known || id == p->product_id();
        if (known) continue;
        // The empty entry makes the id appear in priceTableIds and marks its price as outstanding.
        // Ids already known keep the price they have.
        prices_.emplace_back(p->product_id(), std::nullopt);
        productLocalizationPriceVaild = false;
    }
    // Comes last, so the table of ids is complete when the purchase set-up begins.
    GameSDKManager::getInstance().InitPurchase();
}

std::string ChargeManager::GetLocalizationPriceText(const Product& product) const {
    if (!product) return {};
    // The store's text wins; without one the server's price_text is used.
    if (auto* store = localizationPrice(product->product_id())) return store->price_text;
    return product->price_text();
}

std::string ChargeManager::formatN2(float amount) {
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.2f", static_cast<double>(std::fabs(amount)));
    std::string whole = digits;
    std::string fraction = whole.substr(whole.find('.'));
    whole.resize(whole.find('.'));
    std::string grouped;
    for (size_t i = 0; i < whole.size(); ++i) {
        // A comma goes wherever the number of digits left is a multiple of three: 1234567.5
        // becomes "1,234,567.50".
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
        grouped += whole[i];
    }
    // The sign is left out for tiny amounts, so -0.004 gives "0.00" and not "-0.00".
    return (amount < 0 && std::fabs(amount) >= 0.005f ? "-" : "") + grouped + fraction;
}

std::string ChargeManager::GetLocalizationPriceText(const Product& product, float amount) const {
    const LocalizationPrice* store = product ? localizationPrice(product->product_id()) : nullptr;
    // Without a store price the amount is shown in dollars. The check on price() also keeps the
    // division below from dividing by zero.
    if (!store || product->price() <= 0) return "$" + formatN2(amount);
    // The product's own two prices give the exchange rate. With price() 5 and a store price of
    // 40000000 the rate is 8, so an amount of 10 turns "HK$40.00" into "HK$80.00".
    float rate = static_cast<float>(store->price) / (product->price() * kMillionths);
    float converted = rate * amount;
    return replaceAll(store->price_text, numberPart(store->price_text), formatN2(converted));
}

std::string ChargeManager::GetLocalizationPriceTextOfText(const Product& product, const std::string& price_text) const {
    std::string bare;
    for (char c : price_text)
        if (c != '$') bare += c;
    if (!product || bare.empty()) return price_text;
    char* end = nullptr;
    float amount = std::strtof(bare.c_str(), &end);
    // The whole text must be a number once the dollar signs are gone. "$4.99" is converted, while
    // "$1,234.00" stops at the comma and is returned unchanged.
    if (end == bare.c_str() || *end != '\0') return price_text;
    return GetLocalizationPriceText(product, amount);
}

std::string ChargeManager::GetLocalizationPriceText(int32_t cfg_id, const std::string& fallback) const {
    auto product = getChargeConfig(cfg_id);
    // The fallback serves only an unknown config id; a known product uses its own text, even an
    // empty one.
    return product ? GetLocalizationPriceText(product) : fallback;
}

bool ChargeManager::IsHaveShouchongshuangbei() const {
    // False until a list has arrived or while it has fewer than six gold packs; packs after the
    // sixth are not looked at.
    if (!diamondProducts_ || diamondProducts_->size() < kDoubleOfferPacks) return false;
    for (size_t i = 0; i < kDoubleOfferPacks; ++i)
        if ((*diamondProducts_)[i]->is_monthly_first()) return true;
    return false;
}

void ChargeManager::requestCharge(const Product& product, engine::Callback<void()> callback) {
    // A null product ends here without running the callback.
    if (!product) return;
    // When the purchase calls back, the new list is requested first and the caller's callback runs
    // after that. The callback is captured by value because this method may have returned by then.
    GameSDKManager::getInstance().Purchase(product->cfg_id(), {this, [this, callback] {
                                                                   requestAllProductInfo();
                                                                   if (callback) callback();
                                                               }});
}
