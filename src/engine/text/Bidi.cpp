/*
 * Works out reading direction in two steps: levels() gives each UTF-16 unit a level, and
 * visualOrder() turns the levels of one line into the order in which its units stand from left to
 * right. Even levels read left to right and odd ones right to left; only 0, 1 and 2 occur. Units
 * are first sorted into kinds, then each paragraph, ended by '\n', is resolved on its own. Both
 * steps index by unit, so visualOrder() needs the same text that levels() was given.
 */
#include "engine/text/Bidi.h"

#include <hb.h>

#include <algorithm>

#include "engine/text/Utf.h"

namespace engine::bidi {

namespace {

enum class Kind : std::uint8_t { Left, Right, Number, Neutral, Mark };

// The digits inside the Arabic block are left out, so that kindOf() can class them as numbers,
// which keep their left-to-right order.
bool rightToLeftLetter(char32_t cp) {
    return (cp >= 0x0590 && cp <= 0x08FF && !(cp >= 0x0660 && cp <= 0x0669) && !(cp >= 0x06F0 && cp <= 0x06F9)) ||
           (cp >= 0xFB1D && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFF) || (cp >= 0x10800 && cp <= 0x10FFF) ||
           (cp >= 0x1E800 && cp <= 0x1EFFF);
}

Kind kindOf(char32_t cp) {
    if (rightToLeftLetter(cp)) return Kind::Right;
    if ((cp >= '0' && cp <= '9') || (cp >= 0x0660 && cp <= 0x0669) || (cp >= 0x06F0 && cp <= 0x06F9))
        return Kind::Number;
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), cp)) {
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_FORMAT:
            return Kind::Mark;
        case HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR:
        case HB_UNICODE_GENERAL_CATEGORY_LINE_SEPARATOR:
        case HB_UNICODE_GENERAL_CATEGORY_PARAGRAPH_SEPARATOR:
        case HB_UNICODE_GENERAL_CATEGORY_CONTROL:
        case HB_UNICODE_GENERAL_CATEGORY_CONNECT_PUNCTUATION:
        case HB_UNICODE_GENERAL_CATEGORY_DASH_PUNCTUATION:
        case HB_UNICODE_GENERAL_CATEGORY_CLOSE_PUNCTUATION:
        case HB_UNICODE_GENERAL_CATEGORY_FINAL_PUNCTUATION:
        case HB_UNICODE_GENERAL_CATEGORY_INITIAL_PUNCTUATION:
        case HB_UNICODE_GENERAL_CATEGORY_OTHER_PUNCTUATION:
        case HB_UNICODE_GENERAL_CATEGORY_OPEN_PUNCTUATION:
        case HB_UNICODE_GENERAL_CATEGORY_CURRENCY_SYMBOL:
        case HB_UNICODE_GENERAL_CATEGORY_MATH_SYMBOL:
        case HB_UNICODE_GENERAL_CATEGORY_MODIFIER_SYMBOL:
        case HB_UNICODE_GENERAL_CATEGORY_OTHER_SYMBOL:
            return Kind::Neutral;
        default:
            return Kind::Left;
    }
}

// Each unit's kind; the second unit of a pair and marks take the kind of what they join.
std::vector<Kind> kinds(std::u16string_view text) {
    std::vector<Kind> out(text.size(), Kind::Neutral);
    for (std::size_t i = 0; i < text.size();) {
        auto [cp, len] = utf::decode16(text, i);
        Kind k = kindOf(cp);
        // The unit before is already settled, so several marks in a row all follow the same
        // letter. A mark at the very start becomes Neutral, so Mark does not appear in the result.
        if (k == Kind::Mark) k = i > 0 ? out[i - 1] : Kind::Neutral;
        for (std::size_t j = 0; j < len; ++j) out[i + j] = k;
        i += len;
    }
    return out;
}

