// Text: rich-text parsing, the typewriter cut, quads per UTF-16 unit, wrapping, sizes and font coverage.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Node.h"
#include "engine/core/StartOver.h"
#include "engine/core/World.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/tests/UiScene.h"
#include "engine/text/FontStore.h"
#include "engine/text/Fonts.h"
#include "engine/text/RichText.h"
#include "engine/text/Text.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf.h"
#include "engine/util/Utf8.h"

using namespace engine;

namespace {

Text* makeText(const std::string& s, glm::vec2 size = {600, 200}) {
    Node* n = Node::create("text");
    n->setSizeDelta(size);
    auto* t = n->addComponent<Text>();
    t->setText(s);
    return t;
}

// The alpha summed over the atlas pixels that the first quad of a mesh samples.
long coverageOfFirstQuad(const Mesh& m) {
    const Texture& atlas = *FontStore::instance().atlas();
    const glm::vec2 uv0 = m.vertices[0].uv, uv1 = m.vertices[2].uv;
    long sum = 0;
    for (int y = static_cast<int>(std::lround(uv0.y * atlas.height())); y < std::lround(uv1.y * atlas.height()); ++y)
        for (int x = static_cast<int>(std::lround(uv0.x * atlas.width())); x < std::lround(uv1.x * atlas.width()); ++x)
            sum += atlas.pixels()[(static_cast<std::size_t>(y) * atlas.width() + x) * 4 + 3];
    return sum;
}

}  // namespace

TEST(RichText, ParsesTagsAndKeepsCutOrUnknownTagsAsText) {
    struct Case {
        const char* input;
        const char* visible;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"<b>bold</b> x", "bold x"},
        {"<color=#ff0000>red</color>", "red"},
        {"<color=#FF000080>half</color>", "half"},
        {"<color=#f00>short</color>", "<color=#f00>short</color>"},  // no short forms
        {"<color=white>w</color>", "w"},
        {"<size=40>big</size>", "big"},
        {"a<col", "a<col"},                                    // cut at the end
        {"<color=#ff0000>open", "open"},                       // never closed: styled to the end
        {"x</b>y", "x</b>y"},                                  // closes nothing
        {"<u>under</u>", "<u>under</u>"},                      // unknown tag
        {"<color=#12>bad</color>", "<color=#12>bad</color>"},  // bad colour: tag and its closer shown
        {"<size=abc>s</size>", "<size=abc>s</size>"},
        {"<size=nan>s</size>", "<size=nan>s</size>"},  // read as numbers, but no size
        {"<size=inf>s</size>", "<size=inf>s</size>"},
        {"<size=-3>s</size>", "<size=-3>s</size>"},
        {"1 < 2 > 0", "1 < 2 > 0"},
    };
    for (const Case& c : cases) EXPECT_EQ(fromUtf16(richtext::parse(c.input).text), c.visible) << c.input;

    auto p = richtext::parse("a<color=#00ff00><b>b</b></color><size=20>c</size>");
    ASSERT_EQ(p.styles.size(), 3u);
    EXPECT_FALSE(p.styles[0].bold);
    EXPECT_TRUE(p.styles[1].bold);
    EXPECT_EQ(p.styles[1].color, Color::rgba8(0, 255, 0));
    EXPECT_FALSE(p.styles[2].color);
    EXPECT_EQ(p.styles[2].size, 20.f);
    EXPECT_EQ(fromUtf16(richtext::parse("<b>x</b>", false).text), "<b>x</b>");
}

TEST(RichText, TypewriterCutKeepsMarkupAndClosesOpenTags) {
    const std::string s = "Hi <color=#ff0000>red <b>bold</b></color> end";
    EXPECT_EQ(richtext::cut(s, 0), "");
    EXPECT_EQ(richtext::cut(s, 3), "Hi ");
    EXPECT_EQ(richtext::cut(s, 5), "Hi <color=#ff0000>re</color>");
    EXPECT_EQ(richtext::cut(s, 9), "Hi <color=#ff0000>red <b>bo</b></color>");
    EXPECT_EQ(richtext::cut(s, 11), "Hi <color=#ff0000>red <b>bold</b></color>");
    EXPECT_EQ(richtext::cut(s, 100), s);
    EXPECT_EQ(richtext::visibleLength(s), 15);
    // A surrogate pair is shown whole or not at all.
    EXPECT_EQ(richtext::cut("a😀b", 2), "a");
    EXPECT_EQ(richtext::cut("a😀b", 3), "a😀");
}

// The visible units before places in a text, its markup read as the whole text reads it: a closing tag counts
// as markup only after its opening tag, so a piece read alone would count it as text.
TEST(RichText, VisibleUnitsBeforePlacesReadTheWholeText) {
    const std::string s = "<b>x</b><i>ab</i>😀<color=<b>c";
    EXPECT_EQ(richtext::visibleUnitsAt(s, {0, 8, 11, 13, 17, 21, 28, s.size()}),
              (std::vector<int>{0, 1, 1, 3, 3, 5, 12, 13}));
}

TEST(TextMesh, OneQuadPerUtf16UnitInCornerOrder) {
    struct Case {
        const char* text;
        int units;
    };
    const Case cases[] = {
        {"abc", 3}, {"a b", 3}, {"<b>ab</b> c", 4}, {"中文", 2}, {"😀", 2}, {"a\nb", 3}, {"น้ำ", 3}, {"", 0},
    };
    for (const Case& c : cases) {
        Text* t = makeText(c.text);
        const Mesh& m = t->mesh();
        EXPECT_EQ(t->characterCount(), c.units) << c.text;
        ASSERT_GE(m.vertices.size(), static_cast<std::size_t>(c.units) * 4) << c.text;
        for (int q = 0; q < c.units; ++q) {
            const Vertex* v = &m.vertices[static_cast<std::size_t>(q) * 4];
            // top-left, top-right, bottom-right, bottom-left
            EXPECT_LE(v[0].position.x, v[1].position.x) << c.text;
            EXPECT_EQ(v[0].position.y, v[1].position.y) << c.text;
            EXPECT_EQ(v[1].position.x, v[2].position.x) << c.text;
            EXPECT_GE(v[1].position.y, v[2].position.y) << c.text;
            EXPECT_EQ(v[3].position.x, v[0].position.x) << c.text;
            EXPECT_EQ(v[3].position.y, v[2].position.y) << c.text;
        }
    }
    // Control characters draw nothing.
    const Mesh& crlf = makeText("a\r\tb")->mesh();
    for (int q : {1, 2}) EXPECT_EQ(crlf.vertices[q * 4].position.y, crlf.vertices[q * 4 + 3].position.y);
    EXPECT_GT(crlf.vertices[12].position.x, crlf.vertices[4].position.x + 20);  // the tab moved b on
    // Visible glyphs go left to right; the space has an empty quad.
    Text* t = makeText("a b");
    const Mesh& m = t->mesh();
    EXPECT_LT(m.vertices[0].position.x, m.vertices[8].position.x);
    EXPECT_EQ(m.vertices[4].position.y, m.vertices[6].position.y);
}

