#pragma once
// How many of a thing the player holds, the shortage check most spending buttons run first, and the how-to-get
// dialog that a shortage opens. A shortage of coins goes to the coin purchase instead; under review nothing
// opens. Counts of kinds the client does not hold read 0.
//
//   if (!Utils::checkThingEnough(ThingType::Goods, ticket_id, 10, true)) return;
//
// Each feature that holds a kind of thing says how to count it, beside its holder:
//
//   static const Utils::ThingCount kGems{ThingType::Gem, [](int32_t id) { return
//   GemManager::getInstance().getGemCount(id); }};

#include <cstdint>
#include <functional>

#include "protocol/ServerShared.h"

namespace Utils {

// How many of a kind the player holds, by thing id; a static object in the feature that holds that kind.
struct ThingCount {
    ThingCount(ServerShared::ThingType thing_type, std::function<int64_t(int32_t thing_id)> count);
};

int64_t getThingCount(ServerShared::ThingType thing_type, int32_t thing_id);
inline int64_t getThingCount(int32_t thing_type, int32_t thing_id) {
    return getThingCount(static_cast<ServerShared::ThingType>(thing_type), thing_id);
}

// Owned >= count_need; when short and show_dialog, opens how-to-get with the owned count.
bool checkThingEnough(ServerShared::ThingType thing_type, int32_t thing_id, int64_t count_need, bool show_dialog);
inline bool checkThingEnough(int32_t thing_type, int32_t thing_id, int64_t count_need, bool show_dialog) {
    return checkThingEnough(static_cast<ServerShared::ThingType>(thing_type), thing_id, count_need, show_dialog);
}

void ShowHowToGetDialog(ServerShared::ThingType thing_type, int32_t thing_id, int64_t count_have);
inline void ShowHowToGetDialog(int32_t thing_type, int32_t thing_id, int64_t count_have) {
    ShowHowToGetDialog(static_cast<ServerShared::ThingType>(thing_type), thing_id, count_have);
}

// Fewer than five gem bags points at the bags; otherwise at the gem itself.
void CheckGemBagCountAndShowHowToGet(int32_t gem_id);

// The tickets a pull still lacks: 0 when free pulls cover the request and the free time has come, otherwise the
// price (the ten price for ten pulls, else one ticket a pull) less the tickets held, never below 0.
int64_t GetSummonNeedBuyGoodsCount(int32_t request_count, int32_t summon_free_count, int32_t cost_goods_id,
                                   int64_t ten_cost_count, int64_t next_free_time);

}  // namespace Utils
