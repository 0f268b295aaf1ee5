/*
 * Checks the hero tables and what is computed from them: awake rows, skill records, attribute
 * texts and effect figures, with the expected results written out as literals. The fixture
 * supplies the sample rows, and the tests reach them through shared managers and proxies. Hero
 * messages take a longer path: they are built here, unpacked or synced into the store, and read
 * back through the awake record. The store test depends on its order, because the roster has to be
 * synced before a copy can be told from the stored hero.
 */
#include "Game/Hero/AttrTextUtils.h"
#include "Game/Hero/HeroAttributes.h"
#include "Game/Hero/HeroAwakeInfo.h"
#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/Heroes.h"
#include "Game/Hero/SkillProxy.h"
#include "Game/Hero/widgets/AttributeWidgets.h"
#include "HeroFixture.h"

using ServerShared::AttributeFight;
using ServerShared::AttributeParse;
using ServerShared::AttributeSpecial;
using ServerShared::AttributeType;

namespace {

class HeroTables : public herotest::HeroWorld {};

TEST_F(HeroTables, AwakeRowInForceAndSkillSlots) {
    auto& awake = HeroAwakeConfigManager::getInstance();
    // The lookup takes the highest row whose count is not above the one asked for. Id 5 has no row
    // at 1 or 2, so 2 falls back to row 0, while 9 lands on row 3. Below the first row, or for an
    // unknown id, there is nothing to fall back to.
    EXPECT_EQ(awake.getConfig(5, 2)->awake_count, 0) << "the nearest row below";
    EXPECT_EQ(awake.getConfig(5, 9)->awake_count, 3);
    EXPECT_FALSE(awake.getConfig(5, -1));
    EXPECT_FALSE(awake.getConfig(9, 0));
    EXPECT_EQ(awake.getAwakeCountMax(6), 2);
    EXPECT_EQ(awake.getSkillOpenAwake(6, 4), 1);
    EXPECT_EQ(awake.getSkillOpenAwake(6, 7), kSkillNeverOpens);

    // The set drops both the 0 and the unreadable x. The row's vector below keeps a place for each
    // piece and reads x as 0, so one cell gives {3, 4} here and {0, 3, 0, 4} there.
    EXPECT_EQ(parseSkillOpenSet("0|3|x|4"), (std::set<int32_t>{3, 4}));
    MainHeroAwakeConfig main;
    Tavrel::DataRow row(1, "t");
    row.setValues({"0", "1", "1", "1", "1", "1", "0|3|x|4", "0", ""});
    main.FromRow(row);
    EXPECT_EQ(main.hash_set_skill_open, (std::vector<int32_t>{0, 3, 0, 4}));
    EXPECT_TRUE(main.ignore_advance) << "an empty Boolean cell reads true";

    engine::Ptr<HeroConfig> lia = HeroConfig::Get(1001);
    EXPECT_EQ(lia->lst_skill_ids_active, (std::vector<int32_t>{10011, 10012}));
    EXPECT_EQ(lia->lst_skill_ids_passive, (std::vector<int32_t>{10013, 10014}));
    // Slots are numbered from 1 across active and passive skills together: slot 1 is the active
    // 10011 and slot 3 the passive 10013, so one active skill counts.
    EXPECT_EQ(lia->getSkillIdActiveOpenCount({1, 3}), 1);
    EXPECT_EQ(HeroConfigManager::getInstance().getMainConfigIdByJob(3), 1000);
}

TEST_F(HeroTables, NextSkillAndFeelingThresholdsOfTheAwakeRecord) {
    struct Case {
        int awake, star, next_skill, feeling_before, feeling_max;
    } cases[] = {
        {0, 1, 10014, 10, 30},  // next row opens 1|3|4 over 1|3: slot 4
        {1, 2, 10012, 30, 60},  // 1|2|3|4 over 1|3|4: slot 2
        {2, 3, 0, 30, 60},      // at the top: the rows are the same; the star is clamped below the maximum
    };
    for (const Case& c : cases) {
        ProtoMessage::MsgHeroInfo msg = herotest::hero("900", 1001);
        msg.set_awake(c.awake);
        msg.set_star(c.star);
        auto info = engine::Shared<HeroAwakeInfo>::make();
        info->unpack(msg);
        // The slot added by the next row is looked up in the hero's skill ids, counted from 1:
        // slot 4 is 10014 and slot 2 is 10012. At the top, 0 stands for no next skill.
        EXPECT_EQ(info->skill_id_next(), c.next_skill) << c.awake;
        EXPECT_EQ(info->feeling_before(), c.feeling_before) << c.awake;
        EXPECT_EQ(info->feeling_max(), c.feeling_max) << c.awake;
        EXPECT_EQ(info->awake_max(), 2);
    }
}

// A copy of a stored hero made from a shorter message (a war team's line names only the hero and its level) keeps
// its awake state to itself: the stored hero's stars and awakening stay; the stored hero's own message changes them.
TEST_F(HeroTables, ACopyOfAStoredHeroLeavesItsAwakeStateAlone) {
    ProtoMessage::MsgHeroInfoResult roster;
    ProtoMessage::MsgHeroInfo full = herotest::hero("950", 1001, 20);
    full.set_star(25);
    full.set_awake(2);
    *roster.add_hero_infos() = full;
    HeroProxy::getInstance().SyncHeros(&roster, true);
    HeroRef stored = Heroes::find(full.hid());
    ASSERT_TRUE(stored);

    // Unlike the synced message, this one is given no stars, and the copy reads 0. Writing it into
    // the stored record would wipe the 25 stars.
    HeroRef copy = Heroes::record(herotest::hero("950", 1001, 20));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->awake_info->star(), 0);
    EXPECT_EQ(Heroes::find(full.hid()), stored);
    EXPECT_EQ(stored->awake_info->star(), 25);
    EXPECT_EQ(stored->awake_info->awake(), 2);
    EXPECT_EQ(stored->awake_info->raise_level(), 2);
    EXPECT_EQ(copy->awake_info->awake_max(), stored->awake_info->awake_max()) << "the copy reads the stored hero's row";

