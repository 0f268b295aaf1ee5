// Image geometry: fill amounts, slicing, tiling, native size; batching of the draw list.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "UiScene.h"
#include "engine/assets/Asset.h"
#include "engine/assets/DecodedPictures.h"
#include "engine/core/Log.h"
#include "engine/net/Picture.h"
#include "engine/platform/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"

using namespace engine;

namespace {

float area(const Mesh& m) {
    float sum = 0;
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const glm::vec2 a = m.vertices[m.indices[t]].position, b = m.vertices[m.indices[t + 1]].position,
                        c = m.vertices[m.indices[t + 2]].position;
        sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return sum;
}

Image* image(glm::vec2 size = {100, 100}) {
    Node* n = Node::create("image");
    n->setSizeDelta(size);
    return n->addComponent<Image>();
}

Shared<Sprite> sprite(int w, int h, glm::vec4 border = {0, 0, 0, 0}) {
    return Sprite::make(Shared<Texture>::make(w, h), {0, 0, float(w), float(h)}, {0.5f, 0.5f}, border);
}

}  // namespace

TEST(ImageFill, AmountCoversTheRightShareAndSide) {
    struct Case {
        FillMethod method;
        FillOrigin origin;
        bool clockwise;
        float amount;
        float share;
        glm::vec2 probe;  // a local point the fill must reach (the centre of the filled area's side)
    };
    const Case cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, true, 0.3f, 0.3f, {-40, 0}},
        {FillMethod::Horizontal, FillOrigin::Right, true, 0.3f, 0.3f, {40, 0}},
        {FillMethod::Vertical, FillOrigin::Bottom, true, 0.5f, 0.5f, {0, -30}},
        {FillMethod::Vertical, FillOrigin::Top, true, 0.25f, 0.25f, {0, 45}},
        {FillMethod::Radial360, FillOrigin::Top, true, 0.25f, 0.25f, {25, 25}},
        {FillMethod::Radial360, FillOrigin::Top, false, 0.25f, 0.25f, {-25, 25}},
        {FillMethod::Radial360, FillOrigin::Bottom, true, 0.5f, 0.5f, {-30, 0}},
        {FillMethod::Radial360, FillOrigin::Right, true, 0.125f, 0.125f, {40, -10}},
        {FillMethod::Radial360, FillOrigin::Left, true, 0.625f, 0.625f, {0, 40}},
        {FillMethod::Radial360, FillOrigin::Bottom, true, 1.0f, 1.0f, {45, 45}},
        {FillMethod::Radial360, FillOrigin::Bottom, true, 0.0f, 0.0f, {0, 0}},
    };
    for (const Case& c : cases) {
        Image* img = image();
        img->setType(ImageType::Filled);
        img->setFillMethod(c.method);
        img->setFillOrigin(c.origin);
        img->setFillClockwise(c.clockwise);
        img->setFillAmount(c.amount);
        const Mesh& m = img->mesh();
        EXPECT_NEAR(area(m), 100 * 100 * c.share, 1.0) << int(c.method) << "/" << int(c.origin) << " " << c.amount;
        if (c.share == 0) continue;
        bool reached = false;
        for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
            const glm::vec2 a = m.vertices[m.indices[t]].position, b = m.vertices[m.indices[t + 1]].position,
                            d = m.vertices[m.indices[t + 2]].position;
            auto cross = [](glm::vec2 o, glm::vec2 p, glm::vec2 q) {
                return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x);
            };
            const float s1 = cross(a, b, c.probe), s2 = cross(b, d, c.probe), s3 = cross(d, a, c.probe);
            reached = reached || (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
        }
        EXPECT_TRUE(reached) << int(c.method) << "/" << int(c.origin) << " " << c.amount;
    }
}

TEST(ImageGeometry, SlicedKeepsBordersTiledRepeatsNativeSizeFits) {
    Image* sliced = image({200, 100});
    sliced->setSprite(sprite(30, 30, {10, 10, 10, 10}));
    sliced->setType(ImageType::Sliced);
    const Mesh& m = sliced->mesh();
    EXPECT_EQ(m.quadCount(), 9u);
    EXPECT_FLOAT_EQ(m.vertices[1].position.x - m.vertices[0].position.x, 10);  // lower-left corner piece
    sliced->setFillCenter(false);
    EXPECT_EQ(sliced->mesh().quadCount(), 8u);
    sliced->node()->setSizeDelta({10, 10});  // smaller than the borders: they shrink, nothing inverts
    EXPECT_NEAR(area(sliced->mesh()), 100, 0.01);

    Image* tiled = image({100, 50});
    tiled->setSprite(sprite(40, 40));
    tiled->setType(ImageType::Tiled);
    EXPECT_EQ(tiled->mesh().quadCount(), 6u);  // 3 columns, 2 rows
    EXPECT_NEAR(area(tiled->mesh()), 5000, 0.01);

    Image* native = image({10, 10});
    native->setSprite(sprite(64, 32));
    native->setNativeSize();
    EXPECT_EQ(native->node()->sizeDelta(), glm::vec2(64, 32));
    native->node()->setSizeDelta({100, 100});
    native->setPreserveAspect(true);
    EXPECT_NEAR(area(native->mesh()), 100 * 50, 0.01);
}

