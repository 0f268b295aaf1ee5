/*
 * Turns a table of places into readings and compares the readings of each figure. The table is
 * parsed first and each pattern is checked there, so a malformed line throws before a reading is
 * taken. Each call to read appends what it finds to a list the object keeps, and disagreements
 * walks that list in the order it was filled. A place that yields no reading is therefore reported
 * by read alone and takes no part in the comparison.
 */
#include "Agreement.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace drive {
namespace {

std::string trimmed(std::string_view text) {
    size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) return {};
    size_t end = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(begin, end - begin + 1));
}

// For messages only: a pattern may match across the newlines that join a node's texts, and each
// disagreement has to stay on one line.
std::string oneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// A reading as compared: without spaces, and without the thousands separators between digits.
std::string normalised(const std::string& value) {
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == ' ' || c == '\t' || c == '\n') continue;
        // Both neighbours are looked up in the original text, so "1,234,567" loses both commas,
        // while the comma of "5, 20" stays because a space follows it.
        const bool separator = c == ',' && i > 0 && i + 1 < value.size() &&
                               std::isdigit(static_cast<unsigned char>(value[i - 1])) &&
                               std::isdigit(static_cast<unsigned char>(value[i + 1]));
        if (!separator) out += c;
    }
    return out;
}

// A number as written: its value, and how far an abbreviation may stand from the number it abbreviates.
struct Written {
    double value = 0;
    double slack = 0;
};

// "12.3k" becomes 12300 with a slack of 100, "1.2M" becomes 1200000 with a slack of 100000, and a
// plain number keeps a slack of 0.
Written writtenNumber(const std::smatch& m) {
    Written out{std::stod(m[1].str()), 0};
    if (m[2].matched) {
        const double unit = m[2].str() == "k" ? 1e3 : 1e6;
        out.value *= unit;
        out.slack = unit / 10;  // "12.3k": at most one decimal is shown
    }
    return out;
}

}  // namespace

std::vector<FigurePlace> parseFigurePlaces(const std::string& table) {
    std::vector<FigurePlace> out;
    std::istringstream in(table);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before blank and comment lines are skipped, so messages give the line's place in
        // the table as written.
        ++number;
        const std::string text = trimmed(line);
        if (text.empty() || text.front() == '#') continue;
        // The pattern is the rest of the line: it may hold '|' of its own.
        std::vector<std::string> fields;
        size_t from = 0;
        // At most three bars are cut: "a | b | c | x|y" leaves "x|y" as the pattern. With fewer
        // bars the loop stops early, and the count of fields below refuses the line.
        for (int i = 0; i < 3; ++i) {
            const size_t bar = text.find('|', from);
            if (bar == std::string::npos) break;
            fields.push_back(trimmed(std::string_view(text).substr(from, bar - from)));
            from = bar + 1;
        }
        fields.push_back(trimmed(std::string_view(text).substr(from)));
        const auto bad = [&](const std::string& why) {
            return std::runtime_error("figure table, line " + std::to_string(number) + ": " + why);
        };
        if (fields.size() != 4 || std::any_of(fields.begin(), fields.end(), [](auto& f) { return f.empty(); }))
            throw bad("takes figure | screen | node | pattern");
        try {
            // Compiled only to be checked, and kept as text; read compiles it again for each
            // place.
            std::regex check(fields[3]);
        } catch (const std::regex_error&) {
            throw bad("the pattern is not a regular expression: " + fields[3]);
        }
        out.push_back({fields[0], fields[1], fields[2], fields[3], number});
    }
    return out;
}

std::vector<FigurePlace> readFigurePlaces(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("figure table: cannot read " + file.string());
    std::stringstream all;
    all << in.rdbuf();
    return parseFigurePlaces(all.str());
}