TEST(TextMesh, RebuildsOnlyWhenChangedAndTellsListeners) {
    Text* t = makeText("hello");
    int notices = 0;
    t->onMeshRebuilt({t, [&notices] { ++notices; }});
    t->mesh();
    t->mesh();
    EXPECT_EQ(notices, 1);
    t->setText("hello");
    t->mesh();
    EXPECT_EQ(notices, 1);
    t->setText("world");
    t->mesh();
    EXPECT_EQ(notices, 2);
    t->node()->setSizeDelta({300, 200});
    t->mesh();
    EXPECT_EQ(notices, 3);
}

TEST(TextMesh, ColourAndFadeReachGlyphsDrawnBeforeAndTagsKeepTheirs) {
    Text* t = makeText("a<color=#0000ff>b</color>");
    t->mesh();  // shaped and drawn white first
    t->setColor(Color{1, 0, 0, 0.5f});
    const Mesh& m = t->mesh();
    EXPECT_EQ(m.vertices[0].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(m.vertices[4].color, (Color{0, 0, 1, 0.5f}));  // the tag's colour, faded with the text

    // Another text with the same words shares the shaping, not the colour.
    Text* other = makeText("a<color=#0000ff>b</color>");
    EXPECT_EQ(other->mesh().vertices[0].color, Color::white());
}

namespace {

// A kind of text that adds a quad of its own to the mesh a text gives it.
class MarkedText : public Cloneable<MarkedText, Text> {
  protected:
    void populateMesh(Mesh& mesh) override {
        Text::populateMesh(mesh);
        const Vertex v{{0, 0}, Color::white(), {0, 0}};
        mesh.addQuad(v, v, v, v);
    }
};

std::vector<glm::vec2> positions(const Mesh& m) {
    std::vector<glm::vec2> out;
    for (const Vertex& v : m.vertices) out.push_back(v.position);
    return out;
}

}  // namespace

// Rows that show the same words in the same box draw one mesh: each draws it as the first laid it out, a
// modifier edits its own copy, and a kind made from a text still adds to its own.
TEST(TextMesh, TextsThatDrawAlikeShareTheFirstLayoutAndEachKeepsItsOwnEdits) {
    std::vector<Text*> rows;
    for (int i = 0; i < 4; ++i) rows.push_back(makeText("Lv. 73", {160, 40}));
    const std::vector<glm::vec2> first = positions(rows[0]->mesh());
    ASSERT_EQ(first.size(), 6u * 4);
    for (Text* t : rows) EXPECT_EQ(positions(t->mesh()), first);
    EXPECT_EQ(&rows[2]->mesh(), &rows[3]->mesh());  // one mesh, not copies
    EXPECT_EQ(rows[3]->visibleCount(), 6);
    EXPECT_EQ(rows[3]->lineCount(), 1);
    // A list's names, each shown once, between its rows' levels: the levels still draw one mesh.
    std::vector<Text*> levels;
    for (int i = 0; i < 300; ++i) {
        makeText("Hero " + std::to_string(i), {160, 40})->mesh();
        levels.push_back(makeText("Lv. 9", {160, 40}));
        levels.back()->mesh();
    }
    EXPECT_EQ(std::count_if(levels.begin(), levels.end(), [&](Text* t) { return &t->mesh() == &levels[1]->mesh(); }),
              299);

    Text* moved = makeText("Lv. 73", {160, 40});
    moved->addMeshModifier({moved, [](Mesh& m) {
                                for (Vertex& v : m.vertices) v.position.x += 100;
                            }});
    EXPECT_EQ(moved->mesh().vertices[0].position.x, first[0].x + 100);
    EXPECT_EQ(positions(rows[3]->mesh()), first);

    Node* n = Node::create("marked");
    n->setSizeDelta({160, 40});
    auto* marked = n->addComponent<MarkedText>();
    marked->setText("Lv. 73");
    EXPECT_EQ(marked->mesh().vertices.size(), first.size() + 4);
    Text* after = makeText("Lv. 73", {160, 40});
    EXPECT_EQ(positions(after->mesh()), first);

    // A changed colour is a layout of its own.
    rows[1]->setColor(Color{1, 0, 0, 1});
    EXPECT_EQ(rows[1]->mesh().vertices[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(rows[2]->mesh().vertices[0].color, Color::white());
}

TEST(TextLayout, WrapsTruncatesAndMeasures) {
    Text* t = makeText("one two three four five six seven eight nine ten", {120, 1000});
    t->setFontSize(20);
    EXPECT_GT(t->lineCount(), 2);
    const float oneLine = makeText("x")->preferredHeight();
    EXPECT_GT(t->preferredHeight(), oneLine * 2);
    const float wide = t->preferredWidth();
    EXPECT_GT(wide, 120);
    EXPECT_NEAR(t->preferredSize({wide + 1, -1}).y, t->preferredSize({-1, -1}).y, 0.5f);

    // A box one line tall keeps the first line and gives the rest empty quads.
    Text* cut = makeText("first line\nsecond line", {400, 10});
    EXPECT_EQ(cut->lineCount(), 1);
    EXPECT_EQ(cut->visibleCount(), 11);
    EXPECT_EQ(cut->mesh().vertices.size() / 4, 22u);
    cut->setVerticalOverflow(VerticalOverflow::Overflow);
    EXPECT_EQ(cut->lineCount(), 2);

    // Chinese breaks between characters, never before a closing mark.
    Text* cjk = makeText("这是一个很长的句子，需要换行。", {130, 1000});
    EXPECT_GT(cjk->lineCount(), 1);

    Text* fit = makeText("best fit shrinks this text", {200, 40});
    fit->setBestFit(true, 8, 60);
    EXPECT_EQ(fit->lineCount(), 1);
    EXPECT_LE(fit->preferredWidth(), 201);
}

TEST(TextLayout, AlignmentPlacesLinesInTheRectangle) {
    struct Case {
        TextAnchor anchor;
        int column;  // 0 left, 1 centre, 2 right
        int row;     // 0 top, 1 middle, 2 bottom
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 0}, {TextAnchor::MiddleCenter, 1, 1}, {TextAnchor::LowerRight, 2, 2}};
    for (const Case& c : cases) {
        Text* t = makeText("ab", {400, 300});
        t->setAlignment(c.anchor);
        const Mesh& m = t->mesh();
        const Rect r = t->node()->rect();
        const float left = m.vertices[0].position.x, right = m.vertices[5].position.x;
        const float top = m.vertices[0].position.y;
        const float textCenter = (left + right) / 2;
        const float expectX = r.x + r.width * c.column / 2.f;
        EXPECT_NEAR(textCenter, expectX, r.width / 2 - 20) << int(c.anchor);
        if (c.column == 0) EXPECT_NEAR(left, r.x, 4);
        if (c.column == 2) EXPECT_NEAR(right, r.xMax(), 4);
        if (c.row == 0) EXPECT_GT(top, r.yMax() - 40);
        if (c.row == 2) EXPECT_LT(top, r.y + 45);
    }
}

TEST(Fonts, EveryLanguageHasItsGlyphs) {
    const char* samples[] = {
        "Hello",
        "Grüße Straße",
        "déjà garçon",
        "¡Mañana!",
        "ação não",
        "Selamat datang",
        "Добро пожаловать",
        "简体中文欢迎",
        "繁體中文歡迎",
        "ようこそ冒険者",
        "모험을 시작하세요",
        "น้ำใจ ที่นี่ ผู้เล่น",
        "Tiếng Việt đến với",
        "∞➔【】",
        "😀",
    };
    auto& store = FontStore::instance();
    const auto& chain = store.chain("Default");
    ASSERT_FALSE(chain.empty());
    for (const char* s : samples) {
        auto parsed = richtext::parse(s);
        for (std::size_t i = 0; i < parsed.text.size();) {
            auto [cp, len] = utf::decode16(parsed.text, i);
            i += len;
            bool found = false;
            for (FontFace* f : chain) found = found || f->hasGlyph(cp);
            EXPECT_TRUE(found) << s << " U+" << std::hex << static_cast<unsigned>(cp);
        }
    }
}

// The chain last asked for is kept between look-ups: a font loaded, or fallbacks changed, shows in the next one.
TEST(Fonts, ChainFollowsFontsLoadedAndFallbacksChanged) {
    auto& store = FontStore::instance();
    // A face once loaded stays for the process: a name of this run's own is not loaded yet.
    static int runs = 0;
    const std::string late = "Late" + std::to_string(++runs);
    const std::size_t fallbacksOnly = store.chain(late).size();  // not loaded yet: the fallbacks alone
    ASSERT_GT(fallbacksOnly, 0u);
    ASSERT_TRUE(store.add(late, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", {}, 0));
    EXPECT_EQ(store.chain(late).front(), store.face(late));
    EXPECT_EQ(store.chain(late).size(), fallbacksOnly + 1);
    const std::vector<std::string> fallbacks = store.fallbacks();
    store.setFallbacks({});
    EXPECT_EQ(store.chain(late).size(), 1u);
    store.setFallbacks(fallbacks);
    EXPECT_EQ(store.chain(late).size(), fallbacksOnly + 1);
}

TEST(TextLayout, SameLinesAtEveryScreenSizeWithGlyphsAtScreenResolution) {
    Node* root = Node::create("root");
    auto* canvas = root->addComponent<Canvas>();
    Node* n = Node::create("text", root);
    n->setSizeDelta({300, 400});
    auto* t = n->addComponent<Text>();
    t->setText("A longer sentence wraps inside a narrow box. 长句子也会换行。");
    t->setFontSize(24);
    struct Seen {
        int lines;
        float width;
        float glyphWidth;
    };
    auto seen = [&](int w, int h) {
        screen::setSize(w, h);
        canvas->applyScaling();
        const Mesh& m = t->mesh();
        return Seen{t->lineCount(), t->preferredWidth(), m.vertices[1].position.x - m.vertices[0].position.x};
    };
    const Seen design = seen(720, 1280), small = seen(405, 720), large = seen(1080, 1920);
    EXPECT_EQ(small.lines, design.lines);
    EXPECT_EQ(large.lines, design.lines);
    EXPECT_FLOAT_EQ(small.width, design.width);
    // The first glyph keeps its size in UI units, give or take the edge pixel of each drawing.
    constexpr float kEdges = 2;
    EXPECT_NEAR(small.glyphWidth, design.glyphWidth, kEdges);
    EXPECT_NEAR(large.glyphWidth, design.glyphWidth, kEdges);
}

// A text draws at the scale of the root canvas above it: it is drawn again when that scale changes, when it moves
// under another root canvas and when a canvas between them goes, and not otherwise.
TEST(TextMesh, RedrawsWhenTheScaleOfItsRootCanvasChanges) {
    screen::setSize(720, 1280);
    Node* first = Node::create("first");
    auto* firstCanvas = first->addComponent<Canvas>();
    Node* second = Node::create("second");
    auto* secondCanvas = second->addComponent<Canvas>();
    secondCanvas->setReferenceSize({360, 640});
    firstCanvas->applyScaling();
    secondCanvas->applyScaling();
    Node* n = Node::create("text", first);
    n->setSizeDelta({300, 100});
    auto* t = n->addComponent<Text>();
    t->setText("Scale");
    t->mesh();
    auto redrawn = [t, before = t->rebuildCount()]() mutable {
        t->mesh();
        const bool again = t->rebuildCount() != before;
        before = t->rebuildCount();
        return again;
    };
    EXPECT_FALSE(redrawn()) << "nothing changed";
    screen::setSize(1080, 1920);
    firstCanvas->applyScaling();
    EXPECT_TRUE(redrawn()) << "a larger screen";
    EXPECT_FALSE(redrawn());
    n->setParent(second, false);
    EXPECT_TRUE(redrawn()) << "under a root canvas of another scale";
    Node* inner = Node::create("inner", first);
    inner->addComponent<Canvas>();
    n->setParent(inner, false);
    EXPECT_TRUE(redrawn()) << "under the first root canvas again, through a nested one";
    EXPECT_FALSE(redrawn());
    first->destroy();
    second->destroy();
    World::instance().frame();
    screen::setSize(720, 1280);
}

TEST(TextMesh, OutlineAndFontSwapKeepTheUnitQuadsFirst) {
    Text* t = makeText("Ab");
    const std::vector<Vertex> plain = t->mesh().vertices;
    ASSERT_EQ(plain.size(), 8u);
    t->setOutline(Color::black(), 2);
    const Mesh& outlined = t->mesh();
    EXPECT_EQ(outlined.vertices.size(), 16u);  // the outline's quads come after the units'
    for (std::size_t i = 0; i < plain.size(); ++i) EXPECT_EQ(outlined.vertices[i].position, plain[i].position);
    // Outline triangles are drawn first, under the glyphs.
    EXPECT_GE(outlined.indices.front(), 8u);

    ASSERT_TRUE(fonts::registerFile("Serif", "/usr/share/fonts/truetype/noto/NotoSerif-Regular.ttf"));
    EXPECT_FALSE(fonts::registerFile("Missing", "/nonexistent.ttf"));
    t->setOutline(Color::black(), 0);
    t->setFont("Serif");
    const Mesh& serif = t->mesh();
    ASSERT_EQ(serif.vertices.size(), 8u);
    bool moved = false;  // another font, other glyph shapes and advances
    for (std::size_t i = 0; i < plain.size(); ++i) moved = moved || serif.vertices[i].position != plain[i].position;
    EXPECT_TRUE(moved);
    t->setFontSize(56);
    EXPECT_GT(t->preferredWidth(), 56);
}

TEST(Fonts, HanFormFollowsThePreferredRegionAndTextsReshape) {
    auto hanFace = [] {
        for (FontFace* f : FontStore::instance().chain("Default"))
            if (f->name.starts_with("NotoSansCJK")) return f->name;
        return std::string();
    };
    Text* t = makeText("直");
    t->mesh();
    EXPECT_EQ(hanFace(), "NotoSansCJK");
    const auto builds = t->rebuildCount();
    fonts::preferHan(fonts::HanForm::Japanese);
    EXPECT_EQ(hanFace(), "NotoSansCJK-JP");
    t->mesh();
    EXPECT_EQ(t->rebuildCount(), builds + 1);
    fonts::preferHan(fonts::HanForm::Korean);
    EXPECT_EQ(hanFace(), "NotoSansCJK-KR");
}

// Starting over puts back the Han form and the fallbacks the defaults chose, and an empty atlas of its first size,
// so that what a case drew or preferred shows in no later one.
TEST(Fonts, StartingOverPutsBackTheFallbacksAndAnEmptyAtlas) {
    auto& store = FontStore::instance();
    makeText("直")->mesh();
    const std::vector<std::string> defaults = store.fallbacks();
    const int firstRows = store.atlas()->height();
    for (int size = 60; store.atlas()->height() == firstRows && size < 200; size += 8) {
        Text* more = makeText("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", {6000, 400});
        more->setFontSize(size);
        more->mesh();
    }
    ASSERT_GT(store.atlas()->height(), firstRows);
    fonts::preferHan(fonts::HanForm::Korean);
    ASSERT_NE(store.fallbacks(), defaults);

    engine::startOver();
    EXPECT_EQ(store.fallbacks(), defaults);
    EXPECT_EQ(store.atlas()->height(), firstRows);
    const auto& px = store.atlas()->pixels();
    EXPECT_TRUE(std::all_of(px.begin(), px.end(), [](auto p) { return p == 0; })) << "an earlier start's glyphs";
    const Mesh& again = makeText("直")->mesh();
    EXPECT_EQ(again.vertices.size(), 4u) << "glyphs are drawn again into the new atlas";
}

// The middle of the ink of an atlas picture, in pixels from its left edge.
double inkMiddle(const Rect& r) {
    const Texture& atlas = *FontStore::instance().atlas();
    double sum = 0, moment = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
            const double a = atlas.pixels()[(static_cast<std::size_t>(y) * atlas.width() + x) * 4 + 3];
            sum += a;
            moment += a * (x - r.x + 0.5);
        }
    return sum > 0 ? moment / sum : 0;
}

// Each letter is drawn where the font's advances put it, to a fraction of a pixel, at any size and screen scale:
// the middle of its drawn ink lies as far from the next letter's as the pens and the two glyphs' own shapes say.
// A glyph put on the pixel nearest its pen on its own sits up to half a pixel off it, so that the gap to its
// neighbour comes out up to a pixel wider or narrower than the font asks ("O pening"). The pictures stay sharp,
// on whole pixels at one texel a pixel, and the glyphs named ahead of a layout are those its mesh draws.
TEST(TextMesh, LettersSitWhereTheirAdvancesPutThemOnWholePixels) {
    struct Case {
        const char* text;
        int size;
        float scale;  // screen pixels per UI unit
        float x;      // of the rectangle
    };
    const Case cases[] = {
        {"Grand Opening", 22, 1, 0},
        {"Grand Opening", 28, 1.5f, 0.3f},
        {"minimum illumination 1234", 16, 0.5625f, 0},
        {"Knight 1234 Lv. 16", 20, 1.3333f, 0},
        {"AVATAR Tokyo wave", 35, 2.25f, 0.7f},
        {"<b>Bold rows</b> <i>and slants</i>", 26, 0.75f, 0},
    };
    constexpr double kGapSlack = 0.35;  // two glyphs each up to half a phase off, and the ink's edge pixels
    auto& store = FontStore::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.size) + " x" + std::to_string(c.scale));
        LayoutSettings s;
        s.fontSize = c.size;
        s.rasterScale = c.scale;
        s.rect = {c.x, 0, 4000, 200};
        s.color = Color::white();
        s.hOverflow = HorizontalOverflow::Overflow;
        const ShapedText shaped = shapeText(richtext::parse(c.text), s);
        // Where the font puts each glyph's ink: its pen, in screen pixels, and the middle of its unmoved picture.
        std::vector<double> wanted;
        std::vector<std::size_t> units;
        double pen = std::round(c.x * c.scale) / c.scale;
        for (std::size_t i = 0; i < shaped.units.size(); ++i) {
            const ShapedUnit& u = shaped.units[i];
            if (u.glyphCount > 0) {
                const ShapedGlyph& g = shaped.glyphsOf(u)[0];
                const int size64 = static_cast<int>(std::lround(static_cast<float>(g.pixels) * c.scale * 64));
                const AtlasGlyph* still = store.glyph({g.face, g.id, size64, g.style, 0});
                ASSERT_TRUE(still);
                if (still->width > 0) {
                    wanted.push_back((pen + g.offset.x) * c.scale + still->left + inkMiddle(still->rect));
                    units.push_back(i);
                }
            }
            pen += u.advance;
        }
        ASSERT_GT(units.size(), 8u);
        layoutText(shaped, s);  // draws the glyphs, which may grow the atlas
        const std::uint64_t generation = store.atlasGeneration();
        const LayoutResult r = layoutText(shaped, s);
        std::vector<GlyphKey> named;
        glyphsOfLayout(shaped, s, named);
        ASSERT_EQ(store.atlasGeneration(), generation);
        const auto atlasW = static_cast<float>(store.atlas()->width());
        const auto atlasH = static_cast<float>(store.atlas()->height());
        std::vector<double> drawn;
        std::vector<Rect> pictures;
        for (std::size_t i : units) {
            const Vertex* v = &r.mesh.vertices[i * 4];
            const double left = v[0].position.x * c.scale, width = (v[1].position.x - v[0].position.x) * c.scale;
            const Rect picture{std::round(v[0].uv.x * atlasW), std::round(v[0].uv.y * atlasH),
                               std::round((v[2].uv.x - v[0].uv.x) * atlasW),
                               std::round((v[2].uv.y - v[0].uv.y) * atlasH)};
            pictures.push_back(picture);
            EXPECT_NEAR(left, std::round(left), 1e-3) << "unit " << i << " off the pixels";
            EXPECT_NEAR(width, picture.width, 1e-3) << "unit " << i << " not one texel a pixel";
            drawn.push_back(left + inkMiddle(picture));
        }
        for (std::size_t k = 1; k < drawn.size(); ++k)
            EXPECT_NEAR(drawn[k] - drawn[k - 1], wanted[k] - wanted[k - 1], kGapSlack)
                << "the gap before unit " << units[k];
        // Named ahead: the same pictures, one a glyph, in the order they draw.
        ASSERT_EQ(named.size(), shaped.glyphs.size());
        for (std::size_t k = 0; k < units.size(); ++k) {
            const AtlasGlyph* ahead = store.glyph(named[shaped.units[units[k]].firstGlyph]);
            ASSERT_TRUE(ahead);
            EXPECT_TRUE(ahead->rect.x == pictures[k].x && ahead->rect.y == pictures[k].y) << "unit " << units[k];
        }
        EXPECT_EQ(store.atlasGeneration(), generation);
    }
}

