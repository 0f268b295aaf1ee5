#pragma once
// One figure shown on several screens is one figure: the player's level, a balance, a task's progress. The
// gallery reads each figure where a table says it is shown, as each screen is pictured, and at the end of the
// run names every figure that two places (two screens, or two spots of one) show differently.
//
// The table (tools/drive/gallery-figures.txt) has a line per place a figure is shown:
//     figure | Screen[@sample] | node | pattern
// `node` is a target as a journey names one ("LobbyUIScene/Text_level", a node name), or "*" for the screen's
// own root. The texts drawn below the node, in scene order and without their colour and size markup, are joined
// by newlines, and the pattern (a regular expression) is searched in them: each match is a reading, its first
// group (the whole match when it has none) the figure. A place whose screen was pictured but whose pattern matches
// nothing is a fault too, so the table cannot go stale unseen.
//
// Readings agree when they are the same text, or the same number however written: "10,000" is 10000, and an
// abbreviated "25k" or "1.2M" stands for any number that abbreviates so.

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace drive {

struct FigurePlace {
    std::string figure;   // "player level"
    std::string screen;   // "LobbyUIScene", "HonorArenaUIScene@final"
    std::string node;     // "*" or a target
    std::string pattern;  // searched in the texts below the node
    int line = 0;         // in the table, for the messages
};

// Reads the table; '#' starts a comment line. Throws std::runtime_error naming the line for one that is not
// four fields or whose pattern is not a regular expression.
std::vector<FigurePlace> readFigurePlaces(const std::filesystem::path& file);
std::vector<FigurePlace> parseFigurePlaces(const std::string& table);

// Whether two readings of one figure show the same value.
bool sameFigure(const std::string& a, const std::string& b);

class FigureReadings {
  public:
    explicit FigureReadings(std::vector<FigurePlace> places);

    // The places shown on the screen pictured as `screen` (a class, or "Class@sample").
    std::vector<FigurePlace> placesOn(const std::string& screen) const;
    // The screens the table names.
    std::set<std::string> screens() const;

    // Records what `place` shows, given the texts drawn below its node; a fault when it shows no reading (its
    // node is not there: `texts` is none, or its pattern matches nothing).
    std::optional<std::string> read(const FigurePlace& place, const std::optional<std::vector<std::string>>& texts);

    // A line for every reading that disagrees with the figure's first: both places and what each shows.
    std::vector<std::string> disagreements() const;

  private:
    struct Reading {
        std::string figure, place, value;
    };
    std::vector<FigurePlace> places_;
    std::vector<Reading> readings_;
};

}  // namespace drive
