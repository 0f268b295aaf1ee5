// A draw list built again keeps what did not change: after every kind of change it holds exactly what a new
// list builds from the same scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "UiScene.h"
#include "engine/core/World.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Mask.h"
#include "engine/text/FontStore.h"
#include "engine/text/Text.h"

using namespace engine;

namespace {

bool sameVertex(const Vertex& a, const Vertex& b) {
    return a.position == b.position && a.color == b.color && a.uv == b.uv && a.uv1 == b.uv1;
}

// Every field of both lists, with the first difference named.
void expectSameLists(const DrawList& kept, const DrawList& fresh, const std::string& step) {
    SCOPED_TRACE(step);
    ASSERT_EQ(kept.passes().size(), fresh.passes().size());
    for (std::size_t i = 0; i < kept.passes().size(); ++i) {
        const DrawPass &a = kept.passes()[i], &b = fresh.passes()[i];
        EXPECT_EQ(a.camera, b.camera);
        EXPECT_EQ(a.firstBatch, b.firstBatch);
        EXPECT_EQ(a.batchCount, b.batchCount);
    }
    ASSERT_EQ(kept.batches().size(), fresh.batches().size());
    for (std::size_t i = 0; i < kept.batches().size(); ++i) {
        const DrawBatch &a = kept.batches()[i], &b = fresh.batches()[i];
        EXPECT_TRUE(a.texture == b.texture && a.grey == b.grey && a.firstIndex == b.firstIndex &&
                    a.indexCount == b.indexCount)
            << "batch " << i;
    }
    ASSERT_EQ(kept.vertices().size(), fresh.vertices().size());
    for (std::size_t i = 0; i < kept.vertices().size(); ++i)
        ASSERT_TRUE(sameVertex(kept.vertices()[i], fresh.vertices()[i])) << "vertex " << i;
    EXPECT_EQ(kept.indices(), fresh.indices());
    EXPECT_EQ(kept.drawn(), fresh.drawn());
    for (std::size_t k = 0; k < kept.drawn().size() && k < fresh.drawn().size(); ++k)
        EXPECT_EQ(kept.drawnIndices(k), fresh.drawnIndices(k)) << "drawn " << k;
}

// One frame, then the kept list built again against a new one.
void frameAndCompare(DrawList& kept, const std::string& step) {
    World::instance().frame();
    kept.build();
    DrawList fresh;
    fresh.build();
    expectSameLists(kept, fresh, step);
}

// The triangles a list draws, pass by pass, as (texture, corner) in drawing order: two lists that draw the same
// give the same, however their batches are cut.
std::vector<std::pair<const Texture*, Vertex>> drawnCorners(const DrawList& list) {
    std::vector<std::pair<const Texture*, Vertex>> out;
    for (const DrawPass& pass : list.passes())
        for (std::uint32_t b = pass.firstBatch; b < pass.firstBatch + pass.batchCount; ++b) {
            const DrawBatch& batch = list.batches()[b];
            for (std::uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i)
                out.emplace_back(batch.texture, list.vertices()[list.indices()[i]]);
        }
    return out;
}

}  // namespace

