#pragma once
// Text lengths, limits and filters as players see them: lengths count UTF-16 units, and a cut text never ends
// inside a character.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace Tavrel::StringUtil {

inline constexpr std::string_view TAG_SUB_STR = "...";

std::size_t GetStringLength(std::string_view text);
std::size_t GetBytesLength(std::string_view text);  // in the GB2312 encoding
std::string Filter(std::string_view text);          // without characters outside the basic plane

// The name-length limit of the current language: 5 for CN, KOR and JP, 8 for the others. The language comes
// from the provider that the UI framework sets (English until then), asked at each call.
int GetLimitLenght();
void SetLanguageProvider(std::function<std::string()> provider);

std::string LimitLength(std::string_view text);
std::string LimitLength(std::string_view text, std::size_t length);
// The same for a text with rich-text markup, counting what it shows: its first `length` visible units with their
// markup, every tag left open closed, then "...".
std::string LimitRichLength(std::string_view text, std::size_t length);

// Every `from` in the text replaced by `to`, in one pass over it.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Width: ASCII letters and digits count 1, every other UTF-16 unit 2.
std::size_t GetStringLengthEN1OT2(std::string_view text);

std::string RemoveLineChar(std::string_view text);

}  // namespace Tavrel::StringUtil
