// The palace tables over small tables written for each case: gears reached by a total, the awake-star lookup.

#include <gtest/gtest.h>

#include "Game/Hero/tests/HeroFixture.h"
#include "Game/HeroArchive/PalaceConfigs.h"

namespace {

class PalaceTables : public ::testing::Test {
  protected:
    // Writes the sample tables first and then the palace tables with this case's rows. Without a
    // second argument the awake table has a header and no rows. The skin table always holds the
    // single quality 4.
    void mount(const std::string& gears, const std::string& awake = "id,ql,pos,t,a,v,t2,a2,v2\n") {
        herotest::writeTables(content);
        content.text(std::string(herotest::kDat) + "cfg/palace/cfg_glareness.csv",
                     "id,start,end,t,a,v,t2,a2,v2\n" + gears);
        content.text(std::string(herotest::kDat) + "cfg/palace/cfg_hero_awake_lightup.csv", awake);
        content.text(std::string(herotest::kDat) + "cfg/palace/cfg_hero_skin_lightup.csv",
                     "q,g,t,a,v,t2,a2,v2\n4,30,2,1,5,0,0,0\n");
        content.write();
        // The assets are initialised only after the files are written, so the lookups read this
        // case's rows.
        Tavrel::AssetsLoadManager::Instance().Initialize(Tavrel::AssetMode::ASSET_BUNDLE);
    }
    testcontent::Content content;
};

TEST_F(PalaceTables, ATotalReachesTheGearHoldingItAndStaysAtTheLastPastItsEnd) {
    mount("1,0,100,0,0,0,0,0,0\n2,100,300,0,0,0,0,0,0\n3,300,600,0,0,0,0,0,0\n");
    // A gear includes its start and excludes its end: 99 is still gear 1, while 100 is gear 2. No
    // row holds 600, the end of gear 3, and the last gear stays in force from there on.
    for (auto [total, gear] :
         std::vector<std::pair<int, int>>{{0, 1}, {99, 1}, {100, 2}, {599, 3}, {600, 3}, {5000, 3}})
        EXPECT_EQ(GlarenessConfig::GetReachId(total), gear) << total;
    EXPECT_EQ(GlarenessConfig::GetGlarenessConfig(150)->gear_id, 2);
}

TEST_F(PalaceTables, GearsAreSearchedInTheOrderOfTheFile) {
    // Gear 2 comes first in the file and its span holds gear 1's: the first row of the file that holds a total
    // wins, whatever the keys.
    mount("2,0,300,0,0,0,0,0,0\n1,0,100,0,0,0,0,0,0\n");
    EXPECT_EQ(GlarenessConfig::GetReachId(50), 2);
    // The map keeps the order of the rows, so its first entry is gear 2 and not the smallest key.
    EXPECT_EQ(GlarenessConfig::ConfigMap().begin()->first, 2);
}

TEST_F(PalaceTables, BelowTheFirstGearOrInAGapNoGearIsReached) {
    mount("1,50,100,0,0,0,0,0,0\n2,120,300,0,0,0,0,0,0\n");
    EXPECT_EQ(GlarenessConfig::GetReachId(49), 0);
    EXPECT_FALSE(GlarenessConfig::GetGlarenessConfig(49));
    EXPECT_EQ(GlarenessConfig::GetReachId(110), 0) << "a gap between gears";
    // 300 is past the last gear's span and still gives gear 2, unlike 110, which falls between two
    // gears.
    EXPECT_EQ(GlarenessConfig::GetReachId(300), 2);
}

TEST_F(PalaceTables, TheLaterAwakeRowOfOneLevelAndPositionIsTheOneFound) {
    mount("1,0,100,0,0,0,0,0,0\n",
          "id,ql,pos,t,a,v,t2,a2,v2\n1,6,1,2,1,10,0,0,0\n2,6,2,2,1,20,0,0,0\n3,6,1,2,1,99,0,0,0\n");
    auto& awake = HeroAwakeLightupConfigManager::getInstance();
    ASSERT_TRUE(awake.Find(6, 1));
    // Rows 1 and 3 share level 6 and position 1, with values 10 and 99; the later row replaces the
    // earlier one.
    EXPECT_EQ(awake.Find(6, 1)->attr_value, 99);
    EXPECT_EQ(awake.Find(6, 2)->attr_value, 20);
    EXPECT_FALSE(awake.Find(6, 3));
    EXPECT_FALSE(awake.Find(5, 1));
    EXPECT_FALSE(HeroSkinLightupConfig::Get(3)) << "a skin quality without a row";
}

}  // namespace