TEST(DrawListReuse, KeptOutputMatchesAFreshBuildAfterEveryKindOfChange) {
    screen::setSize(720, 1280);
    uitest::UiScene ui;
    uitest::UiScene second(50, 1, "Second");
    auto sprite = Sprite::whole(Shared<Texture>::make(8, 8));

    std::vector<Image*> images;
    std::vector<Text*> texts;
    for (int i = 0; i < 6; ++i) {
        Node* row = ui.add("row", {0, 400.f - 120 * i}, {600, 100});
        images.push_back(row->addComponent<Image>());
        Text* label = ui.add("label", {0, 0}, {300, 40}, row)->addComponent<Text>();
        label->setText("Row " + std::to_string(i));
        texts.push_back(label);
        Image* icon = ui.add("icon", {-250, 0}, {60, 60}, row)->addComponent<Image>();
        icon->setSprite(sprite);
        images.push_back(icon);
    }
    Node* clipped = ui.add("clipped", {0, -400}, {300, 200});
    Mask* mask = clipped->addComponent<Mask>();
    mask->setSoftness(12);
    Image* inside = ui.add("inside", {100, 0}, {300, 300}, clipped)->addComponent<Image>();
    CanvasGroup* group = images[2]->node()->addComponent<CanvasGroup>();
    Node* popup = ui.add("popup", {0, 0}, {200, 200});
    Canvas* popupCanvas = popup->addComponent<Canvas>();
    popupCanvas->setOverrideSorting(true);
    popup->addComponent<Image>();
    second.add("other", {0, 0}, {100, 100})->addComponent<Image>();

    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"nothing", [] {}},
        {"a row moves",
         [&] {
             images[4]->node()->setAnchoredPosition({20, 0});
         }},
        {"an image recolours", [&] { images[0]->setColor(Color::rgba8(255, 0, 0)); }},
        {"a text recolours", [&] { texts[1]->setColor(Color::rgba8(0, 255, 0)); }},
        {"a text says more", [&] { texts[5]->setText("Row five, longer"); }},
        {"the last text goes dark", [&] { texts[5]->setEnabled(false); }},
        {"rows swap", [&] { images[0]->node()->setAsLastSibling(); }},
        {"a group fades out", [&] { group->setAlpha(0); }},
        {"it fades back", [&] { group->setAlpha(0.5f); }},
        {"the mask moves",
         [&] {
             clipped->setAnchoredPosition({30, -380});
         }},
        {"the mask hardens", [&] { mask->setSoftness(0); }},
        {"the clipped image grows",
         [&] {
             inside->node()->setSizeDelta({400, 400});
         }},
        {"an icon turns grey", [&] { images[3]->setMaterial(std::string(material::kGrey)); }},
        {"the popup sorts below", [&] { popupCanvas->setSortingOrder(-1); }},
        {"a row is added",
         [&] {
             ui.add("late", {0, 0}, {50, 50}, images[2]->node())->addComponent<Image>();
         }},
        {"a row is destroyed", [&] { images[8]->node()->destroy(); }},
        {"the camera moves",
         [&] {
             ui.cameraNode->setWorldPosition({0.5f, 0});
         }},
        {"the second camera goes", [&] { second.camera->setEnabled(false); }},
        {"the screen turns", [&] { screen::setSize(1280, 720); }},
        {"nothing again", [] {}},
    };
    DrawList kept;
    kept.build();
    for (const auto& [step, change] : steps) {
        change();
        frameAndCompare(kept, step);
    }
    screen::setSize(720, 1280);
}

// What lies wholly outside its masks (the rows of a scrolled map or list out of sight) is not built until it
// comes into view, by moving or growing; what may draw past its rectangle is built as before.
TEST(DrawListMasks, WhatLiesWhollyOutsideItsMasksWaitsUntilItComesIntoView) {
    screen::setSize(720, 1280);
    uitest::UiScene ui;
    Node* view = ui.add("view", {0, 0}, {300, 300});
    view->addComponent<Mask>();
    Node* content = ui.add("content", {0, 0}, {300, 300}, view);
    auto text = [&](const char* name, glm::vec2 at, HorizontalOverflow overflow) {
        Text* t = ui.add(name, at, {200, 40}, content)->addComponent<Text>();
        t->setText(name);
        t->setHorizontalOverflow(overflow);
        return t;
    };
    Text* shown = text("shown", {0, 0}, HorizontalOverflow::Wrap);
    Text* below = text("below", {0, -1500}, HorizontalOverflow::Wrap);
    Text* unbounded = text("unbounded", {0, -1500}, HorizontalOverflow::Overflow);
    Image* aside = ui.add("aside", {400, 0}, {100, 100}, content)->addComponent<Image>();
    Image* far = ui.add("far", {3000, 0}, {100, 100}, content)->addComponent<Image>();
    DrawList kept;
    auto drawn = [&](const Graphic* g) {
        return std::find(kept.drawn().begin(), kept.drawn().end(), g) != kept.drawn().end();
    };
    frameAndCompare(kept, "first");
    EXPECT_TRUE(drawn(shown));
    EXPECT_GT(unbounded->rebuildCount(), 0u);  // might reach in
    for (const Graphic* g : std::initializer_list<const Graphic*>{below, aside, far}) {
        EXPECT_FALSE(drawn(g));
        EXPECT_EQ(g->rebuildCount(), 0u);
    }

    below->node()->setAnchoredPosition({0, -100});
    frameAndCompare(kept, "a text scrolls in");
    EXPECT_TRUE(drawn(below));
    aside->node()->setSizeDelta({600, 100});
    frameAndCompare(kept, "an image grows in");
    EXPECT_TRUE(drawn(aside));
    content->setAnchoredPosition({-3000, 0});
    frameAndCompare(kept, "the content scrolls to the far one");
    EXPECT_TRUE(drawn(far));
    EXPECT_FALSE(drawn(shown));
    EXPECT_EQ(shown->rebuildCount(), 1u);  // kept while out of sight
    EXPECT_EQ(aside->rebuildCount(), 1u);
}

