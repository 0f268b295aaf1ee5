// A whole monster fight in the common monster scene, from the sample report and the packed sample content:
// figures, bars, names and the log on screen, the reserve coming in, the end, and the result asked for once.

#include "Game/Battle/preview/ui/SkillEffectPreviewUIScene.h"
#include "Game/Battle/tests/BattleScreenKit.h"
#include "Game/Battle/ui/BattleSkillPopupUIDialog.h"
#include "Game/Battle/ui/CommonMonsterBattleUIScene.h"
#include "Game/Battle/widgets/NormalMonsterBattleUI.h"
#include "Game/Campaign/DungeonMap.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/effects/UIParticleSystem.h"

using namespace battletest;

namespace {

// The fixture shared by the scene tests. Screens are opened through SceneManager and found again
// through UIManager, so the tests hold borrowed pointers that the UI framework owns.
class SceneTest : public BattleScreenTest {
  protected:
    // The sample report travels with its settings inside an engine::Any, and a fresh report is
    // made for each call. The lookup comes after 0.1 s of frames and may give null, so callers
    // assert on the result before using it.
    CommonMonsterBattleUIScene* push() {
        CommonMonsterBattleUIScene::ShowParam param;
        param.report = std::make_shared<MsgLobbyBattleReport>(sampleReport());
        param.result_type = FightResultType::TRIAL;
        param.title = "Trial 3";
        Tavrel::SceneManager::instance().pushScene<CommonMonsterBattleUIScene>(engine::Any(param));
        frames(0.1);
        return Tavrel::UIManager::instance().GetUI<CommonMonsterBattleUIScene>();
    }
};

}  // namespace

TEST_F(SceneTest, AFullFightPlaysOnScreenAndAsksForItsResultOnce) {
    CommonMonsterBattleUIScene* scene = push();
    ASSERT_NE(scene, nullptr);
    auto& control = scene->playControl();
    EXPECT_TRUE(control.playing());
    // Read 0.1 s after the push, long before the fight is over, so the four defenders cannot have
    // been gathered from the rounds as they play.
    EXPECT_EQ(control.GetStatistical().beattackdic.size(), 4u) << "the statistics are complete from the start";
    EXPECT_EQ(scene->node()->findDeep("Dungeon_map")->getComponent<engine::Image>()->sprite(),
              DungeonMap::getRenderMaterial())
        << "the campaign's map is behind the fight";
    frames(1.0 + 0.5 + 4.0);
    // The cast gives null both when nothing stands under key 10 and when the widget is of another
    // type, so the one assertion below covers both.
    auto* front = dynamic_cast<NormalMonsterBattleUI*>(control.getEntity(10));
    ASSERT_NE(front, nullptr);
    EXPECT_NE(front->figure(), nullptr);
    IPSM_Extension* field = control.getPSME();
    ASSERT_NE(field, nullptr) << "the scene's layout carries the battlefield extension";
    ASSERT_NE(field->getTargetGroup(front->transform(), false), nullptr);
    // For this monster, false gives the enemy group and true the player's group.
    EXPECT_EQ(field->getTargetGroup(front->transform(), false)->name(), "Avatar_Spine_EnemyGroupUITpl");
    EXPECT_EQ(field->getTargetGroup(front->transform(), true)->name(), "PlayerGroupUITpl");
    EXPECT_FALSE(scene->battleReport()->lines().empty());
    EXPECT_TRUE(shot("battle_monsters.png"));
    auto* hero = control.getEntity(0);
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(hero->transform()->findDeep("Image_avatar")->getComponent<engine::Image>()->sprite())
        << "a hero widget placed while its group was hidden still shows its fighter";
    // Time enough for the whole fight to end. The length is an upper bound: a longer sample fight
    // would need more here, and in the skip test too.
    frames(40);
    EXPECT_FALSE(control.playing());
    EXPECT_EQ(scene->resultOpenCount(), 1);
    auto* result = Tavrel::UIManager::instance().GetUI(FightResultScreen::kClass);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->IsShow());
    EXPECT_NE(control.getEntity(13), nullptr) << "the reserve came in";
    EXPECT_TRUE(shot("battle_monsters_end.png"));
    // The scene is read again after the pop, so this relies on a popped scene being kept rather
    // than destroyed.
    Tavrel::SceneManager::instance().popScene();
    frames(0.1);
    EXPECT_EQ(scene->resultOpenCount(), 1) << "leaving after the end asks for nothing more";
}

