// The whole drawing path, headless: images of every type, masks, grey, and texts in the client's languages,
// written to a PNG and checked at a few pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "UiScene.h"
#include "engine/platform/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Mask.h"
#include "engine/text/Text.h"

using namespace engine;

namespace {

constexpr int kWidth = 720, kHeight = 1280;

// A 64 x 64 picture: a red-to-yellow gradient with a white 8-pixel frame.
Shared<Texture> framedGradient() {
    auto t = Shared<Texture>::make(64, 64, "gradient");
    auto& px = t->modify();
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const bool frame = x < 8 || y < 8 || x >= 56 || y >= 56;
            std::uint8_t* p = &px[static_cast<std::size_t>(y * 64 + x) * 4];
            p[0] = 255;
            p[1] = frame ? 255 : static_cast<std::uint8_t>(x * 4);
            p[2] = frame ? 255 : 0;
            p[3] = 255;
        }
    return t;
}

struct Rgba {
    int r, g, b, a;
};

Rgba pixel(const Texture& shot, glm::vec2 screen) {
    const int x = static_cast<int>(screen.x), y = shot.height() - 1 - static_cast<int>(screen.y);
    const auto* p = &shot.pixels()[static_cast<std::size_t>(y * shot.width() + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

constexpr int kSmallWidth = 405, kSmallHeight = 720;  // a phone's window: 0.5625 screen pixels a unit

Window* openPhoneWindow() {
    return Window::open({.width = kSmallWidth, .height = kSmallHeight, .headless = true, .installHooks = false});
}

Text* addText(uitest::UiScene& ui, const char* name, glm::vec2 pos, glm::vec2 size, std::string text,
              int fontSize = 30) {
    Node* n = ui.add(name, pos, size);
    auto* t = n->addComponent<Text>();
    t->setFontSize(fontSize);
    t->setText(std::move(text));
    return t;
}

}  // namespace

TEST(Screenshot, DemoSceneDrawsImagesAndTextsInEveryLanguage) {
    Window* window = Window::open({.width = kWidth, .height = kHeight, .headless = true, .installHooks = false});
    ASSERT_NE(window, nullptr);
    uitest::UiScene ui;
    ui.camera->setBackgroundColor(Color::rgba8(20, 30, 60));
    auto sprite = Sprite::make(framedGradient(), {0, 0, 64, 64}, {0.5f, 0.5f}, {8, 8, 8, 8});

    auto image = [&](const char* name, glm::vec2 pos, glm::vec2 size, Node* parent = nullptr) {
        auto* img = ui.add(name, pos, size, parent)->addComponent<Image>();
        img->setSprite(sprite);
        return img;
    };
    image("simple", {-260, 540}, {120, 120});
    Image* sliced = image("sliced", {-100, 540}, {160, 120});
    sliced->setType(ImageType::Sliced);
    Image* radial = image("radial", {60, 540}, {120, 120});
    radial->setType(ImageType::Filled);
    radial->setFillAmount(0.7f);
    Image* bar = image("bar", {220, 540}, {140, 60});
    bar->setType(ImageType::Filled);
    bar->setFillMethod(FillMethod::Horizontal);
    bar->setFillAmount(0.5f);
    Image* grey = image("grey", {-260, 400}, {120, 120});
    grey->setGrey(true);
    Node* round = ui.add("round", {-100, 400}, {120, 120});
    round->addComponent<Mask>()->setShape(MaskShape::Ellipse);
    image("inRound", {0, 0}, {160, 160}, round);
    Image* tiled = image("tiled", {100, 400}, {160, 100});
    tiled->setType(ImageType::Tiled);
    Image* tint = image("tint", {260, 400}, {100, 100});
    tint->setColor({0.3f, 1, 0.3f, 2.0f});  // alpha above 1 clamps

    addText(ui, "latin", {0, 290}, {680, 110},
            "English · Deutsch: Grüße, Straße · Français: déjà vu, garçon · Español: ¡Mañana! · Português: ação, "
            "não · Bahasa Indonesia: Selamat datang",
            26);
    addText(ui, "cjk", {0, 170}, {680, 130},
            "简体中文：欢迎来到游戏 · 繁體中文：歡迎來到遊戲\n日本語：ようこそ、冒険者たち");
    addText(ui, "korean", {0, 80}, {680, 44}, "한국어: 모험을 시작하세요");
    addText(ui, "thai", {0, 30}, {680, 50}, "ภาษาไทย: น้ำใจ ที่นี่ ผู้เล่น กี่ปี");
    addText(ui, "viet", {0, -20}, {680, 44}, "Tiếng Việt: Chào mừng bạn đến với trò chơi");
    addText(ui, "russian", {0, -70}, {680, 44}, "Русский: Добро пожаловать");
    addText(ui, "arabic", {0, -120}, {680, 44}, "العربية: مرحبا");
    addText(ui, "rich", {0, -185}, {680, 60},
            "<color=#ff4040>red</color> <b>bold</b> <i>italic</i> <size=44>big</size> <color=yellow>named</color> "
            "∞ ➔ 【1】 😀");
    Text* outlined = addText(ui, "outline", {0, -250}, {680, 60}, "Outlined 描边", 40);
    outlined->setOutline(Color::black(), 3);
    outlined->setColor(Color::rgba8(255, 220, 80));
    Text* wrapped = addText(ui, "wrapped", {0, -380}, {300, 160},
                            "A longer sentence wraps inside a narrow box and is centred. 长句子也会换行。", 24);
    wrapped->setAlignment(TextAnchor::MiddleCenter);

    auto shot = window->capture();
    ASSERT_TRUE(shot);
    const char* out = std::getenv("CORVALA_SHOT");
    // One file per process: another run of this case, beside this one or in another checkout, writes its own.
    const std::string own = "render-demo-" + std::to_string(::getpid()) + ".png";
    const std::string path = out ? out : (std::filesystem::temp_directory_path() / own).string();
    ASSERT_TRUE(shot->savePng(path));
    // The file reads back the same.
    auto read = Texture::fromFile(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width(), kWidth);
    EXPECT_EQ(read->pixels(), shot->pixels());

    // Background, the frame of the plain image, the clamped tint, the grey picture.
    auto toScreen = [&](glm::vec2 ui) { return ui + glm::vec2{kWidth / 2.f, kHeight / 2.f}; };
    const Rgba bg = pixel(*shot, {5, 5});
    EXPECT_EQ(bg.r, 20);
    EXPECT_EQ(bg.b, 60);
    const Rgba frame = pixel(*shot, toScreen({-260 - 56, 540}));
    EXPECT_GT(frame.r, 240);
    EXPECT_GT(frame.g, 240);
    EXPECT_GT(frame.b, 240);
    const Rgba tinted = pixel(*shot, toScreen({260 - 46, 400}));
    EXPECT_LT(tinted.r, 100);
    EXPECT_GT(tinted.g, 240);
    const Rgba g = pixel(*shot, toScreen({-260, 400}));
    EXPECT_NEAR(g.r, g.g, 2);
    EXPECT_NEAR(g.g, g.b, 2);
    // Outside the circle mask but inside the square picture: background.
    const Rgba corner = pixel(*shot, toScreen({-100 - 55, 400 + 55}));
    EXPECT_EQ(corner.r, 20);
    Window::close();
}

// Small glyphs inside a scroll view's mask draw exactly as they do outside one: a hard mask that does not cut a
// text leaves its quads whole (the software rasteriser draws loose tiny triangles with gaps).
TEST(Screenshot, TextWhollyInsideAMaskDrawsAsWithoutIt) {
    Window* window = openPhoneWindow();
    ASSERT_NE(window, nullptr);
    uitest::UiScene ui;
    ui.camera->setBackgroundColor(Color::rgba8(20, 30, 60));
    const glm::vec2 size{120, 36};
    constexpr float kApart = 192;  // whole pixels at this window's scale
    constexpr int kInk = 120;
    addText(ui, "open", {-kApart, 0}, size, "Lv.10", 20);
    Node* viewport = ui.add("viewport", {kApart, 0}, {300, 300});
    viewport->addComponent<Mask>();
    addText(ui, "masked", {0, 0}, size, "Lv.10", 20)->node()->setParent(viewport, false);

    auto shot = window->capture();
    ASSERT_TRUE(shot);
    // The inked pixels of the two boxes, kApart * 2 units (a whole number of pixels) apart; the two may differ
    // by a sub-pixel shift.
    const float scale = static_cast<float>(kSmallWidth) / kWidth;
    const int half = static_cast<int>(size.x * scale / 2), halfHeight = static_cast<int>(size.y * scale / 2);
    const int apart = static_cast<int>(kApart * 2 * scale);
    const int left = kSmallWidth / 2 - apart / 2, middle = kSmallHeight / 2;
    int lit = 0, litMasked = 0;
    for (int y = middle - halfHeight; y < middle + halfHeight; ++y)
        for (int x = left - half; x < left + half; ++x) {
            const Rgba a = pixel(*shot, {x, y});
            const Rgba b = pixel(*shot, {x + apart, y});
            lit += a.r > kInk;
            litMasked += b.r > kInk;
        }
    EXPECT_GT(lit, 10) << "the open text shows";
    EXPECT_NEAR(litMasked, lit, lit / 10) << "the masked text keeps its strokes";
}

// Small letters reach the picture on the pixels of their quads, texel for texel, wherever the label stands: one drawn
// a pixel early widens the gap before it and closes the gap after it ("Gloomho llow").
TEST(Screenshot, SmallLettersLandOnThePixelsTheirQuadsName) {
    Window* window = openPhoneWindow();
    ASSERT_NE(window, nullptr);
    uitest::UiScene ui;
    ui.camera->setBackgroundColor(Color::rgba8(0, 0, 0));
    // Letters two spaces apart, so that no picture reaches into another's quad, at a bracket's font size, in labels
    // at a few places, most of them a fraction of a pixel off the screen's.
    std::vector<Text*> texts;
    const glm::vec2 places[] = {{-161, 330}, {-161.3f, 110.4f}, {-40.3f, -42.2f}, {-100.9f, -250}};
    for (const glm::vec2 at : places) {
        Text* t = addText(ui, "name", at, {300, 26}, "G  l  o  o  m  h  o  l  l  o  w  H  i  g  h  m  o  o  r", 16);
        t->setColor(Color::white());
        t->setHorizontalOverflow(HorizontalOverflow::Overflow);
        texts.push_back(t);
    }
    auto shot = window->capture();
    ASSERT_TRUE(shot);
    DrawList list;
    list.build();
    const Texture& atlas = *texts.front()->mainTexture();
    int glyphs = 0;
    for (std::size_t k = 0; k < list.drawn().size(); ++k) {
        if (std::find(texts.begin(), texts.end(), list.drawn()[k]) == texts.end()) continue;
        const auto [first, count] = list.drawnIndices(k);
        for (std::uint32_t t = first; t + 5 < first + count; t += 6) {
            glm::vec2 lo{1e9f}, hi{-1e9f}, uvLo{1e9f};
            for (std::uint32_t i = t; i < t + 6; ++i) {
                const Vertex& v = list.vertices()[list.indices()[i]];
                lo = glm::min(lo, v.position);
                hi = glm::max(hi, v.position);
                uvLo = glm::min(uvLo, v.uv);
            }
            if (hi.x - lo.x <= 0 || hi.y - lo.y <= 0) continue;  // a space
            ++glyphs;
            SCOPED_TRACE(testing::Message() << "the glyph at " << lo.x << "," << lo.y);
            const int tx = static_cast<int>(std::lround(uvLo.x * static_cast<float>(atlas.width())));
            const int ty = static_cast<int>(std::lround(uvLo.y * static_cast<float>(atlas.height())));
            const int w = static_cast<int>(std::lround(hi.x - lo.x)), h = static_cast<int>(std::lround(hi.y - lo.y));
            // White on black: each pixel's red is its texel's coverage. The atlas's rows run down, the screen's up.
            int off = 0, ink = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const int texel =
                        atlas.pixels()[(static_cast<std::size_t>(ty + y) * atlas.width() + tx + x) * 4 + 3];
                    const Rgba drawn =
                        pixel(*shot, {lo.x + static_cast<float>(x) + 0.5f, hi.y - static_cast<float>(y) - 0.5f});
                    off += std::abs(drawn.r - texel);
                    ink += texel;
                }
            EXPECT_LE(off, ink / 20) << "drawn off its texels";
        }
    }
    EXPECT_GT(glyphs, 40);
}