    full.set_star(31);
    *roster.mutable_hero_infos(0) = full;
    // The handle taken before this sync must see the new level, so the record has to be updated in
    // place; a replacement would leave the old handle at 2.
    HeroProxy::getInstance().SyncHeros(&roster, false);
    EXPECT_EQ(stored->awake_info->raise_level(), 3);
}

TEST_F(HeroTables, DefaultSkillRecordsComeFromTheHeroRow) {
    auto& skills = SkillProxy::getInstance();
    SkillProxy::SkillMap& none = skills.getHeroSkillInfo(4242);
    EXPECT_TRUE(none.empty());
    // Asking twice yields the same map object, so a caller may hold the reference even for an
    // unknown hero.
    EXPECT_EQ(&none, &skills.getHeroSkillInfo(4242));
    SkillProxy::SkillMap& borin = skills.getHeroSkillInfo(1002);
    ASSERT_EQ(borin.size(), 3u);
    EXPECT_EQ(borin.at(10023).position_normal(), 3);
    EXPECT_EQ(borin.at(10023).level(), 1);
    EXPECT_EQ(skills.getSkillInBattleCount(1002), 0) << "not owned";
}

TEST_F(HeroTables, AttributeTexts) {
    using AttributeShow::GetAttrFightValueShow;
    // Some types are stored in thousandths and shown as a percentage, so 55 becomes 5.5%; others,
    // such as 17, print the number as it is.
    EXPECT_EQ(GetAttrFightValueShow(16, 55), "5.5%");
    EXPECT_EQ(GetAttrFightValueShow(17, 55), "55");
    EXPECT_EQ(AttributeShow::GetAttrSpecialValueShow(1, 1000), "100%");
    EXPECT_EQ(AttributeShow::GetAttrSpecialValueShow(10, 125), "125");
    EXPECT_EQ(Utils::GetAttrValueShow(0, 1, 5), "5") << "a kind without its own form is written whole";
    EXPECT_EQ(Utils::GetAttrValueShow(3, 1, 5), "0.5%");
    EXPECT_EQ(Utils::GetStrAttrValueShow(1, 1, 5, false), " + 5");
    EXPECT_EQ(Utils::GetStrAttrValueShow(0, 1, 5, false), "");
    EXPECT_EQ(Utils::GetStrAttrShow(0, 1, 5, false), "");

    // The flag decides how the middle number is read: with false it is moved up by one, so 3
    // becomes 4; with true it stays 3.
    EXPECT_EQ(AttributeParse("2:3:40", false).small_type(), 4);
    EXPECT_EQ(AttributeParse("2:3:40", true).small_type(), 3);
    AttributeParse flat("2:3:40", false);
    flat.CombineAttack(AttributeParse("2:4:60", false));
    EXPECT_EQ(flat.value(), 100);
    EXPECT_EQ(AttributeParse(AttributeType::FIGHT, 8, 0).Value2String(), "+0");
    EXPECT_EQ(AttributeParse("3:1:125", true).Value2String(), "+12.5%");
    // This form drops the zero before the point, unlike the "0.5%" of GetAttrValueShow above.
    EXPECT_EQ(AttributeParse("3:1:5", true).Value2String(), "+.5%");
    EXPECT_EQ(AttributeParse("3:1:5", true).Value2AddString(0), "");
    EXPECT_THROW(AttributeParse("7:1:5", false).SmallType2Lang(), std::out_of_range);

    EXPECT_EQ(ServerShared::HeroQualityLevelExtensions::parseQualityLevel(10), "UR+1");
    EXPECT_EQ(ServerShared::HeroQualityLevelExtensions::parseQualityLevel(0), "");

    ServerShared::HeroAttributeInfo attrs;
    attrs.max_mp = 120;
    attrs.CalculateFightValue(10, 1.0f);
    EXPECT_EQ(attrs.fight_value, 20);
    attrs.max_hp = 1000;
    attrs.hp_add = 250;
    auto packed = attrs.PackMsg(true);
    // The packed value is the total, 1000 + 250. An entry's index is not its type number: the
    // entry at index 14 carries type 13.
    EXPECT_EQ(packed.attr_fight(0).attr_value(), 1250);
    EXPECT_EQ(packed.attr_fight(14).attr_type(), 13);
    EXPECT_EQ(packed.attr_fight(14).attr_value(), 1250);
}

TEST_F(HeroTables, EffectFiguresOfTheFightRows) {
    struct Case {
        AttributeFight type;
        int value, level, figure;
    } cases[] = {{AttributeFight::DEFEND, 1000, 10, 47},
                 {AttributeFight::HIT, 0, 1, 50},
                 {AttributeFight::DEHIT, 0, 1, 0},
                 {AttributeFight::DEFEND_IGNORE_LEVEL, 1000, 1, 500}};
    for (const Case& c : cases)
        EXPECT_EQ(ItemAttributeFightUITpl::fightEffect(c.type, c.value, c.level), c.figure) << static_cast<int>(c.type);
    EXPECT_FALSE(ItemAttributeFightUITpl::fightEffect(AttributeFight::MAX_HP, 10, 1));
    EXPECT_EQ(ItemAttributeFightUITpl::specialEffect(AttributeSpecial::DEFEND_IGNORE, 1100), 50);
    EXPECT_FALSE(ItemAttributeFightUITpl::specialEffect(AttributeSpecial::CRIT_ADD, 100));
}

}  // namespace