// The glyph atlas starts short and grows taller as glyphs fill it: the glyphs keep their pixels, and a text
// drawn before lays itself out again, its texture coordinates following the new height.
TEST(GlyphAtlas, GrowsTallerKeepingItsGlyphsAndTextsFollow) {
    auto& store = FontStore::instance();
    Text* early = makeText("W");
    const long drawn = coverageOfFirstQuad(early->mesh());
    ASSERT_GT(drawn, 0);
    const int rows = store.atlas()->height();
    ASSERT_LT(rows, store.atlas()->width()) << "a small atlas to begin with";
    const std::uint64_t generation = store.atlasGeneration();
    for (int size = 60; store.atlas()->height() == rows && size < 200; size += 8) {
        Text* more = makeText("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", {6000, 400});
        more->setFontSize(size);
        more->mesh();
    }
    ASSERT_GT(store.atlas()->height(), rows);
    EXPECT_NE(store.atlasGeneration(), generation);
    EXPECT_EQ(coverageOfFirstQuad(early->mesh()), drawn);
}

// A size tag grows its glyphs to a few times the text's size, however large its number: the line stays as tall as
// at that bound, and its glyphs are drawn. A glyph larger than the whole atlas draws nothing and leaves the atlas
// and the texts drawn from it as they were.
TEST(GlyphAtlas, HugeSizesStayBoundedAndNeverClearTheAtlas) {
    auto& store = FontStore::instance();
    Text* early = makeText("W");
    const long drawn = coverageOfFirstQuad(early->mesh());
    ASSERT_GT(drawn, 0);
    Text* bound = makeText("<size=112>W</size>a", {600, 2000});
    const float atBound = bound->preferredHeight();
    for (const char* size : {"999999", "99999999", "1e30"}) {
        Text* huge = makeText(std::string("<size=") + size + ">W</size>a", {600, 2000});
        EXPECT_EQ(huge->preferredHeight(), atBound) << size;
        EXPECT_GT(coverageOfFirstQuad(huge->mesh()), 0) << size << ": its glyph is drawn";
    }
    const std::uint64_t generation = store.atlasGeneration();
    Text* giant = makeText("W", {6000, 6000});
    giant->setFontSize(3000);
    EXPECT_EQ(giant->mesh().vertices[0].position.y, giant->mesh().vertices[2].position.y) << "no glyph is drawn";
    EXPECT_EQ(store.atlasGeneration(), generation) << "the atlas was not cleared";
    EXPECT_EQ(coverageOfFirstQuad(early->mesh()), drawn);
}

