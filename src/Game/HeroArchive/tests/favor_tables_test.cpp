// The favorability tables and the sums drawn from them, over small tables written for each case.

#include <gtest/gtest.h>

#include "Game/Hero/tests/HeroFixture.h"
#include "Game/HeroArchive/FavorabilityBonus.h"
#include "Game/HeroArchive/FavorabilityConfigs.h"
#include "Game/HeroArchive/FavorabilityProxy.h"

namespace {

// After the vow flag each level has two attribute slots, each made of a type, an attribute and an
// amount. In "2,1,10,2,5,1" the first slot gives 10 to attribute 1 of type 2, and the second gives
// 1 to attribute 5 of type 2.
constexpr const char* kLevelHeader = "level,condition_value,condition_name,color,need_vowed,t1,a1,v1,t2,a2,v2\n";

// Each test writes its own small tables and mounts them, so the expected sums can be worked out
// from the rows in the test itself.
class FavorTables : public ::testing::Test {
  protected:
    // Writes the hero world and the favorability tables, then mounts them.
    void mount(const std::string& levels, const std::string& extras = "clid,v1,v2\n",
               const std::string& vows = "index,t1,a1,v1,t2,a2,v2\n") {
        herotest::writeTables(content);
        content.text(std::string(herotest::kDat) + "cfg/hero_favorability/cfg_favorability_level.csv",
                     kLevelHeader + levels);
        content.text(std::string(herotest::kDat) + "cfg/hero_favorability/cfg_hero_favorability_attr.csv", extras);
        content.text(std::string(herotest::kDat) + "cfg/hero_favorability/cfg_main_hero_favorability_attr.csv", vows);
        // The files must all be written before Initialize mounts them, or the managers would read
        // tables that are not there yet.
        content.write();
        Tavrel::AssetsLoadManager::Instance().Initialize(Tavrel::AssetMode::ASSET_BUNDLE);
    }
    testcontent::Content content;
};

TEST_F(FavorTables, TheLastLevelIsTheMaximumAndTheFirstVowLevelTheVowThreshold) {
    mount(
        "1,0,L1,#fff,0,0,0,0,0,0,0\n2,100,L2,#fff,0,0,0,0,0,0,0\n3,300,L3,#fff,0,0,0,0,0,0,0\n"
        "4,600,L4,#fff,1,0,0,0,0,0,0\n5,1000,L5,#fff,1,0,0,0,0,0,0\n");
    auto& levels = FavorabilityLevelConfigManager::getInstance();
    // Level 5 is the last row, so its 1000 is the maximum. Levels 4 and 5 both need a vow, and the
    // lower one sets the threshold, 600.
    EXPECT_EQ(levels.max_favor, 1000);
    EXPECT_EQ(levels.vowed_favor, 600);
    EXPECT_EQ(levels.levelCount(), 5);
}

TEST_F(FavorTables, WithoutAVowLevelTheThresholdIsZero) {
    // Level 2 has 2 in the vow column, and only 1 marks a vow level, so no threshold is found.
    mount("1,0,L1,#fff,0,0,0,0,0,0,0\n2,100,L2,#fff,2,0,0,0,0,0,0\n");
    EXPECT_EQ(FavorabilityLevelConfigManager::getInstance().vowed_favor, 0);
    EXPECT_EQ(FavorabilityLevelConfigManager::getInstance().max_favor, 100);
}

TEST_F(FavorTables, TheLevelIsTheLastReachedWithoutAGapAndAnUnvowedHeroStopsAtTheVow) {
    mount(
        "1,0,L1,#fff,0,0,0,0,0,0,0\n2,100,L2,#fff,0,0,0,0,0,0,0\n3,300,L3,#fff,0,0,0,0,0,0,0\n"
        "4,600,L4,#fff,1,0,0,0,0,0,0\n");
    struct Case {
        int32_t favor;
        bool vowed;
        int32_t level;
    };
    // 299 falls short of 300 and stays at level 2. 700 passes the 600 of level 4, but that level
    // needs a vow, so the hero stays at 3 until vowed. -5 reaches no row at all and still gives
    // level 1, the lowest.
    for (const Case& c : {Case{0, false, 1}, Case{50, false, 1}, Case{100, false, 2}, Case{299, false, 2},
                          Case{700, false, 3}, Case{700, true, 4}, Case{-5, true, 1}}) {
        FavorabilityInfo info;
        info.favor_value = c.favor;
        info.vowed = c.vowed;
        EXPECT_EQ(info.GetFavorLevel(), c.level) << c.favor << (c.vowed ? " vowed" : "");
    }
    EXPECT_EQ(FavorabilityProxy::getInstance().GetHeroFavorLevel("7000000nobody"), 1) << "no record: level 1";
}

TEST_F(FavorTables, AHerosExtraRowIsKeyedByConfigIdTimesAHundredPlusLevel) {
    // 1203 x 100 + 7 = 120307. The second row, 120370, has the same digits in another order and
    // must not be picked up. Level 8 would be 120308, which has no row, so the lookup gives null.
    mount("1,0,L1,#fff,0,0,0,0,0,0,0\n", "clid,v1,v2\n120307,11,22\n120370,1,1\n");
    auto row = HeroFavorabilityAttrConfigManager::getInstance().GetConfig(1203, 7);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->attr_fixd_value, 11);
    EXPECT_EQ(row->attr_fixd_value2, 22);
    EXPECT_FALSE(HeroFavorabilityAttrConfigManager::getInstance().GetConfig(1203, 8));
}