// Resolves [first, end) and returns the paragraph's level.
std::uint8_t resolveParagraph(const std::vector<Kind>& kind, std::size_t first, std::size_t end, Levels& out) {
    // The first letter decides the paragraph's direction. Digits and punctuation are passed over,
    // so "12" before a Hebrew word still gives a right-to-left paragraph; with no letter at all it
    // is left to right.
    Kind base = Kind::Left;
    for (std::size_t i = first; i < end; ++i)
        if (kind[i] == Kind::Left || kind[i] == Kind::Right) {
            base = kind[i];
            break;
        }
    const std::uint8_t baseLevel = base == Kind::Right ? 1 : 0;
    // Numbers read left to right but, for the spaces around them, count as the direction they stand in.
    std::vector<Kind> strong(kind.begin() + static_cast<std::ptrdiff_t>(first),
                             kind.begin() + static_cast<std::ptrdiff_t>(end));
    Kind last = base;
    for (Kind& k : strong) {
        // A number takes the direction of the nearest letter before it, or the paragraph's if
        // there is none. Neutrals do not change last, so a number after a Hebrew word and a space
        // counts as Right.
        if (k == Kind::Number) k = last == Kind::Right ? Kind::Right : Kind::Left;
        if (k == Kind::Left || k == Kind::Right) last = k;
    }
    for (std::size_t i = 0; i < strong.size();) {
        if (strong[i] != Kind::Neutral && strong[i] != Kind::Mark) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < strong.size() && (strong[j] == Kind::Neutral || strong[j] == Kind::Mark)) ++j;
        const Kind before = i == 0 ? base : strong[i - 1];
        const Kind after = j == strong.size() ? base : strong[j];
        // Neutrals between two equal directions join them, otherwise they take the paragraph's;
        // its edges count as the paragraph's direction too. In a left-to-right paragraph, a comma
        // between two Hebrew words is Right, but between a Hebrew and a Latin word it is Left.
        const Kind resolved = before == after ? before : base;
        for (std::size_t k = i; k < j; ++k) strong[k] = resolved;
        i = j;
    }
    for (std::size_t i = first; i < end; ++i) {
        const Kind k = strong[i - first];
        std::uint8_t l = baseLevel;
        // Asks the original kind, because strong no longer tells numbers from letters. Level 2
        // puts a number inside a right-to-left run, where being reversed twice leaves its digits
        // in reading order.
        if (kind[i] == Kind::Number)
            l = baseLevel == 0 ? (k == Kind::Right ? 2 : 0) : 2;
        else if (baseLevel == 0)
            l = k == Kind::Right ? 1 : 0;
        else
            l = k == Kind::Left ? 2 : 1;
        out.unit[i] = l;
        out.paragraph[i] = baseLevel;
    }
    return baseLevel;
}

bool isTrailingSpace(char16_t u) { return u == ' ' || u == '\t' || u == 0x3000 || u == 0xA0 || u == '\n'; }

}  // namespace

bool hasRightToLeft(std::u16string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        auto [cp, len] = utf::decode16(text, i);
        if (rightToLeftLetter(cp)) return true;
        i += len;
    }
    return false;
}

Levels levels(std::u16string_view text) {
    Levels out{std::vector<std::uint8_t>(text.size(), 0), std::vector<std::uint8_t>(text.size(), 0)};
    if (!hasRightToLeft(text)) return out;
    const auto kind = kinds(text);
    std::size_t first = 0;
    // Runs one step past the end, so that a last paragraph without a '\n' is resolved as well.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\n') continue;
        const std::uint8_t base = resolveParagraph(kind, first, i, out);
        if (i < text.size()) out.unit[i] = out.paragraph[i] = base;  // the break ends its own paragraph
        first = i + 1;
    }
    return out;
}

std::vector<std::size_t> visualOrder(std::u16string_view text, const Levels& levels, std::size_t first,
                                     std::size_t end) {
    std::vector<std::size_t> order;
    for (std::size_t i = first; i < end; ++i) order.push_back(i);
    if (first >= end) return order;
    std::vector<std::uint8_t> level(levels.unit.begin() + static_cast<std::ptrdiff_t>(first),
                                    levels.unit.begin() + static_cast<std::ptrdiff_t>(end));
    // Spaces at the end of the line go back to the paragraph's level, so they stand at its
    // trailing edge and not inside a run. This changes a copy, since where a line ends is known
    // only here.
    for (std::size_t i = level.size(); i-- > 0 && isTrailingSpace(text[first + i]);)
        level[i] = levels.paragraph[first + i];
    const std::uint8_t highest = *std::max_element(level.begin(), level.end());
    // Reverses every run at level l or above, from the highest level down to 1. Two Hebrew
    // letters, a space and "12" in a right-to-left paragraph have levels 1 1 1 2 2: the first pass
    // gives 0 1 2 4 3, the second 3 4 2 1 0, so the number stands at the left and still reads
    // "12". With level 0 throughout, nothing moves.
    for (std::uint8_t l = highest; l >= 1; --l) {
        for (std::size_t i = 0; i < order.size();) {
            if (level[i] < l) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < order.size() && level[j] >= l) ++j;
            std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i),
                         order.begin() + static_cast<std::ptrdiff_t>(j));
            // The levels move along with the order, so that the next pass still finds each unit's
            // level at its new place.
            std::reverse(level.begin() + static_cast<std::ptrdiff_t>(i),
                         level.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
    }
    return order;
}

}  // namespace engine::bidi