TEST_F(SceneTest, SkippingOpensTheResultAtOnceAndTheStoppedReplayStaysQuiet) {
    CommonMonsterBattleUIScene* scene = push();
    ASSERT_NE(scene, nullptr);
    frames(2.0);
    // The handler is invoked directly and no frame runs before the next checks, so the result must
    // open within the click itself.
    scene->node()->findDeep("Button_return")->getComponent<engine::Button>()->onClick.invoke();
    EXPECT_EQ(scene->resultOpenCount(), 1);
    EXPECT_TRUE(Tavrel::UIManager::instance().GetUI(FightResultScreen::kClass)->IsShow());
    // Two seconds into the fight the statistics already hold all three attackers, so a skipped
    // fight has full figures to show.
    EXPECT_EQ(scene->playControl().GetStatistical().attackdic.size(), 3u);
    // The full fight ends within this time. A replay still running after the skip would reach its
    // end here and raise the count to 2.
    frames(40);
    Tavrel::SceneManager::instance().popScene();
    frames(0.1);
    EXPECT_EQ(scene->resultOpenCount(), 1);
}

// The log opened to its full height runs down beside Skip: the button stays clear of the log and its lines.
TEST_F(SceneTest, TheOpenedLogRunsBesideSkipNotUnderIt) {
    CommonMonsterBattleUIScene* scene = push();
    ASSERT_NE(scene, nullptr);
    frames(3.0);
    engine::Node* log = scene->node()->findDeep("TopBattleReportUITpl");
    engine::Node* skip = scene->node()->findDeep("Button_return");
    ASSERT_TRUE(log && skip);
    log->findDeep("btn_plus")->getComponent<engine::Button>()->onClick.invoke();
    // Gives the strip time to reach its opened height before the corners are measured.
    frames(1.0);
    const auto button = skip->worldCorners();
    // Two boxes are clear of each other when one lies wholly left, right, below or above the
    // other. Corner 0 is the lower left, 1 the upper left and 2 the upper right. Touching edges
    // count as clear: with a button from x 600 to 700, a log ending at 600 passes and one ending
    // at 601 passes only if it lies above or below.
    auto clear = [&button](engine::Node* node) {
        const auto box = node->worldCorners();
        return box[2].x <= button[0].x || box[0].x >= button[2].x || box[1].y <= button[0].y || box[0].y >= button[1].y;
    };
    // A collapsed strip is 128 high, so this proves that the overlap checks look at the opened
    // one.
    EXPECT_GT(log->rect().height, 500.f) << "the log opened";
    EXPECT_TRUE(clear(log)) << "the opened log lies under Skip";
    // With no lines the loop below would pass without checking anything.
    ASSERT_FALSE(scene->battleReport()->lines().empty());
    for (auto* line : scene->battleReport()->lines())
        EXPECT_TRUE(clear(line->node())) << line->text() << " runs under Skip";
}

TEST_F(SceneTest, ThePreviewPlaysItsSampleSkillOnItsTargetsWhenTheCasterIsTapped) {
    Tavrel::SceneManager::instance().pushScene<SkillEffectPreviewUIScene>();
    frames(0.1);
    auto* scene = Tavrel::UIManager::instance().GetUI<SkillEffectPreviewUIScene>();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->preview(), nullptr);
    ASSERT_NE(scene->extension(), nullptr);
    EXPECT_EQ(PSM_TestExtension::getInstance(), scene->extension());
    auto* manager = Tavrel::UIParticleSystemManager::getInstance();
    ASSERT_NE(manager, nullptr) << "the UI layers place the particle manager";
    // Taken before the tap, so that only errors logged from the skill onwards count against it.
    const int errors = engine::log::errorCount();
    engine::PointerEventData tap;
    // The layer and the sound are checked before any frame runs, so the tap must set both at once.
    scene->preview()->onPointerClick(tap);
    EXPECT_EQ(manager->getCurrentRenderLayer(), TestP::kDefaultLayer);
    EXPECT_EQ(host->sounds.back(), "sk_preview_prepare");
    frames(0.55);
    EXPECT_TRUE(scene->extension()->shapeshifted()) << "the sample skill zooms the enemies in";
    frames(0.65);
    EXPECT_TRUE(shot("skill_preview.png"));
    // This brings the time since the tap to 0.55 + 0.65 + 3.5 = 4.7 s, by which all three waves
    // have finished and the zoom is undone.
    frames(3.5);
    EXPECT_FALSE(scene->extension()->shapeshifted()) << "and out again after the last hit";
    EXPECT_EQ(scene->preview()->finishCount(), 3);
    EXPECT_EQ(engine::log::errorCount(), errors) << "every sample effect has its template";
    Tavrel::SceneManager::instance().popScene();
    frames(0.1);
}