// A list without some graphics draws what a list built without them draws: what lies behind them.
TEST(DrawListWithout, DrawsWhatAFreshBuildWithoutThoseGraphicsDraws) {
    screen::setSize(720, 1280);
    uitest::UiScene ui;
    auto sprite = Sprite::whole(Shared<Texture>::make(8, 8));
    std::vector<Node*> rows;
    for (int i = 0; i < 4; ++i) {
        Node* row = ui.add("row", {0, 300.f - 150 * i}, {600, 100});
        row->addComponent<Image>();
        ui.add("label", {0, 0}, {300, 40}, row)->addComponent<Text>()->setText("Row " + std::to_string(i));
        ui.add("icon", {-250, 0}, {60, 60}, row)->addComponent<Image>()->setSprite(sprite);
        rows.push_back(row);
    }
    Node* clipped = ui.add("clipped", {0, -400}, {300, 200});
    clipped->addComponent<Mask>();
    ui.add("inside", {100, 0}, {300, 300}, clipped)->addComponent<Image>();

    for (Node* gone : {rows[0], rows[2], rows[3], clipped}) {
        SCOPED_TRACE(gone->name() + " " + std::to_string(gone->siblingIndex()));
        World::instance().frame();
        DrawList list;
        list.build();
        auto below = [gone](const Graphic& g) {
            for (const Node* n = g.node(); n; n = n->parent())
                if (n == gone) return true;
            return false;
        };
        DrawList without = list.without(below);
        gone->setActive(false);
        World::instance().frame();
        DrawList fresh;
        fresh.build();
        gone->setActive(true);
        const auto a = drawnCorners(without), b = drawnCorners(fresh);
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i)
            ASSERT_TRUE(a[i].first == b[i].first && sameVertex(a[i].second, b[i].second)) << "corner " << i;
        ASSERT_EQ(without.drawn(), fresh.drawn());
        for (std::size_t k = 0; k < fresh.drawn().size(); ++k)
            EXPECT_EQ(without.drawnIndices(k).second, fresh.drawnIndices(k).second) << "drawn " << k;
    }
}

TEST(DrawListReuse, AnUnchangedFrameRebuildsNoMesh) {
    screen::setSize(720, 1280);
    uitest::UiScene ui;
    Text* text = ui.add("label", {0, 0}, {300, 40})->addComponent<Text>();
    text->setText("Idle");
    DrawList list;
    list.build();
    const std::uint64_t built = text->rebuildCount();
    const auto vertices = list.vertices();
    list.build();
    EXPECT_EQ(text->rebuildCount(), built);
    ASSERT_EQ(list.vertices().size(), vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) EXPECT_TRUE(sameVertex(list.vertices()[i], vertices[i]));
}

namespace {

// A triangle a list draws for a graphic: where its corners lie on the screen and in the texture, and its indices.
struct Triangle {
    glm::vec2 lo{1e9f}, hi{-1e9f}, uvLo{1e9f}, uvHi{-1e9f};
    std::uint32_t corners[3];
    bool empty() const { return hi.x - lo.x <= 0 || hi.y - lo.y <= 0; }  // a space's empty quad
};

std::vector<Triangle> trianglesOf(const DrawList& list, const Graphic* graphic) {
    std::vector<Triangle> out;
    for (std::size_t k = 0; k < list.drawn().size(); ++k) {
        if (list.drawn()[k] != graphic) continue;
        const auto [first, count] = list.drawnIndices(k);
        for (std::uint32_t t = first; t + 2 < first + count; t += 3) {
            Triangle tri;
            for (std::uint32_t i = 0; i < 3; ++i) {
                tri.corners[i] = list.indices()[t + i];
                const Vertex& v = list.vertices()[tri.corners[i]];
                tri.lo = glm::min(tri.lo, v.position);
                tri.hi = glm::max(tri.hi, v.position);
                tri.uvLo = glm::min(tri.uvLo, v.uv);
                tri.uvHi = glm::max(tri.uvHi, v.uv);
            }
            out.push_back(tri);
        }
    }
    return out;
}

// Exactly on whole pixels (a renderer that cuts rectangles to whole pixels draws a corner at 69.99999 a pixel
// early), with one texel to a pixel.
void expectOnPixels(const Triangle& t, const Texture& atlas) {
    for (const float p : {t.lo.x, t.lo.y, t.hi.x, t.hi.y}) ASSERT_EQ(p, std::round(p)) << "corner";
    ASSERT_NEAR(t.hi.x - t.lo.x, (t.uvHi.x - t.uvLo.x) * static_cast<float>(atlas.width()), 1e-3f);
    ASSERT_NEAR(t.hi.y - t.lo.y, (t.uvHi.y - t.uvLo.y) * static_cast<float>(atlas.height()), 1e-3f);
}

}  // namespace

