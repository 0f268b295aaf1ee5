/*
 * Turns one text carrying several languages into the line a player sees. The three functions do
 * not call each other; a caller splits, picks a section, then converts the line breaks.
 */
#include "Game/Login/MultiLanguageText.h"

#include "Game/Common/TextUtils.h"
#include "framework/ui/text/EngineUIEx.h"

namespace MultiLanguageText {

std::map<LanguageType, std::string> Split(std::string_view content) { return Utils::SplitContents(content, false); }

// A map holding only JP gives nullopt unless JP is the current language, since English is the one
// substitute tried.
std::optional<std::string> Pick(const std::map<LanguageType, std::string>& sections) {
    if (auto found = sections.find(LangBase::getLangType()); found != sections.end()) return found->second;
    if (auto found = sections.find(LanguageType::EN); found != sections.end()) return found->second;
    return std::nullopt;
}

std::string WithLineBreaks(std::string text) { return Tavrel::EngineUIEx::unescapeLineBreaks(text); }

}  // namespace MultiLanguageText
