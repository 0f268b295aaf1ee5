// Inline emoji, and input fields that grow with their text.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "UITestKit.h"
#include "engine/core/Paths.h"
#include "engine/render/Canvas.h"
#include "engine/ui/InputField.h"
#include "framework/ui/text/EmojiText.h"
#include "framework/ui/text/InputFieldScaler.h"

using namespace Tavrel;
using namespace uitest;

namespace {

// A content folder holding an emoji table with two entries.
std::filesystem::path writeTable(const std::string& json) {
    auto dir = std::filesystem::temp_directory_path() / ("emoji-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Resources/Emoji");
    std::ofstream(dir / "Resources/Emoji/EmojiConfig.txt") << json;
    engine::paths::setContent(dir.string());
    return dir;
}

const char* kTable = R"({
  "[image=1]": {"mKey": "smile", "mFrame": 4, "mUV_X": "0.125", "mUV_Y": "0.5"},
  "[image=heart22]": {"mKey": "heart", "mFrame": 1, "mUV_X": "0", "mUV_Y": "0.9375"}
})";

EmojiText* emojiText(const std::string& source) {
    engine::Node* root = engine::Node::create("canvas");
    root->addComponent<engine::Canvas>();
    engine::Node* n = engine::Node::create("emoji", root);
    n->setSizeDelta({600, 200});
    auto* t = n->addComponent<EmojiText>();
    t->setEmojiText(source);
    return t;
}

bool isEmojiQuad(const engine::Mesh& m, int quad) { return m.vertices[4 * quad].uv1 != glm::vec2{0, 0}; }

TEST(EmojiText, ListedTagsLandOnTheirOwnPlaceholders) {
    setUp();
    writeTable(kTable);
    EmojiText* t = emojiText("a[image=1]b[image=zz]c[image=heart22]d");
    EXPECT_EQ(t->text(), "a方b[image=zz]c方d") << "an unlisted tag stays as plain text";
    const engine::Mesh& m = t->mesh();
    ASSERT_EQ(m.vertices.size() % 4, 0u);
    int quads = static_cast<int>(m.vertices.size() / 4);
    ASSERT_GE(quads, 16);
    for (int q = 0; q < quads; ++q) EXPECT_EQ(isEmojiQuad(m, q), q == 1 || q == 14) << "quad " << q;

    // The smile: emitted bottom-left first, square, frames in the first coordinate, its atlas cell in the second.
    const engine::Vertex* v = &m.vertices[4];
    float height = v[2].position.y - v[1].position.y;
    EXPECT_GT(height, 0);
    EXPECT_FLOAT_EQ(v[1].position.x - v[0].position.x, height) << "square";
    EXPECT_EQ(v[0].uv1, (glm::vec2{0.125f, 0.5f}));
    EXPECT_EQ(v[1].uv1, (glm::vec2{0.1875f, 0.5f}));
    EXPECT_EQ(v[2].uv1, (glm::vec2{0.1875f, 0.5625f}));
    EXPECT_EQ(v[3].uv1, (glm::vec2{0.125f, 0.5625f}));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(v[i].uv, (glm::vec2{4, 0}));
    EXPECT_EQ(m.vertices[4 * 14].uv1, (glm::vec2{0, 0.9375f})) << "the heart after the unlisted tag";
}

TEST(EmojiText, NoGeometryWithoutRichTextOrWithoutATable) {
    setUp();
    writeTable(kTable);
    EmojiText* plain = emojiText("a[image=1]");
    plain->setRichText(false);
    EXPECT_TRUE(plain->mesh().vertices.empty());

    writeTable("not json");
    int errors = engine::log::errorCount();
    EmojiText* broken = emojiText("a[image=1]b");
    EXPECT_EQ(broken->text(), "a[image=1]b");
    EXPECT_TRUE(broken->mesh().vertices.empty());
    EXPECT_GT(engine::log::errorCount(), errors);
}

struct Field {
    engine::InputField* input;
    InputFieldScaler* scaler;
};

Field inputField() {
    engine::Node* root = engine::Node::create("canvas");
    root->addComponent<engine::Canvas>();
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
    for (int i = 0; i < 12; ++i) {
        text += "\nline";
        f.input->setText(text);
        f.scaler->OnValueChanged(text);
        float h = n->rect().height;
        EXPECT_GE(h, last);
        EXPECT_LE(h, InputFieldScaler::kMaxGrowHeight) << "stops growing above the cap";
        grew = grew || h > oneLine;
        last = h;
        EXPECT_LE(f.scaler->GetAddHeight(), InputFieldScaler::kMaxAddedHeight - InputFieldScaler::kOneLineHeight);
    }
    EXPECT_TRUE(grew);
    EXPECT_FLOAT_EQ(n->rect().width, 400) << "a fixed width never changes";
    EXPECT_GT(f.scaler->preferredHeight(), InputFieldScaler::kMaxGrowHeight);
}

TEST(InputFieldScaler, AFreeWidthWidensButKeepsItsFirstWidth) {
    setUp();
    Field f = inputField();
    f.scaler->fixedWidth = false;
    engine::Node* n = f.scaler->node();
    f.scaler->OnValueChanged("x");
    EXPECT_FLOAT_EQ(n->rect().width, 400) << "never narrower than at creation";
    std::string wide(60, 'w');
    f.input->setText(wide);
    f.scaler->OnValueChanged(wide);
    EXPECT_GT(n->rect().width, 400);
}

}  // namespace
