// Camera images that clip list effects: slots handed out in turn, effects moved to the slot's layer, the layer
// recorded on the enclosing screen; and the UI effect manager's failures and time scale.

#include <gtest/gtest.h>

#include <filesystem>

#include "UITestKit.h"
#include "engine/assets/AssetCodec.h"
#include "engine/core/StartOver.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/platform/Window.h"
#include "engine/render/CameraImage.h"
#include "engine/render/Image.h"
#include "engine/render/Mask.h"
#include "framework/assets/AssetsLoadManager.h"
#include "framework/assets/tests/TestContent.h"
#include "framework/core/PathConst.h"
#include "framework/ui/effects/UIEffects.h"
#include "framework/ui/text/NoticeBarUIFlow.h"

using namespace Tavrel;
using namespace uitest;

namespace {

// Checks how list effects are moved to a camera image's layer so that the list's viewport clips
// them, and how effects are played, pooled, resized and sorted. The camera tests build a small
// screen with list(), call Show on its content or viewport, then read the layer back from the
// view, the effect nodes and the Screen. Slots and the effect manager are shared beyond a single
// view, so the order of the Show and Play calls matters. Each test calls setUp() before it builds
// its nodes, and work done over time is checked after stepping frames.
void addCameraImages() {
    for (int slot = 0; slot < 4; ++slot)
        UITemplateSource::add("UIEffect/UIEffectPrefabScroll" + std::to_string(slot),
                              [slot] { return engine::Node::create("camera image " + std::to_string(slot)); });
}

// The screen on which Show records the layer in use, as effect_layer; it adds nothing to
// UITemplate.
struct Screen : engine::Cloneable<Screen, UITemplate> {};

// A screen holding a viewport whose content holds a row with an effect (a particle root) inside.
struct List {
    Screen* screen;
    engine::Node* viewport;
    engine::Node* content;
    engine::Node* effect;
};
// Builds root, Viewport, Content, row, glow and spark, each inside the one before. Only glow has a
// particle system, so spark changes layer only if the whole subtree under an effect root is moved.
List list(const std::string& name) {
    engine::Node* root = engine::Node::create(name);
    auto* screen = root->addComponent<Screen>();
    engine::Node* viewport = engine::Node::create("Viewport", root);
    engine::Node* content = engine::Node::create("Content", viewport);
    engine::Node* row = engine::Node::create("row", content);
    engine::Node* effect = engine::Node::create("glow", row);
    effect->addComponent<engine::ParticleSystem>();
    engine::Node::create("spark", effect);
    return {screen, viewport, content, effect};
}

TEST(UIEffectScrollViewCamera, SlotsGoRoundAndTheFifthListTakesTheFirstImage) {
    setUp();
    addCameraImages();
    std::vector<List> lists;
    // All five views stay alive to the end, since the first one's image is compared with the
    // fifth's.
    std::vector<std::unique_ptr<UIEffectScrollViewCamera>> cams;
    for (int i = 0; i < 5; ++i) {
        lists.push_back(list("screen" + std::to_string(i)));
        cams.push_back(std::make_unique<UIEffectScrollViewCamera>());
        cams.back()->Show(lists.back().content, true, true);
    }
    for (int i = 0; i < 4; ++i) {
        // Slots 0 to 3 use layers 15 to 18, and the enum's value is the layer number itself: the
        // third list, i = 2, gets 17.
        int layer = 15 + i;
        EXPECT_EQ(static_cast<int>(cams[i]->cur_layer()), layer);
        EXPECT_EQ(lists[i].effect->layer(), layer);
        EXPECT_EQ(lists[i].effect->child("spark")->layer(), layer) << "the whole effect moves";
        EXPECT_EQ(lists[i].screen->effect_layer, layer);
    }
    // There are four slots, so the fifth view wraps round to slot 0. It shares the first view's
    // image instead of getting a new one, and the image changes parent.
    EXPECT_EQ(cams[4]->cur_layer(), UiEffectLyaerMask::Scroll0);
    EXPECT_EQ(cams[4]->image(), cams[0]->image());
    EXPECT_EQ(cams[4]->image()->parent(), lists[4].viewport) << "the image moved to the new list";

    // Binding the same content again keeps its slot.
    cams[1]->Show(lists[1].content, true, true);
    EXPECT_EQ(cams[1]->cur_layer(), UiEffectLyaerMask::Scroll1);
    EXPECT_EQ(cams[1]->image()->parent(), lists[1].viewport);
}

// A view made before starting over still hides as the scene it belongs to goes: its slot's record is emptied, not
// freed, and the next view gets a new image in the first slot.
TEST(UIEffectScrollViewCamera, AViewMadeBeforeStartingOverHidesWithoutItsImage) {
    setUp();
    addCameraImages();
    List before = list("before");
    UIEffectScrollViewCamera old;
    old.Show(before.content, true, true);
    ASSERT_TRUE(old.image());
    engine::startOver();
    EXPECT_EQ(old.image(), nullptr);
    // Hide has to cope with the image already being gone.
    old.Hide();
    // The host, layers and templates are set up again for the new start before another view is
    // shown.
    setUp();
    addCameraImages();
    List after = list("after");
    UIEffectScrollViewCamera fresh;
    fresh.Show(after.content, true, true);
    // The old view had already taken a turn, so getting the first slot here shows that the count
    // began again.
    EXPECT_EQ(fresh.cur_layer(), UiEffectLyaerMask::Scroll0);
    ASSERT_TRUE(fresh.image());
    EXPECT_EQ(fresh.image()->parent(), after.viewport);
}

TEST(UIEffectCameras, LightWeightAndComponentVariantsCountTheirOwnSlots) {
    setUp();
    addCameraImages();
    EXPECT_EQ(UIEffectLayerMaskEx::ToLoadPath(UiEffectLyaerMask::Scroll2), "UIEffect/UIEffectPrefabScroll2");
    // A value outside the four slots falls back to the path of slot 0.
    EXPECT_EQ(UIEffectLayerMaskEx::ToLoadPath(static_cast<UiEffectLyaerMask>(40)), "UIEffect/UIEffectPrefabScroll0");

    List chat = list("chat");
    // This variant is told its layer when it is made and is shown on the viewport itself, where
    // the scroll view takes the content and picks a slot.
    UIEffectScrollViewCameraLightWeight light(UiEffectLyaerMask::Scroll0);
    light.Show(chat.viewport);
    EXPECT_EQ(light.image()->parent(), chat.viewport);
    EXPECT_EQ(chat.screen->effect_layer, 15);
    EXPECT_EQ(chat.effect->layer(), 0) << "the light variant moves no effects";

    UIEffectScrollViewCamera first;
    // Takes a turn from the scroll views' counter first. If the component shared that counter,
    // this turn would push it past slot 0.
    first.Show(list("a").content, true, true);
    List rank = list("rank");
    auto* component = rank.content->addComponent<UIEffectCameraComponent>();
    // Nothing calls Show for the component; after one frame it has bound itself to the content
    // node it sits on.
    frames(1);
    EXPECT_EQ(component->effect_layer, 15) << "its own counter starts at slot 0";
    EXPECT_EQ(rank.effect->layer(), 15);
    EXPECT_EQ(component->current()->parent(), rank.viewport);
}

TEST(UIEffectManager, AnUnknownEffectIsLoggedAndATimeScaleEndsAfterItsDuration) {
    setUp();
    // Only growth is checked, as errors may have been logged before this test.
    int errors = engine::log::errorCount();
    engine::Node* parent = engine::Node::create("parent");
    EXPECT_EQ(UIEffectManager::Instance()->Play("no_such_fx", parent, true, true, 0, 1), nullptr);
    EXPECT_GT(engine::log::errorCount(), errors);
    EXPECT_FALSE(UIEffectManager::Instance()->hasPool("no_such_fx"));

    // A first argument of -1 is refused and leaves the scale at 1.
    UIEffectManager::Instance()->ScaleTime(-1, 1);
    EXPECT_FLOAT_EQ(UIEffectManager::Instance()->GetScaleTime(), 1);
    UIEffectManager::Instance()->ScaleTime(0.5f, 0.5f);
    EXPECT_DOUBLE_EQ(engine::Clock::instance().timeScale(), 0.5);
    // Frames step by 1/60 s, so 20 of them make 0.33 s, short of the 0.5 s duration, and 40 make
    // 0.67 s, past it. At half speed only 0.33 s of scaled time has gone by then, so the duration
    // runs on unscaled time.
    frames(20);
    EXPECT_DOUBLE_EQ(engine::Clock::instance().timeScale(), 0.5);
    frames(20);
    EXPECT_DOUBLE_EQ(engine::Clock::instance().timeScale(), 1);
    EXPECT_FLOAT_EQ(UIEffectManager::Instance()->GetScaleTime(), 1);
}

TEST(UIEffectManager, PlaysFromOnePoolPerNameOnTheUILayerAndDropsThePoolWithItsLastEffect) {
    setUp();
    testcontent::Content content;
    // An effect of two nodes, stored under the effect folder with its extension; Play is given
    // just the bare name.
    engine::TemplateNode burst{"burst", true, {}, {{"glow", true, {}, {}}}};
    content.asset(std::string(PathConst::PATH_UI_EFFECT) + "burst.objecttemplate", engine::AssetKind::Template,
                  engine::encodeTemplate(burst));
    content.write();
    AssetsLoadManager::Instance().Initialize(AssetMode::ASSET_BUNDLE);
    engine::Node* holder = engine::Node::create("holder");
    // With 30 on the holder and 15 on the slot, the slot's turn in the world is 45, which its
    // local 15 cannot be mistaken for.
    holder->setLocalRotationZ(30);
    engine::Node* slot = engine::Node::create("slot", holder);
    slot->setLocalRotationZ(15);
    slot->setWorldPosition({3, 4});
    auto* manager = UIEffectManager::Instance();

    // With both flags true the effect hangs under the slot and does not loop. The second Play
    // passes false for both and gets another effect, outside the slot but at its world position.
    EffectController* attached = manager->Play("burst", slot, true, true, 0, 1);
    ASSERT_NE(attached, nullptr);
    EXPECT_EQ(attached->Root()->parent(), slot);
    EXPECT_EQ(attached->node()->layer(), UIEffectManager::kUILayer);
    EXPECT_FALSE(attached->loop) << "an effect that destroys itself does not loop";
    EffectController* placed = manager->Play("burst", slot, false, false, 0, 1);
    ASSERT_NE(placed, nullptr);
    EXPECT_NE(placed, attached);
    EXPECT_NE(placed->Root()->parent(), slot);
    EXPECT_NEAR(placed->Root()->worldPosition().x, 3, 1e-4);
    float turn = 0;
    // Adding up the z turns to the top of the tree gives the world turn, whichever node the effect
    // was placed under.
    for (engine::Node* n = placed->Root(); n; n = n->parent()) turn += n->localEuler().z;
    EXPECT_NEAR(turn, 45, 1e-4) << "the parent's turn in the world, not its own";

    manager->Despawn(attached);
    frames(1);
    EXPECT_TRUE(manager->hasPool("burst")) << "one effect still lives";
    // Both effects came from one pool, so it goes only after this second Despawn and a frame.
    manager->Despawn(placed);
    frames(1);
    EXPECT_FALSE(manager->hasPool("burst"));
}

TEST(UIEffectObjectTemplate, GrowsOnScreensTallerThanSixteenByNineFromItsAuthoredSize) {
    struct Case {
        int width, height;
        float scale;
    } cases[] = {{720, 1280, 1}, {1080, 1920, 1}, {900, 1280, 1}, {720, 1600, 1.25f}, {600, 1300, 1.21875f}};
    // The scale is height / width divided by 16/9, and never below 1. 720x1600 gives 2.222 / 1.778
    // = 1.25, while 900x1280 would give 0.8 and stays at 1.
    for (const auto& c : cases)
        EXPECT_EQ(UIEffectObjectTemplate::sizeFor({200, 100}, c.width, c.height), glm::vec2(200, 100) * c.scale)
            << c.width << "x" << c.height;

    setUp();
    // Sets a 16:9 screen before the effect exists, so that 200x100 is its size at scale 1.
    UICamera::checkSize(720, 1280);
    engine::Node* fx = engine::Node::create("burst");
    fx->setSizeDelta({200, 100});
    fx->addComponent<UIEffectObjectTemplate>();
    UICamera::checkSize(720, 1600);
    EXPECT_EQ(fx->sizeDelta(), glm::vec2(250, 125));
    fx->setActive(false);
    UICamera::checkSize(600, 1300);
    EXPECT_EQ(fx->sizeDelta(), glm::vec2(250, 125)) << "an inactive effect does not follow";
    // Becoming active catches up with the size missed meanwhile: 200 * 1.21875 = 243.75. Scaling
    // the last size, 250, would give a larger result.
    fx->setActive(true);
    EXPECT_EQ(fx->sizeDelta(), glm::vec2(243.75f, 121.875f)) << "from the authored size, not the last one";
    fx->destroyImmediate();
    UICamera::checkSize(720, 1280);  // a destroyed effect is not called
}

TEST(UIEffectCameras, BuiltInCameraImagesFilmTheirSlotsLayerOverTheViewport) {
    // addCameraImages is not called here, so the images are the framework's own, with a real
    // CameraImage. The check for layer 15 relies on this view getting slot 0.
    setUp();
    List chat = list("chat");
    chat.viewport->setSizeDelta({400, 300});
    UIEffectScrollViewCamera camera;
    camera.Show(chat.content, true, true);
    engine::Node* image = camera.image();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->parent(), chat.viewport);
    auto shown = image->getComponent<engine::CameraImage>();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->camera()->seesLayer(15));
    EXPECT_FALSE(shown->camera()->seesLayer(5));
    EXPECT_EQ(image->rect().width, 400);
    EXPECT_EQ(image->rect().height, 300) << "it fills the viewport";
    // Checks all 32 bits: 15 to 18 are clear and the others, such as 14 and 19, are set. A UI
    // camera that saw a slot's layer would draw the effects a second time, outside the viewport's
    // clipping.
    const std::uint32_t ui = UIEffectCameraSlots::cullingMaskOfUICameras();
    for (int layer = 0; layer < 32; ++layer) EXPECT_EQ((ui >> layer) & 1u, layer < 15 || layer > 18 ? 1u : 0u);
}

