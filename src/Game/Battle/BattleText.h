#pragma once
// Small text helpers of the battle log: rich-text colouring and placeholder filling.

#include <string>
#include <string_view>
#include <vector>

namespace BattleText {

// Every occurrence of `from` replaced by `to`, left to right; replaced text is not searched again.
std::string replaceAll(std::string text, std::string_view from, std::string_view to);
// "<color={colour}>{text}</color>".
std::string colored(std::string_view colour, std::string_view text);
// Fills "{0}", "{1}", ... with the arguments; other braces stay as they are.
std::string format(std::string_view tpl, const std::vector<std::string>& args);

}  // namespace BattleText
