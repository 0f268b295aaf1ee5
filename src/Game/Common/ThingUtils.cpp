/*
 * Counts what the player holds of a thing and, when that falls short, sends the player to a way of
 * getting more. The counts are read from the managers, the proxies and User at each call, and
 * nothing is cached here. A check goes from the count to the comparison and, if asked, on to the
 * dialog, which receives the count already read. The gem bag and summon helpers build on the same
 * goods counts.
 */
#include "Game/Common/ThingUtils.h"

#include <algorithm>

#include "Game/Armor/ArmorProxy.h"
#include "Game/Common/LinkUtils.h"
#include "Game/Gem/GemManager.h"
#include "Game/HeroGrowth/HeroGodAwakeProxy.h"
#include "Game/Item/DebrisProxy.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Lobby/ui/HowToGetUIDialog.h"
#include "Game/Player/FaceFrameManager.h"
#include "Game/Player/User.h"
#include "Game/SpecialArmor/SpecialArmorProxy.h"
#include "Game/Tower/SkyTowerProxy.h"
#include "engine/core/NotBuiltYet.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/TimeUtil.h"
#include "update/VersionProxy.h"

namespace Utils {

using ServerShared::ThingType;

namespace {
constexpr int32_t kCoin = static_cast<int32_t>(ServerShared::MoneyType::COIN);
constexpr int64_t kFewGemBags = 5;
constexpr int32_t kTenPulls = 10;
}  // namespace

int64_t getThingCount(ThingType thing_type, int32_t thing_id) {
    switch (thing_type) {
        case ThingType::Money:
            return User::getMoney(thing_id);
        case ThingType::Goods:
            return GoodsManager::getInstance().getGoodsCount(thing_id);
        case ThingType::Debris: {
            auto debris = DebrisProxy::getInstance().getDebrisInfo(thing_id);
            // A missing stack counts as zero, so callers can compare the result without a null
            // check.
            return debris ? debris->count() : 0;
        }
        case ThingType::Contribution:
            // Contribution, VIP experience and sky stones are single balances, so thing_id plays
            // no part in them.
            return User::guild_contribution;
        case ThingType::VipExp:
            return User::vip_exp;
        case ThingType::FaceFrame:
            return FaceFrameManager::getInstance().GetCount(thing_id);
        case ThingType::Gem:
            return GemManager::getInstance().getGemCount(thing_id);
        case ThingType::SkyStone:
            return SkyTowerProxy::getInstance().stone_count;
        case ThingType::SpecialArmor:
            return SpecialArmorProxy::getInstance().undressedCount(thing_id);
        case ThingType::GodDebris: {
            ThingPtr stack = HeroGodAwakeProxy::getInstance().GetGodDebrisInfo(thing_id);
            return stack ? stack->count() : 0;
        }
        case ThingType::ARMOR_ILLUSION_STONE:
            return ArmorProxy::getInstance().GetArmorIllusionStoneCount(thing_id);
        default:
            // A kind without a case counts as zero, so a check for a positive amount of it fails.
            return 0;
    }
}

bool checkThingEnough(ThingType thing_type, int32_t thing_id, int64_t count_need, bool show_dialog) {
    const int64_t held = getThingCount(thing_type, thing_id);
    // Holding exactly the need is enough: 10 held against 10 needed passes.
    if (held >= count_need) return true;
    if (show_dialog) ShowHowToGetDialog(thing_type, thing_id, held);
    return false;
}

void ShowHowToGetDialog(ThingType thing_type, int32_t thing_id, int64_t count_have) {
    // This return precedes both the coin link and the dialog, so a review build shows neither;
    // checkThingEnough still answers false there.
    if (VersionProxy::Instance().IsReview()) return;
    if (thing_type == ThingType::Money && thing_id == kCoin) {
        LinkUtils::linkStart(LinkType::GOTO_BUY_COIN, "");
        return;
    }
    ProtoMessage::MsgThing item;
    item.set_thing_type(static_cast<int32_t>(thing_type));
    item.set_thing_id(thing_id);
    item.set_count(static_cast<int32_t>(count_have));
    // A thing the factory cannot make opens no dialog.
    if (ThingPtr thing = ThingFactory::create(item)) HowToGetUIDialog::Open(thing);
}

void CheckGemBagCountAndShowHowToGet(int32_t gem_id) {
    const auto& g = Tavrel::CommonGlobalConfig::Instance();
    int64_t bags = 0;
    // Both ends of the id range are included, so the bag ids must be consecutive and hold nothing
    // but gem bags.
    for (int32_t id = g.THING_YI_JI_BAO_SHI_BAG; id <= g.THING_SHI_WU_JI_BAO_SHI_BAG; ++id)
        bags += GoodsManager::getInstance().getGoodsCount(id);
    if (bags < kFewGemBags) {
        // The sum picks this branch, yet the dialog gets the first bag's own count: 1 of the first
        // and 3 of others sum to 4, and it shows 1.
        ShowHowToGetDialog(ThingType::Goods, g.THING_YI_JI_BAO_SHI_BAG,
                           GoodsManager::getInstance().getGoodsCount(g.THING_YI_JI_BAO_SHI_BAG));
        return;
    }
    ShowHowToGetDialog(ThingType::Gem, gem_id, getThingCount(ThingType::Gem, gem_id));
}

int64_t GetSummonNeedBuyGoodsCount(int32_t request_count, int32_t summon_free_count, int32_t cost_goods_id,
                                   int64_t ten_cost_count, int64_t next_free_time) {
    // A free summon must cover the whole request and its time must have come; free pulls do not
    // reduce a larger request.
    if (summon_free_count >= request_count && Tavrel::TimeUtil::now() >= next_free_time) return 0;
    const int64_t need = request_count == kTenPulls ? ten_cost_count : request_count;
    // Ten pulls at a price of 9 with 4 held give 5 to buy; a surplus is clamped to 0.
    return std::max<int64_t>(0, need - GoodsManager::getInstance().getGoodsCount(cost_goods_id));
}

}  // namespace Utils