// Hidden in the middle of its skill, as a screen kept for its next opening is, the preview plays no more of it over
// what is shown instead (no wave starts on its hidden caster, no tip is written, the effects on their way are drawn
// no more), nor when it is shown again, and its enemies stand back in their places.
TEST_F(SceneTest, ThePreviewHiddenInTheMiddleOfItsSkillPlaysNoMoreOfIt) {
    Tavrel::SceneManager::instance().pushScene<SkillEffectPreviewUIScene>();
    frames(0.1);
    auto* scene = Tavrel::UIManager::instance().GetUI<SkillEffectPreviewUIScene>();
    ASSERT_NE(scene, nullptr);
    auto* particles = Tavrel::UIParticleSystemManager::getInstance();
    ASSERT_NE(particles, nullptr);
    // The layer before the tap is the one that hiding the preview has to bring back.
    const int layerBefore = particles->getCurrentRenderLayer();
    const int errors = engine::log::errorCount();
    engine::PointerEventData tap;
    scene->preview()->onPointerClick(tap);
    frames(0.55);
    // Both assertions make sure that the skill is under way. Without them the checks after hiding
    // could pass because there was nothing to stop.
    ASSERT_TRUE(scene->extension()->shapeshifted());
    ASSERT_NE(particles->getCurrentRenderLayer(), layerBefore);
    // The layer is compared with no frame in between, so it must be given back as the node goes
    // inactive, not on a later update.
    scene->node()->setActive(false);
    EXPECT_EQ(particles->getCurrentRenderLayer(), layerBefore) << "its effects on their way are drawn no more";
    frames(4);
    EXPECT_EQ(engine::log::errorCount(), errors);
    EXPECT_EQ(scene->preview()->finishCount(), 0) << "no wave of the skill reached its targets";
    // The scene is still hidden here, so the zoom must be undone without waiting for it to be
    // shown again.
    EXPECT_FALSE(scene->extension()->shapeshifted());
    // Hidden a moment after a tap and shown again before the skill went on, it plays none of it.
    scene->node()->setActive(true);
    scene->preview()->onPointerClick(tap);
    // Earlier than the 0.55 s at which the zoom is checked above, so this covers a skill
    // interrupted near its start.
    frames(0.2);
    scene->node()->setActive(false);
    frames(0.1);
    scene->node()->setActive(true);
    frames(4);
    EXPECT_EQ(scene->preview()->finishCount(), 0);
    EXPECT_FALSE(scene->extension()->shapeshifted());
    EXPECT_EQ(engine::log::errorCount(), errors);
    Tavrel::SceneManager::instance().popScene();
    frames(0.1);
}

TEST_F(SceneTest, TheBattleOnTopHoldsTheParticleLayerAndThePreviewOverItTakesItUntilItLeaves) {
    auto* particles = Tavrel::UIParticleSystemManager::getInstance();
    ASSERT_NE(particles, nullptr) << "the UI layers place the particle manager for the whole run";
    CommonMonsterBattleUIScene* scene = push();
    ASSERT_NE(scene, nullptr);
    auto& control = scene->playControl();
    SkillConfig row;
    row.show_popup = true;
    int steps = 0;
    // The result tells whether the pop-up was shown, while the step is counted either way: later
    // for a shown pop-up, at once for a refused one. The hero is looked up on each call, and a
    // missing one gives false with no step.
    auto popup = [&] {
        IEntityBattleUI* hero = control.getEntity(0);
        return hero && showSkillNamePopup(row, hero, {scene, [&steps] { ++steps; }}, &control);
    };
    EXPECT_EQ(particles->getCurrentRenderLayer(), control.getSkillLayer());
    // The dialog may not exist at all, which counts as not shown.
    auto shown = [] {
        auto* dialog = Tavrel::UIManager::instance().GetUI<BattleSkillPopupUIDialog>();
        return dialog && dialog->node()->activeInHierarchy();
    };
    ASSERT_TRUE(popup()) << "a battle on top pops up its heroes' skills";
    EXPECT_TRUE(shown());

    Tavrel::SceneManager::instance().pushScene<SkillEffectPreviewUIScene>();
    frames(0.1);
    EXPECT_FALSE(shown()) << "the pop-up goes when its battle leaves the top";
    auto* preview = Tavrel::UIManager::instance().GetUI<SkillEffectPreviewUIScene>();
    ASSERT_NE(preview, nullptr);
    engine::PointerEventData tap;
    preview->preview()->onPointerClick(tap);
    EXPECT_EQ(particles->getCurrentRenderLayer(), preview->preview()->layer) << "the preview draws its own layer";
    EXPECT_FALSE(control.onScreen());
    EXPECT_FALSE(popup()) << "the battle behind the preview pops up nothing";
    // The first pop-up's step waits its full second and only 0.1 s has passed, so this 1 comes
    // from the refused call alone.
    EXPECT_EQ(steps, 1) << "and its step goes on at once";
    // Runs the preview's skill on and lets the first pop-up's delayed step arrive, which makes
    // two.
    frames(4);

    Tavrel::SceneManager::instance().popScene();
    frames(0.1);
    EXPECT_EQ(particles->getCurrentRenderLayer(), control.getSkillLayer()) << "back on top, the battle takes it back";
    EXPECT_TRUE(control.onScreen());
    EXPECT_TRUE(popup());
    // Longer than a pop-up's one second, so the third step is in as well: one refused and two
    // shown.
    frames(1.5);
    EXPECT_EQ(steps, 3);
}

