// The practice's fight tables from the packed sample content, read with the English texts: the legend stages by
// featured hero, the lent hero's flags, and the two bosses as the battle replay names and draws them.

#include <gtest/gtest.h>

#include "Game/Battle/BattleEnums.h"
#include "Game/Battle/EntityInfo.h"
#include "Game/HeroPractice/HeroPracticeConfigManager.h"
#include "Game/HeroPractice/HeroPracticeTables.h"
#include "Game/Player/tests/PlayerTestKit.h"
#include "PracticeKit.h"
#include "framework/ui/tests/ShotKit.h"

namespace {

// Fills the caller's message and hands its address to the factory. The boss test gives each entity
// a message of its own, declared before the entities, so every message outlives the info made from
// it.
std::shared_ptr<IEntityInfo> npc(int32_t config_id, ServerShared::NpcRole role, int32_t level,
                                 ProtoMessage::MsgBattleEntityInfo& msg) {
    msg.set_config_id(config_id);
    msg.set_entity_type(static_cast<int32_t>(ServerShared::EntityType::NPC));
    msg.set_entity_role(static_cast<int32_t>(role));
    msg.set_level(level);
    return EntityInfoFactory::createEntityInfo(&msg);
}

class PracticeTables : public ::testing::Test {
  protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running, so a machine without the content
        // pack reports a skip and not a row of failures.
        if (!playertest::mountSampleContent()) GTEST_SKIP() << "corvala-pack is not built";
        // The reader owns its copy of the texts and ignores the table name it is asked for, so
        // every lookup gets the English table.
        LangBase::setTableReader([texts = shotkit::allEnglishTexts()](const std::string&) { return texts; });
    }
};

TEST_F(PracticeTables, LegendStagesGroupByFeaturedHeroAndTheLentHeroReadsItsFlags) {
    auto* stages = PlayHeroLegendConfigManager::getInstance().GetDicConfig(1007);
    ASSERT_NE(stages, nullptr);
    EXPECT_EQ(stages->size(), 5u);
    EXPECT_EQ(stages->at(96201)->unlock_pre_id, 96101);
    EXPECT_EQ(stages->at(96101)->first_dialog_id, 320);
    // A hero without stages gives a null pointer and not an empty map, so callers have to test the
    // pointer before reading stages.
    EXPECT_EQ(PlayHeroLegendConfigManager::getInstance().GetDicConfig(1000), nullptr);
    EXPECT_FALSE(PlayHeroLegendActivityHeroAttributeConfig::Get(96101)->if_advance) << "a cell of 0";
    EXPECT_TRUE(PlayHeroLegendActivityHeroAttributeConfig::Get(96401)->if_advance);

    // A season around Yara may open its legend tab; one around a hero without tales may not.
    auto config = practicetest::season(1, practicetest::now() - 10, practicetest::now() + 10);
    HeroPracticeConfigManager::getInstance().UnpackConfigs(config);
    EXPECT_TRUE(HeroPracticeConfigManager::IsFunctionOpen(HeroPracticeActivityType::PLAY_HERO_LEGAND));
    // Only the featured hero changes. Hero 1000 has no stages, as checked above, so the same
    // season now keeps its legend tab shut.
    config.mutable_config_global(0)->set_hero_cid(1000);
    HeroPracticeConfigManager::getInstance().UnpackConfigs(config);
    EXPECT_FALSE(HeroPracticeConfigManager::IsFunctionOpen(HeroPracticeActivityType::PLAY_HERO_LEGAND));
}

TEST_F(PracticeTables, TheBossesComeFromTheirOwnTables) {
    using ServerShared::NpcRole;
    ProtoMessage::MsgBattleEntityInfo a, b, c, d;
    auto boss = npc(95001, NpcRole::HERO_PRACTICE_BOSS, 60, a);
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->getName(), "Tide Beast");
    EXPECT_EQ(boss->getJob(), 2);
    EXPECT_EQ(boss->getAvatarPath(), "npc_tide_beast.png");
    EXPECT_EQ(boss->getSpineName(), "monster_tide_beast");

    auto hidden = npc(95001, NpcRole::HERO_PRACTICE_BOSS, -1, b);
    EXPECT_EQ(hidden->getName(), "???") << "a level below 0 hides the name";
    EXPECT_EQ(hidden->getAvatarPath(), "npc_tide_beast.png") << "but not the portrait";

    // An id missing from the table still yields an entity, with empty texts and job 0, so a replay
    // can go on without the row.
    auto unknown = npc(12345, NpcRole::HERO_PRACTICE_BOSS, 60, c);
    EXPECT_EQ(unknown->getName(), "");
    EXPECT_EQ(unknown->getJob(), 0);
    EXPECT_EQ(unknown->getAvatarPath(), "");

    // The role picks the table: 96301 is looked up among the legend stages, whose ids start at
    // 96101 here.
    auto legend = npc(96301, NpcRole::HERO_PRACTICE_LEGEND_BOSS, 45, d);
    EXPECT_EQ(legend->getName(), "Storm Caller");
    EXPECT_EQ(legend->getSpineName(), "monster_storm_caller");
}

}  // namespace
