// Drawing beyond plain images: a camera filming layers into a texture shown by an image under a mask, soft
// mask edges, and inline pictures from a cell texture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "UiScene.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/platform/Window.h"
#include "engine/render/CameraImage.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Mask.h"
#include "engine/render/Raycast.h"

using namespace engine;

namespace {

// The windows opened here take this size and pixel() converts with it, so a capture has to come
// from a window this big. UI coordinates run from the middle: x from -360 to 360, y from -640 to
// 640.
constexpr int kWidth = 720, kHeight = 1280;
// A bit index, not a mask: the screen camera has bit 1u << 15 cleared, and the filming camera has
// nothing but that bit.
constexpr int kFilmedLayer = 15;

// Channels are held as int rather than bytes, so a failed check prints plain numbers instead of
// characters.
struct Rgba {
    int r, g, b, a;
};

// UI coordinates start at the screen centre with y upwards, while the capture's rows run from the
// top, hence the flip. For {-100, 0}, x is 260 and y is 1279 - 640 = 639. Nothing is clamped, so
// the point must lie on the screen.
Rgba pixel(const Texture& shot, glm::vec2 ui) {
    const int x = static_cast<int>(ui.x + kWidth / 2.f), y = kHeight - 1 - static_cast<int>(ui.y + kHeight / 2.f);
    const auto* p = &shot.pixels()[static_cast<std::size_t>(y * shot.width() + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Hands back the Image rather than its node, so a caller can set a layer through node() in the
// same expression.
Image* box(const uitest::UiScene& ui, const char* name, glm::vec2 pos, glm::vec2 size, Color color,
           Node* parent = nullptr) {
    auto* img = ui.add(name, pos, size, parent)->addComponent<Image>();
    img->setColor(color);
    return img;
}

std::string shotPath(const char* name) {
    const char* dir = std::getenv("CORVALA_SHOT_DIR");
    return ((dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path()) / name).string();
}

// The stages build on each other: a frame runs with the boxes in place, the draw list then tells
// the order of the passes, and the captures tell what reached the screen. The sampled points
// depend on the box positions, so moving a box means moving its samples.
TEST(CameraImage, ShowsWhatItsCameraFilmsInPlaceAndClippedByTheMaskAboveIt) {
    Window* window = Window::open({.width = kWidth, .height = kHeight, .headless = true, .installHooks = false});
    ASSERT_NE(window, nullptr);
    uitest::UiScene ui;
    ui.camera->setBackgroundColor(Color::rgba8(20, 30, 60));
    // Without this the screen camera would draw the boxes directly, and the pixels could not tell
    // filming from plain drawing.
    ui.camera->setCullingMask(Camera::kAllLayers & ~(1u << kFilmedLayer));
    // Spans x -200 to 200 and y -150 to 150; the boxes are placed against these edges.
    Node* viewport = ui.add("Viewport", {0, 0}, {400, 300});
    viewport->addComponent<Mask>();
    box(ui, "panel", {0, 0}, {400, 300}, Color::rgba8(60, 60, 60), viewport);
    Node* content = ui.add("Content", {0, 0}, {400, 300}, viewport);
    // Effects on the filmed layer: one inside the viewport, one reaching out of it, one far outside.
    box(ui, "inside", {-100, 0}, {80, 80}, Color::rgba8(255, 0, 0), content)->node()->setLayer(kFilmedLayer);
    // Spans x 150 to 230 across the viewport's right edge at 200, so the samples at 180 and 220
    // fall on either side of the cut.
    box(ui, "across", {190, 0}, {80, 80}, Color::rgba8(0, 255, 0), content)->node()->setLayer(kFilmedLayer);
    box(ui, "outside", {0, 400}, {80, 80}, Color::rgba8(0, 0, 255), content)->node()->setLayer(kFilmedLayer);
    Node* shown = ui.add("CameraImage", {0, 0}, {400, 300}, viewport);
    auto* image = shown->addComponent<CameraImage>();
    image->camera()->setCullingMask(1u << kFilmedLayer);
    World::instance().frame();

    ASSERT_TRUE(image->texture());
    EXPECT_TRUE(image->texture()->isRenderTarget());
    EXPECT_EQ(image->texture()->width(), 400) << "one texture pixel per screen pixel";
    EXPECT_EQ(image->texture()->height(), 300);
    DrawList list;
    list.build();
    // Fatal on failure, because front() and back() need a pass to return. A null target stands for
    // the screen.
    ASSERT_GE(list.passes().size(), 2u);
    EXPECT_EQ(list.passes().front().target, image->texture().get()) << "filmed before the screen draws it";
    EXPECT_EQ(list.passes().back().target, nullptr);

    auto shot = window->capture();
    ASSERT_TRUE(shot);
    shot->savePng(shotPath("camera-image.png"));
    const Rgba inside = pixel(*shot, {-100, 0});
    EXPECT_GT(inside.r, 240);
    EXPECT_LT(inside.g, 20);
    const Rgba across = pixel(*shot, {180, 0});
    EXPECT_GT(across.g, 240) << "the part inside the viewport shows";
    // The box covers this point, so without the clip green would be 255; 30 is the green of the
    // background.
    const Rgba beyond = pixel(*shot, {220, 0});
    EXPECT_EQ(beyond.g, 30) << "the part beyond the viewport is clipped";
    const Rgba far = pixel(*shot, {0, 400});
    EXPECT_EQ(far.b, 60) << "the UI camera does not draw the filmed layer";
    // Inside the viewport but away from the boxes. An opaque texture would hide the panel's 60
    // here.
    const Rgba panel = pixel(*shot, {0, 100});
    EXPECT_EQ(panel.r, 60) << "the texture is transparent where nothing was filmed";

    // The picture takes the image's colour and fade like any image: half faded, the red lies half over the panel.
    image->setColor(Color{1, 1, 1, 0.5f});
    World::instance().frame();
    auto faded = window->capture();
    ASSERT_TRUE(faded);
    const Rgba half = pixel(*faded, {-100, 0});
    // Half of red 255 and half of the panel's 60 make 157. Green gets nothing from the box and
    // half of 60 from the panel, so 30. The margin of 3 allows for rounding.
    EXPECT_NEAR(half.r, (255 + 60) / 2, 3);
    EXPECT_NEAR(half.g, 60 / 2, 3);

    // Hits and conversions go through the screen camera only.
    EXPECT_EQ(cameraFor(*shown), ui.camera);
    // The image brings a second camera into the scene, which must not take over as the main one.
    EXPECT_EQ(Camera::main(), ui.camera);
    Window::close();
}

TEST(SoftMask, FadesOverItsSoftnessInsideTheEdgeAndKeepsHardHits) {
    uitest::UiScene ui;
    Node* holder = ui.add("soft", {0, 0}, {200, 200});
    auto* mask = holder->addComponent<Mask>();
    // The square reaches 100 units from its centre, so the fade runs from 0 at the edge to 1 at 60
    // units out.
    mask->setSoftness(40);
    box(ui, "picture", {0, 0}, {200, 200}, Color::white(), holder);

    // Coverage is the distance to the edge divided by the softness: at -80 that is 20 / 40 = 0.5.
    // Near a corner the two sides are not multiplied: {90, 90} is 10 units from both and expects
    // 0.25, not 0.0625. Outside the edge it stays at 0.
    struct Case {
        glm::vec2 local;
        float coverage;
    } cases[] = {{{0, 0}, 1}, {{-100, 0}, 0}, {{-80, 0}, 0.5f}, {{-60, 20}, 1}, {{90, 90}, 0.25f}, {{0, -110}, 0}};
    for (const auto& c : cases)
        EXPECT_NEAR(mask->coverage(holder->toWorld(c.local)), c.coverage, 1e-4) << c.local.x << "," << c.local.y;

    DrawList list;
    list.build();
    // Cut along the four fade lines: the middle square and its bands draw apart, each vertex at its own alpha.
    float lowest = 1, highest = 0;
    int opaque = 0;
    for (const Vertex& v : list.vertices()) {
        lowest = std::min(lowest, v.color.a);
        highest = std::max(highest, v.color.a);
        opaque += v.color.a > 0.999f;
    }
    EXPECT_FLOAT_EQ(lowest, 0);
    EXPECT_FLOAT_EQ(highest, 1);
    EXPECT_GE(opaque, 4) << "the inner square is fully drawn";
    // Two cuts in x and two in y leave 3 x 3 pieces, and nine quads of four corners make 36
    // vertices.
    EXPECT_GE(list.vertices().size(), 36u);
    // Five units inside the edge, where coverage is a mere 0.125, the point still counts as hit.
    EXPECT_TRUE(mask->containsWorld(holder->toWorld({-95, 0}))) << "hits keep the hard outline";

    // On screen: white melting into the background over the last 40 units.
    Window* window = Window::open({.width = kWidth, .height = kHeight, .headless = true, .installHooks = false});
    ASSERT_NE(window, nullptr);
    // White over black makes the red channel a direct reading of coverage: 0.5 gives about 128,
    // and 2 / 40 at -98 gives about 13. One unit of fade is about 6 levels, so the margin of 12
    // allows two units.
    ui.camera->setBackgroundColor(Color::rgba8(0, 0, 0));
    auto shot = window->capture();
    ASSERT_TRUE(shot);
    shot->savePng(shotPath("soft-mask.png"));
    EXPECT_GT(pixel(*shot, {0, 0}).r, 250);
    EXPECT_NEAR(pixel(*shot, {-80, 0}).r, 128, 12) << "half way through the fade";
    EXPECT_LT(pixel(*shot, {-98, 0}).r, 20);
    Window::close();

    // The same list is built again, so the count of 4 also requires that build() drops the earlier
    // vertices.
    mask->setSoftness(0);
    list.build();
    EXPECT_EQ(list.vertices().size(), 4u) << "a hard mask cuts nothing inside its outline and keeps shared corners";
}

// A quad of two inline pictures: one still, one of three frames.
struct Pictures : Cloneable<Pictures, Graphic> {
    // A texture of its own, so the test can recognise the picture batches by comparing pointers.
    Shared<Texture> cells = Shared<Texture>::make(64, 64, "cells");
    const Texture* cellTexture() const override { return cells.get(); }
    void populateMesh(Mesh& mesh) override {
        const Color c = color();
        mesh.addQuad({{0, 0}, c, {0.1f, 0.1f}}, {{10, 0}, c, {0.2f, 0.1f}}, {{10, 10}, c, {0.2f, 0.2f}},
                     {{0, 10}, c, {0.1f, 0.2f}});  // a glyph
        // A quarter of the texture each way, which is 16 of its 64 pixels.
        const float cell = 0.25f;
        // For a picture the uv slot carries the frame count, and the extra fourth value carries
        // the cell corner. The glyph above leaves that fourth value out and keeps ordinary uv
        // coordinates.
        auto picture = [&](float x0, glm::vec2 at, float frames) {
            mesh.addQuad({{x0, 0}, c, {frames, 0}, at}, {{x0 + 10, 0}, c, {frames, 0}, at + glm::vec2{cell, 0}},
                         {{x0 + 10, 10}, c, {frames, 0}, at + glm::vec2{cell, cell}},
                         {{x0, 10}, c, {frames, 0}, at + glm::vec2{0, cell}});
        };
        picture(20, {0.25f, 0.5f}, 1);
        picture(40, {0.0f, 0.75f}, 3);
    }
};

TEST(CellsMaterial, PicturesDrawFromTheirCellAndStepThroughFramesWhileGlyphsStay) {
    // Time moves in fixed steps, so the picture frame reached depends on the number of world
    // frames and not on the speed of the machine. At eight pictures a second, 0.05 s is 0.4 of a
    // picture, too little to skip one.
    Clock::instance().useSteps(0.05, 0);
    uitest::UiScene ui;
    auto* g = ui.add("text", {0, 0}, {100, 20})->addComponent<Pictures>();
    g->setMaterial(std::string(material::kCells));

    // Searches the batches drawn with the cell texture, following their index ranges to the
    // vertices, for a corner at the given screen x. The result {-1, -1} means nothing was found
    // and matches no expected cell, so a missing picture fails the comparison.
    auto uvOfPictureAt = [](const DrawList& list, const Texture* cells, float screenX) {
        for (const DrawBatch& b : list.batches()) {
            if (b.texture != cells) continue;
            for (std::uint32_t i = b.firstIndex; i < b.firstIndex + b.indexCount; ++i) {
                const Vertex& v = list.vertices()[list.indices()[i]];
                if (std::abs(v.position.x - screenX) < 0.5f && v.position.y < 641) return v.uv;
            }
        }
        return glm::vec2{-1, -1};
    };
    DrawList list;
    list.build();
    // One mesh has to split in two: the glyph goes with the white texture, and both pictures share
    // a single batch on the cells.
    int glyphBatches = 0, cellBatches = 0;
    for (const DrawBatch& b : list.batches()) {
        glyphBatches += b.texture == Texture::white().get();
        cellBatches += b.texture == g->cells.get();
    }
    EXPECT_EQ(glyphBatches, 1);
    EXPECT_EQ(cellBatches, 1);
    const float origin = 360;  // the node's pivot on screen
    EXPECT_EQ(uvOfPictureAt(list, g->cells.get(), origin + 20), (glm::vec2{0.25f, 0.5f})) << "v counts from the top";
    EXPECT_EQ(uvOfPictureAt(list, g->cells.get(), origin + 40), (glm::vec2{0.0f, 0.25f}));

    // Eight frames a second: step until the three-frame picture is on its third frame; the still one stays.
    auto frameNow = [] {
        return static_cast<long long>(Clock::instance().realtimeSinceStartup() * material::kCellFramesPerSecond) % 3;
    };
    // The limit of 100 turns a clock that stands still into a failed check instead of an endless
    // loop.
    for (int i = 0; i < 100 && frameNow() != 2; ++i) World::instance().frame();
    ASSERT_EQ(frameNow(), 2);
    // Built after the clock has reached the third frame, whose cell lies two cells to the right: 0
    // + 2 * 0.25 = 0.5, with v unchanged.
    list.build();
    EXPECT_EQ(uvOfPictureAt(list, g->cells.get(), origin + 20), (glm::vec2{0.25f, 0.5f}));
    EXPECT_EQ(uvOfPictureAt(list, g->cells.get(), origin + 40), (glm::vec2{0.5f, 0.25f}));

    g->setMaterial(std::string(material::kDefault));
    list.build();
    for (const DrawBatch& b : list.batches()) EXPECT_NE(b.texture, g->cells.get()) << "other materials ignore cells";
}

}  // namespace