TEST(ImageGeometry, AlikeQuadsShareOneMeshAndEachStaysItsOwn) {
    // A sprite's texture coordinates, v from the top, of a fraction of its rectangle from the lower left; without
    // a sprite, the fraction itself.
    struct Part {
        Rect rect;
        float size = 0;
        glm::vec2 uv(glm::vec2 f) const {
            if (size == 0) return f;
            return {(rect.x + f.x * rect.width) / size, (rect.y + (1 - f.y) * rect.height) / size};
        }
    };
    const auto expectQuad = [](const Mesh& m, Rect r, Color c, Part part) {
        ASSERT_EQ(m.vertices.size(), 4u);
        ASSERT_EQ(m.indices, (std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0}));
        const glm::vec2 fractions[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};  // top left first, clockwise
        for (int i = 0; i < 4; ++i) {
            const glm::vec2 f = fractions[i];
            EXPECT_EQ(m.vertices[i].position, glm::vec2(r.x + f.x * r.width, r.y + f.y * r.height)) << i;
            EXPECT_EQ(m.vertices[i].uv, part.uv(f)) << i;
            EXPECT_TRUE(m.vertices[i].color == c) << i;
        }
    };
    // More quads than are kept, each twice: every image draws its own corners.
    std::vector<Image*> images;
    for (int i = 0; i < 300; ++i) images.push_back(image({10.f + static_cast<float>(i % 150), 20}));
    for (Image* im : images) im->mesh();
    for (std::size_t i = 0; i < images.size(); ++i) {
        const float w = 10.f + static_cast<float>(i % 150);
        expectQuad(images[i]->mesh(), {-w / 2, -10, w, 20}, Color::white(), {});
    }

    const Shared<Texture> texture = Shared<Texture>::make(64, 64);
    const Part left{{16, 0, 32, 32}, 64}, lower{{0, 32, 32, 32}, 64};
    Image* a = image({40, 40});
    Image* b = image({40, 40});
    a->setSprite(Sprite::make(texture, left.rect));
    b->setSprite(a->sprite());
    EXPECT_EQ(&a->mesh(), &b->mesh());
    // A change to one leaves the other's mesh as it was.
    b->setColor({1, 0, 0, 1});
    expectQuad(b->mesh(), {-20, -20, 40, 40}, {1, 0, 0, 1}, left);
    expectQuad(a->mesh(), {-20, -20, 40, 40}, Color::white(), left);
    // The same rectangle and colour from another part of the texture is another quad.
    Image* c = image({40, 40});
    c->setSprite(Sprite::make(texture, lower.rect));
    expectQuad(c->mesh(), {-20, -20, 40, 40}, Color::white(), lower);
    // A modifier edits a copy of its own.
    Image* d = image({40, 40});
    d->setSprite(a->sprite());
    d->addMeshModifier({d, [](Mesh& m) { m.vertices[0].position.x = 99; }});
    EXPECT_FLOAT_EQ(d->mesh().vertices[0].position.x, 99);
    expectQuad(a->mesh(), {-20, -20, 40, 40}, Color::white(), left);
}

