// The awake stars and the awakening result, against the packed sample tables and roster.

#include <gtest/gtest.h>

#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/tests/HeroScreenKit.h"
#include "Game/Hero/ui/HeroUIScene.h"
#include "Game/Hero/widgets/AwakeStarWidgets.h"
#include "Game/Hero/widgets/SkillWidgets.h"
#include "Game/HeroGrowth/ui/HeroAwakenCompleteUIScene.h"
#include "HeroProtocol.pb.h"
#include "engine/layout/LayoutLoader.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"

namespace {

using herotest::HeroScreens;
using T = AwakeStarType;

// Opens the hero screen over the sample roster before each test, so that a result scene pushed by
// open() has a page beneath it. Tests then drive the scene by frames and taps and compare its star
// row through looks().
class Awaken : public HeroScreens {
  protected:
    void SetUp() override {
        HeroScreens::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so without
        // this check the lines below would run on a fixture that was not set up.
        if (IsSkipped() || HasFatalFailure()) return;
        playertest::addLayouts({playertest::sourceDir() / "src/Game/HeroGrowth/ui"});
        // The result is pushed over the hero screen, to which its button returns.
        HeroUIScene::Open();
        playertest::frames(2);
    }
    // Takes either a layout name or the layout's XML itself, told apart by a leading '<', so the
    // string must not be empty. Returns null when no root was made, and callers assert on that.
    ItemHeroAwakenStarBarUITpl* bar(const std::string& layout = "ItemHeroAwakenStarBarUITpl") {
        engine::Node* ui = Tavrel::LayerManager::instance().getLayer(Tavrel::LayerType::UI);
        engine::Node* root = layout.front() == '<' ? engine::layout::loadText(layout, "short_bar.xml", ui)
                                                   : engine::layout::instantiate(layout, ui);
        EXPECT_TRUE(root);
        return root ? Tavrel::SceneObjectEx::AddComponentIfNeeded<ItemHeroAwakenStarBarUITpl>(root) : nullptr;
    }
    // Lists every star the row collected, hidden ones included, so an expected list needs
    // starCount() entries, with NONE for places past the shown count.
    static std::vector<T> looks(const ItemHeroAwakenStarBarUITpl* stars) {
        std::vector<T> out;
        for (int i = 0; i < stars->starCount(); ++i) out.push_back(stars->starType(i));
        return out;
    }
    // Returns while the burst is still playing, so a test can look at the scene before the reveal.
    // The result is null if another kind of scene is on top. The parameter is an Any so that a
    // test can also pass something other than a hero id.
    HeroAwakenCompleteUIScene* open(const engine::Any& param) {
        Tavrel::SceneManager::instance().pushScene<HeroAwakenCompleteUIScene>(param);
        playertest::frames(2);
        return dynamic_cast<HeroAwakenCompleteUIScene*>(Tavrel::SceneManager::instance().PeekScene());
    }
    // Runs frames until the burst is over and the result is revealed.
    void afterBurst() { playertest::frames(120); }
    HeroRef mainHero() { return HeroProxy::getInstance().getMainHero(); }
    // Moves the main hero to an awake count through the same sync a server reply takes. The
    // message repeats the hero's own hid, cid and level, so awake is the only one of the four
    // fields that can differ. Call it before open(), as the scene is expected to show the step
    // after the synced count.
    void setMainAwake(int32_t awake) {
        HeroRef hero = mainHero();
        ProtoMessage::MsgHeroInfoResult sync;
        auto* msg = sync.add_hero_infos();
        msg->set_hid(hero->hid);
        msg->set_cid(hero->cid);
        msg->set_level(hero->level);
        msg->set_awake(awake);
        HeroProxy::getInstance().SyncHeros(&sync, false);
    }
};

// The lists are compared slot by slot. A slot going from 0 to a skill ends the search as new; a
// slot going from one skill to another is noted, and the last noted one stands if nothing opens.
// With {1, 2, 0, 4} to {6, 2, 3, 7}, slot 1 notes 6, slot 3 opens 3 and the 7 in slot 4 never
// counts.
TEST(AwakeSkillChange, FirstOpenedSlotWinsElseTheLastChangedOne) {
    struct Case {
        std::vector<int32_t> now, next;
        int32_t skill;
        bool is_new;
    } cases[] = {
        {{1, 0, 3, 0}, {1, 2, 3, 0}, 2, true},  {{1, 2, 3, 4}, {1, 2, 5, 4}, 5, false},
        {{1, 2, 3, 4}, {6, 2, 5, 4}, 5, false},  // a later upgrade replaces an earlier one
        {{1, 2, 0, 4}, {6, 2, 3, 7}, 3, true},   // an opening stops the search, later changes aside
        {{1, 2, 3, 4}, {1, 2, 3, 4}, 0, false},  // nothing changes
        {{1, 2, 3}, {1, 0, 3}, 0, false},        // a slot that closes names nothing
        {{0, 0}, {0, 0, 9}, 0, false},           // only the current step's slots count
    };
    for (const Case& c : cases) {
        AwakeSkillChange change = findAwakeSkillChange(c.now, c.next);
        EXPECT_EQ(change.skill_id, c.skill);
        EXPECT_EQ(change.is_new, c.is_new);
    }
}

TEST_F(Awaken, StarsColourAtMostTheAwakeCountAndTheRowShowsWhatItHolds) {
    ItemHeroAwakenStarBarUITpl* stars = bar();
    ASSERT_TRUE(stars);
    playertest::frames(1);
    ASSERT_EQ(stars->starCount(), 6) << "the row collects up to the highest awake count";
    stars->setStarCount(5);
    // Five coloured stars are asked for with an awake count of 3, so only three are coloured. The
    // sixth star lies past the count of 5 and reads NONE.
    stars->setStar(3, 5);
    EXPECT_EQ(looks(stars), (std::vector<T>{T::CLOUR, T::CLOUR, T::CLOUR, T::EMPTY, T::EMPTY, T::NONE}));
    stars->setStar(4, 0);
    EXPECT_EQ(looks(stars), (std::vector<T>{T::RED, T::RED, T::RED, T::RED, T::EMPTY, T::NONE}));
    stars->setStar(4, 2);
    EXPECT_EQ(looks(stars), (std::vector<T>{T::CLOUR, T::CLOUR, T::RED, T::RED, T::EMPTY, T::NONE}));
    // No setStar follows, so this also checks that changing the count redraws the stars with the
    // values last given: the sixth star comes back as EMPTY, since awake is still 4.
    stars->setStarCount(9);
    EXPECT_EQ(looks(stars).back(), T::EMPTY) << "a count above the stars shows them all";
}

// The row has stars 1, 2 and 4. Collecting goes by consecutive key numbers, so the gap at 3 ends
// it and star 4 is left out: two stars, not three.
TEST_F(Awaken, ARowWithFewerStarsStopsAtTheFirstMissingOne) {
    ItemHeroAwakenStarBarUITpl* stars = bar(R"(<Template name="ItemHeroAwakenStarBarUITpl">
      <Include layout="ItemHeroAwakenStarUITpl" key="ItemHeroAwakenStarUITpl_1"/>
      <Include layout="ItemHeroAwakenStarUITpl" key="ItemHeroAwakenStarUITpl_2"/>
      <Include layout="ItemHeroAwakenStarUITpl" key="ItemHeroAwakenStarUITpl_4"/>
    </Template>)");
    ASSERT_TRUE(stars);
    playertest::frames(1);
    EXPECT_EQ(stars->starCount(), 2);
}

TEST_F(Awaken, AnotherHeroShowsTheNextStarItsSkillAndTheAwakeSkinAfterTheBurst) {
    HeroRef tovan = HeroProxy::getInstance().getHero(std::string("7000000004"));
    ASSERT_TRUE(tovan);
    // The expectations below all describe the step from awake 1 to 2, so the test stops here if
    // the sample roster holds another count.
    ASSERT_EQ(tovan->awake_info->awake(), 1);
    HeroAwakenCompleteUIScene* scene = open(engine::Any(tovan->hid));
    ASSERT_TRUE(scene);
    EXPECT_EQ(text(scene, "Text_hero_name"), "Tovan");
    EXPECT_FALSE(shown(scene, "SceneObject_info")) << "the result waits for the burst";
    const std::string before = scene->figure();
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(scene->nextFigure(), "hero_archer") << "awake 2 unlocks Tovan's awake skin";
    afterBurst();
    EXPECT_TRUE(shown(scene, "SceneObject_info"));
    EXPECT_EQ(scene->figure(), "hero_archer");
    // Awake 2 lights two stars. For a hero other than the main one the remaining places stay
    // visible as EMPTY, where the main hero's row reads NONE past its new count.
    EXPECT_EQ(looks(scene->starBar()), (std::vector<T>{T::RED, T::RED, T::EMPTY, T::EMPTY, T::EMPTY, T::EMPTY}));
    EXPECT_FALSE(shown(scene, "Image_quality_level"));
    EXPECT_TRUE(shown(scene, "c_text_awake"));
    EXPECT_TRUE(shown(scene, "ItemSkillInfoUITpl"));
    EXPECT_EQ(scene->skillInfo()->skillid, tovan->awake_info->skill_id_next());
    shot("awaken_complete_tovan.png");
}

TEST_F(Awaken, AHeroWhoseNextStepOpensNoSkillHidesTheSkillAndKeepsItsFigure) {
    HeroRef lia = HeroProxy::getInstance().getHero(std::string("7000000001"));
    ASSERT_TRUE(lia);
    ASSERT_EQ(lia->awake_info->skill_id_next(), 0) << "the sample's next step for Lia opens nothing";
    HeroAwakenCompleteUIScene* scene = open(engine::Any(lia->hid));
    ASSERT_TRUE(scene);
    // No awake skin comes with this step, so the figure after the burst is the one shown before
    // it.
    EXPECT_EQ(scene->nextFigure(), scene->figure());
    afterBurst();
    EXPECT_FALSE(shown(scene, "ItemSkillInfoUITpl"));
    // Nor does it announce a new skill over the empty card.
    EXPECT_FALSE(shown(scene, "c_text_awake"));
    EXPECT_FALSE(shown(scene, "Image_skill_card"));
}

// Each case gives the awake count before the step, while the stars are those after it: awake 3
// expects four red ones. At the sixth star colouring starts over from the first place.
TEST_F(Awaken, TheMainHeroShowsItsNextStarsQualityAndTheSkillItsStepChanges) {
    struct Case {
        int32_t awake;
        std::vector<T> stars;
        bool upgrade;
        int32_t skill;
    } cases[] = {
        // Awake 1 to 2 opens slot 2: a new skill.
        {1, {T::RED, T::RED, T::NONE, T::NONE, T::NONE, T::NONE}, false, 10006},
        // 3 to 4 opens slot 4.
        {3, {T::RED, T::RED, T::RED, T::RED, T::NONE, T::NONE}, false, 10004},
        // 4 to 5 changes nothing: "upgrade", and the skill row is left alone.
        {4, {T::RED, T::RED, T::RED, T::RED, T::RED, T::NONE}, true, 0},
        // 5 to 6: six stars, the first coloured.
        {5, {T::CLOUR, T::RED, T::RED, T::RED, T::RED, T::RED}, true, 0},
    };
    for (const Case& c : cases) {
        setMainAwake(c.awake);
        HeroAwakenCompleteUIScene* scene = open(engine::Any(mainHero()->hid));
        ASSERT_TRUE(scene);
        afterBurst();
        EXPECT_EQ(looks(scene->starBar()), c.stars) << c.awake;
        EXPECT_TRUE(shown(scene, "Image_quality_level"));
        EXPECT_EQ(shown(scene, "c_text_upgrade"), c.upgrade) << c.awake;
        // Exactly one of the two captions may show, so this one must be the opposite of the
        // upgrade flag.
        EXPECT_NE(shown(scene, "c_text_awake"), c.upgrade) << c.awake;
        // A case with skill 0 finds no change and leaves the skill row as it was, so there is no
        // id to compare.
        if (c.skill != 0) EXPECT_EQ(scene->skillInfo()->skillid, c.skill) << c.awake;
        if (c.awake == 1) shot("awaken_complete_main.png");
        // Closes the result, so the next case opens over the hero screen again and not over the
        // previous result.
        tap(scene, "Button_ok");
        playertest::frames(2);
    }
}

TEST_F(Awaken, TheMainHerosFoundSkillShowsAfterAHeroWithoutOneHidTheRow) {
    // The closed scene is kept, as the screen cache keeps it in the game, and shown again with what it held.
    Tavrel::UIManager::instance().AddCacheUI<HeroAwakenCompleteUIScene>();
    // Lia's next step opens no skill, so this first showing hides the skill row. The next showing
    // of the same scene object has to turn it on again by itself.
    HeroRef lia = HeroProxy::getInstance().getHero(std::string("7000000001"));
    ASSERT_TRUE(lia);
    HeroAwakenCompleteUIScene* first = open(engine::Any(lia->hid));
    ASSERT_TRUE(first);
    afterBurst();
    EXPECT_FALSE(shown(first, "ItemSkillInfoUITpl"));
    tap(first, "Button_ok");
    playertest::frames(2);

    setMainAwake(1);  // awake 2 opens the main hero's second slot
    HeroAwakenCompleteUIScene* scene = open(engine::Any(mainHero()->hid));
    // Without the same object the checks below would pass on a fresh scene and prove nothing about
    // leftover state.
    ASSERT_EQ(scene, first) << "the scene is shown again, with what the last showing left";
    afterBurst();
    EXPECT_TRUE(shown(scene, "ItemSkillInfoUITpl"));
    EXPECT_TRUE(shown(scene, "Image_skill_card"));
    EXPECT_TRUE(shown(scene, "c_text_awake"));
    EXPECT_EQ(scene->skillInfo()->skillid, 10006);
    tap(scene, "Button_ok");
    playertest::frames(2);

    // A step that finds no skill leaves the row as the last showing left it.
    setMainAwake(4);
    scene = open(engine::Any(mainHero()->hid));
    ASSERT_EQ(scene, first);
    afterBurst();
    EXPECT_TRUE(shown(scene, "ItemSkillInfoUITpl"));
    // The id is still the one from the awake 1 showing, as the step from 4 to 5 changes no skill.
    EXPECT_EQ(scene->skillInfo()->skillid, 10006);
}

TEST_F(Awaken, WithoutAHeroOnlyTheButtonWorks) {
    // Three ways to have no hero: an id the roster does not hold, a parameter of the wrong type
    // and an empty one.
    for (const engine::Any& param : {engine::Any(std::string("0000000404")), engine::Any(7), engine::Any()}) {
        HeroAwakenCompleteUIScene* scene = open(param);
        ASSERT_TRUE(scene);
        EXPECT_TRUE(scene->figure().empty());
        // Waits out the burst first, since the info would be hidden before then even with a hero.
        afterBurst();
        EXPECT_FALSE(shown(scene, "SceneObject_info")) << "no hero, no reveal";
        tap(scene, "Button_ok");
        playertest::frames(2);
        auto* page = dynamic_cast<HeroUIScene*>(Tavrel::SceneManager::instance().PeekScene());
        EXPECT_TRUE(page) << "back on the hero screen";
    }
}

}  // namespace