bool sameFigure(const std::string& a, const std::string& b) {
    const std::string x = normalised(a), y = normalised(b);
    if (x == y) return true;
    // Piece by piece: the numbers by value, the rest as written.
    static const std::regex kNumber(R"((\d+(?:\.\d+)?)([kM])?)");
    std::sregex_iterator i(x.begin(), x.end(), kNumber), j(y.begin(), y.end(), kNumber), end;
    size_t atX = 0, atY = 0;
    for (; i != end && j != end; ++i, ++j) {
        // The text between numbers must match exactly, so "3/10" and "3-10" differ although their
        // numbers agree.
        if (x.substr(atX, i->position() - atX) != y.substr(atY, j->position() - atY)) return false;
        const Written p = writtenNumber(*i), q = writtenNumber(*j);
        // 12.3k against 12345 is 45 apart, under the slack of 100, and agrees; against 12500 it is
        // 200 apart and does not. The tiny floor lets two equal plain numbers pass the strict
        // bound, which a slack of 0 would refuse.
        if (std::abs(p.value - q.value) >= std::max({p.slack, q.slack, 1e-9})) return false;
        atX = i->position() + i->length();
        atY = j->position() + j->length();
    }
    // Both sides must run out of numbers together and end in the same text. Without any number
    // this compares the whole texts.
    return i == end && j == end && x.substr(atX) == y.substr(atY);
}

FigureReadings::FigureReadings(std::vector<FigurePlace> places) : places_(std::move(places)) {}

std::vector<FigurePlace> FigureReadings::placesOn(const std::string& screen) const {
    std::vector<FigurePlace> out;
    for (const FigurePlace& place : places_)
        if (place.screen == screen) out.push_back(place);
    return out;
}

std::set<std::string> FigureReadings::screens() const {
    std::set<std::string> out;
    for (const FigurePlace& place : places_) out.insert(place.screen);
    return out;
}

std::optional<std::string> FigureReadings::read(const FigurePlace& place,
                                                const std::optional<std::vector<std::string>>& texts) {
    const std::string where = "\"" + place.figure + "\" (figure table, line " + std::to_string(place.line) + ")";
    if (!texts) return "shows no " + place.node + " for " + where;
    // Read as a player reads them: without the markup that colours or sizes a part of a text.
    static const std::regex kMarkup("</?(?:color|size|b|i)(?:=[^>]*)?>");
    std::string joined;
    for (const std::string& text : *texts)
        joined += (joined.empty() ? "" : "\n") + std::regex_replace(text, kMarkup, "");
    // Held in a named variable because the match iterator keeps a pointer to it, as it keeps
    // positions in the joined text.
    const std::regex pattern(place.pattern);
    const std::string at = place.screen + (place.node == "*" ? "" : " " + place.node);
    bool found = false;
    for (std::sregex_iterator m(joined.begin(), joined.end(), pattern), end; m != end; ++m) {
        // A pattern such as \d* also matches between characters; an empty match is no reading and
        // does not count as found.
        if (m->length() == 0) continue;
        const std::string value = trimmed(m->size() > 1 && (*m)[1].matched ? (*m)[1].str() : m->str());
        readings_.push_back({place.figure, at, value});
        found = true;
    }
    if (!found) return "shows no " + where + ": nothing matches /" + place.pattern + "/";
    return std::nullopt;
}

std::vector<std::string> FigureReadings::disagreements() const {
    std::vector<std::string> out;
    // The pointers lead into the list of readings, which does not grow during this const call.
    std::map<std::string, const Reading*> first;
    for (const Reading& reading : readings_) {
        auto [it, added] = first.emplace(reading.figure, &reading);
        // Later readings are held against the first, not against each other: after "12.3k", both
        // 12310 and 12345 pass.
        if (added || sameFigure(it->second->value, reading.value)) continue;
        out.push_back("\"" + reading.figure + "\" reads \"" + oneLine(it->second->value) + "\" on " +
                      it->second->place + " but \"" + oneLine(reading.value) + "\" on " + reading.place);
    }
    return out;
}

}  // namespace drive
