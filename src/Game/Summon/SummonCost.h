#pragma once
// What a pull at a place costs, and how the price is drawn beside its button. Tickets short and gold allowed:
// the gold price, green when the player's gold covers it; otherwise the ticket price with the ticket's icon,
// green when nothing is missing. The place card, the relic panel, the reward screen and the event summon panel
// all draw their prices with it.
//
//   SummonCost cost = SummonCost::Of(place, 10);
//   SummonCost::Show(cost, c_image_cost10, c_text_cost10);

#include <cstdint>
#include <functional>
#include <string>

#include "Game/Summon/SummonPlaceInfo.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

struct SummonCost {
    int32_t count = 1;        // 1 or 10 pulls
    int64_t missing = 0;      // tickets missing (NeedBuyGoodsCount)
    bool pay_gold = false;    // tickets are short and the place takes gold
    int64_t price = 0;        // gold for a gold pull, else tickets
    int32_t goods_id = 0;     // the ticket shown when tickets pay; 0 for none
    bool affordable = false;  // drawn green

    // The cost of `count` pulls at the place. `discount`, when given, turns the gold price into the price the
    // player pays (the activity places' discount tickets).
    static SummonCost Of(const SummonPlaceInfo& place, int32_t count,
                         const std::function<int64_t(int64_t)>& discount = {});
    // The price as rich text in green or red.
    std::string Text() const;
    // The price in `text` and the gold or ticket icon in `icon` (a ticket without a goods row leaves the icon
    // as it was); either may be null.
    static void Show(const SummonCost& cost, engine::Image* icon, engine::Text* text);
    // The icon of a ticket (left as it was when the goods has no row), and the gold icon.
    static void ShowGoodsIcon(engine::Image* icon, int32_t goods_id);
    static void ShowGoldIcon(engine::Image* icon);
    // The pull buttons' labels of a limited place: with a free pull left the single names it and `free_mark`
    // shows, else the single's cost row shows. Any may be null.
    static void ShowPullLabels(const SummonPlaceInfo& place, engine::Text* one, engine::Text* ten,
                               engine::Node* free_mark, engine::Node* cost_row);
};

// The discounted gold of an activity place with the player's chosen discount ticket; empty for other places.
std::function<int64_t(int64_t)> SummonCostDiscount(const SummonPlaceInfo& place);
// The discount ticket a summon at the place sends; 0 for none and for places that are not activity places.
int32_t SummonDiscountGoodsFor(const SummonPlaceInfo& place);
