#pragma once
// The driver's lists of what is written down of a screen: the gallery's as-designed findings and the every-button
// run's meant presses and known failures, each a line "Screen[@sample] | what | reason", "#" starting a comment
// line.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drive {

// A line of a list: on `screen` (a class, or "Class@sample"), `what` (the words of a finding, or a button's path
// below the screen, a row's buttons as one: "ItemTaskUITpl/Button_go") is so on purpose, or still fails, for
// `reason`.
struct ListLine {
    std::string screen;
    std::string what;
    std::string reason;
    int line = 0;  // in the file, from 1
    bool operator==(const ListLine&) const = default;
};

// Reads a list whose middle field is `middle` (named in the error of a line that is not so). With `who`, a line
// "[WHO]" starts the lines of one player ("[sample player]", "[new account]"), which only a reading as `who` keeps,
// and the lines before the first such line are everyone's; without, the list has no such lines. Throws on a line
// that is not so, naming it.
std::vector<ListLine> readListLines(const std::filesystem::path& file, std::string_view middle,
                                    const std::optional<std::string>& who = std::nullopt);

}  // namespace drive
