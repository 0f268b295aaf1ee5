// Text meshes drawn exactly as before: every vertex (position, colour, the size of its glyph in the atlas) and
// index of a table of texts, in many scripts and settings, digested and held against the digests kept beside
// this file. A change to
// shaping, layout or the glyph atlas that moves one vertex by one bit shows here, named by its case.
// After a deliberate change of what texts draw, rewrite the digests: CORVALA_REWRITE_DIGESTS=1 test_engine_text.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <glm/common.hpp>
#include <map>
#include <sstream>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/render/Canvas.h"
#include "engine/render/Screen.h"
#include "engine/text/FontStore.h"
#include "engine/text/Text.h"

using namespace engine;

namespace {

struct Case {
    const char* name;
    const char* text;
    glm::vec2 size;
    int fontSize = 28;
    void (*set)(Text&) = nullptr;
};

const Case kCases[] = {
    {"row-name", "Knight 1234", {96, 24}, 22},
    {"row-level", "Lv. 16", {60, 24}, 22},
    {"kerning", "AVATAR WAVE Tokyo Type", {900, 60}},
    {"wrapped", "A longer sentence wraps inside a narrow box, and breaks after-hyphens/slashes too.", {220, 400}},
    {"truncated", "one two three four five six seven eight nine ten", {150, 60}},
    {"markup", "<b>Bold</b> <i>lean</i> <size=40>big</size> <color=#ff000080>red</color> x", {600, 100}},
    {"controls", "a\tb\r\nc\n\nd", {400, 300}},
    {"marks", "e\u0301 a\u0308 n\u0303 Z\u0335", {400, 80}},
    {"arabic", "مرحبا بالعالم ١٢٣", {500, 80}},
    {"hebrew-mixed", "שלום 123 world עולם", {500, 80}},
    {"thai", "สวัสดีครับ ภาษาไทยตัดคำได้", {180, 300}},
    {"cjk", "你好，世界。日本語のテキスト「括弧」한국어", {260, 300}},
    {"devanagari", "नमस्ते दुनिया क्षत्रिय", {400, 80}},
    {"emoji", "Hi 😀👍🏽 ok ❤️", {400, 80}},
    {"centred", "Middle", {300, 200}, 30, [](Text& t) { t.setAlignment(TextAnchor::MiddleCenter); }},
    {"lower-right", "Corner\nsecond", {300, 200}, 24, [](Text& t) { t.setAlignment(TextAnchor::LowerRight); }},
    {"overflow",
     "never wraps at all even when long",
     {100, 40},
     28,
     [](Text& t) {
         t.setHorizontalOverflow(HorizontalOverflow::Overflow);
         t.setVerticalOverflow(VerticalOverflow::Overflow);
     }},
    {"outline", "Outlined 99", {400, 80}, 30, [](Text& t) { t.setOutline(Color::black(), 2); }},
    {"bold-italic", "Heavy Slant", {400, 80}, 30, [](Text& t) { t.setFontStyle(FontStyle::BoldItalic); }},
    {"best-fit", "Shrinks to fit the box", {120, 40}, 28, [](Text& t) { t.setBestFit(true, 8, 40); }},
    {"spaced", "first line\nsecond line", {400, 200}, 28, [](Text& t) { t.setLineSpacing(1.5f); }},
    {"unsnapped", "Free 1/3", {400, 80}, 27, [](Text& t) { t.setPixelSnap(false); }},
    {"plain-tags", "<b>not bold</b>", {400, 80}, 28, [](Text& t) { t.setRichText(false); }},
};

std::uint64_t digest(const Mesh& m) {
    std::uint64_t h = 1469598103934665603ull;
    auto add = [&h](const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    };
    for (const Vertex& v : m.vertices) {
        const float f[] = {v.position.x, v.position.y, v.color.r, v.color.g, v.color.b, v.color.a, v.uv1.x, v.uv1.y};
        add(f, sizeof f);
    }
    // Where a glyph lies in the atlas depends on what was drawn before it in the process, and so does the
    // atlas's height, which grows as glyphs fill it; the glyph's size there in pixels does not.
    const Texture& atlas = *FontStore::instance().atlas();
    const glm::vec2 atlasSize{static_cast<float>(atlas.width()), static_cast<float>(atlas.height())};
    for (std::size_t q = 0; q + 3 < m.vertices.size(); q += 4) {
        const glm::vec2 extent = glm::round((m.vertices[q + 2].uv - m.vertices[q].uv) * atlasSize);
        add(&extent, sizeof extent);
    }
    add(m.indices.data(), m.indices.size() * sizeof(std::uint32_t));
    return h;
}

// One line per case: name, vertex and index counts, digest.
std::string drawAll(float screenScale) {
    screen::setSize(static_cast<int>(720 * screenScale), static_cast<int>(1280 * screenScale));
    Node* root = Node::create("root");
    root->addComponent<Canvas>()->applyScaling();
    std::ostringstream out;
    for (const Case& c : kCases) {
        Node* n = Node::create(c.name, root);
        n->setSizeDelta(c.size);
        auto* t = n->addComponent<Text>();
        t->setFontSize(c.fontSize);
        if (c.set) c.set(*t);
        t->setText(c.text);
        const Mesh& m = t->mesh();
        out << c.name << '@' << screenScale << ' ' << m.vertices.size() << ' ' << m.indices.size() << ' ' << std::hex
            << digest(m) << std::dec << '\n';
    }
    root->destroyImmediate();
    return out.str();
}

std::map<std::string, std::string> byCase(const std::string& lines) {
    std::map<std::string, std::string> out;
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out[line.substr(0, line.find(' '))] = line;
    return out;
}

}  // namespace

TEST(TextMesh, EveryVertexAsDigestedBefore) {
    // The design size and a phone's smaller screen, where glyphs are drawn at screen resolution.
    const std::string drawn = drawAll(1) + drawAll(0.5625f);
    const std::string kept = std::string(CORVALA_TEST_DIR) + "/text_meshes.digests";
    if (const char* rewrite = std::getenv("CORVALA_REWRITE_DIGESTS"); rewrite && std::strcmp(rewrite, "1") == 0) {
        std::ofstream(kept) << drawn;
        GTEST_SKIP() << "digests rewritten";
    }
    std::ifstream in(kept);
    ASSERT_TRUE(in) << kept;
    std::stringstream expected;
    expected << in.rdbuf();
    const auto want = byCase(expected.str()), got = byCase(drawn);
    EXPECT_EQ(got.size(), want.size());
    for (const auto& [name, line] : want) {
        auto it = got.find(name);
        ASSERT_NE(it, got.end()) << name;
        EXPECT_EQ(it->second, line);
    }
}
