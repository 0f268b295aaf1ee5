#pragma once
// Texts that carry several languages, as the server status and the login notices send them: sections separated
// by "^", each starting with a language tag between "<" and ">" ("<EN>Welcome^<JP>..."), read by
// Utils::SplitContents. The callers choose their own fallback when the player's language is missing.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/ui/text/Lang.h"

namespace MultiLanguageText {

// The sections by language; empty when the text has none.
std::map<LanguageType, std::string> Split(std::string_view content);
// The section of the current language, else of English; none when neither is there.
std::optional<std::string> Pick(const std::map<LanguageType, std::string>& sections);

// Server and table texts write a line break as backslash and "n".
std::string WithLineBreaks(std::string text);

}  // namespace MultiLanguageText