// Wherever a text stands, at whatever screen size and under whatever scaled parent, each glyph's quad lies exactly on
// whole pixels and spans as many pixels as the atlas texels it samples: a glyph a fraction of a pixel off samples
// between two rows of the atlas, and one drawn smaller than its texels drops rows and columns.
TEST(DrawListText, GlyphTexelsMeetScreenPixelsOneToOne) {
    struct Case {
        int width, height;
        glm::vec2 parentAt, at, size;
        float parentScale = 1;
    };
    const Case cases[] = {
        {720, 1280, {0, 0}, {0.5f, 0.5f}, {300, 40}},            // half a pixel off at the design size
        {405, 720, {0, 0}, {0, 0}, {301, 41}},                   // an odd box centred on a scaled screen
        {405, 720, {33.25f, -17.7f}, {10.3f, 7.9f}, {260, 60}},  // inside a moved parent
        {1080, 1920, {-0.4f, 0.2f}, {101.1f, -3.3f}, {280, 50}},
        {405, 720, {12.5f, 3.1f}, {7.3f, -2.2f}, {300, 50}, 0.75f},  // a card shown smaller
        {720, 1280, {0, 0}, {1.2f, 0}, {300, 50}, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " at " << c.at.x << "," << c.at.y << " scaled "
                                        << c.parentScale);
        screen::setSize(c.width, c.height);
        uitest::UiScene ui;
        Node* parent = ui.add("parent", c.parentAt, {400, 200});
        parent->setLocalScale(c.parentScale);
        Text* text = ui.add("label", c.at, c.size, parent)->addComponent<Text>();
        text->setText("Soldiers gain 80 attack.");
        text->setFontSize(26);
        DrawList list;
        list.build();
        int glyphs = 0;
        for (const Triangle& t : trianglesOf(list, text)) {
            if (t.empty()) continue;
            ++glyphs;
            expectOnPixels(t, *text->mainTexture());
        }
        EXPECT_GT(glyphs, 20);
        ui.root->destroy();
        ui.cameraNode->destroy();
        World::instance().frame();
    }
}

// A text that a scroll view's edge cuts keeps the glyphs it shows whole as it draws them unclipped: each a quad of
// four shared corners on whole pixels, its texels one to one, whatever the cut glyphs at the edge become.
TEST(DrawListText, GlyphsAMaskLeavesWholeAreDrawnAsUnclippedGlyphs) {
    screen::setSize(405, 720);
    uitest::UiScene ui;
    Node* view = ui.add("view", {0.3f, 0}, {300, 200});
    view->addComponent<Mask>();
    Text* text = ui.add("label", {3.7f, 0}, {320, 60}, view)->addComponent<Text>();
    text->setText("Soldiers gain 80 attack and hold the line.");
    text->setFontSize(26);
    DrawList list;
    list.build();
    // The view's sides on the screen: a glyph between them lies wholly inside.
    const glm::vec2 unit = glm::vec2(screen::size()) / Canvas::kDesignSize;
    const float scale = std::sqrt(unit.x * unit.y), middle = static_cast<float>(screen::width()) / 2;
    const float left = middle + (0.3f - 150) * scale, right = middle + (0.3f + 150) * scale;
    int whole = 0, cut = 0;
    std::vector<std::uint32_t> corners;  // of the triangles wholly inside
    for (const Triangle& t : trianglesOf(list, text)) {
        if (t.lo.x < left + 0.01f || t.hi.x > right - 0.01f) {
            ++cut;
            continue;
        }
        if (t.empty()) continue;
        ++whole;
        corners.insert(corners.end(), std::begin(t.corners), std::end(t.corners));
        expectOnPixels(t, *text->mainTexture());
    }
    EXPECT_GT(whole, 20);
    // Two triangles to a quad, sharing two of its four corners.
    const std::size_t triangles = corners.size() / 3;
    std::sort(corners.begin(), corners.end());
    EXPECT_EQ(static_cast<std::size_t>(std::unique(corners.begin(), corners.end()) - corners.begin()), triangles * 2);
    EXPECT_GT(cut, 0);  // the view does cut the text
}

