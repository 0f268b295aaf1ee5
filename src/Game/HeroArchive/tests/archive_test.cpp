// The hero archive page over the sample world: the codex lists owned and missing heroes by job, shows their
// effects through the list's effect camera while it is shown, its icons open the hero page or the fragment
// summon, and tabs whose panels are still to come keep the codex shown.

#include <gtest/gtest.h>

#include "Game/Hero/tests/HeroScreenKit.h"
#include "Game/Hero/ui/HeroUIScene.h"
#include "Game/HeroArchive/ui/HeroArchivePanelUITpl.h"
#include "Game/HeroArchive/ui/HeroArchiveUIScene.h"
#include "Game/Summon/SummonProxy.h"
#include "Game/Summon/ui/FragmentSummonUIScene.h"
#include "HeroProtocol.pb.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "framework/core/Observer.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"

namespace {

// Base fixture for the archive page. open() shows the page, and iconNamed() and names() read its
// codex by node name, because the name tells which hero an icon stands for and which section it is
// in.
class Archive : public herotest::HeroScreens {
  protected:
    // The base set-up runs first and this one only adds layout folders to it. A test that opens a
    // page whose layout lies in another folder needs that folder in the list too.
    void SetUp() override {
        HeroScreens::SetUp();
        auto src = playertest::sourceDir() / "src";
        playertest::addLayouts({src / "Game/HeroArchive/ui", src / "Game/Hero/ui", src / "Game/Lobby/ui",
                                src / "Game/Player/ui", src / "Game/Item/ui", src / "Game/Summon/ui",
                                src / "Game/Skin/ui", src / "framework/ui/text/ui"});
    }
    // Three frames run between opening and the lookup, so the page has had time to build its list.
    // The result can be null, which is why callers assert it before reading the codex.
    HeroArchiveUIScene* open() {
        HeroArchiveUIScene::Open();
        playertest::frames(3);
        return Tavrel::UIManager::instance().GetUI<HeroArchiveUIScene>();
    }
    // An owned hero's node is named Scene_HeroArchive_HeroInfo_1001_Name, with "main" in place of
    // the id for the main hero, and a missing hero's is HeroArchiveIconUITpl2038. The name
    // therefore also fixes the section searched. Gives null when no listed icon matches.
    static HeroArchiveIconUITpl* iconNamed(HeroArchiveUIScene* scene, const std::string& name) {
        for (auto* icon : scene->codex()->items())
            if (icon->node()->name() == name) return icon;
        return nullptr;
    }
    // Keeps the order of the codex's own list, so a test can check sorting by comparing the result
    // with a literal list. The flag picks the section: true for owned heroes, false for missing
    // ones.
    static std::vector<std::string> names(const std::vector<HeroArchiveIconUITpl*>& icons, bool owned) {
        std::vector<std::string> out;
        for (auto* icon : icons)
            if (icon->isHero() == owned) out.push_back(icon->node()->name());
        return out;
    }
};

TEST_F(Archive, TheCodexListsOwnedHeroesFirstThenTheMissingOnesOfReachableQuality) {
    auto* scene = open();
    ASSERT_NE(scene, nullptr);
    auto* codex = scene->codex();
    ASSERT_NE(codex, nullptr);
    auto owned = names(codex->items(), true);
    // The page opens with the filter for all jobs, so every owned hero must have an icon. A size
    // that differs means a hero was dropped or listed twice.
    ASSERT_EQ(owned.size(), HeroProxy::getInstance().getHeroList().size());
    EXPECT_EQ(owned.front(), "Scene_HeroArchive_HeroInfo_main_Name") << "the main hero comes first";
    // 2041 (quality level 6) before 2038 (5): the all filter sorts missing heroes by quality level.
    EXPECT_EQ(names(codex->items(), false),
              (std::vector<std::string>{"HeroArchiveIconUITpl2041", "HeroArchiveIconUITpl2038"}));
    EXPECT_TRUE(shown(codex, "Go_los_title"));
    // The icons' effects show through the list's effect camera, whose picture lies under the list's viewport.
    auto* list = bound<engine::ScrollRect>(codex, "ScrollView_heroes");
    ASSERT_TRUE(list && list->content());
    // Kept in a Ref rather than a bare pointer, because the tab switch further down may do away
    // with the picture and the check there has to test it before use.
    engine::Ref<engine::Node> image(codex->effectImage());
    ASSERT_TRUE(image) << "the codex has no effect camera";
    EXPECT_EQ(image->parent(), list->content()->parent());
    EXPECT_TRUE(image->activeInHierarchy());
    playertest::frames(60);
    shot("hero_archive_codex.png");

    tap(codex, "Button_archer");
    // Both sections obey the job filter. Of the two missing heroes only 2038 has job 2, so 2041
    // has to leave the list while 2038 stays.
    EXPECT_EQ(codex->jobType(), 2);
    for (auto* icon : codex->items()) EXPECT_EQ(HeroConfig::Get(icon->cid())->job, 2) << icon->node()->name();
    EXPECT_EQ(names(codex->items(), false), (std::vector<std::string>{"HeroArchiveIconUITpl2038"}));
    tap(codex, "Button_wizard");
    EXPECT_FALSE(shown(codex, "Go_los_title")) << "no missing wizard";

    // Another tab takes the camera's picture off the hidden codex; coming back puts it under the list again.
    bound<engine::Toggle>(scene, "Toggle_tab_palace")->setIsOn(true);
    playertest::frames(3);
    ASSERT_FALSE(codex->IsShow());
    // Passes in any of three cases: the picture is gone, it hangs under another parent, or it is
    // inactive. The codex is free to choose how it lets go of the picture.
    EXPECT_FALSE(image && image->parent() == list->content()->parent() && image->activeInHierarchy());
    bound<engine::Toggle>(scene, "Toggle_tab_acrhive")->setIsOn(true);
    playertest::frames(3);
    // The picture is asked for again instead of reusing the earlier Ref, since the codex may have
    // made a new one on its return.
    ASSERT_TRUE(codex->effectImage());
    EXPECT_EQ(codex->effectImage()->parent(), list->content()->parent());
    EXPECT_TRUE(codex->effectImage()->activeInHierarchy());
}

// Both sections' columns of icons stand centred on the screen, as far from its right edge as from its left.
TEST_F(Archive, TheCodexColumnsStandCentredOnTheScreen) {
    auto* scene = open();
    ASSERT_NE(scene, nullptr);
    playertest::frames(60);  // the icons' fade-in done
    // The bounds start crossed over, so the first corner read sets both of them. If no icon is
    // listed they stay crossed, and the low < high assertion further down reports it before any
    // margin is worked out.
    float low = 1e9f, high = -1e9f;
    for (auto* icon : scene->codex()->items())
        for (glm::vec2 corner : icon->node()->worldCorners()) {
            low = std::min(low, corner.x);
            high = std::max(high, corner.x);
        }
    ASSERT_LT(low, high) << "no icon listed";
    const auto screen = scene->node()->worldCorners();
    // Corners 0 and 2 are opposite each other, and taking the smaller and larger x of the two
    // gives the left and right edges without relying on which corner comes first.
    const float edge_low = std::min(screen[0].x, screen[2].x), edge_high = std::max(screen[0].x, screen[2].x);
    // As shares of the screen's width, which world units scale.
    const float width = edge_high - edge_low, left = (low - edge_low) / width, right = (edge_high - high) / width;
    // With a screen from -5 to 5 and icons from -4 to 4, both margins are 1 / 10 = 0.1. The lower
    // bound is needed besides the comparison, because columns that touch both edges would also
    // have equal margins.
    EXPECT_GT(left, 0.02f) << "the columns stand against the screen's left edge";
    EXPECT_NEAR(left, right, 0.003f) << "the columns stand off centre";
}

// The quality limit is worked out by static functions from the player's state, so no page is
// opened here. Each step changes only max_place_id and asks again, which also shows that the
// result is not kept from an earlier call.
TEST_F(Archive, ThePlayersReachLimitsTheMissingHeroes) {
    User::level = 1;
    SummonProxy::getInstance().max_place_id = 0;
    // Only a lower bound is asked at place 0, while the checks at places 11 and 3 name exact
    // levels.
    EXPECT_EQ(HeroArchivePanelUITpl::CalculateHeroQualityLevel() >= 5, true);
    SummonProxy::getInstance().max_place_id = 11;
    EXPECT_EQ(HeroArchivePanelUITpl::CalculateHeroQualityLevelOld(), 8);
    EXPECT_EQ(HeroArchivePanelUITpl::CalculateHeroQualityLevel(), 8);
    SummonProxy::getInstance().max_place_id = 3;
    EXPECT_EQ(HeroArchivePanelUITpl::CalculateHeroQualityLevelOld(), 5);
}

TEST_F(Archive, IconsOpenTheHeroPageOrTheFragmentSummon) {
    auto* scene = open();
    ASSERT_NE(scene, nullptr);
    HeroArchiveIconUITpl* lia = iconNamed(scene, "Scene_HeroArchive_HeroInfo_1001_Name");
    ASSERT_NE(lia, nullptr);
    tap(lia, "Button_click");
    playertest::frames(3);
    EXPECT_EQ(Tavrel::SceneManager::instance().PeekSceneName(), "HeroUIScene");
    // The tap has to set the shown hero as well as open the page, because the hero page displays
    // whichever hero the proxy holds.
    EXPECT_EQ(HeroProxy::getInstance().getShowHero()->cid, 1001);

    // Goes back to the archive so that the next tap comes from a visible codex. The scene pointer
    // is used again afterwards, so the archive page must outlive the hero page opened above it.
    Tavrel::SceneManager::instance().popScene();
    playertest::frames(3);
    HeroArchiveIconUITpl* lyse = iconNamed(scene, "HeroArchiveIconUITpl2038");
    ASSERT_NE(lyse, nullptr);
    tap(lyse, "Button_click");
    playertest::frames(3);
    auto* fragments = Tavrel::UIManager::instance().GetUI<FragmentSummonUIScene>();
    ASSERT_NE(fragments, nullptr);
    ASSERT_EQ(Tavrel::SceneManager::instance().PeekSceneName(), "FragmentSummonUIScene");
    // The parameter travels as one string, the place it was opened from and the hero's config id
    // joined by a bar. tryGet gives null if the page was opened with another type, and heroId()
    // below shows that the page read 2038 out of the string.
    const auto* param = fragments->showParam().tryGet<std::string>();
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(*param, "archive|2038");
    EXPECT_EQ(fragments->heroId(), 2038);
}

TEST_F(Archive, AnIconReusedForAMissingHeroLetsGoOfTheOwnedHerosRedDot) {
    auto* scene = open();
    ASSERT_NE(scene, nullptr);
    HeroArchiveIconUITpl* lia = iconNamed(scene, "Scene_HeroArchive_HeroInfo_1001_Name");
    ASSERT_NE(lia, nullptr);
    auto& dots = Tavrel::RedDotManager::instance();
    // The node is keyed by the hero's id, so this lights the dot of 1001 alone. It proves that the
    // icon is listening before the test goes on to prove that it stops.
    dots.postEvent(Tavrel::RedDotNodes::HERO_ARCHIVE__HERO, true, "1001", "1001");
    EXPECT_TRUE(shown(lia, "Image_red_point")) << "an owned hero's icon follows its node";
    // The node is put out before the icon changes hands. A dot seen after the next post could then
    // only come from a binding to 1001 that was still alive, not from a picture left lit.
    dots.postEvent(Tavrel::RedDotNodes::HERO_ARCHIVE__HERO, false, "1001", "1001");

    lia->SetInfo(HeroConfig::Get(2038));  // the pool hands the icon to a missing hero
    dots.postEvent(Tavrel::RedDotNodes::HERO_ARCHIVE__HERO, true, "1001", "1001");
    EXPECT_FALSE(shown(lia, "Image_red_point"));
    // The manager is a shared instance, so the node is put out again and not left lit for whatever
    // runs next.
    dots.postEvent(Tavrel::RedDotNodes::HERO_ARCHIVE__HERO, false, "1001", "1001");
}

TEST_F(Archive, TheSkinTabShowsTheCollectionsAndTheTalentTabShowsTheTalents) {
    User::level = 60;
    auto* scene = open();
    ASSERT_NE(scene, nullptr);
    auto* skin = bound<engine::Toggle>(scene, "Toggle_tab_skin");
    ASSERT_TRUE(skin);
    skin->setIsOn(true);
    playertest::frames(2);
    // The tabs exclude each other: turning the skin tab on has to turn the codex tab off without
    // the test touching it.
    EXPECT_FALSE(bound<engine::Toggle>(scene, "Toggle_tab_acrhive")->isOn());
    EXPECT_TRUE(skin->isOn());
    EXPECT_FALSE(scene->codex()->node()->activeSelf());
    EXPECT_TRUE(shown(scene, "HeroSkinCollectPanelUITpl"));

    auto* talent = bound<engine::Toggle>(scene, "Toggle_tab_talent");
    ASSERT_TRUE(talent);
    talent->setIsOn(true);
    playertest::frames(3);
    EXPECT_FALSE(scene->codex()->node()->activeSelf());
    EXPECT_TRUE(shown(scene, "HeroTalentUITpl"));
    shot("hero_archive_talent.png");
}

}  // namespace