// A list on the UI layer: its rows carry effects on the camera image's layer, which the UI camera leaves out.
TEST(UIEffectCameras, AListsEffectsShowThroughTheCameraImageClippedByItsViewport) {
    namespace fs = std::filesystem;
    auto* window = engine::Window::open({.width = 720, .height = 1280, .headless = true, .installHooks = false});
    ASSERT_NE(window, nullptr);
    setUp();
    engine::Node* screenRoot = engine::Node::create("RankUIDialog(Clone)");
    screenRoot->setSizeDelta({720, 1280});
    screenRoot->addComponent<Screen>();
    LayerManager::instance().addToLayer(screenRoot, LayerType::UI);
    // A flat coloured rectangle placed from its parent's centre with y upwards, so that positions
    // add up by hand and pixels can be compared exactly.
    auto plate = [](engine::Node* parent, const char* name, glm::vec2 at, glm::vec2 size, engine::Color color) {
        engine::Node* n = engine::Node::create(name, parent);
        n->setAnchoredPosition(at);
        n->setSizeDelta(size);
        n->addComponent<engine::Image>()->setColor(color);
        return n;
    };
    plate(screenRoot, "panel", {0, 0}, {520, 700}, engine::Color::rgba8(246, 240, 226));
    engine::Node* viewport = plate(screenRoot, "Viewport", {0, -20}, {440, 480}, engine::Color::rgba8(220, 210, 190));
    viewport->addComponent<engine::Mask>();
    engine::Node* content = engine::Node::create("Content", viewport);
    content->setSizeDelta({440, 480});
    content->setAnchoredPosition({0, 60});  // scrolled: the top row reaches above the viewport
    for (int row = 0; row < 4; ++row) {
        // The rows sit at 180, 50, -80 and -210 in the content. On screen the top row's centre is
        // at -20 + 60 + 180 = 220, exactly the viewport's top edge (-20 + 240), so the edge cuts
        // its glow in half.
        engine::Node* r = plate(content, "row", {0, 180.0f - row * 130}, {400, 110}, engine::Color::rgba8(120, 90, 60));
        engine::Node* glow = plate(r, "glow", {150, 0}, {90, 90}, engine::Color::rgba8(255, 220, 40));
        // The particle system makes this node count as an effect to be moved to the slot's layer;
        // the image beside it supplies the known colour.
        glow->addComponent<engine::ParticleSystem>();
    }
    UIEffectScrollViewCamera camera;
    camera.Show(content, true, true);
    frames(2);
    auto shot = window->capture();
    ASSERT_TRUE(shot);
    const fs::path dir = fs::path(CORVALA_SOURCE_DIR) / "build/shots";
    fs::create_directories(dir);
    shot->savePng((dir / "list-effects.png").string());
    // Turns a position measured from the screen's centre, y up, into a pixel counted from the top
    // left, four bytes each, and drops alpha. For example {150, 90} reads x 510 and y 1279 - 730 =
    // 549.
    auto at = [&](glm::vec2 ui) {
        const int x = static_cast<int>(ui.x + 360), y = 1280 - 1 - static_cast<int>(ui.y + 640);
        const auto* p = &shot->pixels()[static_cast<std::size_t>(y * shot->width() + x) * 4];
        return glm::ivec3{p[0], p[1], p[2]};
    };
    // The second row's glow, inside the viewport, shows; the top row's glow pokes out above it and is cut.
    EXPECT_EQ(at({150, -20 + 60 + 50}), glm::ivec3(255, 220, 40));
    // The glow spans 175 to 265, so without clipping it would cover 221 too. One unit either side
    // of the edge at 220 tells a clean cut from a missing or shifted one.
    EXPECT_EQ(at({150, 221}), glm::ivec3(246, 240, 226)) << "above the viewport: the panel";
    EXPECT_EQ(at({150, 219}), glm::ivec3(255, 220, 40)) << "just inside the viewport's top edge";
    engine::Window::close();
}

}  // namespace

