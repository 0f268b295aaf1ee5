/*
 * Checks which red dots light when spare armor waits, working on the shared hero, armor and red
 * dot managers. The fixture syncs two heroes and then initializes the red dot manager; login puts
 * a set of pieces into the armor store and follows it with an empty armor change before a dot is
 * read. Answers are read in two ways: by asking the managers directly, and by looking into the red
 * dot tree, which also takes account of the lineup and of the hero on screen.
 */
#include "ArmorWorld.h"
#include "Game/Armor/ArmorProxy.h"
#include "Game/Armor/ArmorRedDotManager.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Player/User.h"
#include "HeroProtocol.pb.h"
#include "UserProtocol.pb.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"

using armortest::armor;
using armortest::worn;
using herotest::hid;

namespace {

// Hero 001 (job 1) is in the lineup, hero 002 (job 2) is not.
class ArmorRedDots : public armortest::ArmorWorld {
  protected:
    void SetUp() override {
        ArmorWorld::SetUp();
        User::level = 30;
        ProtoMessage::MsgHeroInfoResult heroes;
        auto lead = herotest::hero("001", 1001, 10);
        // State 1 with position 1 puts 001 in the lineup; 002 leaves both fields unset.
        lead.set_state(1);
        lead.set_position(1);
        *heroes.add_hero_infos() = lead;
        *heroes.add_hero_infos() = herotest::hero("002", 1002, 10);
        HeroProxy::getInstance().SyncHeros(&heroes, true);
        ArmorRedDotManager::getInstance().Initialize();
    }
    static void login(const std::vector<ProtoMessage::MsgArmorInfo>& armors) {
        ProtoMessage::MsgLobbyUserInfoResult info;
        for (const auto& a : armors) *info.add_armor_info_list() = a;
        ArmorProxy::getInstance().onUserInfoResult(info);
        ArmorProxy::getInstance().SyncArmor(&ProtoMessage::MsgArmorChangedResult::default_instance());
    }
    // Pieces s0, s1 and so on share config 2001, which fits part 2, and score 1, so they raise the
    // count of spares without beating a worn piece of score 99.
    static std::vector<ProtoMessage::MsgArmorInfo> spare(int count) {
        std::vector<ProtoMessage::MsgArmorInfo> list;
        for (int i = 0; i < count; ++i) list.push_back(armor("s" + std::to_string(i), 2001, 1));
        return list;
    }
    static bool fusionDot() {
        return ArmorProxy::getInstance().IfInBattleHerosNotHavePowerfulArmorAndUnDressArmorMoreThanTwenty();
    }
    ArmorRedDotManager& dots = ArmorRedDotManager::getInstance();
};

TEST_F(ArmorRedDots, BeforeTheFirstComputationEveryQueryIsFalse) {
    ArmorRedDotManager fresh;
    EXPECT_FALSE(fresh.IfHasMorePowerfulUndressArmor(hid("001")));
    EXPECT_FALSE(fresh.IfHasMorePowerfulUndressArmor(hid("001"), 1));
}

TEST_F(ArmorRedDots, AnEmptyPartOrAWeakerPieceLightsTheLineupHerosDots) {
    // 002 wears nothing and would gain too, but sits outside the lineup.
    login({worn(armor("w", 1001, 50, 0), hid("001")), armor("u", 1002, 80)});
    EXPECT_TRUE(dots.IfHasMorePowerfulUndressArmor(hid("001"), 1));
    EXPECT_FALSE(dots.IfHasMorePowerfulUndressArmor(hid("001"), 2));
    // The query answers for 002 as well; it is the tree below that leaves him out. Its last key is
    // the hero's number from SetUp, not an armor config, though 1001 and 1002 occur as both.
    EXPECT_TRUE(dots.IfHasMorePowerfulUndressArmor(hid("002")));
    auto& tree = Tavrel::RedDotManager::instance();
    EXPECT_FALSE(tree.GetReasonsSource(Tavrel::RedDotNodes::HERO__ARMOR_SLOT, "1", "1001").empty());
    EXPECT_TRUE(tree.GetReasonsSource(Tavrel::RedDotNodes::HERO__ARMOR_SLOT, "1", "1002").empty());
    EXPECT_FALSE(tree.GetReasonsSource(Tavrel::RedDotNodes::HERO__ARMOR_AUTO_DRESS_ARMOR, "", "1001").empty());
}

TEST_F(ArmorRedDots, AutoEquipsDotLightsOnlyForTheShownHeroWithABetterPieceWaiting) {
    // 003 joins the lineup wearing the best weapon; only 001 gains from the spare axe. The hero screen shows one
    // hero at a time, and auto equip dresses only him.
    ProtoMessage::MsgHeroInfoResult joined;
    auto second = herotest::hero("003", 1003, 10);
    second.set_state(1);
    second.set_position(2);
    *joined.add_hero_infos() = second;
    HeroProxy& heroes = HeroProxy::getInstance();
    // Passing false adds 003 beside the heroes synced in SetUp; 001 has to survive, as he is shown
    // further down.
    heroes.SyncHeros(&joined, false);
    heroes.Initialize();
    auto& tree = Tavrel::RedDotManager::instance();
    // Both calls are needed before the tree is read: the first picks the hero, the second works
    // out his dots.
    auto autoEquipLit = [&](int shown) {
        heroes.setShowHero(shown);
        heroes.CheckShownHeroRedDots();
        return tree.isShown(Tavrel::RedDotNodes::HERO__ARMOR_AUTO_DRESS_ARMOR, "");
    };
    // The spare scores 80: more than the 50 on 001, less than the 90 on 003.
    login({worn(armor("w3", 1002, 90, 3), hid("003")), worn(armor("w1", 1001, 50), hid("001")),
           armor("spare", 1002, 80)});
    ASSERT_TRUE(dots.IfHasMorePowerfulUndressArmor(hid("001")));
    ASSERT_FALSE(dots.IfHasMorePowerfulUndressArmor(hid("003")));
    EXPECT_FALSE(autoEquipLit(1003)) << "nothing better waits for the hero shown";
    EXPECT_TRUE(autoEquipLit(1001));
    EXPECT_FALSE(autoEquipLit(1003)) << "the dot goes out when the next hero is shown";
}

TEST_F(ArmorRedDots, AnEqualPieceIsNotBetterButAStrongerOneOfEqualScoreIs) {
    login({worn(armor("w", 1001, 80, 2), hid("001")), armor("u", 1002, 80, 2)});
    EXPECT_FALSE(dots.IfHasMorePowerfulUndressArmor(hid("001")));
    // With scores level at 80, strengthening decides: 2 waiting against 1 worn.
    login({worn(armor("w", 1001, 80, 1), hid("001")), armor("u", 1002, 80, 2)});
    EXPECT_TRUE(dots.IfHasMorePowerfulUndressArmor(hid("001")));
}

TEST_F(ArmorRedDots, TheFusionDotWantsMoreThanTwentySparePiecesAndNoBetterPieceWaiting) {
    // Every part of the lineup hero is filled by something at least as good as the spares.
    std::vector<ProtoMessage::MsgArmorInfo> full;
    for (int part_cfg : {1001, 2001})
        full.push_back(worn(armor("w" + std::to_string(part_cfg), part_cfg, 99), hid("001")));
    auto with = [&](int spares) {
        auto list = full;
        for (auto& s : spare(spares)) list.push_back(s);
        return list;
    };
    // Twenty spares and two worn pieces make 22 in the store, so a dot here would mean that worn
    // pieces were counted.
    login(with(20));
    EXPECT_FALSE(fusionDot());
    login(with(21));
    EXPECT_TRUE(fusionDot());
    // With the piece added below there are 26 spares, which satisfies the count; its 500 against
    // the worn 99 in part 1 is what keeps the dot dark.
    auto better = with(25);
    better.push_back(armor("great", 1002, 500));
    login(better);
    EXPECT_FALSE(fusionDot()) << "a lineup hero has a better piece waiting";
}

}  // namespace
