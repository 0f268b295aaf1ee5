/*
 * Counts what the player holds through a table from thing kind to counting function, and builds
 * the shortage helpers on it. ThingCount objects fill the table, those below for kinds whose
 * holders are reached from here. checkThingEnough reads the count and, when short, passes it to
 * ShowHowToGetDialog, which opens the coin link or hands over to the registered dialog hook. The
 * gem bag and summon ticket helpers also read goods counts straight from the goods manager.
 */
#include "Game/Item/ThingUtils.h"

#include <algorithm>
#include <map>

#include "Game/Common/LinkUtils.h"
#include "Game/Item/DebrisProxy.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/Thing.h"
#include "Game/Item/ThingHooks.h"
#include "Game/Player/FaceFrameManager.h"
#include "Game/Player/User.h"
#include "engine/core/Log.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/TimeUtil.h"
#include "update/VersionProxy.h"

namespace Utils {

using ServerShared::ThingType;

namespace {
constexpr int32_t kCoin = static_cast<int32_t>(ServerShared::MoneyType::COIN);
constexpr int64_t kFewGemBags = 5;
constexpr int32_t kTenPulls = 10;

// Built on first use, since ThingCount objects in other source files may be constructed before
// this file's own statics.
std::map<ThingType, std::function<int64_t(int32_t)>>& counts() {
    static std::map<ThingType, std::function<int64_t(int32_t)>> table;
    return table;
}

const ThingCount kGoods{ThingType::Goods, [](int32_t id) { return GoodsManager::getInstance().getGoodsCount(id); }};
// A shard the proxy has no record of counts as 0.
const ThingCount kDebris{ThingType::Debris, [](int32_t id) -> int64_t {
                             auto debris = DebrisProxy::getInstance().getDebrisInfo(id);
                             return debris ? debris->count() : 0;
                         }};
const ThingCount kMoney{ThingType::Money, [](int32_t id) { return User::getMoney(id); }};
// Contribution and VIP experience are single amounts, so their counters ignore the id.
const ThingCount kContribution{ThingType::Contribution, [](int32_t) -> int64_t { return User::guild_contribution; }};
const ThingCount kVipExp{ThingType::VipExp, [](int32_t) -> int64_t { return User::vip_exp; }};
const ThingCount kFaceFrames{ThingType::FaceFrame,
                             [](int32_t id) -> int64_t { return FaceFrameManager::getInstance().GetCount(id); }};

}  // namespace

ThingCount::ThingCount(ThingType thing_type, std::function<int64_t(int32_t)> count) {
    auto [at, added] = counts().try_emplace(thing_type, std::move(count));
    if (!added) engine::log::error("thing type {} is counted twice; the first stays", static_cast<int32_t>(thing_type));
}

int64_t getThingCount(ThingType thing_type, int32_t thing_id) {
    auto at = counts().find(thing_type);
    // A kind without a counter reads 0, so checkThingEnough finds it short for any need above 0.
    return at == counts().end() ? 0 : at->second(thing_id);
}

bool checkThingEnough(ThingType thing_type, int32_t thing_id, int64_t count_need, bool show_dialog) {
    const int64_t held = getThingCount(thing_type, thing_id);
    if (held >= count_need) return true;
    if (show_dialog) ShowHowToGetDialog(thing_type, thing_id, held);
    return false;
}

void ShowHowToGetDialog(ThingType thing_type, int32_t thing_id, int64_t count_have) {
    // Comes first so that it also holds back the coin link below.
    if (VersionProxy::Instance().IsReview()) return;
    if (thing_type == ThingType::Money && thing_id == kCoin) {
        LinkUtils::linkStart(LinkType::GOTO_BUY_COIN, "");
        return;
    }
    // The lower-case name is the global hook function, not a recursive call; the two differ only
    // in their first letter.
    showHowToGetDialog(static_cast<int32_t>(thing_type), thing_id, count_have);
}

void CheckGemBagCountAndShowHowToGet(int32_t gem_id) {
    const auto& g = Tavrel::CommonGlobalConfig::Instance();
    int64_t bags = 0;
    // Sums every id from the first bag to the last, both included, so the configured bag ids must
    // form one unbroken ascending range.
    for (int32_t id = g.THING_YI_JI_BAO_SHI_BAG; id <= g.THING_SHI_WU_JI_BAO_SHI_BAG; ++id)
        bags += GoodsManager::getInstance().getGoodsCount(id);
    if (bags < kFewGemBags) {
        // The total decides the branch, but the dialog gets the first bag's own count. With 1 of
        // the first bag and 3 of others the total is 4, below 5, and the dialog receives 1.
        ShowHowToGetDialog(ThingType::Goods, g.THING_YI_JI_BAO_SHI_BAG,
                           GoodsManager::getInstance().getGoodsCount(g.THING_YI_JI_BAO_SHI_BAG));
        return;
    }
    ShowHowToGetDialog(ThingType::Gem, gem_id, getThingCount(ThingType::Gem, gem_id));
}

int64_t GetSummonNeedBuyGoodsCount(int32_t request_count, int32_t summon_free_count, int32_t cost_goods_id,
                                   int64_t ten_cost_count, int64_t next_free_time) {
    // Free pulls count only when they cover the whole request: with 3 free and 10 asked for, the
    // full price applies.
    if (summon_free_count >= request_count && Tavrel::TimeUtil::now() >= next_free_time) return 0;
    // The ten price applies to a request of exactly 10. With a ten price of 9 and 4 tickets held
    // the result is 5; with 12 held, max turns -3 into 0.
    const int64_t need = request_count == kTenPulls ? ten_cost_count : request_count;
    return std::max<int64_t>(0, need - GoodsManager::getInstance().getGoodsCount(cost_goods_id));
}

}  // namespace Utils
