/*
 * Turns a place's configuration and missing tickets into one price and draws it. Of settles the
 * currency, the amount and the colour; Text and Show only read that result, so a cost has to be
 * computed again after gold or tickets change. SummonCostDiscount supplies the optional discount
 * for Of, and SummonDiscountGoodsFor the ticket id to send along.
 */
#include "Game/Summon/SummonCost.h"

#include "Game/Common/PictureUtils.h"
#include "Game/Item/GoodsConfig.h"
#include "Game/Player/User.h"
#include "Game/Summon/EggMachineManager.h"
#include "engine/core/Node.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "framework/core/ColorUtil.h"
#include "framework/ui/text/Lang.h"

namespace {
constexpr int32_t kTenPulls = 10;
}

SummonCost SummonCost::Of(const SummonPlaceInfo& place, int32_t count,
                          const std::function<int64_t(int64_t)>& discount) {
    SummonCost cost;
    cost.count = count;
    cost.missing = place.NeedBuyGoodsCount(count);
    // Without a configuration the result is a price of 0 in red, with `missing` equal to the pull
    // count.
    if (!place.config) return cost;
    const auto& config = *place.config;
    // The price is one of two configured totals and is not multiplied by `count`: 10 or more takes
    // the ten price, anything lower the single price.
    const bool ten = count >= kTenPulls;
    // Gold replaces the tickets entirely. With 3 of 10 tickets missing the price is the full
    // ten-pull gold, not a share for the 3. goods_id stays 0 here, which is why Show tests
    // pay_gold first.
    if (cost.missing > 0 && config.can_use_gold()) {
        cost.pay_gold = true;
        cost.price = ten ? config.cost_gold_ten() : config.cost_gold_one();
        if (discount) cost.price = discount(cost.price);
        cost.affordable = User::gold >= cost.price;
        return cost;
    }
    cost.goods_id = place.GetBuyGoodsId(count);
    cost.price = ten ? config.cost_goods_ten() : config.cost_goods_one();
    // Judged by the missing tickets rather than the price, so a pull covered by free pulls is
    // green while its ticket price is still shown.
    cost.affordable = cost.missing < 1;
    return cost;
}

std::string SummonCost::Text() const {
    return Tavrel::ColorUtil::makeRichTextColor(
        std::to_string(price), affordable ? Tavrel::ColorUtil::TEXT_GREEN : Tavrel::ColorUtil::TEXT_RED);
}

void SummonCost::Show(const SummonCost& cost, engine::Image* icon, engine::Text* text) {
    if (text) text->setText(cost.Text());
    if (!icon) return;
    if (cost.pay_gold) return ShowGoldIcon(icon);
    ShowGoodsIcon(icon, cost.goods_id);
}

void SummonCost::ShowGoodsIcon(engine::Image* icon, int32_t goods_id) {
    if (!icon) return;
    auto row = GoodsConfigManager::getInstance().getConfig(goods_id);
    if (!row) return;
    if (auto sprite = Utils::loadSprite(row->icon_path(), icon->id())) icon->setSprite(sprite);
}

void SummonCost::ShowGoldIcon(engine::Image* icon) {
    if (!icon) return;
    if (auto sprite = Utils::loadMoneyIcon(static_cast<int32_t>(ServerShared::MoneyType::GOLD), icon->id()))
        icon->setSprite(sprite);
}

// An empty function makes Of skip the discount and keep the configured gold price.
std::function<int64_t(int64_t)> SummonCostDiscount(const SummonPlaceInfo& place) {
    if (!place.config || !place.config->is_activity()) return {};
    return [](int64_t gold) {
        EggMachineManager& egg = EggMachineManager::Instance();
        // Runs at each pricing, not when the function is created, so the discount below is taken
        // after the update.
        egg.UpdateChooseGoods();
        return static_cast<int64_t>(egg.GetEndDiscountGoldCount(static_cast<int>(gold)));
    };
}

int32_t SummonDiscountGoodsFor(const SummonPlaceInfo& place) {
    if (!place.config || !place.config->is_activity()) return 0;
    return EggMachineManager::Instance().choose_discount_goods;
}

void SummonCost::ShowPullLabels(const SummonPlaceInfo& place, engine::Text* one, engine::Text* ten,
                                engine::Node* free_mark, engine::Node* cost_row) {
    const bool free = place.summon_free_count >= 1;
    if (free_mark) free_mark->setActive(free);
    if (cost_row) cost_row->setActive(!free);
    if (one) one->setText(Lang::get(free ? "ACTIVITY_SUMMON_FREE" : "ACTIVITY_SUMMON_ONE"));
    if (ten) ten->setText(Lang::get("ACTIVITY_SUMMON_TEN"));
}
