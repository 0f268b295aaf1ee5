// The special-armor store, its star rules and its red dots, over small tables.

#include <gtest/gtest.h>

#include "Game/Hero/HeroProxy.h"
#include "Game/Item/tests/ItemTables.h"
#include "Game/Player/User.h"
#include "Game/SpecialArmor/SpecialArmorProxy.h"
#include "UserProtocol.pb.h"
#include "engine/core/Object.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Observer.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/text/Lang.h"

namespace {

constexpr const char* kHero = "7000000000";
constexpr const char* kBench = "7000000001";

// An empty worn_by makes an unworn armor; any other value is both the wearer and the worn flag, so
// the two cannot disagree.
ProtoMessage::MsgSpecialArmor armor(const std::string& id, int type, int star, int exp = 0,
                                    const std::string& worn_by = {}) {
    ProtoMessage::MsgSpecialArmor msg;
    msg.set_armor_id(id);
    msg.set_type(type);
    msg.set_star(star);
    msg.set_exp(exp);
    msg.set_is_dressed(!worn_by.empty());
    msg.set_dressed_hero_id(worn_by);
    return msg;
}

// Keeps the list's order, since the tests compare order as well as content.
std::vector<std::string> ids(const std::vector<SpecialArmorPtr>& list) {
    std::vector<std::string> out;
    for (const auto& a : list) out.push_back(a->armor_id);
    return out;
}

// Counts the UPDATE_SPECIAL_ARMOR events, to tell a list that was applied from one that was
// dropped.
struct Counter : engine::Object {
    int calls = 0;
    void on(const engine::Any&) { ++calls; }
};

class SpecialArmorStore : public ::testing::Test {
  protected:
    void SetUp() override {
        // Only types 1 and 2 have rows. Type 1 starts at 100 and 20 and grows by 10 and 5 a star,
        // which the attribute test works out.
        tables.table("cfg/armor/cfg_armor_special",
                     "type,name,icon,t1,v1,u1,t2,v2,u2,desc\n1,HELM,h.png,1,100,10,7,20,5,D\n2,MANTLE,m.png,2,40,12,4,"
                     "20,6,D\n");
        // Stars 1 to 3 have rows, so an armor can still rise from 3 to 4 but no further.
        tables.table("cfg/armor/cfg_armor_special_exp", "star,exp\n1,100\n2,200\n3,400\n");
        tables.table("cfg/cfg_level_open", "id,level,desc\n26,10,\n");
        tables.table("cfg/hero/cfg_hero_count_in_battle", "level,count\n1,5\n");
        Tavrel::CommonGlobalConfig::Instance().SPECIAL_ARMOR_DRESS_MAX = 6;
        // Above the level 10 of the gate row, so the feature is open unless a test lowers the
        // level.
        User::level = 20;
        // Empties the store, so that armors of an earlier test cannot leak into this one.
        load({});
        Observer::getInstance().attach(ObserverCode::UPDATE_SPECIAL_ARMOR, {&counter, &Counter::on}, false);
    }
    void load(const std::vector<ProtoMessage::MsgSpecialArmor>& armors) {
        ProtoMessage::MsgLobbyUserInfoResult info;
        for (const auto& a : armors) *info.add_special_armor_info_list() = a;
        store().OnUserInfoResult(info);
    }
    static SpecialArmorProxy& store() { return SpecialArmorProxy::getInstance(); }
    ItemTables tables;
    Counter counter;
};

TEST_F(SpecialArmorStore, EveryPartStartsEmpty) {
    for (int part = 1; part <= 6; ++part) {
        // An empty part answers in two ways: an empty list here and a null pointer from
        // GetUndressedPowerfulArmor.
        EXPECT_TRUE(store().GetUndressedArmorByPart(part).empty());
        EXPECT_FALSE(store().GetUndressedPowerfulArmor(part));
    }
    EXPECT_TRUE(store().GetUndressedArmorAll().empty());
}

TEST_F(SpecialArmorStore, UnwornArmorsStandByStarAndSortByExpWhenAsked) {
    load({armor("a", 1, 3, 10), armor("b", 1, 5), armor("c", 1, 3, 40), armor("d", 2, 1)});
    // Insertion goes by star alone: b with 5 stars passes a, while c has the same 3 stars as a and
    // stays behind it. Then d follows as part 2.
    EXPECT_EQ(ids(store().GetUndressedArmorAll()), (std::vector<std::string>{"b", "a", "c", "d"}));
    // The sort now brings in experience, so c with 40 moves ahead of a with 10.
    EXPECT_EQ(ids(store().GetUndressedArmorByPart(1)), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(store().GetUndressedPowerfulArmor(1)->armor_id, "b");
    // The sort is kept in the store.
    EXPECT_EQ(ids(store().GetUndressedArmorAll()), (std::vector<std::string>{"b", "c", "a", "d"}));
    EXPECT_EQ(store().GetArmor("c")->config->type, 1);
}

TEST_F(SpecialArmorStore, ChangesMoveArmorsBetweenTheWearerAndTheList) {
    load({armor("x", 1, 2, 0, kHero), armor("y", 1, 4)});
    // Kept across the change, to show below that the store swaps the object and does not write
    // into it.
    SpecialArmorPtr before = store().GetArmor("y");
    ProtoMessage::MsgSpecialArmorListResult change;
    *change.add_changed_armor_info_list() = armor("y", 1, 4, 0, kHero);
    // No change for x is sent, so x is still held by id while y takes over its slot.
    store().SyncArmor(change);
    EXPECT_EQ(store().GetArmorDressed(kHero, 1)->armor_id, "y");
    EXPECT_TRUE(store().GetUndressedArmorByPart(1).empty());
    // The old object keeps its old state; the store holds a new one.
    EXPECT_FALSE(before->is_dressed);
    EXPECT_TRUE(store().GetArmor("y")->is_dressed);

    // Deleting the armor the hero wore before leaves what he wears now.
    ProtoMessage::MsgSpecialArmorListResult removal;
    removal.add_deleted_armor_id_list("x");
    // An id the store does not hold is passed over and does not stop the rest of the list.
    removal.add_deleted_armor_id_list("never-held");
    store().SyncArmor(removal);
    EXPECT_EQ(store().GetArmorDressed(kHero, 1)->armor_id, "y");
    EXPECT_EQ(ids(store().GetDressedArmorByHeroId(kHero)), (std::vector<std::string>{"y"}));

    // Taken off again, it goes back to its part's list.
    ProtoMessage::MsgSpecialArmorListResult undress;
    *undress.add_changed_armor_info_list() = armor("y", 1, 4);
    store().SyncArmor(undress);
    EXPECT_FALSE(store().GetArmorDressed(kHero, 1));
    EXPECT_EQ(ids(store().GetUndressedArmorByPart(1)), (std::vector<std::string>{"y"}));
    // One event for each of the three lists, however many armors or ids a list names.
    EXPECT_EQ(counter.calls, 3);

    // A null list returns before the event, so the count stays at 3.
    store().SyncArmor(nullptr);
    EXPECT_EQ(counter.calls, 3);
}

TEST_F(SpecialArmorStore, AnArmorSentTwiceIsHeldOnce) {
    ProtoMessage::MsgSpecialArmorListResult change;
    *change.add_new_armor_info_list() = armor("n", 2, 1);
    *change.add_new_armor_info_list() = armor("n", 2, 3, 0, kHero);
    *change.add_changed_armor_info_list() = armor("m", 2, 2);
    // Both copies of "n" are in the new list: the first is filed as unworn, and the second must
    // take it out of that list before it is filed under the hero.
    store().SyncArmor(change);
    // The second copy of "n" is the one held, worn; the change of "m", never held, inserts it.
    EXPECT_EQ(ids(store().GetUndressedArmorByPart(2)), (std::vector<std::string>{"m"}));
    EXPECT_EQ(store().GetArmorDressed(kHero, 2)->star, 3);
    EXPECT_EQ(store().GetArmor("n")->star, 3);
}

TEST_F(SpecialArmorStore, TheBetterArmorRuleCountsStarsOnly) {
    ProtoMessage::MsgHeroInfoResult heroes;
    auto* fighter = heroes.add_hero_infos();
    fighter->set_hid(kHero);
    fighter->set_cid(1000);
    fighter->set_state(1);
    fighter->set_position(1);
    // The bench hero gets neither state nor position, which keeps it out of the lineup.
    auto* bench = heroes.add_hero_infos();
    bench->set_hid(kBench);
    bench->set_cid(1001);
    HeroProxy::getInstance().SyncHeros(&heroes, true);
    HeroRef hero = HeroProxy::getInstance().getHero(std::string(kHero));
    ASSERT_TRUE(hero);
    // A dot counts as lit when at least one reason is held under its part and cid, the same two
    // keys CheckRedDot posts with.
    auto lit = [](int part, int cid) {
        return !Tavrel::RedDotManager::getInstance()
                    .GetReasonsSource(SpecialArmorProxy::kSlotRedDot, std::to_string(part), std::to_string(cid))
                    .empty();
    };

    // On part type 1 the same star with more exp is no better; on type 2 more stars are.
    load({armor("w1", 1, 3, 0, kHero), armor("u1", 1, 3, 90), armor("w2", 2, 1, 0, kHero), armor("u2", 2, 2)});
    // u1 has 90 more experience than w1 but the same 3 stars, so it does not count as better.
    EXPECT_FALSE(store().IfHasBetterSpecalArmorToHeroPart(*hero, 1));
    EXPECT_TRUE(store().IfHasBetterSpecalArmorToHeroPart(*hero, 2));
    // The bench hero's slot is empty, so u1 is better there. The rule itself does not ask about
    // the lineup; CheckRedDot does, which is why the dot stays dark below.
    EXPECT_TRUE(store().IfHasBetterSpecalArmorToHeroPart(*HeroProxy::getInstance().getHero(std::string(kBench)), 1));
    store().CheckRedDot();
    EXPECT_FALSE(lit(1, 1000));
    EXPECT_TRUE(lit(2, 1000));
    EXPECT_FALSE(lit(1, 1001)) << "a hero outside the lineup never lights";

    // One below the gate's level 10, with the armors left as they were, so the gate alone changes
    // the answers.
    User::level = 9;
    // The dots do not follow the level by themselves; this pass posts false over the one lit
    // before.
    store().CheckRedDot();
    EXPECT_FALSE(lit(2, 1000)) << "below the level gate";
    EXPECT_FALSE(store().IfHasBetterSpecalArmorToHero(*hero));
}

TEST_F(SpecialArmorStore, AttributesGrowWithTheStar) {
    load({armor("a", 1, 3)});
    // Star 3 is two steps above the base: 100 + 2 * 10 = 120 and 20 + 2 * 5 = 30.
    std::string line = Lang::get("ATTACK_ADD") + "+120\n" + Lang::get("CRIT_ADD") + "+30";
    EXPECT_EQ(store().GetArmor("a")->makeSpecialAttrString(false),
              Lang::get("ARMOR_ATTR_PART3_ITEM", {"{text}", line}) + "\n");
    // Searching backwards from position 0 can match at the very start alone, so this checks that
    // the text begins with the title.
    EXPECT_EQ(store().GetArmor("a")->makeSpecialAttrString(true).rfind(Lang::get("ARMOR_ATTR_PART3") + "\n", 0), 0u);
}

TEST_F(SpecialArmorStore, StarRules) {
    struct Rise {
        int star;
        int64_t exp;
        int to_star;
        int64_t left;
    } rises[] = {{1, 99, 1, 99}, {1, 100, 2, 0}, {1, 350, 3, 50}, {1, 700, 4, 0}, {3, 9999, 4, 9599}};
    // The cases cover one short of a row (99), an exact payment (100), two rises with a rest (350
    // - 100 - 200 = 50), all rows paid (700), and a rest kept past the last row (9999 - 400 = 9599
    // at star 4).
    for (const auto& r : rises) {
        auto got = SpecialArmorStars::rise(r.star, r.exp);
        EXPECT_EQ(got.star, r.to_star) << r.star << "/" << r.exp;
        EXPECT_EQ(got.exp, r.left) << r.star << "/" << r.exp;
    }
    // Star 2 still finds the row of star 3, while star 3 finds none for star 4.
    EXPECT_FALSE(SpecialArmorStars::isHighest(2));
    EXPECT_TRUE(SpecialArmorStars::isHighest(3));
    // Star 3 with 5 exp: its own 5, one, and the rows of stars 2 and 1.
    EXPECT_EQ(SpecialArmorStars::devourWorth(3, 5), 5 + 1 + 200 + 100);
    // There is no row below star 1, so a fresh armor is worth the added one alone.
    EXPECT_EQ(SpecialArmorStars::devourWorth(1, 0), 1);
    // The table has three rows, and 3 equals 2 + 1 but not 3 + 1.
    EXPECT_TRUE(SpecialArmorStars::isOneBelowHighest(2));
    EXPECT_FALSE(SpecialArmorStars::isOneBelowHighest(3));
}

}  // namespace
