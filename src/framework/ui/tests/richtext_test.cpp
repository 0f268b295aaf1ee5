// Inline emoji, drawn from the sample atlas beside mixed-direction text, and input fields that grow with their
// text.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "UITestKit.h"
#include "engine/core/Paths.h"
#include "engine/platform/Window.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/tests/UiScene.h"
#include "engine/ui/InputField.h"
#include "framework/ui/text/EmojiText.h"
#include "framework/ui/text/InputFieldScaler.h"

using namespace Tavrel;
using namespace uitest;

namespace {

// A content folder holding an emoji table with two entries.
std::filesystem::path writeTable(const std::string& json) {
    // The process id in the folder name keeps two test processes from writing over each other's
    // table. Calls within one process share the folder, so a later call replaces the file an
    // earlier one wrote.
    auto dir = std::filesystem::temp_directory_path() / ("emoji-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Resources/Emoji");
    // The stream is a temporary that ends with this statement, so the table is flushed and closed
    // before the content path is pointed at it.
    std::ofstream(dir / "Resources/Emoji/EmojiConfig.txt") << json;
    engine::paths::setContent(dir.string());
    return dir;
}

// The keys are whole tags, brackets included, and the atlas coordinates are strings rather than
// numbers. The expected vertex values in the tests come straight from here: the smile has frame 4
// at (0.125, 0.5) and the heart starts at (0, 0.9375).
const char* kTable = R"({
  "[image=1]": {"mKey": "smile", "mFrame": 4, "mUV_X": "0.125", "mUV_Y": "0.5"},
  "[image=heart22]": {"mKey": "heart", "mFrame": 1, "mUV_X": "0", "mUV_Y": "0.9375"}
})";

// Makes a new component at each call, so a test that rewrites the table gets one whose text was
// set after the rewrite.
EmojiText* emojiText(const std::string& source) {
    auto* t = onCanvas<EmojiText>("emoji", {600, 200});
    t->setEmojiText(source);
    return t;
}

// A quad is four consecutive vertices, so quad q starts at vertex 4q, and its first corner stands
// for the whole. This works while no listed cell starts at (0, 0): the heart has a zero first
// coordinate but is still told apart by its 0.9375. A table entry at the atlas origin would read
// as plain text here.
bool isEmojiQuad(const engine::Mesh& m, int quad) { return m.vertices[4 * quad].uv1 != glm::vec2{0, 0}; }

TEST(EmojiText, ListedTagsLandOnTheirOwnPlaceholders) {
    setUp();
    writeTable(kTable);
    EmojiText* t = emojiText("a[image=1]b[image=zz]c[image=heart22]d");
    EXPECT_EQ(t->text(), "a方b[image=zz]c方d") << "an unlisted tag stays as plain text";
    const engine::Mesh& m = t->mesh();
    ASSERT_EQ(m.vertices.size() % 4, 0u);
    // One quad is drawn per character, so the placeholder's place in the text is also its quad
    // number. Here "a" is 0, the smile 1, "b" 2, the ten characters of the unlisted tag 3 to 12,
    // "c" 13, the heart 14 and "d" 15, sixteen in all.
    int quads = static_cast<int>(m.vertices.size() / 4);
    ASSERT_GE(quads, 16);
    for (int q = 0; q < quads; ++q) EXPECT_EQ(isEmojiQuad(m, q), q == 1 || q == 14) << "quad " << q;

    // The smile: emitted bottom-left first, square, frames in the first coordinate, its atlas cell in the second.
    const engine::Vertex* v = &m.vertices[4];
    // Corner 2 lies straight above corner 1, so this is the quad's height; the step from corner 0
    // to corner 1 below is its width.
    float height = v[2].position.y - v[1].position.y;
    EXPECT_GT(height, 0);
    EXPECT_FLOAT_EQ(v[1].position.x - v[0].position.x, height) << "square";
    EXPECT_EQ(v[0].uv1, (glm::vec2{0.125f, 0.5f}));
    // A cell is 0.0625 wide and high in atlas coordinates, so the right edge is 0.125 + 0.0625 =
    // 0.1875 and the top edge 0.5 + 0.0625 = 0.5625.
    EXPECT_EQ(v[1].uv1, (glm::vec2{0.1875f, 0.5f}));
    EXPECT_EQ(v[2].uv1, (glm::vec2{0.1875f, 0.5625f}));
    EXPECT_EQ(v[3].uv1, (glm::vec2{0.125f, 0.5625f}));
    // The 4 is the smile's mFrame from the table, repeated on all four corners so that it doesn't
    // vary across the quad.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(v[i].uv, (glm::vec2{4, 0}));
    EXPECT_EQ(m.vertices[4 * 14].uv1, (glm::vec2{0, 0.9375f})) << "the heart after the unlisted tag";
}

