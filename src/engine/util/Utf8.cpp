/*
 * Converts text between UTF-8, UTF-16 and UTF-32, and counts, cuts and filters it by code point.
 * decodeUtf8 and appendUtf8 do the bit work for UTF-8, and the other public functions loop over
 * one or both of them. decodeUtf8 moves the caller's offset forward by at least one byte each
 * time, so the loops end on malformed input too.
 */
#include "engine/util/Utf8.h"

namespace engine {
namespace {

constexpr char32_t kMaxCodePoint = 0x10FFFF;
constexpr char32_t kFirstNonBmp = 0x10000;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

// at must be below text.size(), since the lead byte is read without a check. After a failure at
// moves by one byte, not by the length the lead announced, so a good character right behind a
// broken one is still read.
char32_t decodeUtf8(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    std::size_t extra = 0;
    char32_t cp = 0;
    // The least code point that needs this many bytes, used to refuse overlong forms: C0 AF gives
    // 0x2F, below 0x80.
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, smallest = 0x10000;
    } else {
        ++at;
        return kReplacementChar;
    }
    // The last continuation byte sits at index at + extra, which must be inside the text.
    if (at + extra >= text.size()) {
        ++at;
        return kReplacementChar;
    }
    for (std::size_t i = 1; i <= extra; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!isContinuation(byte)) {
            ++at;
            return kReplacementChar;
        }
        // Each continuation byte adds six low bits: E4 B8 AD goes 0x4, 0x138, 0x4E2D.
        cp = (cp << 6) | (byte & 0x3F);
    }
    if (cp < smallest || cp > kMaxCodePoint || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++at;
        return kReplacementChar;
    }
    at += extra + 1;
    return cp;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp > kMaxCodePoint || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementChar;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::u32string toUtf32(std::string_view text) {
    std::u32string out;
    for (std::size_t at = 0; at < text.size();) out += decodeUtf8(text, at);
    return out;
}

std::string fromUtf32(std::u32string_view text) {
    std::string out;
    for (char32_t cp : text) appendUtf8(out, cp);
    return out;
}

std::u16string toUtf16(std::string_view text) {
    std::u16string out;
    for (std::size_t at = 0; at < text.size();) {
        char32_t cp = decodeUtf8(text, at);
        if (cp < kFirstNonBmp) {
            out += static_cast<char16_t>(cp);
        } else {
            // Twenty bits remain, ten for each half: U+1F600 leaves 0xF600, giving D83D and DE00.
            cp -= kFirstNonBmp;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        }
    }
    return out;
}

std::string fromUtf16(std::u16string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            appendUtf8(out, kFirstNonBmp + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else {
            appendUtf8(out, unit);  // a lone surrogate becomes U+FFFD
        }
    }
    return out;
}

std::size_t utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t at = 0; at < text.size();) units += decodeUtf8(text, at) >= kFirstNonBmp ? 2 : 1;
    return units;
}

std::string utf16Cut(std::string_view text, std::size_t maxUnits) {
    std::string out;
    std::size_t units = 0;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t cp = decodeUtf8(text, at);
        const std::size_t width = cp >= kFirstNonBmp ? 2 : 1;
        // Stops at the first character that does not fit instead of skipping it, so the result
        // stays a prefix.
        if (units + width > maxUnits) break;
        units += width;
        appendUtf8(out, cp);
    }
    return out;
}

std::string removeNonBmp(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t cp = decodeUtf8(text, at);
        // U+FFFD lies below the limit, so the marks for bad bytes stay.
        if (cp < kFirstNonBmp) appendUtf8(out, cp);
    }
    return out;
}

std::string sanitizeUtf8(std::string_view text) {
    std::string out;
    // A starting size only: a bad byte grows to the three bytes of U+FFFD.
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) appendUtf8(out, decodeUtf8(text, at));
    return out;
}

}  // namespace engine
