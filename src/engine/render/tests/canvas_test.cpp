// Draw and hit order: cameras by depth, canvases by sorting override, siblings by index; what blocks hits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiScene.h"
#include "engine/core/Factory.h"
#include "engine/core/StartOver.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Mask.h"
#include "engine/render/Raycast.h"

using namespace engine;

namespace {

constexpr glm::vec2 kCenter{360, 640};  // screen centre at the design size

Image* box(const uitest::UiScene& ui, const char* name, Node* parent = nullptr, glm::vec2 size = {200, 200}) {
    return ui.add(name, {0, 0}, size, parent)->addComponent<Image>();
}

std::vector<std::string> hitNames(glm::vec2 at = kCenter) {
    std::vector<std::string> out;
    for (auto& hit : raycastUi(at)) out.push_back(hit.graphic->node()->name());
    return out;
}

std::vector<std::string> drawNames() {
    DrawList list;
    list.build();
    std::vector<std::string> out;
    for (Graphic* g : list.drawn()) out.push_back(g->node()->name());
    return out;
}

std::string firstHit(glm::vec2 at) {
    auto names = hitNames(at);
    return names.empty() ? "" : names.front();
}

using Names = std::vector<std::string>;

}  // namespace

TEST(CanvasOrder, SiblingsThenOverridingCanvasesSetDrawAndHitOrder) {
    screen::setSize(720, 1280);
    uitest::UiScene ui;
    box(ui, "back");
    Image* popup = box(ui, "popup");
    box(ui, "front");
    EXPECT_EQ(drawNames(), (Names{"back", "popup", "front"}));
    EXPECT_EQ(hitNames(), (Names{"front", "popup", "back"}));

    popup->node()->setAsLastSibling();
    EXPECT_EQ(drawNames(), (Names{"back", "front", "popup"}));

    // A nested canvas that overrides sorting goes above the root canvas's order 0 whatever its place.
    popup->node()->setAsFirstSibling();
    auto* nested = popup->node()->addComponent<Canvas>();
    nested->setOverrideSorting(true);
    nested->setSortingOrder(100);
    box(ui, "popupChild", popup->node(), {50, 50});
    EXPECT_EQ(drawNames(), (Names{"back", "front", "popup", "popupChild"}));
    EXPECT_EQ(hitNames(), (Names{"popupChild", "popup", "front", "back"}));

    // Without override it draws with its parent again; a lower sorting layer would put it under.
    nested->setOverrideSorting(false);
    EXPECT_EQ(drawNames(), (Names{"popup", "popupChild", "back", "front"}));
    nested->setOverrideSorting(true);
    ui.canvas->setSortingLayer(std::string(sorting::kTop));
    EXPECT_EQ(drawNames(), (Names{"popup", "popupChild", "back", "front"}));
}

TEST(CanvasOrder, CamerasByDepthEachDrawOnlyTheirOwnRoot) {
    screen::setSize(720, 1280);
    uitest::UiScene dialogs(10, 11, "DialogRoot");
    uitest::UiScene scene(0, 6, "SceneRoot");
    box(scene, "sceneBox");
    box(dialogs, "dialogBox");
    EXPECT_EQ(drawNames(), (Names{"sceneBox", "dialogBox"}));
    EXPECT_EQ(hitNames(), (Names{"dialogBox", "sceneBox"}));
    // Roots stand 10 world units apart and each fills the screen.
    EXPECT_NEAR(dialogs.root->worldPosition().x, 10, 1e-4);
    EXPECT_NEAR(scene.root->worldPosition().x, 0, 1e-4);
    EXPECT_NEAR(dialogs.camera->worldToScreen(dialogs.root->toWorld({0, 0})).x, 360, 0.01);
    // Screen and local conversions find the camera of each root.
    Node* dialogBox = dialogs.root->child(0);
    dialogBox->setAnchoredPosition({100, -50});
    EXPECT_EQ(cameraFor(*dialogBox), dialogs.camera);
    const auto onScreen = localToScreen(*dialogBox);
    ASSERT_TRUE(onScreen);
    EXPECT_NEAR(onScreen->x, 460, 0.01);
    EXPECT_NEAR(onScreen->y, 590, 0.01);
    const auto local = screenToLocal(*dialogBox, {470, 600});
    ASSERT_TRUE(local);
    EXPECT_NEAR(local->x, 10, 0.01);
    EXPECT_NEAR(local->y, 10, 0.01);

    // Layer mask: a camera that does not see layer 5 neither draws nor hits it.
    dialogs.root->child(0)->setLayer(5);
    dialogs.camera->setCullingMask(Camera::kAllLayers & ~(1u << 5));
    EXPECT_EQ(drawNames(), (Names{"sceneBox"}));
    dialogs.camera->setEnabled(false);
    EXPECT_EQ(hitNames(), (Names{"sceneBox"}));
}