#include "Game/HeroArchive/HeroPalaceProxy.h"
#include "Game/HeroArchive/ui/HeroPalacePanelUITpl.h"
#include "UserProtocol.pb.h"

namespace {

// Adds a palace in which hero 1001 alone is lined up, with stars 1, 2 and 3 lit. The expected
// contributions, totals and requests of the tests below start from this state.
class PalaceTab : public Archive {
  protected:
    void SetUp() override {
        Archive::SetUp();
        // Fixes the worth of one lit star at 10, so the sums can be read off the star lists: three
        // stars give 30, four give 40 and two give 20. Changing it changes those expected texts.
        Tavrel::CommonGlobalConfig::Instance().LINEUP_ONE_AWAKE_STR_ADD_GLARENESS = 10;
        ProtoMessage::MsgLobbyUserInfoResult user;
        auto* lia = user.add_palace_info_list();
        lia->set_cid(1001);
        // Lit stars are passed as their positions joined by bars, not as a count.
        lia->set_awake_lineup_star("1|2|3");
        HeroPalaceProxy::getInstance().OnUserInfoResult(user);
    }
    // Gives null if the page or its palace toggle is missing, so one assertion in the test covers
    // both. The tab is reached by its toggle, as a player would, and not by calling the panel.
    HeroPalacePanelUITpl* openTab() {
        auto* scene = open();
        if (!scene) return nullptr;
        auto* toggle = bound<engine::Toggle>(scene, "Toggle_tab_palace");
        if (!toggle) return nullptr;
        toggle->setIsOn(true);
        playertest::frames(3);
        return scene->palaceTab();
    }
};

TEST_F(PalaceTab, TheTabListsEveryHeroOfTheQualityAndGreysThoseNotLinedUp) {
    HeroPalaceProxy::getInstance().record_show_quality_level = 6;  // SSR: Lia 1001 and Nessa 1011
    auto* tab = openTab();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->node()->activeInHierarchy());
    std::vector<std::string> names;
    for (auto* icon : tab->icons()) names.push_back(icon->node()->name());
    // The order of the icons is not under test here, so the names are sorted before they are
    // compared.
    std::sort(names.begin(), names.end());
    // 2041 is a hero the player does not own, and the palace lists it all the same, with a
    // contribution of 0.
    EXPECT_EQ(names, (std::vector<std::string>{"Scene_HeroPalaceInfo1001_Name", "Scene_HeroPalaceInfo1011_Name",
                                               "Scene_HeroPalaceInfo2041_Name"}));
    for (auto* icon : tab->icons()) {
        const bool lined = icon->cid() == 1001;
        EXPECT_EQ(text(icon, "Text_contribution_value"), lined ? "30" : "0") << icon->cid();
        // The contribution of a lined-up hero is drawn in its gradient, light at the top and deep at the foot.
        auto* value = bound<engine::Text>(icon, "Text_contribution_value");
        ASSERT_TRUE(value);
        EXPECT_EQ(value->gradientEnabled(), lined) << icon->cid();
        // Vertices 0 to 3 belong to the first glyph, and 0 and 3 lie at different heights in it.
        // Under the gradient their colours differ and without it they are equal, so this checks
        // what is drawn and not just the flag. The size check above keeps the indexing in range.
        const engine::Mesh& mesh = value->mesh();
        ASSERT_GE(mesh.vertices.size(), 4u);
        EXPECT_EQ(mesh.vertices[0].color == mesh.vertices[3].color, !lined) << icon->cid();
    }
    // Only 1001 is lined up, so the total is its own 30, and the progress line measures that 30
    // against the 50 of the next gear.
    EXPECT_EQ(text(tab, "Text_total_glareness"), "Radiance: 30");
    EXPECT_EQ(text(tab, "Text_progress"), "Next gear: 30/50");
    playertest::frames(60);
    shot("hero_archive_palace.png");

