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
    EXPECT_TRUE(dots.IfHasMorePowerfulUndressArmor(hid("002")));
    auto& tree = Tavrel::RedDotManager::instance();
    EXPECT_FALSE(tree.GetReasonsSource(Tavrel::RedDotNodes::HERO__ARMOR_SLOT, "1", "1001").empty());
    EXPECT_TRUE(tree.GetReasonsSource(Tavrel::RedDotNodes::HERO__ARMOR_SLOT, "1", "1002").empty());
    EXPECT_FALSE(tree.GetReasonsSource(Tavrel::RedDotNodes::HERO__ARMOR_AUTO_DRESS_ARMOR, "", "1001").empty());
}

TEST_F(ArmorRedDots, AnEqualPieceIsNotBetterButAStrongerOneOfEqualScoreIs) {
    login({worn(armor("w", 1001, 80, 2), hid("001")), armor("u", 1002, 80, 2)});
    EXPECT_FALSE(dots.IfHasMorePowerfulUndressArmor(hid("001")));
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
    login(with(20));
    EXPECT_FALSE(fusionDot());
    login(with(21));
    EXPECT_TRUE(fusionDot());
    auto better = with(25);
    better.push_back(armor("great", 1002, 500));
    login(better);
    EXPECT_FALSE(fusionDot()) << "a lineup hero has a better piece waiting";
}

}  // namespace