// A system that starts fewer threads than the painters want leaves the texts to the calling thread: every task
// runs and the program goes on. Here one painter starts and the next is refused.
TEST(GlyphAtlas, PaintersTheSystemRefusesLeaveTheWorkToTheCallingThread) {
    if (std::thread::hardware_concurrency() < 3) GTEST_SKIP() << "fewer than two painters: none is refused";
    if (geteuid() != 0) GTEST_SKIP() << "limiting threads needs an account to switch to";
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, whose font store has no painters yet
    auto limitedRun = [] {
        // As another account that may run two tasks: this one and a single painter.
        const rlimit two{2, 2};
        if (setgid(65534) != 0 || setuid(65534) != 0 || setrlimit(RLIMIT_NPROC, &two) != 0) std::_Exit(2);
        std::atomic<int> ran{0};
        FontStore::instance().together(8, 0, [&](std::size_t) { ++ran; });
        std::_Exit(ran == 8 ? 0 : 1);
    };
    EXPECT_EXIT(limitedRun(), testing::ExitedWithCode(0), "");
}

// Glyphs drawn ahead on several threads come out as those drawn one at a time when asked: two faces of one
// font file, one drawn each way, in plain, bold, outlined and shifted forms.
TEST(GlyphAtlas, GlyphsDrawnAheadAreThoseDrawnWhenAsked) {
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "one core: no threads to work together";
    auto& store = FontStore::instance();
    const std::string path = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
    ASSERT_TRUE(store.add("DrawnWhenAsked", path, {}, 0));
    ASSERT_TRUE(store.add("DrawnAhead", path, {}, 0));
    FontFace* asked = store.face("DrawnWhenAsked");
    FontFace* ahead = store.face("DrawnAhead");
    std::vector<GlyphKey> wanted;
    for (char32_t c = 'A'; c <= 'Z'; ++c)
        for (auto [style, outline, phase] : {std::tuple{0, 0, 0}, {kGlyphBold, 0, 1}, {0, 2, kGlyphPhases - 1}})
            wanted.push_back({ahead, ahead->glyphOf(c), 31 * 64 + 16, style, outline, phase});
    int foreseen = 0;
    // Painters that a busy machine put aside in an earlier pass rest for a few passes, drawing nothing ahead: a
    // few passes of nothing wake them.
    for (int i = 0; i < 8; ++i) store.together(2, 0, [](std::size_t) {});
    std::string rounds;
    store.foreseeWith([&](std::vector<GlyphKey>& out) {
        ++foreseen;
        rounds += store.foreseeingGlyphs() ? 'g' : 's';
        out = wanted;
    });
    std::vector<const AtlasGlyph*> drawnAhead;
    for (const GlyphKey& k : wanted) drawnAhead.push_back(store.glyph(k));
    store.foreseeWith(nullptr);
    EXPECT_EQ(foreseen, 2) << "its rounds (shapings, glyphs) at the first glyph the atlas lacked, and no more: "
                           << rounds;

    const auto& px = store.atlas()->pixels();
    const auto width = static_cast<std::size_t>(store.atlas()->width());
    auto pixelsOf = [&](const AtlasGlyph& g) {
        std::vector<std::uint8_t> out;
        for (int y = 0; y < static_cast<int>(g.height); ++y) {
            const auto row = px.begin() + static_cast<std::ptrdiff_t>(
                                              ((static_cast<std::size_t>(g.rect.y) + y) * width + g.rect.x) * 4);
            out.insert(out.end(), row, row + static_cast<std::ptrdiff_t>(g.width) * 4);
        }
        return out;
    };
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const GlyphKey& k = wanted[i];
        const AtlasGlyph* one = store.glyph(
            {asked, asked->glyphOf('A' + static_cast<char32_t>(i / 3)), k.pixels, k.style, k.outline, k.phase});
        ASSERT_TRUE(one && drawnAhead[i]) << "glyph " << i;
        EXPECT_EQ(one->width, drawnAhead[i]->width) << "glyph " << i;
        EXPECT_EQ(one->height, drawnAhead[i]->height) << "glyph " << i;
        EXPECT_EQ(one->left, drawnAhead[i]->left) << "glyph " << i;
        EXPECT_EQ(one->top, drawnAhead[i]->top) << "glyph " << i;
        EXPECT_GT(one->width, 0) << "glyph " << i;
        EXPECT_EQ(pixelsOf(*one), pixelsOf(*drawnAhead[i])) << "glyph " << i;
    }
}