TEST_F(SceneTest, AnEffectPlayedOnAHeroLandsOnItAtThePageScale) {
    // Stands in for the effect templates: whatever path is asked for, it builds a 100 by 100
    // coloured image with a schedule component, so the test needs no effect from the content. It
    // must be set before playParticle asks for the effect.
    Tavrel::UIParticleSystemManager::setLoader([](const std::string& path) -> engine::Node* {
        engine::Node* n = engine::Node::create(path);
        n->setSizeDelta({100, 100});
        n->addComponent<engine::Image>()->setColor(engine::Color::rgba8(255, 64, 160, 160));
        n->addComponent<Tavrel::UIParticleSystemSchedule>()->destroyDelay = 1;
        return n;
    });
    CommonMonsterBattleUIScene* scene = push();
    ASSERT_NE(scene, nullptr);
    frames(2.0);
    auto& control = scene->playControl();
    auto* particles = Tavrel::UIParticleSystemManager::getInstance();
    ASSERT_NE(particles, nullptr);
    ASSERT_NE(control.getEntity(0), nullptr);
    engine::Node* anchor = control.getEntity(0)->skillEffectCenterTranform();
    ASSERT_NE(anchor, nullptr);
    particles->playParticle("fx/on_hero", anchor, nullptr, control.getPSME(), control.getSkillLayer(), {}, {}, true, 0);
    // The loader put this component on the effect, so finding it under PSRoot leads to the
    // effect's node.
    auto played = particles->PSRoot->getComponentInChildren<Tavrel::UIParticleSystemSchedule>();
    ASSERT_TRUE(played);
    engine::Node* effect = played->node();
    frames(1);
    EXPECT_TRUE(particles->PSCamera->seesLayer(effect->layer())) << "the particle camera draws the battle's layer";
    // Drawing scales both canvases for the screen, as every frame of the game does.
    EXPECT_TRUE(shot("battle_effect_on_hero.png"));

    // Where each camera puts a point and a step of 100 UI units along x, in screen pixels.
    engine::Camera* page = Tavrel::LayerManager::instance().getLayerCamera(Tavrel::LayerType::UI)->ui_camera();
    engine::Node* page_root = uiLayer();
    const glm::vec2 at = page_root->toLocal(anchor->worldPosition());
    const glm::vec2 want = page->worldToScreen(anchor->worldPosition());
    // Subtracting the anchor's own screen point leaves only the step, which shows the scale apart
    // from the position. If the page draws 100 units as 90 pixels, the effect's step must come out
    // between 89.5 and 90.5.
    const glm::vec2 want_step = page->worldToScreen(page_root->toWorld(at + glm::vec2{100, 0})) - want;
    const glm::vec2 got = particles->PSCamera->worldToScreen(effect->worldPosition());
    const glm::vec2 got_step = particles->PSCamera->worldToScreen(effect->toWorld({100, 0})) - got;
    // These two rule out an empty match, where both cameras put everything at zero and the
    // comparisons below would hold for nothing.
    EXPECT_GT(want.x, 0);
    EXPECT_GT(want_step.x, 10);
    EXPECT_NEAR(got.x, want.x, 0.5);
    EXPECT_NEAR(got.y, want.y, 0.5);
    EXPECT_NEAR(got_step.x, want_step.x, 0.5) << "the effect is drawn at the page's size";
    EXPECT_NEAR(got_step.y, want_step.y, 0.5);
    frames(1.5);
}