    tap(tab, "Button_addition");
    EXPECT_TRUE(shown(tab, "Glareness_show"));
    EXPECT_EQ(tab->gearRows().size(), 6u);
    shot("hero_archive_palace_gears.png");
}

// Showing the tab must not add one more listener each time, or a single line-up would redraw it
// once per showing. The listeners are counted after the first showing and again after three more,
// and the two counts have to match.
TEST_F(PalaceTab, ALineupMadeAboveTheTabRedrawsItOnceHoweverOftenItWasShown) {
    auto* tab = openTab();
    ASSERT_NE(tab, nullptr);
    auto* scene = Tavrel::UIManager::instance().GetUI<HeroArchiveUIScene>();
    const std::size_t listening =
        Observer::getInstance().count(static_cast<std::int32_t>(ObserverCode::HERO_PALACE_LINEUP_HERO));
    for (int again = 0; again < 3; ++again) {
        bound<engine::Toggle>(scene, "Toggle_tab_acrhive")->setIsOn(true);
        bound<engine::Toggle>(scene, "Toggle_tab_palace")->setIsOn(true);
        playertest::frames(2);
    }
    ASSERT_TRUE(tab->node()->activeInHierarchy());
    EXPECT_EQ(Observer::getInstance().count(static_cast<std::int32_t>(ObserverCode::HERO_PALACE_LINEUP_HERO)),
              listening);

    // Nessa is lined up in the palace page above: the tab shows her glareness when it is back.
    HeroPalaceProxy::getInstance().record_show_quality_level = 6;
    ProtoMessage::MsgOneHeroPalaceInfoResult reply;
    reply.set_result_code(1);
    reply.mutable_palace_info()->set_cid(1011);
    reply.mutable_palace_info()->set_awake_lineup_star("1|2");
    // The success callback is called directly, with no request sent, and it alone has to reach the
    // tab through the observer. No frame runs before the icons are read, so the redraw has to
    // happen within the call.
    HeroPalaceProxy::getInstance().LineUpHeroSuccCallBack(reply);
    auto icons = tab->icons();
    auto nessa = std::find_if(icons.begin(), icons.end(), [](auto* icon) { return icon->cid() == 1011; });
    ASSERT_NE(nessa, icons.end());
    // Two lit stars at 10 each.
    EXPECT_EQ(text(*nessa, "Text_contribution_value"), "20");
}