TEST(DrawListBuild, BatchesByTextureAndRebuildsOnlyDirtyMeshes) {
    screen::setSize(720, 1280);
    uitest::UiScene ui;
    auto shared = sprite(8, 8);
    constexpr int kRows = 250;
    // About 1,750 nodes: each row is a panel with an icon, a frame, a label and three pips (seven nodes).
    std::vector<Image*> icons;
    std::vector<Text*> labels;
    for (int r = 0; r < kRows; ++r) {
        Node* row = ui.add("row", {0, 600.f - r * 5}, {700, 60});
        row->addComponent<Image>()->setSprite(shared);
        Node* icon = ui.add("icon", {-300, 0}, {50, 50}, row);
        icons.push_back(icon->addComponent<Image>());
        icons.back()->setSprite(shared);
        ui.add("frame", {-300, 0}, {56, 56}, row)->addComponent<Image>()->setSprite(shared);
        Node* label = ui.add("label", {0, 0}, {300, 40}, row);
        labels.push_back(label->addComponent<Text>());
        labels.back()->setText("Row " + std::to_string(r));
        for (int p = 0; p < 3; ++p)
            ui.add("pip", {200.f + p * 20, 0}, {10, 10}, row)->addComponent<Image>()->setSprite(shared);
    }
    DrawList list;
    auto time = [&] {
        const auto start = std::chrono::steady_clock::now();
        list.build();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    const double first = time();
    std::uint64_t rebuilt = 0;
    for (Image* i : icons) rebuilt += i->rebuildCount();
    const double again = time();
    std::uint64_t rebuiltAgain = 0;
    for (Image* i : icons) rebuiltAgain += i->rebuildCount();
    EXPECT_EQ(rebuilt, rebuiltAgain);  // nothing changed, nothing rebuilt
    icons[3]->setFillAmount(0.5f);
    icons[3]->setType(ImageType::Filled);
    list.build();
    EXPECT_EQ(icons[3]->rebuildCount(), 2u);
    EXPECT_EQ(icons[4]->rebuildCount(), 1u);

    // Images share a texture and texts share the atlas: each row switches twice.
    EXPECT_EQ(list.drawn().size(), static_cast<std::size_t>(kRows) * 7);
    EXPECT_LE(list.batches().size(), static_cast<std::size_t>(kRows) * 2 + 1);
    std::printf("draw list for %zu nodes: first build %.2f ms, unchanged %.2f ms, %zu batches\n",
                ui.root->childCount() * 7 + 1, first, again, list.batches().size());

    // The same frame rasterised by the software renderer, headless.
    Window* window = Window::open({.width = 720, .height = 1280, .headless = true, .installHooks = false});
    ASSERT_NE(window, nullptr);
    window->draw();
    const auto start = std::chrono::steady_clock::now();
    window->draw();
    const double raster = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("build and software raster at 720 x 1280: %.2f ms\n", raster);
    Window::close();
}

TEST(TextureOfPicture, DecodesOncePerAssetInItsPixelsAndLetsGoWithTheAsset) {
    Picture picture{2, 1, {255, 0, 0, 255, 0, 0, 255, 128}};
    const std::vector<std::uint8_t> png = encodePng(picture);
    ASSERT_FALSE(png.empty());
    PictureAsset asset("Assets/Pic/Two.png", std::string(png.begin(), png.end()), 2, 1);
    Shared<Texture> first = Texture::ofPicture(asset);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->pixels(), picture.rgba);
    EXPECT_EQ(Texture::ofPicture(asset).get(), first.get());  // the icon every row wears is decoded once

    asset.destroy();
    EXPECT_FALSE(asset.decoded());
    EXPECT_FALSE(Texture::ofPicture(asset));   // nothing left to decode
    EXPECT_EQ(first->pixels(), picture.rgba);  // holders keep what they had
}

// Decoded pictures that nothing draws are kept up to a cap, the least recently used let go first; those that a
// live image shows stay decoded whatever the cap, and a let-go one decodes again when it is drawn next.
TEST(TextureOfPicture, IdlePicturesPastTheCapLetGoOldestFirstAndDecodeAgain) {
    auto& decoded = DecodedPictures::instance();
    constexpr int kSide = 4;
    constexpr std::size_t kBytes = kSide * kSide * 4;
    decoded.setIdleCap(3 * kBytes);
    Picture picture{kSide, kSide, std::vector<std::uint8_t>(kBytes, 200)};
    const std::vector<std::uint8_t> png = encodePng(picture);
    ASSERT_FALSE(png.empty());
    std::vector<std::unique_ptr<PictureAsset>> assets;
    std::vector<Image*> images;
    for (int i = 0; i < 6; ++i) {
        assets.push_back(std::make_unique<PictureAsset>("Assets/Pic/" + std::to_string(i) + ".png",
                                                        std::string(png.begin(), png.end()), kSide, kSide));
        images.push_back(image({10, 10}));
        images.back()->setSprite(Sprite::whole(Texture::ofPicture(*assets.back())));
    }
    EXPECT_EQ(decoded.count(), 6u) << "drawn pictures stay, past the cap";
    EXPECT_EQ(decoded.idleBytes(), 0u);

    const Texture* reused = images[0]->sprite()->texture.get();
    for (Image* shown : images) shown->node()->destroyImmediate();
    Texture::ofPicture(*assets[0]);  // used again last: the newest of the idle ones
    decoded.trim();
    EXPECT_EQ(decoded.count(), 3u);
    EXPECT_EQ(decoded.idleBytes(), 3 * kBytes);
    EXPECT_EQ(assets[0]->decoded().get(), reused);
    for (int i : {1, 2, 3}) EXPECT_FALSE(assets[i]->decoded()) << i;
    for (int i : {4, 5}) EXPECT_TRUE(assets[i]->decoded()) << i;

    Shared<Texture> again = Texture::ofPicture(*assets[1]);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->pixels(), picture.rgba);
    EXPECT_EQ(decoded.count(), 4u);
    again = nullptr;
    decoded.trim();
    EXPECT_EQ(decoded.count(), 3u);
    EXPECT_FALSE(assets[4]->decoded()) << "the oldest idle one goes";

    assets.clear();
    EXPECT_EQ(decoded.count(), 0u) << "pictures gone with their assets are forgotten";
    decoded.setIdleCap(DecodedPictures::kDefaultIdleCap);
}

