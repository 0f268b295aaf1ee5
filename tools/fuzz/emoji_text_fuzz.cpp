// Chat and mail text through the inline-emoji text, with the sample emoji table: listed "[image=...]" tags become
// placeholders and, once the text is laid out, cells of the emoji atlas. Whatever the text (markup, broken UTF-8,
// tags cut or nested, marks), it lays out without harm and draws one emoji cell per listed tag, each on its
// placeholder.
#include <filesystem>

#include "FuzzInput.h"
#include "engine/core/Paths.h"
#include "engine/render/Canvas.h"
#include "engine/text/RichText.h"
#include "framework/assets/tests/TestContent.h"
#include "framework/ui/tests/UITestKit.h"
#include "framework/ui/text/EmojiText.h"

namespace {

engine::Node* canvas() {
    static engine::Node* root = [] {
        uitest::setUp();
        // The game's content folder holds the emoji table that the framework brings.
        namespace fs = std::filesystem;
        const fs::path content = fs::temp_directory_path() / ("corvala-fuzz-emoji-" + std::to_string(getpid()));
        static const testcontent::ProcessFolder cleanup{content};
        fs::create_directories(content / "Resources/Emoji");
        fs::copy_file(fs::path(CORVALA_SOURCE_DIR) / "src/framework/ui/content/resources/Emoji/EmojiConfig.txt",
                      content / "Resources/Emoji/EmojiConfig.txt", fs::copy_options::overwrite_existing);
        engine::paths::setContent(content.string());
        engine::Node* made = engine::Node::create("canvas");
        made->addComponent<engine::Canvas>();
        return made;
    }();
    return root;
}

size_t listedTags(Tavrel::EmojiText& text, const std::string& source) {
    size_t count = 0;
    for (size_t at = source.find("[image="); at != std::string::npos; at = source.find("[image=", at + 1)) {
        const size_t end = source.find(']', at);
        if (end == std::string::npos) break;
        if (text.emojiInfos().count(source.substr(at, end - at + 1))) ++count;
    }
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte sets the width the text wraps in; the rest is the text.
    engine::Node* node = engine::Node::create("emoji", canvas());
    node->setSizeDelta({40.0f + 4 * data[0], 1e6f});  // tall enough that no line is cut
    auto* text = node->addComponent<Tavrel::EmojiText>();
    const std::string source(fuzz::text(data + 1, size - 1));
    text->setEmojiText(source);
    const engine::Mesh& mesh = text->mesh();
    if (mesh.vertices.size() % 4 != 0) __builtin_trap();
    // One quad per visible UTF-16 unit, then the glyphs a unit needs beyond its first (a letter and its marks
    // drawn apart); an emoji cell stands on a placeholder's own quad, never on an extra glyph.
    const std::u16string visible = engine::richtext::parse(text->text()).text;
    const char16_t placeholder = engine::richtext::parse(text->mReplaceString, false).text.at(0);
    if (mesh.vertices.size() < 4 * visible.size()) __builtin_trap();
    size_t cells = 0;
    for (size_t q = 0; q < mesh.vertices.size() / 4; ++q) {
        if (mesh.vertices[4 * q].uv1 == glm::vec2{0, 0}) continue;
        if (q >= visible.size() || visible[q] != placeholder) __builtin_trap();
        ++cells;
    }
    if (cells != listedTags(*text, source)) __builtin_trap();
    node->destroy();
    uitest::frames(1);
    return 0;
}