// Level 3 carries the new level's first attribute (fight 1) in its second slot; level 2 carries other
// attributes only. Hero 1001 has extra amounts at levels 1 and 3.
TEST_F(FavorTables, ARiseSumsEveryLevelThatNamesTheTargetAttributeInEitherSlot) {
    mount(
        "1,0,L1,#fff,0,2,1,10,2,5,1\n2,100,L2,#fff,0,1,1,3,1,2,4\n3,300,L3,#fff,0,2,5,2,2,1,30\n"
        "4,600,L4,#fff,0,2,1,100,2,5,7\n",
        "clid,v1,v2\n100101,5,0\n100103,0,6\n");
    const FavorAttrSlot hp{2, 1, 0}, defend{2, 5, 0};
    EXPECT_EQ(FavorabilityBonus::sumToward(1001, 1, hp), 15) << "a rise from level 1 counts level 1 only";
    EXPECT_EQ(FavorabilityBonus::sumToward(1001, 2, hp), 15) << "level 2 names other attributes";
    // Level 1 gives 10 plus the extra 5. Level 3 has the attribute in its second slot, so its 30
    // takes the second extra amount, 6. Level 4 has no extra row and gives its plain 100. Each
    // extra column goes with the slot of the same number.
    EXPECT_EQ(FavorabilityBonus::sumToward(1001, 4, hp), 15 + 36 + 100);
    EXPECT_EQ(FavorabilityBonus::sumToward(1002, 4, hp), 10 + 30 + 100) << "no extra rows for this hero";
    EXPECT_EQ(FavorabilityBonus::sumToward(1001, 4, defend), 1 + 2 + 7);
}

TEST_F(FavorTables, TotalsSkipEmptySlotsAndKeepTheOrderFirstSeen) {
    mount("1,0,L1,#fff,0,2,1,10,0,0,0\n2,100,L2,#fff,0,2,5,3,2,1,20\n3,300,L3,#fff,0,1,1,4,2,5,0\n",
          "clid,v1,v2\n100102,1,2\n");
    const FavorabilityBonus::Totals totals = FavorabilityBonus::heroTotals(1001, 3);
    using FavorabilityBonus::attrKey;
    // Level 2 gives 3 + 1 to (2, 5) in its first slot and 20 + 2 to (2, 1) in its second. Level 3
    // names (2, 5) again with 0, which changes nothing. (2, 1) stays in front because level 1
    // named it first.
    const FavorabilityBonus::Totals expected{{attrKey(2, 1), 10 + 22}, {attrKey(2, 5), 4}, {attrKey(1, 1), 4}};
    EXPECT_EQ(totals, expected);
    EXPECT_EQ(FavorabilityBonus::heroTotals(1001, 1).size(), 1u);
}

TEST_F(FavorTables, TheMainHeroAddsBothSlotsOfEveryVowRow) {
    mount("1,0,L1,#fff,0,0,0,0,0,0,0\n", "clid,v1,v2\n",
          "index,t1,a1,v1,t2,a2,v2\n1,2,1,100,2,3,8\n2,2,1,50,3,1,5\n4,2,18,9,1,1,1\n5,2,1,7,0,0,0\n");
    using FavorabilityBonus::attrKey;
    EXPECT_TRUE(FavorabilityBonus::mainHeroTotals(0).empty());
    // The argument is the number of vows, and rows 1 up to that number are added. Two vows give
    // attribute (2, 1) 100 + 50, while the other two slots stand alone.
    const FavorabilityBonus::Totals two{{attrKey(2, 1), 150}, {attrKey(2, 3), 8}, {attrKey(3, 1), 5}};
    EXPECT_EQ(FavorabilityBonus::mainHeroTotals(2), two);
    EXPECT_EQ(FavorabilityBonus::mainHeroTotals(4).size(), 5u) << "vow 3 has no row and adds nothing";
    // Unlike a hero's own totals, an empty slot of a vow row counts as an attribute of its own.
    const FavorabilityBonus::Totals five = FavorabilityBonus::mainHeroTotals(5);
    ASSERT_EQ(five.size(), 6u);
    EXPECT_EQ(five.back(), (std::pair<int32_t, int64_t>{attrKey(0, 0), 0}));
    // The fifth row adds 7 to the 150 already gathered under (2, 1), which is still the first
    // entry.
    EXPECT_EQ(five.front().second, 157);
}

}  // namespace
