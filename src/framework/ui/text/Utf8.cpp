/*
 * Splits UTF-8 into byte slices and builds the lengths, cuts and repair on that split. The lead
 * byte proposes a length, the slice is checked, and a failed check falls back to one byte, so no
 * input is dropped and the walk always advances. A broken byte counts as one UTF-16 unit and is
 * repaired to one U+FFFD, so repairing a text keeps its UTF-16 length.
 */
#include "framework/ui/text/Utf8.h"

namespace Tavrel::utf8 {

namespace {
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kBmpEnd = 0x10000;

bool validSequence(std::string_view s) {
    if (s.size() == 1) return static_cast<unsigned char>(s[0]) < 0x80;
    for (std::size_t i = 1; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return false;
    // decode also answers U+FFFD for a failure, so a genuine U+FFFD has to be recognised by its
    // own three bytes.
    return decode(s) != kReplacement || s == "\xEF\xBF\xBD";
}
}  // namespace

std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

// The size of the slice, not its lead byte, picks the form, so the slice must already be cut to
// one character. E2 82 AC gives 0x2000 | 0x80 | 0x2C = 0x20AC.
char32_t decode(std::string_view ch) {
    if (ch.empty()) return kReplacement;
    auto b = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(ch[i])); };
    switch (ch.size()) {
        case 1:
            return b(0) < 0x80 ? b(0) : kReplacement;
        case 2:
            return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
        case 3:
            return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        case 4:
            return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
        default:
            return kReplacement;
    }
}

std::string encode(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < kBmpEnd) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

std::vector<std::string_view> chars(std::string_view text) {
    std::vector<std::string_view> out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = sequenceLength(static_cast<unsigned char>(text[i]));
        // A text that ends in the middle of a character, such as E2 82, gives two one-byte slices
        // here.
        if (i + n > text.size() || !validSequence(text.substr(i, n))) n = 1;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

std::string firstChar(std::string_view text) {
    auto all = chars(text);
    return all.empty() ? std::string() : std::string(all.front());
}

std::size_t utf16Length(std::string_view text) {
    std::size_t n = 0;
    for (auto ch : chars(text)) n += decode(ch) >= kBmpEnd ? 2 : 1;
    return n;
}

std::string utf16Cut(std::string_view text, std::size_t n) {
    std::string out;
    std::size_t used = 0;
    for (auto ch : chars(text)) {
        std::size_t units = decode(ch) >= kBmpEnd ? 2 : 1;
        // The cut ends at the first character that does not fit, even if a later one would: a,
        // U+1F600, b cut to 2 units gives just a, because 1 + 2 is over 2.
        if (used + units > n) break;
        used += units;
        out += ch;
    }
    return out;
}

std::string sanitize(std::string_view text) {
    std::string out;
    for (auto ch : chars(text)) {
        // chars leaves a byte from 0x80 up alone in a slice only when it is broken, so this test
        // needs no second validation.
        if (ch.size() == 1 && static_cast<unsigned char>(ch[0]) >= 0x80)
            out += encode(kReplacement);
        else
            out += ch;
    }
    return out;
}

}  // namespace Tavrel::utf8