TEST_F(PalaceTab, TheTopQualityTabWaitsForLevelSixty) {
    auto* tab = openTab();
    ASSERT_NE(tab, nullptr);
    // Starts from a level that is neither 6 nor 7, so an unchanged record after the refused toggle
    // can be told from one that was overwritten.
    HeroPalaceProxy::getInstance().record_show_quality_level = 1;
    bound<engine::Toggle>(tab, "Toggle_7")->setIsOn(true);
    playertest::frames(2);
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), "Opens at level 60.");
    EXPECT_EQ(HeroPalaceProxy::getInstance().record_show_quality_level, 1);
    User::level = 60;
    // Toggle_6 takes the selection first, so that turning on Toggle_7 is a real change even if the
    // refusal above left it on.
    bound<engine::Toggle>(tab, "Toggle_6")->setIsOn(true);
    bound<engine::Toggle>(tab, "Toggle_7")->setIsOn(true);
    playertest::frames(2);
    EXPECT_EQ(HeroPalaceProxy::getInstance().record_show_quality_level, 7);
}

TEST(PalaceGearList, TheListMovesToTheGearReached) {
    // Numbers 0 and 1 give an empty result, which means that the list is not moved. The later
    // calls may be dereferenced because a position is expected there.
    EXPECT_FALSE(HeroPalacePanelUITpl::ListPositionFor(0, 12));
    EXPECT_FALSE(HeroPalacePanelUITpl::ListPositionFor(1, 12));
    EXPECT_FLOAT_EQ(*HeroPalacePanelUITpl::ListPositionFor(5, 12), 624.289f);
    EXPECT_FLOAT_EQ(*HeroPalacePanelUITpl::ListPositionFor(10, 12), 924.289f);
}

}  // namespace

