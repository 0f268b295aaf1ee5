/*
 * Checks the armor model without server or screens: how a message and a table row become a piece,
 * how scores and attribute texts follow from it, and how the config tables are indexed. The
 * expected numbers come from the rows in ArmorWorld.h and the attributes added in the test, so
 * both must be read together. The last test covers the rule by which the select dialog decides
 * between inheriting and plain dressing.
 */
#include <limits>

#include "ArmorWorld.h"
#include "Game/Armor/ArmorConfig.h"
#include "Game/Armor/HeroArmor.h"
#include "Game/Armor/ui/ArmorSelectUIDialog.h"
#include "Game/Item/Thing.h"
#include "Game/Item/ThingFactory.h"

using armortest::addAttr;
using armortest::armor;

namespace {

class ArmorModel : public armortest::ArmorWorld {};

TEST_F(ArmorModel, UnpackTakesTheMessageAndCompletesFromTheTable) {
    auto msg = armor("a1", 1001, 100, 3, 4);
    // Secondary attributes and gems are both added in descending type order, so the checks can
    // tell the sorted list from the one that keeps its order.
    addAttr(msg.mutable_secondary_attr(), 4, 9);
    addAttr(msg.mutable_secondary_attr(), 1, 7);
    addAttr(msg.mutable_gem_attr(), 5, 1);
    addAttr(msg.mutable_gem_attr(), 2, 2);
    msg.set_illusion_level(2);
    HeroArmor piece;
    piece.unpack(msg);
    EXPECT_EQ(piece.armor_part, 1);
    EXPECT_EQ(piece.level, 10);
    EXPECT_EQ(piece.icon, "sword.png");
    EXPECT_EQ(piece.illusion_level, 2);
    ASSERT_EQ(piece.main_attr.size(), 2u);
    // The row reads 4:50|3:20, so sorting moves type 3 to the front and the 50 of type 4 to index
    // 1.
    EXPECT_EQ(piece.main_attr[0].attr_type(), 3) << "main attributes by ascending type";
    EXPECT_EQ(piece.main_attr[1].attr_value(), 50);
    ASSERT_EQ(piece.secondary_attr.size(), 2u);
    EXPECT_EQ(piece.secondary_attr[0].attr_type(), 1) << "secondary attributes by ascending type";
    EXPECT_EQ(piece.gem_attr[0].attr_type(), 5) << "gems keep the message order";
    EXPECT_NE(piece.str_quality.find("PURPLE"), std::string::npos) << piece.str_quality;

    // No row has cfg_id 9999: the fields completed from the table stay at their defaults, and
    // unpacking still goes through.
    HeroArmor unknown;
    unknown.unpack(armor("a2", 9999, 5));
    EXPECT_EQ(unknown.armor_part, 0);
    EXPECT_EQ(unknown.level, 0);
    EXPECT_EQ(unknown.job_need, 0);
    EXPECT_TRUE(unknown.icon.empty());
    EXPECT_TRUE(unknown.name.empty());
    EXPECT_TRUE(unknown.main_attr.empty());
}

TEST_F(ArmorModel, RecommendScoreWeighsTheJobsOwnAttributeAndStamina) {
    auto msg = armor("a1", 1001, 100);
    addAttr(msg.mutable_secondary_attr(), 1, 10);
    addAttr(msg.mutable_secondary_attr(), 2, 7);
    addAttr(msg.mutable_secondary_attr(), 4, 4);
    HeroArmor piece;
    piece.unpack(msg);
    EXPECT_EQ(piece.recommend_score, 0) << "not computed before the first call";
    // Worked from the message score 100: the secondary attribute of type 4 adds its 4 for every
    // job. Job 1 adds five times type 1, 100 + 4 + 50 = 154, and job 2 five times type 2, 100 + 4
    // + 35 = 139. Jobs 3, 0 and 7 get 104.
    const std::pair<int, int> cases[] = {{1, 154}, {2, 139}, {3, 104}, {0, 104}, {7, 104}};
    for (auto [job, score] : cases) {
        // The same piece is scored for one job after another, so each call must replace the former
        // result and not add to it.
        piece.resetRecommendScore(job);
        EXPECT_EQ(piece.recommend_score, score) << "job " << job;
    }
}

TEST_F(ArmorModel, AttributeTextsCarryTheirTitlesOnlyWhenAsked) {
    HeroArmor piece;
    piece.unpack(armor("a1", 1001, 100));
    EXPECT_EQ(piece.makeBaseAttrString(false).find("ARMOR_ATTR_PART1\n"), std::string::npos);
    // Finding the title at position 0 means that the text starts with it.
    EXPECT_EQ(piece.makeAttrString().rfind("ARMOR_ATTR_PART1", 0), 0u) << piece.makeAttrString();
    EXPECT_EQ(piece.makeSecondaryString(true), "") << "no secondary attribute, no title";

    // Row 3001 has no main attributes, so even a requested title is left out.
    HeroArmor bare;
    bare.unpack(armor("a2", 3001));
    EXPECT_EQ(bare.makeBaseAttrString(true), "");
}

TEST_F(ArmorModel, TableRowsParseMainAttributesAndScoreThem) {
    auto sword = ArmorConfig::Get(1001);
    ASSERT_TRUE(sword);
    // Type 4 weighs 5 and type 3 weighs 0, so the sword scores 250.
    EXPECT_EQ(sword->score_base, 50 * 5 + 20 * 0);
    auto ring = ArmorConfig::Get(3001);
    EXPECT_TRUE(ring->main_attr.empty());
    EXPECT_EQ(ring->score_base, 0);
    auto belt = ArmorConfig::Get(3002);
    // The belt's text is 1:100|bad|5:10:3. The second entry has no colon and the third has two,
    // which leaves 1:100 with weight 1 and a score of 100.
    EXPECT_EQ(belt->main_attr.size(), 1u) << "entries without exactly one colon are skipped";
    EXPECT_EQ(belt->score_base, 100);
    auto tens = ArmorConfigManager::getInstance().GetLstArmorByLevel(10);
    // Five of the six rows are level 10; 1002 is level 20. An unknown level gives an empty list.
    ASSERT_EQ(tens.size(), 5u);
    EXPECT_EQ(tens[0]->cfg_id, 1001);
    EXPECT_TRUE(ArmorConfigManager::getInstance().GetLstArmorByLevel(99).empty());
}

TEST_F(ArmorModel, IllusionTablesIndexByPartLevelAndCount) {
    EXPECT_EQ(ArmorIllusionConfig::Get(1, 2)->attr_permillage, 200);
    EXPECT_FALSE(ArmorIllusionConfig::Get(2, 1));
    // Level 2 occurs for two parts but is listed once.
    EXPECT_EQ(ArmorIllusionConfig::getManager().hash_set_illusion_level, (std::vector<int32_t>{1, 2}));
    auto& groups = ArmorIllusionGroupConfigManager::getInstance();
    EXPECT_EQ(groups.GetDressCountMin(2), 2);
    // A level without sets never reaches one, however many pieces of it a hero wears.
    EXPECT_EQ(groups.GetDressCountMin(1), std::numeric_limits<int32_t>::max());
    std::vector<int> counts;
    groups.ForEach(2, [&](ArmorIllusionGroupConfig& row) { counts.push_back(row.dress_count); });
    EXPECT_EQ(counts, (std::vector<int>{2, 4, 6}));
    std::vector<int> reached;
    // With five pieces worn, the sets for 2 and 4 are reached and the one for 6 is not.
    groups.ForEach(2, 5, [&](ArmorIllusionGroupConfig& row) { reached.push_back(row.dress_count); });
    EXPECT_EQ(reached, (std::vector<int>{2, 4}));
    EXPECT_EQ(ArmorIllusionStoneConfig::Get(2, 1)->cfg_id, 502);
}

TEST_F(ArmorModel, ArmorItemsTakeTheirRowFromTheArmorTable) {
    ProtoMessage::MsgThing msg;
    // Thing type 3 selects armor, and the thing id is then looked up as the armor's cfg_id.
    msg.set_thing_type(3);
    msg.set_thing_id(1002);
    msg.set_quality(2);
    msg.set_count(1);
    ThingPtr thing = ThingFactory::create(msg);
    ASSERT_TRUE(thing);
    EXPECT_TRUE(thing->icon_path().ends_with("Icon/Armor/axe.png")) << thing->icon_path();
}

TEST_F(ArmorModel, AReplacedPieceIsInheritedFromOnlyWhenItCarriesSomethingToPassOn) {
    struct Case {
        int quality, strengthen, illusion;
        bool gem;
        bool inherits;
    };
    // Quality alone is enough from 6 upwards, not at 5. The other rows keep quality at 3 and set
    // one property each, so strengthening, illusion and a gem are each shown to suffice by
    // themselves.
    const Case cases[] = {
        {5, 0, 0, false, false}, {6, 0, 0, false, true}, {3, 2, 0, false, true},
        {3, 0, 1, false, true},  {3, 0, 0, true, true},
    };
    for (const auto& c : cases) {
        auto msg = armor("w", 1001, 100, c.strengthen, c.quality);
        msg.set_illusion_level(c.illusion);
        if (c.gem) addAttr(msg.mutable_gem_attr(), 1, 5);
        auto worn = HeroArmorPtr::make();
        worn->unpack(msg);
        EXPECT_EQ(ArmorSelectUIDialog::passesOn(worn), c.inherits)
            << "quality " << c.quality << " strengthen " << c.strengthen << " illusion " << c.illusion;
    }
    EXPECT_FALSE(ArmorSelectUIDialog::passesOn(nullptr)) << "an empty slot only dresses";
}

}  // namespace
