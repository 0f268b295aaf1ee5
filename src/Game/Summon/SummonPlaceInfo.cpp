/*
 * Stores one place's server state and combines it with the goods held and the clock to tell what a
 * pull needs. FromMsg copies the configuration and wish rows out of SummonConfigManager, so
 * place_id must be set and the configuration loaded before it runs; otherwise config stays null
 * until the next state arrives.
 */
#include "Game/Summon/SummonPlaceInfo.h"

#include <string_view>

#include "Game/Item/ThingUtils.h"
#include "engine/util/Number.h"
#include "framework/core/TimeUtil.h"

namespace {

// Splits "key:cfg|key:cfg" and hands each pair that parses to `take`.
template <class F>
void forEachWishPair(std::string_view text, F&& take) {
    while (!text.empty()) {
        auto bar = text.find('|');
        std::string_view pair = text.substr(0, bar);
        // The text moves on before the pair is checked, so the `continue` below cannot loop
        // forever. "1:205|x|2:310" yields (1, 205) and (2, 310).
        text = bar == std::string_view::npos ? std::string_view{} : text.substr(bar + 1);
        auto colon = pair.find(':');
        if (colon == std::string_view::npos) continue;
        auto key = engine::tryParseNumber<int32_t>(pair.substr(0, colon));
        auto cfg_id = engine::tryParseNumber<int32_t>(pair.substr(colon + 1));
        if (key && cfg_id) take(*key, *cfg_id);
    }
}
}  // namespace

void SummonPlaceInfo::FromMsg(const ProtoMessage::MsgSummonInfo& msg) {
    summon_free_count = msg.summon_free_count();
    next_free_time = msg.next_free_time();
    gift_num_id = msg.gift_num_id();
    gift_process = msg.gift_process();
    count_floors = msg.count_floors();
    free_time_left = next_free_time - Tavrel::TimeUtil::now();
    config = SummonConfigManager::GetConfigPlace(place_id);
    dic_wish_type.clear();
    forEachWishPair(msg.wish_type(), [this](int32_t key, int32_t cfg_id) {
        if (auto row = SummonConfigManager::GetWeightConfig(cfg_id)) dic_wish_type[key] = row;
    });
}

int32_t SummonPlaceInfo::GetBuyGoodsId(int32_t request_count) const {
    if (!config) return 0;
    int32_t cost = config->cost_goods_id();
    int32_t pre_cost = config->pre_cost_goods_id();
    using ServerShared::ThingType;
    // The main ticket is preferred. For 10 pulls, 7 main and 12 pre-cost tickets choose the
    // pre-cost one; 7 and 4 fall back to the main one, and the shortage is then counted against
    // it.
    if (Utils::getThingCount(ThingType::Goods, cost) >= request_count || pre_cost <= 0) return cost;
    if (Utils::getThingCount(ThingType::Goods, pre_cost) >= request_count) return pre_cost;
    return cost;
}

int64_t SummonPlaceInfo::NeedBuyGoodsCount(int32_t request_count) const {
    if (!config) return request_count;
    return Utils::GetSummonNeedBuyGoodsCount(request_count, summon_free_count, GetBuyGoodsId(request_count),
                                             config->cost_goods_ten(), next_free_time);
}

bool SummonPlaceInfo::IfOpen() const {
    if (!config || !config->is_open()) return false;
    int32_t now = Tavrel::TimeUtil::now();
    return config->start_time() <= now && now <= config->end_time();
}

// Reports each countdown's end once: going from 1 to 0 returns true, and later calls at 0 return
// false.
bool SummonPlaceInfo::CheckFreeTime() {
    if (free_time_left <= 0) return false;
    --free_time_left;
    return free_time_left == 0;
}

// Reads the clock instead of free_time_left, so it does not depend on the ticks. With
// next_free_time 1000 it is false at 999 and true from 1000 on, provided a free pull is left.
bool SummonPlaceInfo::FreeReady() const {
    return summon_free_count > 0 && next_free_time - Tavrel::TimeUtil::now() < 1;
}