#include "engine/render/Canvas.h"
#include "framework/ui/SortingHelpers.h"

namespace {

// SetOrderInLayer gives the order to a particle system by adding a canvas to its node. The
// inactive one is passed over and gets no canvas at all.
TEST(SortingHelpers, OrderGoesToActiveParticleSystemsAndTheMaskShowsByName) {
    setUp();
    engine::Node* root = engine::Node::create("fx");
    engine::Node* on = engine::Node::create("on", root);
    on->addComponent<engine::ParticleSystem>();
    engine::Node* off = engine::Node::create("off", root);
    off->addComponent<engine::ParticleSystem>();
    off->setActive(false);
    auto* order = root->addComponent<SetOrderInLayer>();
    order->order_in_layer = 7;
    // Applies the order as it stands at the call, so the field is set first.
    order->doSet();
    ASSERT_TRUE(on->getComponent<engine::Canvas>());
    EXPECT_EQ(on->getComponent<engine::Canvas>()->sortingOrder(), 7);
    EXPECT_FALSE(off->getComponent<engine::Canvas>());

    // Looked up before any mask exists, which gives null rather than making one.
    EXPECT_EQ(MaskLayer::getInstance(), nullptr);
    auto* mask = engine::Node::create("UIMaskLayer")->addComponent<MaskLayer>();
    EXPECT_EQ(MaskLayer::getInstance(), mask);
    MaskLayer::getInstance()->unactive();
    EXPECT_FALSE(mask->node()->activeSelf());
    // The mask has to be found while its node is inactive, or nothing could show it again through
    // getInstance.
    MaskLayer::getInstance()->active();
    EXPECT_TRUE(mask->node()->activeSelf());
}

}  // namespace