#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/HeroArchive/ui/HeroPalacePanels.h"
#include "Game/HeroArchive/ui/HeroPalaceStory.h"
#include "Game/HeroArchive/ui/HeroPalaceUIScene.h"
#include "Game/Skin/HeroSkinProxy.h"
#include "framework/assets/AudioManager.h"

namespace {

// Opens the palace page of one hero on top of the palace set up above, so 1001 comes with three
// lit stars and other heroes are not in the palace yet.
class PalacePage : public PalaceTab {
  protected:
    // The hero has to be chosen before the page opens, because Open() takes no hero and the page
    // shows the one held by the proxy.
    HeroPalaceUIScene* openFor(int32_t cid) {
        HeroPalaceProxy::getInstance().SetShowHero(cid);
        HeroPalaceUIScene::Open();
        playertest::frames(3);
        return Tavrel::UIManager::instance().GetUI<HeroPalaceUIScene>();
    }
};

TEST_F(PalacePage, ALinedUpHeroShowsItsStarsAndLightsAReachedOne) {
    auto* page = openFor(1001);  // Lia: awake 5, stars 1 to 3 lit
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(text(page, "Text_hero_name"), "Lia");
    EXPECT_FALSE(shown(page, "Button_Lineup_hero"));
    EXPECT_TRUE(shown(page, "Image_quality_high"));
    EXPECT_TRUE(sent("lobby/out/lineup_hero").empty()) << "lined up already";
    auto* awake = page->awakePanel();
    ASSERT_NE(awake, nullptr);
    // The panel has a row for each star the hero's quality can reach, not for each awake level the
    // hero has. The expected count is therefore taken from the config.
    const int32_t max = HeroAwakeConfig::getManager().getAwakeCountMax(HeroConfig::Get(1001)->quality_level);
    EXPECT_EQ(static_cast<int32_t>(awake->rows().size()), max);
    playertest::frames(30);
    shot("hero_palace_awake.png");

    tap(awake, "Button_star_2");
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), "This star is lit already.");
    // The tap on a lit star is turned down on the client: a toast appears and nothing goes to the
    // server.
    EXPECT_TRUE(sent("lobby/out/lineup_awake_star").empty());
    // Star 4 exists only if the quality allows four awake levels, so the request and the landing
    // are checked only then.
    if (max >= 4) {
        ProtoMessage::MsgOneHeroPalaceInfoResult reply;
        reply.set_result_code(1);
        reply.mutable_palace_info()->set_cid(1001);
        reply.mutable_palace_info()->set_awake_lineup_star("1|2|3|4");
        // The answer is laid down before the tap, since the request goes out during the tap and
        // needs a reply waiting for it.
        server.reply("lobby/out/lineup_awake_star", reply);
        tap(awake, "Button_star_4");
        auto posts = sent("lobby/out/lineup_awake_star");
        ASSERT_EQ(posts.size(), 1u);
        EXPECT_EQ(posts[0]["star_pos"], "4");
        EXPECT_TRUE(HeroPalaceProxy::getInstance().GetHeroPalace(1001)->IfLineUpAwakeStar(4));
        // The star's light is in the air: the star is remembered and the rows wait for it to land.
        EXPECT_EQ(awake->lineupStarPos(), 4);
        // The proxy already holds four stars, but the page still shows 3 x 10 until the light
        // lands, when it turns to 4 x 10.
        EXPECT_EQ(text(page, "Text_glareness"), "30");
        playertest::frames(80);
        EXPECT_EQ(awake->lineupStarPos(), 0) << "cleared once the light landed";
        EXPECT_EQ(text(page, "Text_glareness"), "40");
        // In the order drawn.
        std::vector<float> reds;
        engine::Node* grid = awake->node()->findDeep("Content_layout");
        // Rows that are switched off are passed over, so that index 3 in the list is the row of
        // star 4 and index 4 that of star 5.
        for (std::size_t i = 0; i < grid->childCount(); ++i)
            if (engine::Node* row = grid->child(i); row->activeSelf())
                reds.push_back(row->findDeep("Text_all_hero")->getComponent<engine::Text>()->color().r);
        ASSERT_GE(reds.size(), 5u);
        EXPECT_EQ(reds[3], 1.0f) << "star 4 is lit now";
        EXPECT_EQ(reds[4], 0.5f);
    }
}

