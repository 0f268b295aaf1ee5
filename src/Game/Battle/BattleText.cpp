/*
 * Plain string helpers that build battle log text, with format() running one replaceAll() pass for
 * each argument.
 */
#include "Game/Battle/BattleText.h"

namespace BattleText {

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty pattern matches at every position, so the loop below would never end.
    if (from.empty()) return text;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string colored(std::string_view colour, std::string_view text) {
    return "<color=" + std::string(colour) + ">" + std::string(text) + "</color>";
}

std::string format(std::string_view tpl, const std::vector<std::string>& args) {
    std::string out(tpl);
    for (std::size_t i = 0; i < args.size(); ++i) out = replaceAll(out, "{" + std::to_string(i) + "}", args[i]);
    return out;
}

}  // namespace BattleText
