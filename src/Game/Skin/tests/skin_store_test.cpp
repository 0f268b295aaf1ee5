// The skin store's merge rules, the skin table's price slots and the open-time filter, over the sample tables.
#include <gtest/gtest.h>

#include "Game/Hero/tests/HeroScreenKit.h"
#include "Game/Skin/HeroSkinProxy.h"
#include "Game/Skin/HeroSkinUnlockConfig.h"
#include "Game/Skin/SkinGiftBag.h"
#include "HeroProtocol.pb.h"
#include "framework/core/TimeUtil.h"

namespace {
using Cond = HeroSkinUnlockConditionType;
constexpr int32_t kTrial = 100001101, kCrimson = 100001102, kFrost = 100001103, kRoyal = 100001104;

class SkinStore : public herotest::HeroScreens, public engine::Object {
  protected:
    static ProtoMessage::MsgHeroSkinInfoResult skins(std::initializer_list<std::tuple<int32_t, bool, int32_t>> list) {
        ProtoMessage::MsgHeroSkinInfoResult result;
        result.set_result_code(1);
        for (auto [id, had, end] : list) {
            auto* info = result.add_info_list();
            info->set_skin_cid(id);
            info->set_is_had(had);
            info->set_end_time(end);
        }
        return result;
    }
    static HeroSkinProxy& store() { return HeroSkinProxy::getInstance(); }

