#pragma once
// The confirmation of a gift pack bought through the store, opened by the features that sell packs
// (framework/ui/ScreenEntry.h); apart from the gift packs' other screens because it carries the events' pack
// rows. It shows the pack's items and store price and buys on the confirm button.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "EventProtocol.pb.h"
#include "framework/ui/ScreenEntry.h"

// A pack of the summon offers: its item string and the store product it is sold as.
struct SummonPackOffer {
    std::string rewards;
    int32_t charge_cfg_id = 0;
};

struct PackBuyScreen {
    static constexpr std::string_view kClass = "ConfirmBuyPackageUIDialog";
    std::variant<SummonPackOffer, ProtoMessage::MsgEventGodGiftConfig, ProtoMessage::MsgEventLuckyPlaceGiftConfig> pack;
    // What the seller asks for again once the store confirms the purchase (the event's gift state).
    std::function<void()> bought = {};
};
