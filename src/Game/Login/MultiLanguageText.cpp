#include "Game/Login/MultiLanguageText.h"

#include <array>

#include "framework/ui/text/Lang.h"

namespace MultiLanguageText {
namespace {
constexpr std::array<std::string_view, 8> kTags = {"CN", "KOR", "TC", "SP", "RU", "FR", "DE", "JP"};
constexpr std::string_view kEnglish = "EN";

std::string normalTag(std::string_view tag) {
    for (auto known : kTags)
        if (tag == known) return std::string(tag);
    return std::string(kEnglish);
}
}  // namespace

std::map<std::string, std::string> Split(std::string_view content) {
    std::map<std::string, std::string> out;
    std::size_t start = 0;
    while (start <= content.size()) {
        std::size_t end = content.find('^', start);
        std::string_view part =
            content.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (part.size() > 1 && part.front() == '<') {
            std::size_t close = part.find('>');
            if (close != std::string_view::npos)
                out.emplace(normalTag(part.substr(1, close - 1)), std::string(part.substr(close + 1)));
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

std::string CurrentTag() { return normalTag(languageName(LangBase::getLangType())); }

std::optional<std::string> Pick(const std::map<std::string, std::string>& sections) {
    if (auto found = sections.find(CurrentTag()); found != sections.end()) return found->second;
    if (auto found = sections.find(std::string(kEnglish)); found != sections.end()) return found->second;
    return std::nullopt;
}

std::string WithLineBreaks(std::string text) {
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

}  // namespace MultiLanguageText
