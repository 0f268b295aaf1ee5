#include "Reading.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <regex>

#include "Drawn.h"
#include "SceneQuery.h"
#include "engine/platform/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/text/Text.h"
#include "engine/ui/EventSystem.h"
#include "framework/ui/text/Lang.h"

namespace drive {
namespace {

// Letters whose tallest glyph stands less than this many units (of the 1280 of the screen's height) are too small
// to read on a phone.
constexpr float kSmallestLetters = 10;
// A name cut short where its row holds this many times its letters' height more (two or three letters) had room
// to be shown whole.
constexpr float kRoomForMore = 1.5f;

std::string withoutMarkup(std::string_view shown) {
    static const std::regex kTag("</?(b|i|size|color)(=[^>]*)?>");
    std::string text = std::regex_replace(std::string(shown), kTag, "");
    const size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return {};
    const size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

std::string quotedWords(std::string text) {
    constexpr size_t kLongest = 40;
    if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
    std::replace(text.begin(), text.end(), '\n', ' ');
    return "\"" + text + "\"";
}

// The words of `text` around [at, at + length): from the space before to the space after.
std::string wordsAround(const std::string& text, size_t at, size_t length) {
    const size_t before = at == 0 ? std::string::npos : text.find_last_of(" \n", at - 1);
    const size_t begin = before == std::string::npos ? 0 : before + 1;
    const size_t end = std::min(text.find_first_of(" \n", at + length), text.size());
    return text.substr(begin, end - begin);
}

bool rawId(const std::string& word) {
    // "corvala.gold.300", "hero_scroll_1": lower-case names joined by dots or underscores, as code names goods.
    static const std::regex kDotted("[a-z][a-z0-9_]*(\\.[a-z0-9_]+){2,}");
    static const std::regex kJoined("[a-z][a-z0-9]*(_[a-z0-9]+)+");
    return std::regex_match(word, kDotted) || std::regex_match(word, kJoined);
}

}  // namespace

std::vector<std::string> misreadings(std::string_view shown) {
    std::vector<std::string> out;
    const std::string text = withoutMarkup(shown);
    if (text.empty()) return out;
    static const std::regex kPlaceholder("\\{[A-Za-z0-9_]*\\}|%[sd]");
    if (std::smatch m; std::regex_search(text, m, kPlaceholder))
        out.push_back("shows the unfilled placeholder \"" + m.str() + "\" in " + quotedWords(text));
    static const std::regex kWord("[^\\s]+");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kWord); it != std::sregex_iterator(); ++it) {
        std::string word = it->str();
        const size_t begin = word.find_first_not_of("([\"'"), end = word.find_last_not_of(")]\"',.:;!?");
        if (begin == std::string::npos || end == std::string::npos || end < begin) continue;
        word = word.substr(begin, end - begin + 1);
        if (rawId(word)) {
            out.push_back("shows the raw id \"" + word + "\"");
            break;
        }
    }
    // "Lv.41Ysolde", "(Zone: 3)Emberfall", "Champion(Sample World)": a number or a bracket and the word after it,
    // or a word and the bracket after it, with no space between. "item(s)" is one word.
    static const std::regex kRunTogether("[0-9][A-Z][a-z]|[)\\]][A-Za-z0-9]|[A-Za-z][(\\[](?!e?s\\))");
    if (std::smatch m; std::regex_search(text, m, kRunTogether))
        out.push_back("words run together: " +
                      quotedWords(wordsAround(text, static_cast<size_t>(m.position()), m.str().size())));
    // "Log in on 1 days", "Hold off attacks 1 times": a count of one before a plural. "1 boss", "1 bonus" are one.
    static const std::regex kOnePlural("(^|[^0-9.,/:x\\-])1 ([a-z]+[^su]s)\\b");
    if (std::smatch m; std::regex_search(text, m, kOnePlural))
        out.push_back("a count of one before a plural: " +
                      quotedWords(wordsAround(text, static_cast<size_t>(m.position(2)) - 2, 2)));
    // The game writes one spelling, the American: armor, favor, defense, center, traveler.
    static const std::regex kOtherSpelling(
        "\\b(colour|favour|honour|armour|harbour|rumour|behaviour|neighbour|labour|defence|centre|theatre|"
        "travell|cancell|learnt|spelt|dreamt)[a-z]*",
        std::regex::icase);
    if (std::smatch m; std::regex_search(text, m, kOtherSpelling))
        out.push_back("spelled apart from the game's other texts: \"" + m.str() + "\"");
    return out;
}

bool endsInCutMark(std::string_view shown) {
    const std::string text = withoutMarkup(shown);
    return text.ends_with("...") || text.ends_with("\u2026");
}

std::vector<GalleryFinding> checkReading(const engine::Node* root) {
    std::vector<GalleryFinding> out;
    engine::Window* window = engine::Window::current();
    if (!root || !window) return out;
    const std::vector<Drawn> drawn = drawnBelow(window->buildDrawList(), root);
    const float unit = designToScreen({1, 1}).y;
    for (const Drawn& d : drawn) {
        if (!d.text) continue;
        const std::string shown = withoutMarkup(d.text->text());
        if (shown.empty()) continue;
        const engine::Node* node = d.graphic->node();
        // The letters as laid out, whatever a mask left of them.
        const engine::Mesh& mesh = d.text->mesh();
        float tallest = 0;
        Box laid;
        for (std::size_t q = 0; q + 3 < mesh.vertices.size(); q += 4) {
            Box quad;
            for (std::size_t k = 0; k < 4; ++k)
                quad.add(engine::events::localToScreen(node, mesh.vertices[q + k].position));
            if (quad.empty()) continue;
            tallest = std::max(tallest, quad.high.y - quad.low.y);
            laid.add(quad);
        }
        if (laid.empty()) continue;
        const float letters = tallest / unit;
        const glm::vec2 screen = engine::screen::size();
        const bool words =
            std::any_of(shown.begin(), shown.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
        const bool offTheEdge = laid.low.x < 0 || laid.low.y < 0 || laid.high.x > screen.x || laid.high.y > screen.y;
        if (words && !offTheEdge && letters < kSmallestLetters) {
            out.push_back({pathOf(node), "text too small to read: its letters stand " +
                                             std::to_string(std::lround(letters)) + " units tall in " +
                                             quotedWords(shown)});
            continue;
        }
        if (endsInCutMark(shown) && !Lang::holds(shown)) {
            const Box room = freeRoom(drawn, d.graphic, laid, holderOf(drawn, d.graphic, laid));
            const float more = (room.high.x - room.low.x) - (laid.high.x - laid.low.x);
            if (more >= kRoomForMore * tallest)
                out.push_back({pathOf(node), "text cut by its box: " + quotedWords(shown) + " though its row has " +
                                                 std::to_string(std::lround(more / unit)) + " units more room for it"});
        }
    }
    return out;
}

}  // namespace drive