TEST_F(PalacePage, OneKeyFliesALightPerStarAndALightCutShortByLeavingThePageRedrawsNothing) {
    auto* page = openFor(1001);  // Lia: awake 5, stars 1 to 3 lit
    ASSERT_NE(page, nullptr);
    page->ShowPanel(HeroPalaceUIScene::XCBH);
    playertest::frames(2);
    auto* awake = page->awakePanel();
    const std::size_t glows = awake->effects().size();
    EXPECT_EQ(glows, 3u) << "one glow per lit star";
    // A single star refused first: the light-all that follows still flies the stars it lit.
    server.refuse("lobby/out/lineup_awake_star", 175);
    tap(awake, "Button_star_4");
    // The refused star is still remembered. This is the state that the light-all below has to cope
    // with, as it must fly the stars of its own reply and not just this one.
    EXPECT_EQ(awake->lineupStarPos(), 4);
    EXPECT_EQ(awake->effects().size(), glows) << "nothing flies for a refusal";
    ProtoMessage::MsgOneHeroPalaceInfoResult reply;
    reply.set_result_code(1);
    reply.mutable_palace_info()->set_cid(1001);
    reply.mutable_palace_info()->set_awake_lineup_star("1|2|3|4|5");
    server.reply("lobby/out/onekey_lineup_all_hero", reply);
    tap(page, "Button_onekey_collect");
    ASSERT_EQ(sent("lobby/out/onekey_lineup_all_hero").size(), 1u);
    // The reply lists all the lit stars, 1 to 5, while the proxy held 1 to 3. The stars newly lit
    // are the difference, 4 and 5.
    EXPECT_EQ(HeroPalaceProxy::getInstance().GetOneKeyLineUpAwakeStar(), (std::vector<int32_t>{4, 5}));
    // Stars 4 and 5: a flash and a light each, on top of the glows.
    EXPECT_EQ(awake->effects().size(), glows + 4);
    playertest::frames(80);
    EXPECT_EQ(awake->effects().size(), 5u) << "redrawn with five glows once the lights landed";

    // Another light, and the page is left while it flies: its landing must not redraw the hidden panel.
    reply.mutable_palace_info()->set_awake_lineup_star("1|2|3|4");
    // This reply leaves star 5 out, so it is unlit again and can be tapped once more. The frames
    // before the tap let the panel settle, so that only the new light is in the air when the page
    // is covered.
    HeroPalaceProxy::getInstance().LineUpAwakeStarSuccCallBack(reply);
    reply.mutable_palace_info()->set_awake_lineup_star("1|2|3|4|5");
    server.reply("lobby/out/lineup_awake_star", reply);
    playertest::frames(80);
    tap(awake, "Button_star_5");
    EXPECT_EQ(awake->lineupStarPos(), 5);
    HeroArchiveUIScene::Open();  // covers the page
    playertest::frames(80);
    ASSERT_FALSE(awake->node()->activeInHierarchy());
    // The remembered star is cleared even though the landing draws nothing. Otherwise the panel
    // would still be waiting for a light when it is shown again.
    EXPECT_EQ(awake->lineupStarPos(), 0);
    EXPECT_EQ(awake->effects().size(), 0u);
    EXPECT_TRUE(awake->rows().empty()) << "the hidden panel keeps no rows";
}

