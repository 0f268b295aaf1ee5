/*
 * Feeds hero messages to the HeroProxy store and checks what comes out: the stored records, the
 * sorted and lineup lists, and the events a sync sends. Tests of the store build a reply with the
 * small helpers, sync it and read the result back by hid, with a Listener recording events where
 * their order matters. The tests of plain record rules fill a HeroInfo directly and leave the
 * store out. A Listener sees only what happens after it is made, so it is created after the sync
 * that sets the scene.
 */
#include <algorithm>
#include <random>

#include "DebrisProtocol.pb.h"
#include "Game/Hero/HeroAwakeDots.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Item/DebrisProxy.h"
#include "Game/Player/User.h"
#include "HeroFixture.h"
#include "framework/core/Observer.h"

using herotest::hero;
using herotest::hid;
using ProtoMessage::MsgHeroInfo;
using ProtoMessage::MsgHeroInfoResult;

namespace {

// Records the global hero events of a sync, in order.
struct Listener : engine::Object {
    std::vector<std::string> seen;
    int syncs = 0;
    // Attaches one callback per event code, with this object as the owner, and counts the store's
    // own OnHeroSync signal separately. Each callback captures its code, so that note can tell the
    // events apart.
    Listener() {
        for (auto code : {ObserverCode::UPDATE_HERO_INFO, ObserverCode::UPDATE_HERO_AWAKE_INFO,
                          ObserverCode::UPDATE_HERO_POSITION, ObserverCode::UPDATE_HERO_ATTRIBUTE})
            Observer::getInstance().attach(code, {this, [this, code](const engine::Any& arg) { note(code, arg); }},
                                           false);
        HeroProxy::getInstance().OnHeroSync.add({this, [this] { ++syncs; }});
    }
    // Writes the code as a number and adds ":" and the hid when the event carries a hero. Expected
    // strings such as "5:" with a hid thus depend on the numeric values of ObserverCode.
    void note(ObserverCode code, const engine::Any& arg) {
        std::string text = std::to_string(static_cast<int>(code));
        if (const HeroRef* h = arg.tryGet<HeroRef>()) text += ":" + (*h)->hid;
        seen.push_back(text);
    }
};

MsgHeroInfoResult reply(std::initializer_list<MsgHeroInfo> heroes) {
    MsgHeroInfoResult msg;
    msg.set_result_code(1);
    for (const auto& h : heroes) *msg.add_hero_infos() = h;
    return msg;
}

void sync(const MsgHeroInfoResult& msg, bool isinit = false) { HeroProxy::getInstance().SyncHeros(&msg, isinit); }

// Takes the message by value, so the caller's hero stays out of the lineup. State 1 with a
// position from 1 to 5 is what makes IsInBattle true.
MsgHeroInfo inLineup(MsgHeroInfo msg, int position) {
    msg.set_state(1);
    msg.set_position(position);
    return msg;
}

class HeroStore : public herotest::HeroWorld {
  protected:
    HeroProxy& store = HeroProxy::getInstance();
};

// A message with cid 0 for a stored hero is a partial update: position and state are taken over,
// while level, name and skin stay. The gem text is the exception, as its empty value is applied.
TEST_F(HeroStore, PartialUpdateWithCidZeroIsAppliedAndTheRestOfTheReplyToo) {
    MsgHeroInfo lia = hero("001", 1001, 30);
    lia.set_private_name("Blade");
    lia.set_gem_attr("1:0|2:30105");
    sync((reply({lia})), true);

    // Only hid, state and position are set. The remaining fields read as their defaults, so the
    // store must tell "not sent" from "set to zero" by the cid.
    MsgHeroInfo partial;
    partial.set_hid(hid("001"));
    partial.set_state(1);
    partial.set_position(1);
    Listener listener;
    MsgHeroInfoResult second = reply({partial, hero("002", 1002)});
    store.SyncHeros(&second, false);

    HeroRef stored = store.getHero(hid("001"));
    EXPECT_EQ(stored->position, 1);
    EXPECT_TRUE(stored->IsInBattle());
    EXPECT_EQ(stored->level, 30) << "a cid 0 message keeps level, skin and name";
    EXPECT_EQ(stored->private_name, "Blade");
    EXPECT_EQ(stored->skin_cid, 100101);
    EXPECT_TRUE(stored->dic_gem_slot.empty()) << "an empty gem text empties the slots";
    ASSERT_TRUE(store.getHero(hid("002"))) << "the rest of the reply is applied";
    EXPECT_EQ(store.lst_hid_in_battle, std::vector<std::string>{hid("001")});
    EXPECT_EQ(listener.syncs, 1);
    // Each hero is announced with its own event as the reply is worked through, and the codes
    // without a hero follow once at the end.
    EXPECT_EQ(listener.seen, (std::vector<std::string>{"5:" + hid("001"), "5:" + hid("002"), "7", "9"}));
}

// A hero whose cid has no config row ends the sync at that point. What came before it stays
// applied, and what comes after is not read.
TEST_F(HeroStore, UnknownConfigIdStopsTheSyncButANewHeroWithCidZeroToo) {
    sync((reply({inLineup(hero("001", 1001), 1)})), false);
    Listener listener;
    MsgHeroInfo unknown_partial;
    unknown_partial.set_hid(hid("999"));
    // Hero 002 is stored, 003 stops the sync with cid 4242, and 004 is never reached although its
    // own cid is known.
    MsgHeroInfoResult broken = reply({inLineup(hero("002", 1002), 2), hero("003", 4242), hero("004", 1003)});
    store.SyncHeros(&broken, false);
    EXPECT_TRUE(store.getHero(hid("002")));
    EXPECT_FALSE(store.getHero(hid("003")));
    EXPECT_FALSE(store.getHero(hid("004")));
    EXPECT_EQ(listener.seen, std::vector<std::string>{"5:" + hid("002")}) << "no collected codes after a stop";
    EXPECT_EQ(listener.syncs, 0);
    // Hero 002 was stored with a lineup position, but the list is not rebuilt after a stop, so it
    // still holds 001 alone.
    EXPECT_EQ(store.lst_hid_in_battle, std::vector<std::string>{hid("001")}) << "the lineup list keeps its content";

    sync((reply({unknown_partial})), false);
    EXPECT_FALSE(store.getHero(hid("999"))) << "cid 0 for a hero not stored is still an unknown id";
}

// unpackHeroInfo also changes the message it is given: for cid 1001 without a skin, both the
// record and the message end up with skin 100101.
TEST_F(HeroStore, DefaultSkinIsWrittenIntoTheRecordAndTheMessage) {
    MsgHeroInfo lia = hero("001", 1001);
    HeroInfo record(lia.hid());
    HeroInfo::CodeSet codes;
    record.unpackHeroInfo(lia, codes);
    EXPECT_EQ(record.skin_cid, 100101);
    EXPECT_EQ(lia.skin_cid(), 100101);
    EXPECT_EQ(codes, HeroInfo::CodeSet{ObserverCode::UPDATE_HERO_AWAKE_INFO});
}

// The special attribute of type 1 changes the fight attributes of the same set. From a base of
// 1000, a special of 250 gives 1250 and one of -100 gives 900.
TEST_F(HeroStore, FightAttributesAreRaisedBySpecialsAndHiddenTypesAreSkipped) {
    struct Case {
        int special;
        int expected;
    } cases[] = {{250, 1250}, {-100, 900}, {0, 1000}};
    for (const Case& c : cases) {
        HeroInfo record("x");
        ProtoMessage::MsgAttributeAll all;
        auto* s = all.add_attr_special();
        s->set_attr_type(1);
        s->set_attr_value(c.special);
        for (int type : {3, 13, 14, 15, 16, 17, 18, 19}) {
            auto* f = all.add_attr_fight();
            f->set_attr_type(type);
            f->set_attr_value(1000);
        }
        record.unpackAttributeInfo(all, false, false);
        EXPECT_EQ(record.dic_attr_fight.at(3), c.expected) << c.special;
        std::vector<int> kept;
        for (const auto& [type, value] : record.dic_attr_fight) kept.push_back(type);
        // Of the types sent, 13 to 16 and 19 are dropped, and 3, 17 and 18 remain.
        EXPECT_EQ(kept, (std::vector<int>{3, 17, 18}));
    }
}

// Three messages go into one record, so each expectation builds on the value the message before it
// left.
TEST_F(HeroStore, AbsentAttributesKeepTheFightValueAndEmptyOnesReplaceIt) {
    HeroInfo record("x");
    MsgHeroInfo msg;
    msg.set_fight_value(500);
    record.unpackHeroInfo(msg);
    EXPECT_EQ(record.fight_value, 500);
    MsgHeroInfo none;
    record.unpackHeroInfo(none);
    EXPECT_EQ(record.fight_value, 500) << "neither attributes nor a fight value keeps it";
    MsgHeroInfo empty_attrs;
    // Marks the attribute set as present though nothing is in it. Its own fight value, 0 by
    // default, then wins over the 700 in the hero message.
    empty_attrs.mutable_attr_all();
    empty_attrs.set_fight_value(700);
    record.unpackHeroInfo(empty_attrs);
    EXPECT_EQ(record.fight_value, 0) << "an empty attribute set carries fight value 0";
}

// The twins share cid 1001 and differ only in hid, which makes them equal for the sort; they must
// come out in the order they were sent.
TEST_F(HeroStore, SortedListIsAStrictWeakOrder) {
    MsgHeroInfo main = hero("000", 1000);
    MsgHeroInfo twin_a = hero("011", 1001), twin_b = hero("012", 1001);
    sync((reply({hero("003", 1003), twin_a, inLineup(hero("002", 1002), 2), inLineup(hero("004", 1003), 1), main,
                 twin_b})),
         false);
    std::vector<HeroRef> sorted = store.getHeroSortList();
    std::vector<std::string> ids;
    for (const auto& h : sorted) ids.push_back(h->hid);
    EXPECT_EQ(ids, (std::vector<std::string>{hid("000"), hid("004"), hid("002"), hid("011"), hid("012"), hid("003")}))
        << "main first, lineup by position, then quality, config id, and store order for equal ids";
    // Tries each pair of heroes: none may come before itself, and no two may each come before the
    // other. Standard sorting needs this from its comparison.
    for (const auto& a : sorted) {
        EXPECT_FALSE(HeroProxy::Compare(*a, *a));
        for (const auto& b : sorted)
            EXPECT_FALSE(HeroProxy::Compare(*a, *b) && HeroProxy::Compare(*b, *a)) << a->hid << " " << b->hid;
    }
}

// The positions are 3, 1 and 2 in store order, so the two lists differ: 001, 003, 004 as stored,
// and 003, 004, 001 by position. Hero 002 has no position and is in neither.
TEST_F(HeroStore, TheLineupComesInStoreOrderOrByPosition) {
    sync((reply({inLineup(hero("001", 1001), 3), hero("002", 1002), inLineup(hero("003", 1003), 1),
                 inLineup(hero("004", 1004), 2)})),
         true);
    auto ids = [](const std::vector<HeroRef>& heroes) {
        std::vector<std::string> out;
        for (const auto& h : heroes) out.push_back(h->hid);
        return out;
    };
    EXPECT_EQ(ids(store.getHeroListInBattle()), (std::vector<std::string>{hid("001"), hid("003"), hid("004")}));
    EXPECT_EQ(ids(store.getHeroListInBattleByPosition()),
              (std::vector<std::string>{hid("003"), hid("004"), hid("001")}));
}

// The legend hero is created under the short id "1003", not synced. getHeroList leaves it out and
// still has 1 entry, while the lineup counts it and has 2.
TEST_F(HeroStore, ShortIdsStayOutOfThePlayerListButCountInTheLineup) {
    sync((reply({inLineup(hero("001", 1001), 1)})), false);
    MsgHeroInfo legend;
    legend.set_state(1);
    legend.set_position(2);
    legend.set_fight_value(900);
    store.CreateHeroPracticeLegendHero("1003", 1003, legend);
    EXPECT_EQ(store.getHeroList().size(), 1u);
    EXPECT_EQ(store.getHeroListInBattle().size(), 2u);
    // The legend hero is made the shown one first, so that its removal has a reference to clear.
    store.setShowHero(store.getHero(std::string("1003")), false);
    store.RemoveHeroPracticeLegendHero("1003");
    EXPECT_FALSE(store.getShowHero()) << "a removed legend hero is no longer shown";
}

// With two heroes, GetShowHeroPos gives -1 at the front and 1 at the back. SetPre at the front and
// SetNext at the back leave the shown hero as it is, so the walk does not wrap round.
TEST_F(HeroStore, ShownHeroWalksTheSortedList) {
    sync((reply({hero("001", 1001), hero("002", 1002)})), false);
    std::vector<HeroRef> sorted = store.getHeroSortList();
    store.cur_show_hero = sorted.front();
    EXPECT_EQ(store.GetShowHeroPos(), -1);
    store.SetPre();
    EXPECT_EQ(store.getShowHero(), sorted.front());
    store.cur_show_hero = sorted.back();
    EXPECT_EQ(store.GetShowHeroPos(), 1);
    store.SetNext();
    EXPECT_EQ(store.getShowHero(), sorted.back());
}

TEST_F(HeroStore, LineupSlotLookupsAndTeamFightValue) {
    EXPECT_EQ(store.GetPositionOpenLevel(3), 5);
    EXPECT_EQ(store.GetPositionOpenLevel(9), 10) << "beyond every row: the last row's level";
    // Level 7 opens three places, in line with place 3 opening at level 5; level 0 opens none.
    EXPECT_EQ(store.GetMaxOpenedPositionCount(7), 3);
    EXPECT_EQ(store.GetMaxOpenedPositionCount(0), 0);
    User::level = 9;
    EXPECT_FALSE(store.HaveNewOpenArraySlot()) << "below the level of the row keyed 10";

    MsgHeroInfo a = hero("001", 1001);
    a.set_fight_value(300);
    sync((reply({a})), false);
    // The ids are joined with "|". One that is not in the store adds nothing, so the sum is 300 +
    // 0.
    EXPECT_EQ(store.getFightValue(hid("001") + "|" + hid("404")), 300);
}

// The flag needs a state other than 0 and a position from 1 to 5. Position 0 and position 6 both
// fail with state 1, and state 3 at position 5 passes.
TEST_F(HeroStore, BattleFlagNeedsAPositionWithinTheLargestLineup) {
    struct Case {
        int state, position;
        bool in;
    } cases[] = {{1, 1, true}, {1, 0, false}, {1, 6, false}, {0, 2, false}, {3, 5, true}};
    for (const Case& c : cases) {
        HeroInfo record("x");
        record.state = c.state;
        record.position = c.position;
        EXPECT_EQ(record.IsInBattle(), c.in) << c.state << "/" << c.position;
    }
}

// The shards ask the heroes whether a hero is owned and whether it has advanced, and a hero awakens on its shards
// once the next step's stones are held.
TEST_F(HeroStore, TheShardsLearnOwnershipAndTheAwakeNeedFromTheHeroes) {
    sync(reply({hero("1", 1001)}));
    EXPECT_TRUE(DebrisProxy::ownsHero(1001));
    EXPECT_FALSE(DebrisProxy::ownsHero(1002));
    auto lia = store.getHero(1001);
    ASSERT_TRUE(lia);
    EXPECT_FALSE(DebrisProxy::heroAdvanced(1001));
    // getHero hands out the stored record itself, so a flag set here is seen by DebrisProxy
    // without another sync.
    lia->if_advance = true;
    EXPECT_TRUE(DebrisProxy::heroAdvanced(1001));
    EXPECT_FALSE(DebrisProxy::heroAdvanced(1002)) << "not owned";
    lia->if_advance = false;
    EXPECT_FALSE(HeroAwakeDots::canAwake(lia.get())) << "no shards";
    // Sends the shard stack for hero 1001 as a change message; the stack's cfg_id is the hero's
    // cid.
    auto shards = [](int count) {
        ProtoMessage::MsgDebrisChangedResult debris;
        auto* stack = debris.add_debris_infos();
        stack->set_cfg_id(1001);
        stack->set_count(count);
        DebrisProxy::getInstance().SyncData(&debris);
    };
    shards(4);
    EXPECT_FALSE(HeroAwakeDots::canAwake(lia.get())) << "the next step takes five";
    shards(5);
    EXPECT_TRUE(HeroAwakeDots::canAwake(lia.get()));
    // A null hero is accepted and cannot awaken.
    EXPECT_FALSE(HeroAwakeDots::canAwake(nullptr));
}

}  // namespace
