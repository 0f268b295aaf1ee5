#pragma once
// The catalogue of charge products: the products of the last list by config id, the gold packs apart, and the
// store's own price of each store product id in the player's currency. Screens look products up here and show
// prices from here; the purchase flow and the host bridge fill the store price table.
//
// Products are shared records of the last list: hold them by shared_ptr and only read them. A later list
// replaces the map and the gold list whole; the price table only grows.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ChargeProtocol.pb.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "framework/core/Observer.h"

namespace ProtoMessage {
class MsgLobbyUserInfoResult;
}

struct LocalizationPrice {
    std::string price_text;
    int64_t price = 0;  // millionths of the currency unit
};

class ChargeManager : public engine::Object {
  public:
    using Product = std::shared_ptr<const ProtoMessage::MsgChargeProductInfo>;

    static ChargeManager& getInstance();

    Observer observer;  // fires CHARGE_PRODUCTS_INFO when a list arrives

    Product getChargeConfig(int32_t cfg_id) const;
    // The first product of the list, in list order, with this store product id.
    Product getChargeConfigByProductId(const std::string& product_id) const;
    const std::optional<std::vector<Product>>& diamondProducts() const { return diamondProducts_; }
    // Whether the product is a gold pack of the store's gold list.
    static bool isGoldPack(const Product& product);

    bool productLocalizationPriceVaild = false;
    // Store product ids of the price table, in the order they were first seen.
    std::vector<std::string> priceTableIds() const;
    const LocalizationPrice* localizationPrice(const std::string& product_id) const;
    void AddLocalizationPriceText(const std::string& product_id, int64_t price, const std::string& price_text);

    // Posts the product list request; the reply replaces the catalogue. The same call asks what the companion
    // installed below asks (the first-charge rebate's state, which a purchase changes too).
    void requestAllProductInfo();
    static void setListCompanion(std::function<void()> ask);
    void _onAllProductInfo(const ProtoMessage::MsgChargeProductInfoResult& result);
    // The login user data carries the product list too.
    void onGetUserInfo(const ProtoMessage::MsgLobbyUserInfoResult& result);

    // The price text to show: the store's when known, else the server's.
    std::string GetLocalizationPriceText(const Product& product) const;
    // A dollar amount at the store's rate for this product, or "$" and the amount.
    std::string GetLocalizationPriceText(const Product& product, float amount) const;
    // A dollar price written as text ("$19.99"); unreadable text comes back unchanged.
    std::string GetLocalizationPriceTextOfText(const Product& product, const std::string& price_text) const;
    std::string GetLocalizationPriceText(int32_t cfg_id, const std::string& fallback) const;

    bool IsHaveShouchongshuangbei() const;
    // Buys the product; once delivered, the list is asked for again and then the callback runs.
    void requestCharge(const Product& product, engine::Callback<void()> callback = {});

    // Thousands grouping and exactly two decimals ("1,221.22").
    static std::string formatN2(float amount);

  private:
    std::vector<Product> products_;
    std::map<int32_t, Product> byCfg_;
    std::optional<std::vector<Product>> diamondProducts_;
    std::vector<std::pair<std::string, std::optional<LocalizationPrice>>> prices_;
};