// Markup before a tag draws nothing, so the emoji still lands on its own placeholder's quad.
TEST(EmojiText, MarkupBeforeATagKeepsItOnItsPlaceholder) {
    setUp();
    writeTable(kTable);
    // Markup characters take no quad, so only visible characters have a mark. In the first case
    // "a" and "b" give two dots, the tag gives E and "c" the last dot. The last case leaves its
    // size tag open, which must not shift the count either.
    const struct {
        const char* source;
        std::string marks;  // one per quad: E for an emoji cell
    } cases[] = {
        {"a<color=#ff0000>b</color>[image=1]c", "..E."},
        {"<b>x</b><i>[image=1]</i>[image=heart22]", ".EE"},
        {"<size=30>a[image=1]", ".E"},
    };
    for (const auto& c : cases) {
        const engine::Mesh& m = emojiText(c.source)->mesh();
        std::string marks;
        for (int q = 0; q < static_cast<int>(m.vertices.size() / 4); ++q) marks += isEmojiQuad(m, q) ? 'E' : '.';
        EXPECT_EQ(marks, c.marks) << c.source;
    }
}

// Tags are found in one pass: a long unlisted one stays text, and tags after it are still found.
TEST(EmojiText, ALongTagIsTextAndTheNextIsStillFound) {
    setUp();
    writeTable(kTable);
    // With 300000 letters, a search that went back over the tag from each of its characters would
    // take far too long to finish, while a single pass stays quick.
    const std::string longTag = "[image=" + std::string(300000, 'a') + "]";
    EmojiText* t = emojiText(longTag + "[image=1][image=1x][image=]");
    // A tag must match a table key as a whole: "[image=1x]" begins like a listed one and
    // "[image=]" has an empty name, and both stay as text.
    EXPECT_EQ(t->text(), longTag + "方[image=1x][image=]");
}

TEST(EmojiText, NoGeometryWithoutRichTextOrWithoutATable) {
    setUp();
    writeTable(kTable);
    EmojiText* plain = emojiText("a[image=1]");
    // Switching rich text off after the text was set must empty the mesh altogether, with no plain
    // glyphs left in its place.
    plain->setRichText(false);
    EXPECT_TRUE(plain->mesh().vertices.empty());

    writeTable("not json");
    // The error count is compared before and after because earlier tests may have raised it. It is
    // read after the bad table is written and before the component that has to load it is made.
    int errors = engine::log::errorCount();
    EmojiText* broken = emojiText("a[image=1]b");
    EXPECT_EQ(broken->text(), "a[image=1]b");
    EXPECT_TRUE(broken->mesh().vertices.empty());
    EXPECT_GT(engine::log::errorCount(), errors);
}

// Both components sit on the same node, so a height the scaler sets is the input field's own
// height.
struct Field {
    engine::InputField* input;
    InputFieldScaler* scaler;
};

// The order matters to what the scaler finds: it is added last, when the node has its starting
// size of 400 by one line, the text component is connected and the text is "x".
Field inputField() {
    engine::Node* root = uitest::canvasRoot();
    engine::Node* n = engine::Node::create("input", root);
    n->setSizeDelta({400, InputFieldScaler::kOneLineHeight});
    engine::Node* textNode = engine::Node::create("Text", n);
    textNode->stretch({10, 0}, {-10, 0});
    auto* text = textNode->addComponent<engine::Text>();
    auto* input = n->addComponent<engine::InputField>();
    input->setTextComponent(text);
    input->setText("x");
    return {input, n->addComponent<InputFieldScaler>()};
}

TEST(InputFieldScaler, GrowsWithNewLinesUpToTheCap) {
    setUp();
    Field f = inputField();
    EXPECT_EQ(f.input->lineType(), engine::LineType::MultiLineNewline);
    engine::Node* n = f.scaler->node();
    float oneLine = n->rect().height;
    EXPECT_FLOAT_EQ(n->rect().width, 400);

    std::string text = "x";
    float last = oneLine;
    bool grew = false;
    // Each step adds one line, thirteen by the end. The scaler is told by hand through
    // OnValueChanged after the field has its new text, since it measures what the field holds.
    for (int i = 0; i < 12; ++i) {
        text += "\nline";
        f.input->setText(text);
        f.scaler->OnValueChanged(text);
        float h = n->rect().height;
        // The height may stand still once the cap is reached, so equality passes here; the grew
        // flag makes sure it rose at least once.
        EXPECT_GE(h, last);
        EXPECT_LE(h, InputFieldScaler::kMaxGrowHeight) << "stops growing above the cap";
        grew = grew || h > oneLine;
        last = h;
        EXPECT_LE(f.scaler->GetAddHeight(), InputFieldScaler::kMaxAddedHeight - InputFieldScaler::kOneLineHeight);
    }
    EXPECT_TRUE(grew);
    EXPECT_FLOAT_EQ(n->rect().width, 400) << "a fixed width never changes";
    // The preferred height is not capped. That it ends above the cap shows that the limit was
    // really reached and held the node back.
    EXPECT_GT(f.scaler->preferredHeight(), InputFieldScaler::kMaxGrowHeight);
}