TEST(CanvasOrder, HitFlagsGroupsMasksAndCanvasesDecideWhatIsHit) {
    screen::setSize(720, 1280);
    uitest::UiScene ui;
    box(ui, "under");
    Image* glass = box(ui, "glass");
    glass->setColor(Color::clear());  // invisible but still hit
    EXPECT_EQ(hitNames(), (Names{"glass", "under"}));
    glass->setRaycastTarget(false);
    EXPECT_EQ(hitNames(), (Names{"under"}));

    Node* panel = ui.add("panel", {0, 0}, {400, 400});
    box(ui, "inPanel", panel);
    auto* group = panel->addComponent<CanvasGroup>();
    group->setBlocksRaycasts(false);
    EXPECT_EQ(hitNames(), (Names{"under"}));
    group->setBlocksRaycasts(true);
    group->setAlpha(0.5f);
    EXPECT_EQ(hitNames(), (Names{"inPanel", "under"}));
    DrawList list;
    list.build();
    EXPECT_FLOAT_EQ(list.vertices().back().color.a, 0.5f);

    // A mask clips hits: a child reaching outside it is not hit there.
    Node* clip = ui.add("clip", {-200, 0}, {100, 100});
    clip->addComponent<Mask>();
    Image* wide = box(ui, "wide", clip, {300, 100});
    EXPECT_EQ(firstHit({360 - 200, 640}), "wide");
    EXPECT_EQ(firstHit({360 - 200 + 80, 640}), "");
    wide->setHitFilter([](glm::vec2 local) { return local.x < 0; });
    EXPECT_EQ(firstHit({360 - 200 + 10, 640}), "");

    ui.canvas->setHitTesting(false);
    EXPECT_TRUE(hitNames().empty());
}

TEST(CanvasScaling, RootSizeFollowsTheScreenFromTheDesignSize) {
    struct Case {
        int width, height;
        glm::vec2 rootSize;
    };
    const Case cases[] = {
        {720, 1280, {720, 1280}},
        {405, 720, {720, 1280}},
        {1080, 1920, {720, 1280}},
        {720, 1440, {678.82f, 1357.65f}},  // taller than the design: blended match keeps both in view
    };
    for (const Case& c : cases) {
        screen::setSize(c.width, c.height);
        uitest::UiScene ui;
        ui.canvas->applyScaling();
        EXPECT_NEAR(ui.canvas->rootSize().x, c.rootSize.x, 0.1) << c.width << "x" << c.height;
        EXPECT_NEAR(ui.canvas->rootSize().y, c.rootSize.y, 0.1) << c.width << "x" << c.height;
        EXPECT_NEAR(ui.root->sizeDelta().y, c.rootSize.y, 0.1);
        // The root's corners land on the screen's corners.
        const auto corners = ui.root->worldCorners();
        const glm::vec2 lowerLeft = ui.camera->worldToScreen(corners[0]);
        const glm::vec2 upperRight = ui.camera->worldToScreen(corners[2]);
        EXPECT_NEAR(lowerLeft.x, 0, 0.01);
        EXPECT_NEAR(upperRight.y, c.height, 0.01);
        EXPECT_NEAR(ui.camera->screenToWorld(ui.camera->worldToScreen(glm::vec2{1.5f, -2})).x, 1.5f, 1e-4);
        ui.root->destroyImmediate();
        ui.cameraNode->destroyImmediate();
    }
}

// A size a window or a case set ends with its start: the next draws on the design size until it sets its own.
TEST(CanvasScaling, StartingOverDrawsOnTheDesignSizeAgain) {
    screen::setSize(405, 720);
    const std::uint64_t version = screen::version();
    engine::startOver();
    EXPECT_EQ(screen::size(), Canvas::kDesignSize);
    EXPECT_NE(screen::version(), version) << "canvases scale again";
}

TEST(CanvasOrder, DrawingKindsAreMadeByName) {
    for (const char* kind : {"Image", "Text", "Canvas", "CanvasGroup", "Mask", "Camera"})
        EXPECT_TRUE(Factory<Component>::instance().make(kind)) << kind;
}
