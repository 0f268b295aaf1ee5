/*
 * Measures, shortens and cleans UTF-8 text for display. Counting and cutting are left to the
 * engine's UTF-16, GB2312 and rich-text helpers; the code here adds the limits, the trailing dots
 * and the replacements. The language callback is the one piece of shared state, and it decides the
 * limit that the one-argument LimitLength passes on.
 */
#include "framework/core/StringUtil.h"

#include "engine/text/RichText.h"
#include "engine/util/Gb2312.h"
#include "engine/util/Utf8.h"

namespace Tavrel::StringUtil {
namespace {

constexpr int kShortLimit = 5;
constexpr int kLongLimit = 8;
constexpr char32_t kFirstNonBmp = 0x10000;

std::function<std::string()>& languageProvider() {
    static std::function<std::string()> provider;
    return provider;
}

bool isAsciiAlnum(char32_t cp) {
    return (cp >= '0' && cp <= '9') || (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
}

}  // namespace

std::size_t GetStringLength(std::string_view text) { return engine::utf16Length(text); }
std::size_t GetBytesLength(std::string_view text) { return engine::gb2312ByteCount(text); }
std::string Filter(std::string_view text) { return engine::removeNonBmp(text); }

void SetLanguageProvider(std::function<std::string()> provider) { languageProvider() = std::move(provider); }

// Read at each call: the language is the one in use now, not the one of the first call.
int GetLimitLenght() {
    const std::string language = languageProvider() ? languageProvider()() : std::string("EN");
    return language == "CN" || language == "KOR" || language == "JP" ? kShortLimit : kLongLimit;
}

std::string LimitLength(std::string_view text) { return LimitLength(text, static_cast<std::size_t>(GetLimitLenght())); }

// The dots come on top of the limit: with length 5, "abcdefg" gives "abcde...", while a text of
// exactly 5 units comes back without dots.
std::string LimitLength(std::string_view text, std::size_t length) {
    if (engine::utf16Length(text) <= length) return engine::sanitizeUtf8(text);
    return engine::utf16Cut(text, length) + std::string(TAG_SUB_STR);
}

std::string LimitRichLength(std::string_view text, std::size_t length) {
    if (static_cast<std::size_t>(engine::richtext::visibleLength(text)) <= length) return engine::sanitizeUtf8(text);
    return engine::sanitizeUtf8(engine::richtext::cut(text, static_cast<int>(length))) + std::string(TAG_SUB_STR);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty pattern would be found at every position without moving forward, and the loop below
    // would never end.
    if (from.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t copy = 0;;) {
        const std::size_t at = text.find(from, copy);
        out += text.substr(copy, at == std::string_view::npos ? std::string_view::npos : at - copy);
        if (at == std::string_view::npos) return out;
        out += to;
        // The search goes on behind the match in the source, so inserted text is not searched
        // again: "aaa" with "aa" replaced by "a" gives "aa".
        copy = at + from.size();
    }
}

std::size_t GetStringLengthEN1OT2(std::string_view text) {
    std::size_t width = 0;
    for (std::size_t at = 0; at < text.size();) {
        // Decoding moves at past the character it reads, which is what ends the loop.
        const char32_t cp = engine::decodeUtf8(text, at);
        width += isAsciiAlnum(cp) ? 1 : cp >= kFirstNonBmp ? 4 : 2;  // a pair of UTF-16 units counts twice
    }
    return width;
}

std::string RemoveLineChar(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != '\n' && c != '\r') out += c;
    return out;
}

}  // namespace Tavrel::StringUtil