// A text that meets a glyph the atlas lacks has the texts still to draw name theirs, laid out as their meshes will
// be, in the middle of its own layout: it still draws the mesh it draws alone.
TEST(TextMesh, ALayoutKeepsItsLinesWhileOtherTextsNameTheirGlyphs) {
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "one core: nothing is named ahead";
    auto& store = FontStore::instance();
    LayoutSettings s;
    s.fontSize = 23;
    s.rect = {0, 0, 160, 400};
    s.color = Color::white();
    const ShapedText shown = shapeText(richtext::parse("Opening gift"), s);
    LayoutSettings other = s;
    other.rect.x = 0.4f;
    const ShapedText named =
        shapeText(richtext::parse("A much longer text that wraps on several lines of its narrow box"), other);
    int rounds = 0;
    store.foreseeWith([&](std::vector<GlyphKey>& out) {
        ++rounds;
        glyphsOfLayout(named, other, out);
    });
    const LayoutResult inTheMiddle = layoutText(shown, s);
    store.foreseeWith(nullptr);
    if (rounds == 0) GTEST_SKIP() << "the painter threads were resting";
    const LayoutResult alone = layoutText(shown, s);
    ASSERT_EQ(inTheMiddle.mesh.vertices.size(), alone.mesh.vertices.size());
    for (std::size_t v = 0; v < alone.mesh.vertices.size(); ++v)
        EXPECT_EQ(inTheMiddle.mesh.vertices[v].position, alone.mesh.vertices[v].position) << "vertex " << v;
}

