/*
 * Drives the armor store with login and sync messages and checks that its views of the pieces stay
 * in step: by id, by wearer and slot, and unworn by part, with illusion stones counted beside
 * them. A login message replaces the pieces held, while a sync message adds, removes and changes
 * pieces on top of them. The store is one shared object, so the fixture starts each test from an
 * empty login and attaches its listener after that. The best-piece query ranks by score, then
 * strengthening, then the hero's own job.
 */
#include <algorithm>

#include "ArmorWorld.h"
#include "BlendProtocol.pb.h"
#include "Game/Armor/ArmorProxy.h"
#include "Game/Armor/ArmorRedDotManager.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Player/User.h"
#include "UserProtocol.pb.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"

using armortest::armor;
using armortest::worn;
using herotest::hid;

namespace {

// Counts notifications, not pieces: a sync that changes two pieces still adds one.
struct Listener : engine::Object {
    int changes = 0;
    void on(const engine::Any&) { ++changes; }
};

class ArmorStore : public armortest::ArmorWorld {
  protected:
    void SetUp() override {
        ArmorWorld::SetUp();
        User::level = 30;
        login({});
        // Attached after the empty login, so that the count covers what the test itself sends.
        store().observer.attach(ArmorConst::OBSERVER_ARMOR_CHANGE, {&listener, &Listener::on}, false);
    }
    static ArmorProxy& store() { return ArmorProxy::getInstance(); }
    static void login(std::vector<ProtoMessage::MsgArmorInfo> armors) {
        ProtoMessage::MsgLobbyUserInfoResult info;
        for (auto& a : armors) *info.add_armor_info_list() = a;
        store().onUserInfoResult(info);
    }
    static void sync(std::vector<ProtoMessage::MsgArmorInfo> added, std::vector<std::string> deleted = {},
                     std::vector<ProtoMessage::MsgArmorInfo> changed = {}) {
        ProtoMessage::MsgArmorChangedResult result;
        for (auto& a : added) *result.add_new_armor_info_list() = a;
        for (auto& d : deleted) result.add_deleted_armor_id_list(d);
        for (auto& c : changed) *result.add_changed_armor_info_list() = c;
        store().SyncArmor(&result);
    }
    static std::vector<std::string> ids(const std::vector<HeroArmorPtr>& list) {
        std::vector<std::string> out;
        for (const auto& a : list) out.push_back(a->armor_id);
        return out;
    }
    Listener listener;
};

TEST_F(ArmorStore, UnwornPiecesListBestScoreThenStrengtheningWhateverTheArrival) {
    std::vector<ProtoMessage::MsgArmorInfo> pieces = {armor("low", 1001, 50, 0), armor("mid", 1001, 80, 2),
                                                      armor("top", 1001, 80, 5)};
    // next_permutation reaches all six orders only when it starts from the sorted one, with the
    // same comparison in both calls. The ids differ, so no two pieces compare as equal.
    std::sort(pieces.begin(), pieces.end(), [](auto& a, auto& b) { return a.armor_id() < b.armor_id(); });
    do {
        login(pieces);
        User::level = 30;
        // The best piece is the head of the part's list; taking it out shows the next one.
        std::vector<std::string> order;
        for (int i = 0; i < 3; ++i) {
            auto best = store().getUndressedPowerfulArmor(1, 1);
            ASSERT_TRUE(best);
            order.push_back(best->armor_id);
            sync({}, {best->armor_id});
        }
        EXPECT_EQ(order, (std::vector<std::string>{"top", "mid", "low"}));
    } while (std::next_permutation(pieces.begin(), pieces.end(),
                                   [](auto& a, auto& b) { return a.armor_id() < b.armor_id(); }));
}

TEST_F(ArmorStore, ADressChangeMovesPiecesBetweenTheIndexes) {
    login({worn(armor("old", 1001, 40), hid("001")), armor("new", 1002, 90)});
    EXPECT_EQ(store().getArmorDressed(hid("001"), 1)->armor_id, "old");
    EXPECT_EQ(ids(store().getUndressedArmors()), std::vector<std::string>{"new"});
    // The shared pointer keeps the old record alive past the sync, to show that the store swaps
    // records and does not write into the one a caller holds.
    HeroArmorPtr held = store().getArmor("new");

    // Both pieces travel in one message, so the swap is announced once, and afterwards each piece
    // stands in one index alone.
    sync({}, {}, {armor("old", 1001, 40), worn(armor("new", 1002, 90), hid("001"))});
    EXPECT_EQ(listener.changes, 1);
    EXPECT_EQ(store().getArmorDressed(hid("001"), 1)->armor_id, "new");
    EXPECT_EQ(ids(store().getUndressedArmors()), std::vector<std::string>{"old"});
    EXPECT_EQ(store().getUndressedPowerfulArmor(1, 1)->armor_id, "old");
    EXPECT_NE(store().getArmor("new"), held) << "a changed piece is a new record";
    EXPECT_FALSE(held->is_dressed) << "the old record keeps what it showed";
}

TEST_F(ArmorStore, RemovingAWornPieceLeavesAnotherPieceInItsWearersSlot) {
    login({worn(armor("a", 1001), hid("001"))});
    // A second piece arrives worn in the same slot: it takes the slot, and removing the first leaves it there.
    sync({worn(armor("b", 1002), hid("001"))});
    // Piece a no longer holds the slot, so clearing the slot for its wearer without looking at
    // what is in it would strip b.
    sync({}, {"a"});
    ASSERT_TRUE(store().getArmorDressed(hid("001"), 1));
    EXPECT_EQ(store().getArmorDressed(hid("001"), 1)->armor_id, "b");
    EXPECT_FALSE(store().getArmor("a"));
    // An id the store does not know is passed over; the count of 1 below is b.
    sync({}, {"missing"});
    EXPECT_EQ(store().getArmorCount(), 1u);
}

TEST_F(ArmorStore, TheJobsOwnPieceWinsAFullTieAndLosesToAStrongerAnyJobPiece) {
    struct Case {
        int any_strengthen;
        const char* chosen;
    };
    // Both pieces score 60. At equal strengthening the bow wins as job 2's own piece; with one
    // level more the sword, open to both jobs, goes first. So the job is compared last.
    for (const Case c : {Case{0, "bow"}, Case{1, "sword"}}) {
        login({armor("bow", 1003, 60, 0), armor("sword", 1001, 60, c.any_strengthen)});
        auto best = store().getUndressedPowerfulArmor(1, 2);
        ASSERT_TRUE(best);
        EXPECT_EQ(best->armor_id, std::string(c.chosen)) << "any-job strengthening " << c.any_strengthen;
    }
    EXPECT_EQ(store().getUndressedPowerfulArmor(1, 1)->armor_id, "sword") << "a job-1 hero never gets the bow";
    EXPECT_FALSE(store().getUndressedPowerfulArmor(4, 1));
}

TEST_F(ArmorStore, QueriesFilterByPartJobWearerAndFusionRules) {
    auto gem = armor("gem", 1001, 10);
    armortest::addAttr(gem.mutable_gem_attr(), 1, 5);
    login({armor("bow", 1003, 60), armor("pink", 1001, 10, 0, 7), gem, worn(armor("w", 2001, 30, 4), hid("001")),
           armor("red", 1002, 20, 0, 6)});
    // The lists keep the order of the login, not of score: pink and gem with 10 stand before red
    // with 20. The bow is missing here because it is for job 2.
    EXPECT_EQ(ids(store().getUndressedArmorByPart(1, 1, true)), (std::vector<std::string>{"pink", "gem", "red"}));
    EXPECT_EQ(ids(store().getUndressedArmorByPart(1, 2, true)),
              (std::vector<std::string>{"bow", "pink", "gem", "red"}));
    // With false as the last argument the worn piece is listed too.
    EXPECT_EQ(ids(store().getUndressedArmorByPart(2, 1, false)), std::vector<std::string>{"w"});
    // The list starts out holding w, to show that the call replaces what it is given. Bow and red
    // remain; w is worn, gem carries a gem attribute, and pink differs from red in its last
    // argument, 7 against 6.
    std::vector<HeroArmorPtr> fusion{store().getArmor("w")};
    store().getArmorCanFusion(fusion);
    EXPECT_EQ(ids(fusion), (std::vector<std::string>{"bow", "red"}));
    EXPECT_EQ(ids(store().getDressedArmorByHeroId(hid("001"))), std::vector<std::string>{"w"});
    EXPECT_EQ(store().getArmorScoreDressed(hid("001"), 2), 30);
    EXPECT_EQ(store().getArmorScoreDressed(hid("001"), 1), 0);
}

TEST_F(ArmorStore, LowestStrengtheningCountsAnIncompleteSetAsZero) {
    std::vector<ProtoMessage::MsgArmorInfo> five;
    // The levels run from 5 to 9, so a plain minimum would give 5, not 0. The five share one part
    // as well: the sixth piece completes the set by number, without six different parts.
    for (int i = 0; i < 5; ++i) five.push_back(worn(armor("p" + std::to_string(i), 1001, 0, 5 + i), hid("001")));
    login(five);
    EXPECT_EQ(store().getStrengthenLevelMinByHeroId(hid("001")), 0);
    five.push_back(worn(armor("p5", 2001, 0, 3), hid("001")));
    login(five);
    EXPECT_EQ(store().getStrengthenLevelMinByHeroId(hid("001")), 3);
    EXPECT_EQ(store().getStrengthenLevelMinByHeroId(""), 0);
}

TEST_F(ArmorStore, IllusionStonesChangeOnlyWithANonEmptyList) {
    ProtoMessage::MsgLobbyUserInfoResult info;
    auto* stone = info.add_rf_armor_illusion_stone();
    stone->set_cfg_id(501);
    stone->set_count(3);
    store().onUserInfoResult(info);
    EXPECT_EQ(store().GetArmorIllusionStoneCount(501), 3);

    ProtoMessage::MsgUserSyncData block;
    User::SyncData(&block);
    EXPECT_EQ(store().GetArmorIllusionStoneCount(501), 3) << "an empty list keeps every count";

    auto* more = block.add_rf_armor_illusion_stone();
    more->set_cfg_id(502);
    more->set_count(1);
    // Asked before the block is applied, while 502 is still a stone the store does not hold.
    EXPECT_EQ(store().GetAddIllusionStoneCfgId(block.rf_armor_illusion_stone()), 502);
    User::SyncData(&block);
    EXPECT_EQ(store().GetArmorIllusionStoneCount(502), 1);
    EXPECT_EQ(store().GetArmorIllusionStoneCount(501), 0) << "a non-empty list carries every stone";
}

TEST_F(ArmorStore, TheSyncBlockAppliesItsArmorPart) {
    ProtoMessage::MsgUserSyncData block;
    *block.mutable_armors()->add_new_armor_info_list() = armor("x", 1001);
    User::SyncData(&block);
    EXPECT_TRUE(store().getArmor("x"));
    EXPECT_EQ(listener.changes, 1);
    User::SyncData(&ProtoMessage::MsgUserSyncData::default_instance());
    EXPECT_EQ(listener.changes, 1) << "a block without armors changes nothing";
}

}  // namespace
