#pragma once
// Texts that carry several languages: sections separated by "^", each starting with a language tag between "<"
// and ">" ("<EN>Welcome^<JP>..."). Tags other than CN, KOR, TC, SP, RU, FR, DE and JP count as English. The
// callers choose their own fallback when the player's language is missing.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace MultiLanguageText {

// The sections by tag, in the English form for unknown tags; empty when the text has no section.
std::map<std::string, std::string> Split(std::string_view content);
// The tag of the player's current language.
std::string CurrentTag();
// The section of the current language, else of English; none when neither is there.
std::optional<std::string> Pick(const std::map<std::string, std::string>& sections);

// Server and table texts write a line break as backslash and "n".
std::string WithLineBreaks(std::string text);

}  // namespace MultiLanguageText
