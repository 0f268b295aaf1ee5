// The palace store over the sample world: records, glareness and the account-wide bonus, the red-dot rules, the
// one-key test and the four lineup requests, with the sample roster and skins and a loopback game server.

#include <gtest/gtest.h>

#include <functional>

#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/tests/HeroScreenKit.h"
#include "Game/HeroArchive/HeroPalaceProxy.h"
#include "Game/HeroArchive/PalaceConfigs.h"
#include "Game/HeroGrowth/HeroGodAwakeProxy.h"
#include "Game/Skin/HeroSkinProxy.h"
#include "HeroProtocol.pb.h"
#include "UserProtocol.pb.h"
#include "engine/ui/Slider.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"

namespace {

// Lia (1001) has awake 5 and owns skins 1001 and 20015 (quality 4); Borin (1002) awake 3; Mira (1003) awake 2.
constexpr int kLia = 1001, kBorin = 1002, kMira = 1003, kMain = 1000;

// Each test starts with two palace records, a lit one for Lia and an empty one for Borin, while
// Mira has none. Those are the three states the store tells apart.
class Palace : public herotest::HeroScreens, public engine::Object {
  protected:
    void SetUp() override {
        HeroScreens::SetUp();
        // Every lit awake star is worth 10 glareness, a round number that keeps the totals below
        // easy to follow.
        Tavrel::CommonGlobalConfig::Instance().LINEUP_ONE_AWAKE_STR_ADD_GLARENESS = 10;
        ProtoMessage::MsgHeroSkinInfoResult skins;
        skins.set_result_code(1);
        for (int id : {1001, 20015, 1002}) {
            auto* skin = skins.add_info_list();
            skin->set_skin_cid(id);
            skin->set_is_had(true);
        }
        HeroSkinProxy::getInstance().SyncData(&skins);
        ProtoMessage::MsgLobbyUserInfoResult user;
        // The first text lists the lit awake positions, divided by bars. The second holds pairs of
        // skin quality and number of lit stars, so "4:1" is one star of quality 4.
        add(user, kLia, "1|2|3", "4:1");
        // Empty texts still make a record: Borin is lined up with nothing lit, which is not the
        // same as having no record.
        add(user, kBorin, "", "");
        palace().OnUserInfoResult(user);
    }
    static HeroPalaceProxy& palace() { return HeroPalaceProxy::getInstance(); }
    static void add(ProtoMessage::MsgLobbyUserInfoResult& user, int cid, const std::string& awake,
                    const std::string& skin) {
        auto* info = user.add_palace_info_list();
        info->set_cid(cid);
        info->set_awake_lineup_star(awake);
        info->set_skin_lineup_star(skin);
    }
    // Builds the answer that the four lineup callbacks share. The texts carry the hero's whole new
    // state and not just the star added, and any code other than the default 1 is used here as a
    // refusal.
    static ProtoMessage::MsgOneHeroPalaceInfoResult reply(int cid, const std::string& awake, const std::string& skin,
                                                          uint32_t code = 1) {
        ProtoMessage::MsgOneHeroPalaceInfoResult result;
        result.set_result_code(code);
        result.mutable_palace_info()->set_cid(cid);
        result.mutable_palace_info()->set_awake_lineup_star(awake);
        result.mutable_palace_info()->set_skin_lineup_star(skin);
        return result;
    }
    // Some nodes are split further by a sub key, such as an awake position or a skin colour; for
    // the others it is empty. The hero's config id names the source.
    static bool dot(std::string_view node, const std::string& sub, int cid) {
        return !Tavrel::RedDotManager::instance().GetReasonsSource(node, sub, std::to_string(cid)).empty();
    }
};

TEST_F(Palace, RecordsParseTheirTextsAndAddUpToTheGlareness) {
    auto lia = palace().GetHeroPalace(kLia);
    ASSERT_TRUE(lia);
    EXPECT_TRUE(lia->IfLineUpAwakeStar(2));
    EXPECT_FALSE(lia->IfLineUpAwakeStar(4));
    EXPECT_EQ(lia->GetQualitySkinCount(4), 1);
    EXPECT_EQ(lia->GetQualitySkinCount(6), 0);
    EXPECT_EQ(lia->GetContributionGlareness(), 3 * 10 + 1 * 30) << "three awake stars and one purple skin star";
    auto borin = palace().GetHeroPalace(kBorin);
    ASSERT_TRUE(borin);
    EXPECT_EQ(borin->GetContributionGlareness(), 0) << "lined up, nothing lit";
    EXPECT_FALSE(palace().GetHeroPalace(kMira));
    // All 60 come from Lia, as Borin's empty record adds nothing.
    EXPECT_EQ(palace().GetTotalGlareness(), 60);

    ProtoMessage::MsgLobbyUserInfoResult again;
    add(again, kMira, "1", "6:2");
    palace().OnUserInfoResult(again);
    EXPECT_FALSE(palace().GetHeroPalace(kLia)) << "the user data replaces every record";
    // Mira's single awake star gives 10 and her two stars of quality 6 give 80 each, 170 in all.
    // Lia's 60 must be gone from the sum.
    EXPECT_EQ(palace().GetTotalGlareness(), 10 + 2 * 80);
}

TEST_F(Palace, TheBonusSumsGearsAwakeStarsAndSkinStars) {
    // 60 glareness reaches gear 2 of the sample gears (50..150): gears 1 and 2 both grant their bonus.
    const auto& attrs = palace().GetAllAttributte();
    const int ql = HeroConfig::Get(kLia)->quality_level;
    int64_t hp = 200 + 400;                                  // gears 1 and 2
    // An awake star's bonus grows with its position: 20, 40 and 60 times the quality level,
    // together 120 times.
    for (int pos = 1; pos <= 3; ++pos) hp += 20 * ql * pos;  // Lia's lit awake stars
    hp += 4 * 100;                                           // one purple skin star
    ASSERT_TRUE(attrs.count(2));
    // The outer key is the attribute type and the inner one the attribute, so bonuses from gears,
    // awake stars and skin stars meet in one sum only when both match.
    EXPECT_EQ(attrs.at(2).at(1), hp);
    EXPECT_EQ(attrs.at(2).at(5), 4 * 5);
    EXPECT_EQ(attrs.at(2).at(3), 20 + 40 + 2 * ql * (1 + 2 + 3));
}

TEST_F(Palace, TheSliderIsSetOnceThenMovesAndTheProgressShowsTheGearSpan) {
    engine::Node* root = engine::Node::create("slider");
    auto* slider = root->addComponent<engine::Slider>();
    auto* progress = root->addComponent<engine::Text>();
    // The last argument tells the callers apart. The first refresh for an index sets the slider at
    // once, and later ones for that index animate it.
    palace().RefreshGlareness(slider, progress, nullptr, 1);
    EXPECT_FLOAT_EQ(slider->value(), 10.0f / 100) << "60 is 10 into gear 2 (50..150)";
    EXPECT_EQ(progress->text(), "Next gear: 10/100");
    // The fourth awake star lifts the total from 60 to 70, which is 20 into a span of 100, so the
    // slider's target becomes 0.2.
    palace().LineUpAwakeStarSuccCallBack(reply(kLia, "1|2|3|4", "4:1"));
    palace().RefreshGlareness(slider, progress, nullptr, 1);
    EXPECT_FLOAT_EQ(slider->value(), 0.1f) << "the second refresh moves, over time";
    playertest::frames(40);
    EXPECT_FLOAT_EQ(slider->value(), 0.2f);
    palace().RefreshGlareness(slider, progress, nullptr, 0);
    EXPECT_FLOAT_EQ(slider->value(), 0.2f) << "each caller has its own first time";
    // The test created this node itself, so it also removes it, after the last use of the slider
    // and text on it.
    root->destroy();
}

TEST_F(Palace, RedDotsFollowUnlitStarsOwnedSkinsAndHeroesNotLinedUp) {
    Tavrel::RedDotManager::instance().Load();  // the tree files, as the game reads them at start
    palace().CheckRedDot();
    // Mira is owned but has no record, so she can still be lined up. Borin below has a record, and
    // an empty one is enough to keep this dot dark.
    EXPECT_TRUE(dot(Tavrel::RedDotNodes::HERO_PALACE_HERO_CAN_LINEUP, "", kMira));
    EXPECT_FALSE(dot(Tavrel::RedDotNodes::HERO_PALACE_HERO_CAN_LINEUP, "", kBorin)) << "lined up, nothing lit";
    EXPECT_FALSE(dot(Tavrel::RedDotNodes::HERO_PALACE_HERO_CAN_LINEUP, "", kMain));
    EXPECT_FALSE(dot(Tavrel::RedDotNodes::HERO_PALACE_AWAKE_SLOT, "2", kLia));
    // Lia's awake is 5 and stars 1 to 3 are lit, so slot 4 has something to light while slot 2 has
    // not.
    EXPECT_TRUE(dot(Tavrel::RedDotNodes::HERO_PALACE_AWAKE_SLOT, "4", kLia));
    EXPECT_TRUE(dot(Tavrel::RedDotNodes::HERO_PALACE_SKIN_SLOT, "PURPLE", kLia)) << "two owned, one lit";
    EXPECT_FALSE(dot(Tavrel::RedDotNodes::HERO_PALACE_SKIN_SLOT, "RED", kLia));
    // The palace's dots climb through the archive's palace tab to the main menu's hero button.
    auto& dots = Tavrel::RedDotManager::instance();
    EXPECT_TRUE(dot(Tavrel::RedDotNodes::HERO_ARCHIVE_TOGGLE_PALACE, "", kMira));
    EXPECT_TRUE(dot(Tavrel::RedDotNodes::MAIN_MENU__HERO, "", kMira));
    EXPECT_TRUE(dots.isShown(Tavrel::RedDotNodes::MAIN_MENU__HERO));
    // Lined up with both her awake stars lit, Mira has nothing left to do in the palace: her reason leaves.
    palace().LineUpHeroSuccCallBack(reply(kMira, "1|2", ""));
    EXPECT_FALSE(dot(Tavrel::RedDotNodes::MAIN_MENU__HERO, "", kMira));

    palace().LineUpSkinStarSuccCallBack(reply(kLia, "1|2|3", "4:2"));
    EXPECT_FALSE(dot(Tavrel::RedDotNodes::HERO_PALACE_SKIN_SLOT, "PURPLE", kLia)) << "as many lit as owned";
    EXPECT_TRUE(palace().IfSkinStarCanLineUp(20015) == false);
    EXPECT_FALSE(palace().IfSkinStarCanLineUp(999999)) << "no skin row";
}

TEST_F(Palace, NoneChecksNothingAndTheShownHeroFiresOnlyOnAChange) {
    // Mira has no record, so a check that really ran would find something to light for her.
    palace().CheckRedDot(HeroPalaceCheckRedDotType::NONE, kMira);
    EXPECT_FALSE(dot(Tavrel::RedDotNodes::HERO_PALACE_HERO_CAN_LINEUP, "", kMira));
    int shown = 0;
    Observer::getInstance().attach(ObserverCode::HERO_PALACE_SHOW_CHANGE,
                                   {this, [&shown](const engine::Any&) { ++shown; }}, false);
    palace().SetShowHero(kLia);
    // Choosing the hero who is already shown must not notify again, so the count stays at 1.
    palace().SetShowHero(kLia);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(palace().GetShowHeroCid(), kLia);
}

// The palace joins, when it starts, the hero's awake, the skins' merge and the advance's skins: each re-checks the
// hero's stars, and Lia's quality tab lights (she has awake stars 4 and 5 to light and a second purple skin).
class PalaceJoins : public Palace {
  protected:
    // The tab must be dark before the given action and lit after it, so the action has to be the
    // sole trigger between the two checks. Each test below passes one such action.
    void expectLitAfter(const std::function<void()>& tell) {
        // The tree is loaded first, because a star's dot reaches the quality tab only by climbing
        // through it.
        Tavrel::RedDotManager::instance().Load();
        palace().Initialize();
        palace().Initialize();  // a second login joins once
        const std::string level = std::to_string(HeroConfig::Get(kLia)->quality_level);
        auto lit = [&] {
            return Tavrel::RedDotManager::instance().isShown(Tavrel::RedDotNodes::HERO_PALACE_PANEL_QUALITY_TOGGLE,
                                                             level);
        };
        // Joining alone checks nothing. Without this line, a tab lit by Initialize would make the
        // check after the action meaningless.
        EXPECT_FALSE(lit());
        tell();
        EXPECT_TRUE(lit());
    }
};

TEST_F(PalaceJoins, AnAwake) {
    expectLitAfter([] { HeroProxy::getInstance().OnAwakeSucc(kLia); });
}

TEST_F(PalaceJoins, MergedSkins) {
    expectLitAfter([] {
        ProtoMessage::MsgHeroSkinInfoResult skins;
        skins.set_result_code(1);
        auto* skin = skins.add_info_list();
        // Lia already owns this skin. The merge itself has to cause the check, even when it
        // changes nothing about what she owns.
        skin->set_skin_cid(20015);
        skin->set_is_had(true);
        HeroSkinProxy::getInstance().SyncData(&skins);
    });
}

TEST_F(PalaceJoins, AnAdvanceOnceItsSkinsArrived) {
    expectLitAfter([] { HeroGodAwakeProxy::getInstance().OnAdvanceSkinsLoaded(kLia); });
}

TEST_F(Palace, TheOneKeyTestListsWhatIsLeftToLight) {
    // The call does more than answer: it also fills the two lists read below. They belong to the
    // hero tested last, so they must be read before the next hero is tested.
    EXPECT_TRUE(palace().IfOneHeroHaveStarNotLineUp(kLia));
    EXPECT_EQ(palace().GetOneKeyLineUpAwakeStar(), (std::vector<int32_t>{4, 5}));
    // The 4 is a skin quality and not a count: Lia owns two purple skins and has one star lit.
    EXPECT_EQ(palace().GetOneKeyLineUpSkinStar(), (std::vector<int32_t>{4}));

    EXPECT_TRUE(palace().IfOneHeroHaveStarNotLineUp(kMira)) << "no record: everything";
    EXPECT_EQ(palace().GetOneKeyLineUpAwakeStar(), (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(palace().GetOneKeyLineUpSkinStar().empty()) << "Mira owns no skin";

    // The reply lights all five awake stars and both purple stars, which leaves nothing of either
    // kind to list.
    palace().OneKeyLineUpAllSuccCallBack(reply(kLia, "1|2|3|4|5", "4:2"));
    EXPECT_FALSE(palace().IfOneHeroHaveStarNotLineUp(kLia));
    EXPECT_FALSE(palace().IfOneHeroHaveStarNotLineUp(4242)) << "not owned";
}

TEST_F(Palace, RequestsCarryTheirFieldsAndOnlyASuccessfulReplyChangesTheStore) {
    int lined = 0;
    Observer::getInstance().attach(ObserverCode::HERO_PALACE_LINEUP_HERO,
                                   {this, [&lined](const engine::Any&) { ++lined; }}, false);
    // This route needs a reply that names Mira, because the record is built from the reply and not
    // from the request.
    server.reply("lobby/out/lineup_hero", reply(kMira, "", ""));
    HeroPalaceCommand::RequestLineupHero(kMira);
    HeroPalaceCommand::RequestLineUpAwakeStar(kLia, 4);
    HeroPalaceCommand::RequestLineUpSkinStar(kLia, 4);
    HeroPalaceCommand::RequestOneKeyLineUpAll(kBorin);
    auto hero = sent("lobby/out/lineup_hero");
    ASSERT_EQ(hero.size(), 1u);
    EXPECT_EQ(hero[0]["cid"], "1003");
    EXPECT_EQ(sent("lobby/out/lineup_awake_star")[0]["star_pos"], "4");
    EXPECT_EQ(sent("lobby/out/lineup_skin_star")[0]["skin_quality"], "4");
    EXPECT_EQ(sent("lobby/out/onekey_lineup_all_hero")[0]["cid"], "1002");
    EXPECT_TRUE(palace().GetHeroPalace(kMira));
    // The one notification comes from Mira's line-up; the star requests and the one-key request do
    // not raise this code.
    EXPECT_EQ(lined, 1);

    // The main hero has no record, so one appearing here could only come from the refused reply.
    // The notification must stay away as well.
    palace().LineUpHeroSuccCallBack(reply(kMain, "1", "", 17));
    EXPECT_FALSE(palace().GetHeroPalace(kMain)) << "a refused reply changes nothing";
    EXPECT_EQ(lined, 1);
}

TEST_F(Palace, QualityTabsFollowTheirLevelsColour) {
    using C = HeroPalaceQualityColor;
    // Colours change every two levels from 2 to 7. Everything outside that range, below it or
    // above it, falls back to LAN, so level 8 gets the same colour as level 1.
    for (auto [level, colour] : std::vector<std::pair<int, C>>{{0, C::LAN},
                                                               {1, C::LAN},
                                                               {2, C::ZI},
                                                               {3, C::ZI},
                                                               {4, C::HUANG},
                                                               {5, C::HUANG},
                                                               {6, C::HONG},
                                                               {7, C::HONG},
                                                               {8, C::LAN},
                                                               {14, C::LAN}})
        EXPECT_EQ(HeroPalaceProxy::GetColorByHeroQualityLevel(level), colour) << level;
}

}  // namespace