namespace {

// A plain graphic that counts how often a draw list asks whether its mesh is still good: a build that looks at
// it asks once.
class CountedGraphic : public Graphic {
  public:
    mutable int looks = 0;

  protected:
    bool meshStale() const override {
        ++looks;
        return false;
    }
};

}  // namespace

// A list kept while nothing under its root changed still shows a change made anywhere deep in the tree, of any
// kind, and does not look at the graphics of an unchanged frame.
TEST(DrawListReuse, AChangeDeepInAnUnchangedTreeRedraws) {
    screen::setSize(720, 1280);
    uitest::UiScene ui;
    auto sprite = Sprite::whole(Shared<Texture>::make(8, 8));
    Node* branch = ui.root;
    std::vector<Node*> chain;
    for (int depth = 0; depth < 6; ++depth) {
        branch = ui.add("level", {10, -10}, {500.f - 60 * depth, 500.f - 60 * depth}, branch);
        chain.push_back(branch);
    }
    Node* middle = chain[2];
    Node* other = ui.add("other", {-200, 300}, {200, 200});
    Image* deep = ui.add("deep", {0, 0}, {700, 80}, branch)->addComponent<Image>();  // wider than the middle
    Text* label = ui.add("label", {0, -60}, {200, 40}, branch)->addComponent<Text>();
    label->setText("Deep");
    CountedGraphic* counted = ui.add("counted", {0, 60}, {40, 40}, branch)->addComponent<CountedGraphic>();
    ui.add("backdrop", {0, 0}, {700, 1200})->addComponent<Image>();
    ui.camera->setCullingMask(~(1u << 5));

    DrawList kept;
    World::instance().frame();
    kept.build();
    World::instance().frame();
    kept.build();
    counted->looks = 0;
    World::instance().frame();
    kept.build();
    EXPECT_EQ(counted->looks, 0) << "an unchanged frame walked the tree";

    // Each change must show: the kept list matches a fresh one and draws otherwise than before the change.
    Mask* mask = nullptr;
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"the deep image recolours", [&] { deep->setColor(Color::rgba8(255, 0, 0)); }},
        {"the deep text says more", [&] { label->setText("Deeper down"); }},
        {"the deep image takes a picture", [&] { deep->setSprite(sprite); }},
        {"the deep image turns grey", [&] { deep->setMaterial(std::string(material::kGrey)); }},
        {"the deep image is switched off", [&] { deep->setEnabled(false); }},
        {"and on", [&] { deep->setEnabled(true); }},
        {"the deep node hides", [&] { deep->node()->setActive(false); }},
        {"and shows", [&] { deep->node()->setActive(true); }},
        {"a middle node moves",
         [&] {
             middle->setAnchoredPosition({40, 0});
         }},
        {"a middle node shrinks", [&] { middle->setLocalScale(0.5f); }},
        {"a middle node fades", [&] { middle->addComponent<CanvasGroup>()->setAlpha(0.5f); }},
        {"it fades further", [&] { middle->getComponent<CanvasGroup>()->setAlpha(0.25f); }},
        {"a middle node clips", [&] { mask = middle->addComponent<Mask>(); }},
        {"the clip turns round", [&] { mask->setShape(MaskShape::Ellipse); }},
        {"the clip softens", [&] { mask->setSoftness(20); }},
        {"the clip goes", [&] { mask->destroy(); }},
        {"the deep node leaves the camera's layers", [&] { deep->node()->setLayer(5); }},
        {"the camera sees all", [&] { ui.camera->setCullingMask(~0u); }},
        {"the deep node goes to another branch", [&] { deep->node()->setParent(other); }},
        {"it comes back to the front", [&] { deep->node()->setParent(chain[4]); }},
        {"the deep node is drawn first", [&] { deep->node()->setAsFirstSibling(); }},
        {"a deep node is added",
         [&] {
             ui.add("late", {0, 0}, {30, 30}, branch)->addComponent<Image>();
         }},
        {"the deep image goes", [&] { deep->node()->destroy(); }},
        {"the canvas scales for another design",
         [&] {
             ui.canvas->setReferenceSize({1080, 1920});
         }},
    };
    for (const auto& [step, change] : steps) {
        const auto before = drawnCorners(kept);
        change();
        frameAndCompare(kept, step);
        const auto after = drawnCorners(kept);
        bool differs = before.size() != after.size();
        for (std::size_t i = 0; !differs && i < after.size(); ++i)
            differs = before[i].first != after[i].first || !sameVertex(before[i].second, after[i].second);
        EXPECT_TRUE(differs) << step << ": the kept list did not change";
    }

    // What texts draw from changes outside any node: the kept list looks at them again.
    const std::uint64_t built = label->rebuildCount();
    FontStore::instance().setFallbacks(FontStore::instance().fallbacks());
    World::instance().frame();
    kept.build();
    EXPECT_GT(label->rebuildCount(), built);
    screen::setSize(720, 1280);
}

