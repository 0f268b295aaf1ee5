// The relic store over small tables: what a change set does to the relics, the unworn counts, the strengthen
// states and the automatic strengthening proposal, and how an exclusive attribute reads for a hero.

#include <gtest/gtest.h>

#include "Game/Relic/RelicProxy.h"
#include "framework/assets/tests/LooseTables.h"
#include "framework/core/Observer.h"

namespace {

using ProtoMessage::MsgRelicChangedResult;

// Kind 1 goes from N to SR+, kind 2 tops out at N. N and R ask for two of the same kind and level, R+ for two of
// any kind at R+, SR for two of the same kind at R.
struct RelicTables : testcontent::LooseTables {
    // The rows are built so that neighbouring rules give different answers: both kinds have
    // quality 3 in cfg_relic while levels 4 and 5 carry 4 and 5, and the two kinds differ in their
    // top level, 5 against 1. Changing a number here shifts the expected values in several tests.
    RelicTables() : LooseTables("relic") {
        table("cfg/relic/cfg_relic",
              "id,quality,quality_level_init,quality_level_max,attr_fixd_type_type,attr_fixd_type,attr_fixd_value,"
              "attr_exclusive_id,name,icon_path,desc\n"
              "1,3,1,5,2,4,100,1,N1,a.png,D1\n"
              "2,3,1,1,2,1,100,2,N2,b.png,D2\n");
        // Levels 1 to 5 are the N, R, R+, SR and SR+ of the tests. A zero in need_same_count, as
        // on levels 3 and 5, leaves only need_all_count to meet, so the kind of the materials does
        // not matter there.
        table("cfg/relic/cfg_relic_quality_level",
              "quality_level,quality,attr_random_count,need_same_count,need_all_count,need_quality_level,attr_param,"
              "content\n"
              "1,3,1,2,2,1,0,C\n"
              "2,3,1,2,2,2,2,C\n"
              "3,4,2,0,2,3,4,C\n"
              "4,4,2,2,2,2,6,C\n"
              "5,5,2,0,2,4,8,C\n");
        table("cfg/relic/cfg_relic_attr_random", "id,attr_type_type,attr_type,attr_value,reset_weight\n1,2,1,300,1\n");
        // Row 1 names a job and no hero, row 2 names hero 1000 as well as job 1, so a hero of
        // another job can still match row 2 by its id.
        table("cfg/relic/cfg_relic_attr_exclusive",
              "id,job,hero,attr_type_type,attr_type,attr_value,desc\n1,2,0,2,10,80,E1\n2,1,1000,2,4,150,E2\n");
    }
};

// Shorthand for one relic of a change set. It is filled by position, so the order of the fields is
// part of every table below.
struct Relic {
    const char* id;
    int cfg, level;
    // Empty means that no hero wears the relic.
    const char* worn = "";
    const char* attrs = "";
};

// Writes every field of each relic, defaults included. Listing a stored relic again without a
// wearer therefore takes it off its hero, as {"b", 1, 1} does after {"b", 1, 1, "h1"}.
MsgRelicChangedResult changes(std::initializer_list<Relic> relics, std::initializer_list<const char*> deleted = {}) {
    MsgRelicChangedResult result;
    for (const auto& r : relics) {
        auto* info = result.add_changed_relic_infos();
        info->set_relic_id(r.id);
        info->set_cfg_id(r.cfg);
        info->set_quality_level(r.level);
        info->set_dressed_hid(r.worn);
        info->set_attr_random_ids(r.attrs);
    }
    for (const char* id : deleted) result.add_deleted_relic_ids(id);
    return result;
}

std::vector<std::string> ids(const std::vector<RelicInfoPtr>& relics) {
    std::vector<std::string> out;
    for (const auto& r : relics) out.push_back(r->relic_id);
    return out;
}

// Also derives from engine::Object so that the fixture itself can be the observer's owner.
// GoogleTest builds a new fixture for each test, so updates starts at 0 every time.
class RelicStore : public ::testing::Test, public engine::Object {
  protected:
    RelicTables tables;
    RelicProxy& store = RelicProxy::getInstance();
    int updates = 0;
    void SetUp() override {
        // The counter must stand at 0 until the first change set; the exact totals expected below
        // leave no room for a call on attaching.
        Observer::getInstance().attach(ObserverCode::RELIC_UPDATE, {this, [this](const engine::Any&) { ++updates; }},
                                       false);
    }
};

TEST_F(RelicStore, AChangeSetAddsChangesAndRemovesRelicsAndKeepsTheUnwornCounts) {
    store.OnUpdateInfo(changes({{"a", 1, 1}, {"b", 1, 1, "h1"}, {"c", 2, 1}, {"d", 1, 3}}));
    EXPECT_EQ(store.GetUndressCount(), 3);
    // d leads with level 3; a and c share level 1, so kind 1 comes before kind 2.
    EXPECT_EQ(ids(store.GetLstRelicUndress()), (std::vector<std::string>{"d", "a", "c"})) << "level, then config";
    EXPECT_EQ(ids(store.GetLstRelicUndress(3, 1007)), ids(store.GetLstRelicUndress())) << "arguments narrow nothing";
    EXPECT_EQ(store.UndressCountAt(1), 2);
    // Only a is left: b has the same kind and level but is worn by h1.
    EXPECT_EQ(store.UndressCountAt(1, 1), 1);
    EXPECT_EQ(store.GetRelicDress("h1"), store.GetRelic("b"));

    // Dressing, undressing and a level change move the counts with the relic; an unknown deletion is ignored.
    store.OnUpdateInfo(changes({{"a", 1, 1, "h2"}, {"b", 1, 1}, {"c", 2, 2}}, {"d", "zz"}));
    // The two moves cancel out, so the count stays at 1. Adding b without taking a away would give
    // 2, and the reverse would give 0.
    EXPECT_EQ(store.UndressCountAt(1, 1), 1) << "b came off as a went on";
    EXPECT_EQ(store.UndressCountAt(1, 2), 0);
    EXPECT_EQ(store.UndressCountAt(2, 2), 1);
    EXPECT_EQ(store.UndressCountAt(3), 0);
    EXPECT_FALSE(store.CheckRelicHave("d"));
    EXPECT_EQ(store.GetUndressCount(), 2);
    // One notification for each change set, not for each relic: the first set carried four relics,
    // the second three relics and two deletions.
    EXPECT_EQ(updates, 2);

    // An empty change set still recomputes and tells.
    store.OnUpdateInfo({});
    EXPECT_EQ(updates, 3);
}

TEST_F(RelicStore, ResetPointsChangeOnlyWhenTheChangeSetCarriesThem) {
    auto with_points = changes({});
    // Calling the mutable accessor marks the sub-message as present. The next change set never
    // touches it, so the 40 has to survive that update.
    with_points.mutable_user_relic_reset_info()->set_optional_value(40);
    store.OnUpdateInfo(with_points);
    store.OnUpdateInfo(changes({{"a", 1, 1}}));
    EXPECT_EQ(store.user_relic_reset_info.optional_value, 40);
}

TEST_F(RelicStore, StrengthenStatesCountOtherUnwornRelicsOfTheNeededLevel) {
    struct Case {
        const char* what;
        // Only a view of the braced list. Its array lives as long as the cases table because the
        // table is initialised in place; a Case copied out of it would not take the relics along.
        std::initializer_list<Relic> relics;
        const char* target;
        RelicState state;
    };
    // Most rows alter one condition of the first. In the last row two fitting materials are at
    // hand, yet kind 2 ends at level 1, so the maximum outranks a met need.
    const Case cases[] = {
        {"two others of the kind at N", {{"t", 1, 1}, {"m1", 1, 1}, {"m2", 1, 1}}, "t", RelicState::CAN_STRENGTHEN},
        {"the target does not count for itself", {{"t", 1, 1}, {"m1", 1, 1}}, "t", RelicState::WAIT_STRENGTHEN},
        {"a worn material does not count",
         {{"t", 1, 1}, {"m1", 1, 1}, {"m2", 1, 1, "h"}},
         "t",
         RelicState::WAIT_STRENGTHEN},
        {"a worn target may use two others",
         {{"t", 1, 1, "h"}, {"m1", 1, 1}, {"m2", 1, 1}},
         "t",
         RelicState::CAN_STRENGTHEN},
        {"another kind is no same material",
         {{"t", 1, 1}, {"m1", 1, 1}, {"m2", 2, 1}},
         "t",
         RelicState::WAIT_STRENGTHEN},
        {"R+ takes any kind", {{"t", 1, 3}, {"m1", 1, 3}, {"m2", 2, 3}}, "t", RelicState::CAN_STRENGTHEN},
        {"SR asks for R materials", {{"t", 1, 4}, {"m1", 1, 2}, {"m2", 1, 2}}, "t", RelicState::CAN_STRENGTHEN},
        {"at the kind's maximum", {{"t", 2, 1}, {"m1", 2, 1}, {"m2", 2, 1}}, "t", RelicState::QUALITY_LEVEL_MAX},
    };
    for (const auto& c : cases) {
        MsgRelicChangedResult clear;
        // The store outlives each case and the ids repeat, so the old relics go first. Otherwise
        // m2 from the first case would serve as the missing second material in the next one. The
        // ids are gathered before the update, so the list is not changed while it is walked.
        for (const auto& r : store.GetLstRelicStrengthen()) clear.add_deleted_relic_ids(r->relic_id);
        store.OnUpdateInfo(clear);
        store.OnUpdateInfo(changes(c.relics));
        // Has to be an ASSERT, since the next line dereferences the relic.
        ASSERT_TRUE(store.GetRelic(c.target)) << c.what;
        EXPECT_EQ(store.GetRelic(c.target)->state, c.state) << c.what;
    }
}

TEST_F(RelicStore, TheProposalTakesAWornTargetAndUnwornMaterialsFromTheBack) {
    // At level 1 a target needs two others of its kind. Worn w becomes the target and uses up u3
    // and u2, which leaves u1 without materials for a second proposal.
    store.OnUpdateInfo(changes(
        {{"u1", 1, 1}, {"w", 1, 1, "h"}, {"u2", 1, 1}, {"u3", 1, 1}, {"p1", 1, 3}, {"p2", 1, 3}, {"p3", 1, 3}}));
    EXPECT_EQ(ids(store.lst_relic_can_auto_strengthen), (std::vector<std::string>{"w"}))
        << "one proposal; R+ relics are never proposed";
    EXPECT_EQ(store.dic___relic_id_to___lst__relic_id_from["w"], (std::vector<std::string>{"u3", "u2"}));
    EXPECT_EQ(store.GetRelic("p1")->state, RelicState::CAN_STRENGTHEN) << "though each could be strengthened by hand";
}

TEST_F(RelicStore, SeveralProposalsOfOneGroupAndTheirOrder) {
    // Each proposal consumes three relics, the target and two materials: six at level 1 give two
    // proposals, three at level 2 give one.
    store.OnUpdateInfo(changes({{"a", 1, 1},
                                {"b", 1, 1},
                                {"c", 1, 1},
                                {"d", 1, 1},
                                {"e", 1, 1},
                                {"f", 1, 1},
                                {"r1", 1, 2},
                                {"r2", 1, 2},
                                {"r3", 1, 2}}));
    // c to f are missing because a relic spent as material can no longer be a target.
    EXPECT_EQ(ids(store.lst_relic_can_auto_strengthen), (std::vector<std::string>{"r1", "a", "b"}))
        << "higher level first";
    EXPECT_EQ(store.dic___relic_id_to___lst__relic_id_from["a"], (std::vector<std::string>{"f", "e"}));
    EXPECT_EQ(store.dic___relic_id_to___lst__relic_id_from["b"], (std::vector<std::string>{"d", "c"}))
        << "the next target is the first relic left";
}

TEST_F(RelicStore, ARelicReadsItsRowsAndScalesItsAttributes) {
    // Of the three pieces only 1 has a row in cfg_relic_attr_random; x is no number and 9 is a
    // number without a row. Both keep their place as null, so the list stays in step with the ids.
    store.OnUpdateInfo(changes({{"a", 1, 4, "", "1|x|9"}}));
    RelicInfoPtr relic = store.GetRelic("a");
    ASSERT_EQ(relic->lst_config_random.size(), 3u);
    EXPECT_TRUE(relic->lst_config_random[0]);
    EXPECT_FALSE(relic->lst_config_random[1]) << "a piece that is no number has no row";
    EXPECT_FALSE(relic->lst_config_random[2]);
    EXPECT_EQ(relic->ScaledValue(100), 130);
    // Read from the row of level 4, as cfg_relic gives 3 for this kind.
    EXPECT_EQ(relic->quality(), 4) << "the level's colour";
    RelicInfoPtr copy = store.GetRelicCopy("a");
    copy->SetQualityLevel(5);
    EXPECT_EQ(relic->quality_level, 4) << "a copy is a snapshot";
    EXPECT_EQ(copy->quality(), 5);
}

TEST_F(RelicStore, AnExclusiveAttributeIsGreyForAHeroItDoesNotFavour) {
    // Kind 1 leads to exclusive row 1, for job 2, and kind 2 to row 2, for hero 1000.
    store.OnUpdateInfo(changes({{"job", 1, 1}, {"hero", 2, 1}}));
    HeroInfo archer, warrior, commander;
    archer.job = 2;
    archer.cid = 1003;
    warrior.job = 3;
    warrior.cid = 1004;
    commander.job = 3;
    commander.cid = 1000;
    const std::string plain = store.GetRelic("job")->attr_exclusive_desc();
    EXPECT_EQ(store.GetRelic("job")->GetAttrExclusiveDesc(&archer, false), plain);
    EXPECT_NE(store.GetRelic("job")->GetAttrExclusiveDesc(&warrior, false), plain);
    EXPECT_NE(store.GetRelic("job")->GetAttrExclusiveDesc(&warrior, false).find("#A0A5AB"), std::string::npos);
    // Without a hero there is nothing to compare, so the text stays as it is.
    EXPECT_EQ(store.GetRelic("job")->GetAttrExclusiveDesc(nullptr, false), plain);
    // The commander has job 3 while the row says job 1; the matching hero id alone keeps the text
    // from going grey.
    EXPECT_EQ(store.GetRelic("hero")->GetAttrExclusiveDesc(&commander, true),
              store.GetRelic("hero")->attr_exclusive_desc_two_row());
    EXPECT_NE(store.GetRelic("hero")->attr_exclusive_desc_two_row().find('\n'), std::string::npos);
}

}  // namespace