TEST_F(PalacePage, TheMainHeroCarriesThePlayersNameAsOnTheHeroPage) {
    const std::string kept = User::name;
    User::name = "Aldra";
    auto* page = openFor(1000);
    ASSERT_NE(page, nullptr);
    // The config's own name for hero 1000 must not appear: the page has to take the player's name,
    // and the next check ties it to the name the hero page uses.
    EXPECT_EQ(text(page, "Text_hero_name"), "Aldra");
    EXPECT_EQ(text(page, "Text_hero_name"), HeroProxy::getInstance().getMainHero()->name());
    User::name = kept;
}

TEST_F(PalacePage, AnOwnedHeroNotInThePalaceIsLinedUpOnceOnShow) {
    ProtoMessage::MsgOneHeroPalaceInfoResult reply;
    reply.set_result_code(1);
    reply.mutable_palace_info()->set_cid(1003);
    // The request is sent while the page is being shown, so the reply must be in place before
    // openFor().
    server.reply("lobby/out/lineup_hero", reply);
    auto* page = openFor(1003);
    ASSERT_NE(page, nullptr);
    auto posts = sent("lobby/out/lineup_hero");
    // Exactly one request: neither the redraw after the reply nor the later frames may send it
    // again.
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0]["cid"], "1003");
    playertest::frames(2);
    EXPECT_FALSE(shown(page, "Button_Lineup_hero"));
    EXPECT_TRUE(shown(page, "Image_quality_high"));
}