// Each mesh reaches the list in screen pixels, faded by its groups and made grey by its material, its indices
// moved past the vertices drawn before it.
TEST(DrawListMeshes, EachMeshIsPlacedFadedGreyedAndIndexedPastThoseBefore) {
    screen::setSize(720, 1280);
    uitest::UiScene ui;
    struct Case {
        const char* name;
        glm::vec2 at;
        float groupAlpha;
        bool grey;
    };
    const Case cases[] = {{"plain", {100, 50}, 1, false},
                          {"faded", {-200, 300}, 0.5f, false},
                          {"grey", {0, -400}, 1, true},
                          {"faded grey", {250, -100}, 0.25f, true}};
    const Color colour{1, 0.5f, 0.25f, 0.8f};
    std::vector<Image*> images;
    for (const Case& c : cases) {
        Node* holder = ui.add(c.name, c.at, {40, 20});
        holder->addComponent<CanvasGroup>()->setAlpha(c.groupAlpha);
        Image* image = ui.add("image", {0, 0}, {40, 20}, holder)->addComponent<Image>();
        image->setColor(colour);
        if (c.grey) image->setMaterial(std::string(material::kGrey));
        images.push_back(image);
    }
    DrawList list;
    list.build();
    ASSERT_EQ(list.drawn().size(), std::size(cases));
    std::uint32_t base = 0;
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.name);
        ASSERT_EQ(list.drawn()[k], images[k]);
        const Mesh& mesh = images[k]->mesh();
        const auto [first, count] = list.drawnIndices(k);
        ASSERT_EQ(count, mesh.indices.size());
        for (std::uint32_t i = 0; i < count; ++i) EXPECT_EQ(list.indices()[first + i], mesh.indices[i] + base);
        for (std::size_t v = 0; v < mesh.vertices.size(); ++v) {
            const Vertex& out = list.vertices()[base + v];
            const Color own = mesh.vertices[v].color;
            const float l = 0.299f * own.r + 0.587f * own.g + 0.114f * own.b;
            const Color shown = c.grey ? Color{l, l, l, own.a * c.groupAlpha} : own.withAlpha(own.a * c.groupAlpha);
            // The design size is the screen's: a unit is a pixel, the world's origin the screen's middle.
            const glm::vec2 expected = mesh.vertices[v].position + c.at + glm::vec2(360, 640);
            EXPECT_NEAR(out.position.x, expected.x, 1e-3f);
            EXPECT_NEAR(out.position.y, expected.y, 1e-3f);
            EXPECT_FLOAT_EQ(out.color.r, shown.r);
            EXPECT_FLOAT_EQ(out.color.g, shown.g);
            EXPECT_FLOAT_EQ(out.color.b, shown.b);
            EXPECT_FLOAT_EQ(out.color.a, shown.a);
            EXPECT_EQ(out.uv, mesh.vertices[v].uv);
        }
        base += static_cast<std::uint32_t>(mesh.vertices.size());
    }
}
