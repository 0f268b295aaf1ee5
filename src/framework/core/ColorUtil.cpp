/*
 * Maps quality numbers and counts to colour texts, wraps text in rich-text colour tags and reads
 * colour texts into components. The tag overloads all end in the one that takes two views, and
 * `getColor` parses the same palette texts that the tags use.
 */
#include "framework/core/ColorUtil.h"

#include <charconv>

#include "engine/util/Format.h"
#include "framework/core/Num2StrUtil.h"

namespace Tavrel::ColorUtil {
namespace {

constexpr int kQualityGreen = 2, kQualityBlue = 3, kQualityPurple = 4, kQualityOrange = 5, kQualityRed = 6,
              kQualityPink = 7;

// The caller must make sure that two characters exist at `at`. `from_chars` stops at the first
// character that is not a hexadecimal digit, so the end pointer is checked too; "4G" would
// otherwise pass as 4.
bool hexByte(std::string_view text, std::size_t at, float& out) {
    unsigned value = 0;
    auto result = std::from_chars(text.data() + at, text.data() + at + 2, value, 16);
    if (result.ec != std::errc{} || result.ptr != text.data() + at + 2) return false;
    out = static_cast<float>(value) / 255.0f;
    return true;
}

}  // namespace

Rgba parseColor(std::string_view text) {
    if (text.empty() || text.front() != '#' || (text.size() != 7 && text.size() != 9)) return {};
    Rgba color;
    // Any bad pair returns a fresh white, so no half-read colour gets out. "#ADD373FF" gives
    // 173/255, 211/255, 115/255 and alpha 1.
    if (!hexByte(text, 1, color.r) || !hexByte(text, 3, color.g) || !hexByte(text, 5, color.b)) return {};
    if (text.size() == 9 && !hexByte(text, 7, color.a)) return {};
    return color;
}

std::string_view getStrColor(int quality) {
    switch (quality) {
        case kQualityGreen:
            return GREEN;
        case kQualityBlue:
            return BLUE;
        case kQualityPurple:
            return PURPLE;
        case kQualityOrange:
            return ORANGE;
        case kQualityRed:
            return RED;
        case kQualityPink:
            return PINK;
        default:
            return WHITE;
    }
}

Rgba getColor(int quality) { return parseColor(getStrColor(quality)); }

std::string makeRichTextColor(std::string_view txt, std::string_view color) {
    return engine::format("<color={0}>{1}</color>", color, txt);
}
std::string makeRichTextColor(std::string_view txt, int quality) {
    return makeRichTextColor(txt, getStrColor(quality));
}
void makeRichTextColor(std::string& txt, std::string_view color) {
    // The cast to a view picks the overload that returns a string; a plain `txt` would select this
    // function again.
    txt = makeRichTextColor(std::string_view(txt), color);
}
void makeRichTextColor(std::string& txt, int quality) { txt = makeRichTextColor(std::string_view(txt), quality); }

std::string makeRichTextCountNeed(std::int64_t countNeed, std::int64_t countHave) {
    const std::string text = Num2StrUtil::fromNumber(countHave, NumberFormatType::UNIT) + "/" +
                             Num2StrUtil::fromNumber(countNeed, NumberFormatType::UNIT);
    // The colour compares the full counts, not the abbreviated texts, so two numbers that look
    // alike can still be red.
    return makeRichTextColor(text, countHave >= countNeed ? TEXT_GREEN : TEXT_RED);
}

std::string_view GetArmorIllusionColor(int illusionLevel) {
    switch (illusionLevel) {
        case 1:
            return "#4EFF00FF";
        case 2:
            return "#00D2FFFF";
        case 3:
            return "#F954FFFF";
        default:
            return WHITE;
    }
}

}  // namespace Tavrel::ColorUtil