  public:
    std::vector<int32_t> bought;
    void onBought(int32_t id) { bought.push_back(id); }
};

TEST_F(SkinStore, GoodsPriceStandsInSlotOneAndEitherOrBothIsRead) {
    // Rows as the sample table writes them: a goods and a money price, a goods price alone, a store product.
    struct Case {
        int32_t id;
        Cond slot1, slot2;
        bool both, and_operation;
    } cases[] = {{kTrial, Cond::GOODS_COST, Cond::MONEY_RES_COST, true, true},
                 {kFrost, Cond::GOODS_COST, Cond::MONEY_RES_COST, true, false},
                 {kRoyal, Cond::CHARGE, Cond::NONE, false, false}};
    for (const Case& c : cases) {
        engine::Ptr<HeroSkinUnlockConfig> row = HeroSkinUnlockConfig::Get(c.id);
        ASSERT_TRUE(row) << c.id;
        EXPECT_EQ(row->unlock_cond_type_1, c.slot1) << c.id;
        EXPECT_EQ(row->unlock_cond_type_2, c.slot2) << c.id;
        EXPECT_EQ(HeroSkinUnlockConfigManager::getInstance().IsBothCostType(c.id), c.both) << c.id;
        EXPECT_EQ(row->is_and_operation(), c.and_operation) << c.id;
    }
    engine::Ptr<HeroSkinUnlockConfig> royal = HeroSkinUnlockConfig::Get(kRoyal);
    EXPECT_EQ(royal->charge_id_normal, 311);
    EXPECT_EQ(royal->charge_id_activity, 312);
    // A money price written first moves to slot 2 behind the goods price.
    HeroSkinUnlockConfig swapped;
    swapped.unlock_cond1 = "3:1:500";
    swapped.unlock_cond2 = "2:10001:2";
    struct Open : HeroSkinUnlockConfigManager {
        void load(HeroSkinUnlockConfig& row) { OnConfigLoaded(row.id, row); }
    } table;
    table.load(swapped);
    EXPECT_EQ(swapped.unlock_cond_type_1, Cond::GOODS_COST);
    EXPECT_EQ(swapped.goods_id, 10001);
    EXPECT_EQ(swapped.goods_count, 2);
    EXPECT_EQ(swapped.unlock_cond_type_2, Cond::MONEY_RES_COST);
    EXPECT_EQ(swapped.money_type, 1);
    EXPECT_EQ(swapped.money_count, 500);
}

TEST_F(SkinStore, MergeKeepsSharedInfosAndAOneSkinSyncCountsAsAPurchase) {
    const int32_t now = Tavrel::TimeUtil::now();
    auto load = skins({{kTrial, true, now + 100}, {kCrimson, true, 0}});
    store()._OnLoadSkinInfoSucc(load);
    HeroSkinInfoPtr trial = HeroSkinProxy::GetSkin(kTrial);
    HeroSkinInfoPtr frost = HeroSkinProxy::GetSkin(kFrost);
    ASSERT_TRUE(trial && frost);
    EXPECT_TRUE(trial->is_trial_skin());
    EXPECT_FALSE(frost->is_had());  // a placeholder of the full load

    store().OnSkinBuySucc.add({this, &SkinStore::onBought});
    auto two = skins({{kFrost, true, 0}, {kRoyal, false, 0}});
    store().SyncData(&two);
    EXPECT_TRUE(bought.empty());
    // The placeholder that became owned is the same object, now in the owned map.
    EXPECT_EQ(HeroSkinProxy::GetSkin(kFrost), frost);
    EXPECT_TRUE(frost->is_had());
    EXPECT_TRUE(store().GetHadSkinDic().contains(kFrost));

    auto ended = skins({{kTrial, true, now - 5}});
    store().SyncData(&ended);
    EXPECT_EQ(bought, std::vector<int32_t>{kTrial});
    // An ended trial stays owned in the map but is no longer usable.
    EXPECT_EQ(HeroSkinProxy::GetSkin(kTrial), trial);
    EXPECT_FALSE(trial->is_had());
    EXPECT_TRUE(store().GetHadSkinDic().contains(kTrial));
    EXPECT_EQ(store().GetSkinCountByCollectId(1), 2);  // crimson and frost; the ended trial does not count
    store().OnSkinBuySucc.remove({this, &SkinStore::onBought});
}

TEST_F(SkinStore, ASkinWaitingForItsOpenTimeComesBackOnceOpen) {
    auto& offers = ActivitySkinGiftBagConfigManager::getInstance();
    auto& table = HeroSkinUnlockConfigManager::getInstance();
    auto ids = [&] {
        std::vector<int32_t> out;
        for (HeroSkinUnlockConfig* row : table.GetListByCollectCid(1)) out.push_back(row->id);
        return out;
    };
    ProtoMessage::MsgActivitySkinOpenTimeResult times;
    auto* entry = times.add_all_config();
    entry->set_skin_cid(kFrost);
    entry->set_open_time(Tavrel::TimeUtil::now() + 3600);
    offers.UnPackOpenTimeConfig(times);
    EXPECT_EQ(ids(), (std::vector<int32_t>{kTrial, kCrimson, kRoyal}));
    entry->set_open_time(Tavrel::TimeUtil::now() - 1);
    offers.UnPackOpenTimeConfig(times);
    EXPECT_EQ(ids(), (std::vector<int32_t>{kTrial, kCrimson, kFrost, kRoyal}));
}

TEST_F(SkinStore, ALobbyDisplayHeroTextNamesASkin) {
    // A hero's picture name gives its default skin, a number a skin row; what names no row falls back.
    auto& rows = HeroSkinUnlockConfig::getManager();
    const int32_t fallback = rows.GetDefaultSkin(1001)->id;
    struct Case {
        const char* text;
        int32_t skin;
    } cases[] = {
        {"", 101001000},      {"1003.png", rows.GetDefaultSkin(1003)->id},
        {"1002", 1002},       {"100001102", kCrimson},
        {"abc", fallback},    {"999999", fallback},
        {"77.png", fallback}, {".png", fallback},
    };
    for (const Case& c : cases) {
        engine::Ptr<HeroSkinUnlockConfig> skin = Utils::GetSkinConifgLobbyShowHero(c.text);
        ASSERT_TRUE(skin) << c.text;
        EXPECT_EQ(skin->id, c.skin) << "\"" << c.text << "\"";
    }
}

}  // namespace