TEST(InputFieldScaler, AFreeWidthWidensButKeepsItsFirstWidth) {
    setUp();
    Field f = inputField();
    f.scaler->fixedWidth = false;
    engine::Node* n = f.scaler->node();
    // A single "x" is far narrower than 400, so the width has to stop at the one the field was
    // created with.
    f.scaler->OnValueChanged("x");
    EXPECT_FLOAT_EQ(n->rect().width, 400) << "never narrower than at creation";
    std::string wide(60, 'w');
    f.input->setText(wide);
    f.scaler->OnValueChanged(wide);
    EXPECT_GT(n->rect().width, 400);
}

struct Rgba {
    int r, g, b, a;
};
// Screen points count up from the bottom while the picture's rows run down from the top, so y is
// turned over: in a picture 1280 high, screen y 0 is row 1279. A pixel takes four bytes. The point
// must lie inside the picture, as no bounds are checked.
Rgba pixelAt(const engine::Texture& shot, glm::vec2 screen) {
    const int x = static_cast<int>(screen.x), y = shot.height() - 1 - static_cast<int>(screen.y);
    const auto* p = &shot.pixels()[static_cast<std::size_t>(y * shot.width() + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Where the middle of a unit's quad shows on screen.
glm::vec2 quadOnScreen(engine::Text& text, const engine::Camera& camera, int quad) {
    // The average of the four corners is the middle in the text node's own space; it then goes to
    // world space and through the camera to the screen.
    const engine::Mesh& m = text.mesh();
    glm::vec2 sum{0, 0};
    for (int k = 0; k < 4; ++k) sum += m.vertices[static_cast<std::size_t>(4 * quad + k)].position;
    return camera.worldToScreen(text.node()->toWorld(sum / 4.0f));
}

TEST(EmojiText, DrawsItsPicturesFromTheSampleAtlasBesideMixedDirectionText) {
    namespace fs = std::filesystem;
    setUp();
    auto* window = engine::Window::open({.width = 720, .height = 1280, .headless = true, .installHooks = false});
    ASSERT_NE(window, nullptr);
    const fs::path content = fs::temp_directory_path() / ("emoji-atlas-" + std::to_string(::getpid()));
    fs::create_directories(content / "Resources");
    // Without copy options this takes only the files directly in the folder and throws if one is
    // already at the target, so the folder has to be gone again after the test.
    fs::copy(corvala_source_path("src/framework/ui/content/resources/Emoji"), content / "Resources/Emoji");
    engine::paths::setContent(content.string());

    engine::uitest::UiScene ui;
    ui.camera->setBackgroundColor(engine::Color::rgba8(246, 240, 226));
    auto* chat = ui.add("chat", {0, 120}, {660, 140})->addComponent<EmojiText>();
    chat->setFontSize(40);
    chat->setColor(engine::Color::rgba8(60, 44, 30));
    chat->setEmojiText("Hello [image=smile] friends [image=heart][image=fire] a gift [image=gift] for [image=crown]!");
    // No assertion reads this label; it appears only in the saved picture.
    auto* mixed = ui.add("mixed", {0, -40}, {660, 120})->addComponent<engine::Text>();
    mixed->setFontSize(36);
    mixed->setColor(engine::Color::rgba8(60, 44, 30));
    mixed->setText("Chat: שלום עולם 2024 and مرحبا بك");
    // One frame has to be drawn before the capture, or the picture would not hold the texts set
    // above.
    engine::World::instance().frame();

    auto shot = window->capture();
    ASSERT_TRUE(shot);
    const fs::path dir = fs::path(CORVALA_SOURCE_DIR) / "build/shots";
    fs::create_directories(dir);
    shot->savePng((dir / "emoji-and-rtl.png").string());

    const Rgba smile = pixelAt(*shot, quadOnScreen(*chat, *ui.camera, 6));  // "Hello " is six units
    EXPECT_GT(smile.r, 200);
    EXPECT_GT(smile.g, 150);
    EXPECT_LT(smile.b, 120) << "the yellow face, not the placeholder glyph";
    // The heart is unit 16: the smile is 6 and the nine characters of " friends " fill 7 to 15.
    // The colour limits are wide, so they tell the picture from the dark brown text without
    // depending on exact shades.
    const Rgba heart = pixelAt(*shot, quadOnScreen(*chat, *ui.camera, 16));
    EXPECT_GT(heart.r, 180);
    EXPECT_LT(heart.g, 90);
    fs::remove_all(content);
    engine::Window::close();
}

}  // namespace