// A packed picture is decoded at its first draw, not when a screen names it: its size is there at once, its
// pixels come out the same after its asset is gone, and image data that turns out damaged is an error and a
// transparent picture of the header's size.
TEST(TextureOfPicture, DecodesAtFirstUseFromItsOwnCopyAndLogsDamage) {
    Picture picture{3, 2, {}};
    for (int i = 0; i < 3 * 2 * 4; ++i) picture.rgba.push_back(static_cast<std::uint8_t>(i * 37));
    const std::vector<std::uint8_t> png = encodePng(picture);
    ASSERT_FALSE(png.empty());

    PictureAsset asset("Assets/Pic/Three.png", std::string(png.begin(), png.end()), 3, 2);
    Shared<Texture> texture = Texture::ofPicture(asset);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 3);
    EXPECT_EQ(texture->height(), 2);
    asset.destroy();
    EXPECT_EQ(texture->pixels(), picture.rgba);

    // Cut short inside its image data: the header is whole, the rows are not.
    std::string damaged(png.begin(), png.end());
    const std::size_t data = damaged.find("IDAT");
    ASSERT_NE(data, std::string::npos);
    PictureAsset cut("Assets/Pic/Cut.png", damaged.substr(0, data + 4 + 2), 3, 2);
    log::resetErrorCount();
    Shared<Texture> broken = Texture::ofPicture(cut);
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->width(), 3);
    EXPECT_EQ(broken->pixels(), std::vector<std::uint8_t>(3 * 2 * 4, 0));
    EXPECT_GE(log::errorCount(), 1);
}

// A plain shape with rounded corners and a shade: one piece of shared vertices, the corners cut away, the top
// lighter than the bottom, and drawn as such on screen.
TEST(ImagePlainShape, RoundsCornersShadesAndDraws) {
    Image* img = image({200, 100});
    img->setColor(Color::rgba8(100, 100, 200));
    const float plain = area(img->mesh());
    img->setCornerRadius(20);
    img->setShade(0.2f);
    const Mesh& m = img->mesh();
    for (std::uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size());
    // The solid part is the rectangle less the four corner pieces (r^2 (4 - pi)), give or take the soft edge.
    const float rounded = 200 * 100 - 400 * (4 - 3.14159f);
    EXPECT_NEAR(area(m), rounded, 200 * 2 + 100 * 2);
    EXPECT_LT(area(m), plain);
    float top = 0, bottom = 1;
    for (const Vertex& v : m.vertices) {
        EXPECT_LE(std::abs(v.position.x), 100.6f);
        if (v.color.a < 1) continue;
        if (v.position.y > 45) top = std::max(top, v.color.b);
        if (v.position.y < -45) bottom = std::min(bottom, v.color.b);
    }
    EXPECT_GT(top, 200 / 255.f);
    EXPECT_LT(bottom, 200 / 255.f);

    // The radius never passes half the shorter side: a pill, not a bow tie.
    img->setCornerRadius(500);
    for (const Vertex& v : img->mesh().vertices) EXPECT_LE(std::abs(v.position.y), 50.6f);

    uitest::UiScene ui;
    Node* n = ui.add("shape", {0, 0}, {200, 100});
    auto* drawn = n->addComponent<Image>();
    drawn->setColor(Color::rgba8(100, 100, 200));
    drawn->setCornerRadius(30);
    Window* window = Window::open({.width = 720, .height = 1280, .headless = true, .installHooks = false});
    ASSERT_NE(window, nullptr);
    const Shared<Texture> frame = window->capture();
    ASSERT_TRUE(frame);
    auto blue = [&](int x, int y) {
        return frame->pixels()[(static_cast<std::size_t>(y) * frame->width() + x) * 4 + 2];
    };
    EXPECT_GT(blue(360, 640), 150);  // the middle is filled
    EXPECT_GT(blue(262, 640), 150);  // and so is the middle of an edge
    EXPECT_LT(blue(262, 592), 50);   // a corner of the rectangle is not
    Window::close();
}