TEST_F(PalacePage, AHeroNotOwnedStaysOutAndHasNothingToLight) {
    auto* page = openFor(2041);
    ASSERT_NE(page, nullptr);
    // Unlike an owned hero, one that is not owned is not lined up on show, so the line-up button
    // stays visible. The light-all button then answers with a toast and sends nothing.
    EXPECT_TRUE(sent("lobby/out/lineup_hero").empty());
    EXPECT_TRUE(shown(page, "Button_Lineup_hero"));
    tap(page, "Button_onekey_collect");
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), "Nothing left to light for this hero.");
    EXPECT_TRUE(sent("lobby/out/onekey_lineup_all_hero").empty());
}

TEST_F(PalacePage, SkinRowsRunFromTheBestQualityAndLightOnlyWhatIsOwned) {
    ProtoMessage::MsgHeroSkinInfoResult skins;
    skins.set_result_code(1);
    for (int id : {1001, 20015}) {
        auto* skin = skins.add_info_list();
        skin->set_skin_cid(id);
        skin->set_is_had(true);
    }
    // The skins are synced before the page opens, so the rows can tell from the start which ones
    // the player has.
    HeroSkinProxy::getInstance().SyncData(&skins);
    auto* page = openFor(1001);
    ASSERT_NE(page, nullptr);
    bound<engine::Toggle>(page, "Toggle_skin")->setIsOn(true);
    playertest::frames(2);
    auto rows = page->skinPanel()->rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->quality(), 6);
    EXPECT_EQ(rows[1]->quality(), 4);
    shot("hero_palace_skin.png");
    tap(rows[0], "Button_lineup");
    EXPECT_EQ(toasts.back(), "Every skin of this quality is lit already.") << "no red skin owned";
    tap(rows[1], "Button_lineup");
    auto posts = sent("lobby/out/lineup_skin_star");
    // The single post also covers the first tap: the row of quality 6 sent nothing, as the only
    // request carries quality 4.
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0]["skin_quality"], "4");
}

TEST_F(PalacePage, AClosedStoryKeepsThePanelAndAnOpenOnePlaysItsVoiceLines) {
    auto* page = openFor(1002);  // Borin's story is closed
    ASSERT_NE(page, nullptr);
    bound<engine::Toggle>(page, "Toggle_story")->setIsOn(true);
    playertest::frames(2);
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), "This story is not open yet.");
    // The toggle was switched, but the page must still count the star panel as the one shown,
    // since the closed story never replaced it.
    EXPECT_TRUE(page->IfPanelShowed(HeroPalaceUIScene::XCBH)) << "the panel stays";

    // The page for 1002 is left first, so that opening it for 1001 is a fresh showing. The pointer
    // is then fetched again rather than reused.
    Tavrel::SceneManager::instance().popScene();
    playertest::frames(2);
    page = openFor(1001);
    ASSERT_NE(page, nullptr);
    bound<engine::Toggle>(page, "Toggle_story")->setIsOn(true);
    playertest::frames(2);
    ASSERT_TRUE(page->IfPanelShowed(HeroPalaceUIScene::GSJJ));
    auto* story = page->storyPanel();
    EXPECT_EQ(text(story, "Text_story_title"), "The archer of the eastern gate");
    ASSERT_EQ(story->voices().size(), 3u);
    std::vector<std::string> heard;
    // The observer writes into a local vector by reference, so it is set just before the tap and
    // taken off right after it. Left in place, it would write to a vector that no longer exists.
    Tavrel::AudioManager::observePlays([&](const std::string& name) { heard.push_back(name); });
    tap(story->voices().at(1), "Button_Voice");
    Tavrel::AudioManager::observePlays({});
    // Searches the sounds heard instead of comparing the whole list, so another sound played by
    // the tap does no harm.
    EXPECT_NE(std::find(heard.begin(), heard.end(), "HeroVoice/knight_1.ogg"), heard.end());
    // The mark belongs to one line at a time: the row tapped shows it and the other two must not.
    for (auto& [index, row] : story->voices()) EXPECT_EQ(shown(row, "SceneObject_choose"), index == 1) << index;
    playertest::frames(10);
    shot("hero_palace_story.png");
}

}  // namespace