// The lines that naming a text's glyphs found are taken by its next layout only for the same shaping and the
// settings that break and keep lines: any other lays out as it would alone.
TEST(TextMesh, LinesKeptFromNamingAreTakenOnlyForTheirShapingAndSettings) {
    LayoutSettings s;
    s.fontSize = 23;
    s.rect = {0, 0, 160, 400};
    s.color = Color::white();
    const ShapedText text = shapeText(richtext::parse("A much longer text that wraps on several lines of its box"), s);
    const ShapedText other = shapeText(richtext::parse("Opening gift"), s);
    struct Case {
        const char* what;
        void (*change)(LayoutSettings&);
        bool otherShaping = false;
    };
    const Case cases[] = {
        {"the same", [](LayoutSettings&) {}},
        {"narrower", [](LayoutSettings& x) { x.rect.width = 90; }},
        {"lower", [](LayoutSettings& x) { x.rect.height = 30; }},
        {"spaced", [](LayoutSettings& x) { x.lineSpacing = 3; }},
        {"overflowing", [](LayoutSettings& x) { x.hOverflow = HorizontalOverflow::Overflow; }},
        {"lower, not cut",
         [](LayoutSettings& x) {
             x.rect.height = 30;
             x.vOverflow = VerticalOverflow::Overflow;
         }},
        {"moved and coloured",
         [](LayoutSettings& x) {
             x.rect.x = 7;
             x.color = Color::black();
         }},
        {"another shaping", [](LayoutSettings&) {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LaidLines laid;
        std::vector<GlyphKey> named;
        glyphsOfLayout(text, s, named, &laid);
        ASSERT_TRUE(laid.valid);
        LayoutSettings changed = s;
        c.change(changed);
        const ShapedText& shown = c.otherShaping ? other : text;
        const LayoutResult alone = layoutText(shown, changed);
        const LayoutResult taken = layoutText(shown, changed, true, &laid);
        EXPECT_EQ(taken.lines, alone.lines);
        EXPECT_EQ(taken.visible, alone.visible);
        EXPECT_EQ(taken.size, alone.size);
        EXPECT_EQ(taken.fits, alone.fits);
        ASSERT_EQ(taken.mesh.vertices.size(), alone.mesh.vertices.size());
        for (std::size_t v = 0; v < alone.mesh.vertices.size(); ++v)
            EXPECT_EQ(taken.mesh.vertices[v].position, alone.mesh.vertices[v].position) << "vertex " << v;
    }
}

// The texts a frame draws are shaped together, on several threads, when the first of them is shaped: each keeps
// the shaping it would have had shaped alone, in every script, size and style.
TEST(TextMesh, TextsShapedTogetherForTheirFrameAreShapedAsEachAlone) {
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "one core: no threads to work together";
    screen::setSize(720, 1280);
    uitest::UiScene scene;
    const std::vector<std::string> words = {"Knight 301",
                                            "Lv. 16",
                                            "\u00c4rger \u00fcber \u00d6l",
                                            "\u05e9\u05dc\u05d5\u05dd 12",
                                            "\u0645\u0631\u062d\u0628\u0627",
                                            "\u4f60\u597d\u4e16\u754c",
                                            "fi ffl AV Ta",
                                            "<b>bold</b> and <i>it</i>",
                                            "<size=40>big</size> small",
                                            "\u0e2a\u0e27\u0e31\u0e2a\u0e14\u0e35",
                                            "\u0928\u092e\u0938\u094d\u0924\u0947",
                                            "e\u0301 x\u0308"};
    for (std::size_t i = 0; i < words.size(); ++i) {
        Node* n = scene.add("Word", {0, 600 - static_cast<float>(i) * 70}, {700, 60});
        auto* t = n->addComponent<Text>();
        t->setFontSize(26);
        t->setText(words[i]);
    }
    DrawList list;
    list.build();
    LayoutSettings s;
    s.fontSize = 26;
    for (const std::string& word : words) {
        static const richtext::Parsed none;
        auto kept = shapeShared(word, true, s, [&]() -> const richtext::Parsed& {
            ADD_FAILURE() << word << ": not shaped for the frame";
            return none;
        });
        const ShapedText alone = shapeText(richtext::parse(word), s);
        ASSERT_EQ(kept->units.size(), alone.units.size()) << word;
        ASSERT_EQ(kept->glyphs.size(), alone.glyphs.size()) << word;
        for (std::size_t u = 0; u < alone.units.size(); ++u) {
            const ShapedUnit &a = kept->units[u], &b = alone.units[u];
            EXPECT_TRUE(a.unit == b.unit && a.advance == b.advance && a.ascent == b.ascent && a.descent == b.descent &&
                        a.firstGlyph == b.firstGlyph && a.glyphCount == b.glyphCount)
                << word << " unit " << u;
        }
        for (std::size_t g = 0; g < alone.glyphs.size(); ++g) {
            const ShapedGlyph &a = kept->glyphs[g], &b = alone.glyphs[g];
            EXPECT_TRUE(a.face == b.face && a.id == b.id && a.pixels == b.pixels && a.style == b.style &&
                        a.offset == b.offset)
                << word << " glyph " << g;
        }
    }
}

namespace {
// Whether the shared shapings held these words with these settings (ask once for the same words).
bool sharedShapingKept(const std::string& words, const LayoutSettings& s) {
    static const richtext::Parsed none;
    bool shaped = false;
    shapeShared(words, true, s, [&]() -> const richtext::Parsed& {
        shaped = true;
        return none;
    });
    return !shaped;
}
}  // namespace

// A count-down's values each show once: a ticking text shapes them for itself, drawn in a frame's pass among
// others or alone, and leaves the shared shapings to the texts beside it; it draws as a plain text would.
TEST(TextMesh, ATickingTextKeepsItsShapingsOutOfTheSharedOnes) {
    screen::setSize(720, 1280);
    uitest::UiScene scene;
    auto add = [&](const std::string& words, float y, bool ticking) {
        Node* n = scene.add("Clock", {0, y}, {700, 60});
        auto* t = n->addComponent<Text>();
        t->setFontSize(26);
        t->setTicking(ticking);
        t->setText(words);
        return t;
    };
    std::vector<Text*> plain;
    for (int i = 0; i < 6; ++i) plain.push_back(add("Tick neighbour " + std::to_string(i), 500 - i * 70.f, false));
    Text* clock = add("07:59:58", -100, true);
    Text* same = add("--:--:--", -200, false);
    DrawList list;
    list.build();
    clock->setText("07:59:57");
    list.build();
    EXPECT_EQ(positions(clock->mesh()).size(), 8u * 4);
    same->setText("07:59:57");
    EXPECT_EQ(positions(clock->mesh()), positions(same->mesh()));
    EXPECT_EQ(clock->visibleCount(), same->visibleCount());

    LayoutSettings s;
    s.fontSize = 26;
    auto kept = [&](const std::string& words) { return sharedShapingKept(words, s); };
    EXPECT_FALSE(kept("07:59:58")) << "the ticking text's first value";
    for (Text* t : plain) EXPECT_TRUE(kept(t->text())) << t->text();
    EXPECT_TRUE(kept("07:59:57")) << "the plain text's own";
}

// A label that a screen gives a new time every second, marked by nobody, notices it after a few values and keeps
// the rest out of the shared shapings; one set once or twice, or run through values frame by frame, or changed
// now and then, still shares them.
TEST(TextMesh, ALabelGivenANewTextEverySecondTicksByItself) {
    screen::setSize(720, 1280);
    uitest::UiScene scene;
    LayoutSettings s;
    s.fontSize = 26;
    auto kept = [&](const std::string& words) { return sharedShapingKept(words, s); };
    struct Case {
        const char* what;
        int values;
        double gap;         // seconds between values
        bool twicePerPass;  // each value written over a first one in the same frame
        bool ticks;
    };
    const Case cases[] = {
        {"a count-down", 8, 1.0, false, true},
        {"a count-down written twice a pass", 8, 1.0, true, true},
        {"a clock a frame late each second", 8, 1.0 + 1.0 / 60, false, true},
        {"set once", 1, 1.0, false, false},
        {"set twice", 2, 1.0, false, false},
        {"a figure counting up frame by frame", 120, 1.0 / 60, false, false},
        {"changed now and then", 8, 5.0, false, false},
    };
    int row = 0;
    for (const Case& c : cases) {
        Node* n = scene.add("Label", {0, 500 - 70.f * row}, {700, 60});
        auto* t = n->addComponent<Text>();
        t->setFontSize(26);
        std::string last;
        for (int v = 0; v < c.values; ++v) {
            last = std::to_string(row) + " left " + std::to_string(1000 - v);
            if (c.twicePerPass) t->setText("--");
            t->setText(last);
            DrawList list;
            list.build();
            Clock::instance().skip(c.gap);
        }
        EXPECT_EQ(t->ticking(), c.ticks) << c.what;
        EXPECT_EQ(kept(last), !c.ticks) << c.what << ": its last value";
        EXPECT_EQ(positions(t->mesh()).size(), last.size() * 4) << c.what;
        ++row;
    }
}

TEST(TextMesh, AGradientColoursTheGlyphsFromTopToBottomAndSwitchesBackToThePlainColour) {
    const Color top{1, 0, 0, 1}, bottom{0, 0, 1, 1}, green{0, 1, 0, 1};
    Text* t = makeText("HH<color=#00ff00>H</color>");
    t->setColor(Color{1, 1, 1, 0.5f});
    t->setOutline(Color::black(), 2);
    t->setGradient(top, bottom);
    const Mesh& m = t->mesh();
    ASSERT_GT(m.vertices.size(), 12u);
    for (int q : {0, 1}) {
        // Corners: top-left, top-right, bottom-right, bottom-left; the text's alpha scales both colours.
        EXPECT_EQ(m.vertices[q * 4 + 0].color, top.withAlpha(0.5f)) << "quad " << q;
        EXPECT_EQ(m.vertices[q * 4 + 1].color, top.withAlpha(0.5f)) << "quad " << q;
        EXPECT_EQ(m.vertices[q * 4 + 2].color, bottom.withAlpha(0.5f)) << "quad " << q;
        EXPECT_EQ(m.vertices[q * 4 + 3].color, bottom.withAlpha(0.5f)) << "quad " << q;
    }
    EXPECT_EQ(m.vertices[8].color, green.withAlpha(0.5f)) << "a run coloured by markup keeps its colour";
    for (std::size_t v = 12; v < m.vertices.size(); ++v)
        EXPECT_EQ(m.vertices[v].color, Color::black().withAlpha(0.5f)) << "the outline keeps its colour";

    // Glyphs of other heights share one gradient over the whole text: a low glyph's foot is the bottom colour,
    // and the tall glyph's foot, above it, lies between the two.
    Text* mixed = makeText("Hg");
    mixed->setGradient(top, bottom);
    const Mesh& mm = mixed->mesh();
    EXPECT_EQ(mm.vertices[0].color, top);
    EXPECT_EQ(mm.vertices[7].color, bottom);
    EXPECT_GT(mm.vertices[3].color.r, 0.f);
    EXPECT_GT(mm.vertices[3].color.b, 0.f);

    t->setGradientEnabled(false);
    EXPECT_EQ(t->mesh().vertices[0].color, (Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(t->mesh().vertices[3].color, (Color{1, 1, 1, 0.5f}));
    t->setGradientEnabled(true);
    EXPECT_EQ(t->mesh().vertices[3].color, bottom.withAlpha(0.5f)) << "the colours are kept while it is off";
}
