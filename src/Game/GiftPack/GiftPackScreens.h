#pragma once
// The gift packs' screens that other features open (framework/ui/ScreenEntry.h).

#include <string>
#include <string_view>

#include "framework/ui/ScreenEntry.h"

// The gift centre; the parameter is the panel's number.
struct PackageCenterScreen {
    static constexpr std::string_view kClass = "PackageCenterUIScene";
    std::string panel;  // empty opens the first panel
};

// The privilege centre; the parameter is the tab's number.
struct PrivilegeCenterScreen {
    static constexpr std::string_view kClass = "PrivilegeCenterUIDialog";
    std::string tab;  // empty opens the first tab
};

// The custom-gift offers, at a gift id ("0" or an ended offer: the first page).
struct CustomGiftScreen {
    static constexpr std::string_view kClass = "CustomGiftPackageUIDialog";
    std::string gift;
};

// The VIP levels and what each gives.
struct VipScreen {
    static constexpr std::string_view kClass = "VIPUIDialog";
};

// The exchange of a gift code.
struct GiftCodeScreen {
    static constexpr std::string_view kClass = "GiftCodeExchangeUIDialog";
};

// The first-charge pack.
struct FirstChargeScreen {
    static constexpr std::string_view kClass = "EventFirstChargeUIDialog";
};

// The goddess road: the charge-gift chain, bought step by step.
struct GoddessRoadScreen {
    static constexpr std::string_view kClass = "EventGoddessRoadUIDialog";
};

// The hero sale, its steps paged. The top bar's button dims the lobby more than the sale the server opens.
struct HeroSellScreen {
    static constexpr std::string_view kClass = "EventHeroSellUIDialog";
    float mask_alpha = 0.8f;
};
