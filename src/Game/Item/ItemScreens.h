#pragma once
// The item screens other features open by name (framework/ui/ScreenEntry.h).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Game/Item/ThingPtr.h"
#include "engine/core/Callback.h"
#include "framework/ui/ScreenEntry.h"
#include "protocol/ServerShared.h"

// The bag.
struct BagScreen {
    static constexpr std::string_view kClass = "BagUIDialog";
    std::string tab;  // a bag tab number; empty opens the first tab
};

// The floating tip of an item beside its icon, at a point of the tips layer; a null item closes the open tip.
struct ItemTipScreen {
    static constexpr std::string_view kClass = "TipsUIFlow";
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 210;
    ThingPtr thing;
    int x = 0;
    int y = 0;
};

// The fragments for sale beside a summon page: an event summon place's, or else the limited summon's.
struct BuyDebrisScreen {
    static constexpr std::string_view kClass = "BuyDebrisUIDialog";
    std::optional<int> event_place;
    float mask_alpha = 0.5f;
};

// Choosing how many of an item to buy, priced per piece or along a rising price list, in one money type. Confirm
// hands the count to `ok`; a balance short of the price opens the charge or coin purchase question instead.
struct ThingCountSelectScreen {
    static constexpr std::string_view kClass = "ThingCountSelectUIDialog";
    ThingPtr thing;
    engine::Callback<void(int)> ok;
    int price_type = 0;  // 0: per-piece price; else the rising price list
    int bought = 0;      // how many were bought before, the start on the rising list
    std::vector<int> prices;
    int count_max = 0;
    ServerShared::MoneyType money_type = ServerShared::MoneyType::COIN;
};
