/*
 * Turns journey text into one flat vector of steps, checking words, argument counts and numbers on
 * the way. parseInto does the work line by line and calls itself for an include with the same
 * vector, so the steps of all files lie in playing order and the rule on what comes first holds
 * across them. Each step keeps its words both split and as written, with the file and line it
 * began on. greetingsWanted and pinnedClock later read the start settings out of that vector.
 */
#include "Journey.h"

#include "TextScan.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <limits>
#include <map>
#include <regex>
#include <sstream>

namespace drive {
namespace {

namespace fs = std::filesystem;

// The outermost text is depth 0, so sixteen includes may nest below it and a seventeenth throws.
// This is what ends a file that includes itself.
constexpr int kMaxIncludeDepth = 16;
// As an Arity's max: no upper limit.
constexpr int kAny = -1;

struct Arity {
    int min;
    int max;
};

// Words after the verb (after the kind, for expect).
const std::map<std::string, Arity, std::less<>> kVerbs = {
    {"login", {0, 0}},     {"tap", {1, 1}},     {"hold", {1, 2}},     {"drag", {3, 3}},      {"type", {2, 2}},
    {"back", {0, 0}},      {"wait", {1, 1}},    {"open", {1, 1}},     {"reply", {1, kAny}},  {"fail", {2, 3}},
    {"drop", {1, 1}},      {"push", {2, kAny}}, {"host", {1, kAny}},  {"set", {2, 2}},       {"restart", {0, 0}},
    {"tree", {0, 1}},      {"shot", {1, 1}},    {"tap-at", {2, 2}},   {"tap-drawn", {1, 1}}, {"drag-at", {4, 4}},
    {"greetings", {1, 1}}, {"clock", {1, 1}},   {"defaults", {1, 1}},
};

const std::map<std::string, Arity, std::less<>> kExpectations = {
    {"screen", {1, 1}},     {"text", {2, 2}},          {"visible", {1, 1}}, {"hidden", {1, 1}},  {"toast", {1, 1}},
    {"request", {1, kAny}}, {"no-request", {1, kAny}}, {"sound", {1, 1}},   {"host", {1, kAny}}, {"error", {1, 1}},
    {"drawn", {1, 1}},      {"over", {2, 2}},          {"unseen", {1, 1}},  {"account", {2, 2}}, {"clear", {2, 2}},
};

[[noreturn]] void fail(const std::string& file, int line, const std::string& what) {
    throw JourneyError(file + ":" + std::to_string(line) + ": " + what);
}

std::string trim(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return {};
    size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

// How far the braces of `text` stay open, outside quoted texts.
int braceBalance(const std::string& text) {
    int depth = 0;
    standin::scanStructure(text, 0, false, [&](size_t, char c) {
        depth += c == '{' ? 1 : c == '}' ? -1 : 0;
        return true;
    });
    return depth;
}

// The steps that may stand before one another at the top; parseInto refuses either of them after a
// step of another kind.
bool isHeader(const Step& step) { return step.verb == "greetings" || step.verb == "clock"; }

// The text after the first word.
std::pair<std::string, std::string> firstWord(const std::string& text) {
    size_t end = text.find_first_of(" \t\n");
    if (end == std::string::npos) return {text, {}};
    // Only the ends are trimmed: quotes and the line breaks of a step in braces stay in the rest.
    return {text.substr(0, end), trim(text.substr(end))};
}

bool isNumber(const std::string& text) {
    try {
        size_t used = 0;
        std::stod(text, &used);
        // stod stops at the first character it cannot use, so "5s" gives used 1 against size 2 and
        // is refused. A text with no number at its start throws instead.
        return used == text.size();
    } catch (const std::exception&) {
        return false;
    }
}

// Looks beside the including file first, then in the "include" folder of each folder upwards,
// nearest first. From /a/b that is /a/b/NAME, /a/b/include/NAME, /a/include/NAME, /include/NAME.
// An empty path means not found.
fs::path findInclude(const fs::path& folder, const std::string& name) {
    if (fs::exists(folder / name)) return folder / name;
    for (fs::path at = folder; !at.empty(); at = at.parent_path()) {
        if (fs::exists(at / "include" / name)) return at / "include" / name;
        // The root is its own parent, so without this the loop would never end on an absolute
        // path.
        if (at == at.parent_path()) break;
    }
    return {};
}

void checkArity(const Step& step, Arity arity, const std::string& what) {
    int count = static_cast<int>(step.args.size());
    if (count < arity.min || (arity.max != kAny && count > arity.max)) {
        // For example "at least 2" for push, "1 to 2" for hold and "1" for tap.
        std::string wanted = arity.max == kAny        ? "at least " + std::to_string(arity.min)
                             : arity.min == arity.max ? std::to_string(arity.min)
                                                      : std::to_string(arity.min) + " to " + std::to_string(arity.max);
        fail(step.file, step.line, what + " takes " + wanted + " argument(s), not " + std::to_string(count));
    }
}

// Runs after checkArity, so a required argument is there to read; the index test in the lambda is
// for hold, whose second argument may be left out.
void checkNumbers(const Step& step) {
    auto number = [&](size_t index) {
        if (index < step.args.size() && !isNumber(step.args[index])) {
            fail(step.file, step.line, step.verb + ": not a number: " + step.args[index]);
        }
    };
    if (step.verb == "wait") number(0);
    if (step.verb == "hold") number(1);
    if (step.verb == "drag") number(1), number(2);
    if (step.verb == "tap-at") number(0), number(1);
    if (step.verb == "drag-at") number(0), number(1), number(2), number(3);
    if (step.verb == "wait" && std::stod(step.args[0]) < 0) fail(step.file, step.line, "wait: time runs forward only");
}

void parseInto(std::vector<Step>& steps, const std::string& text, const std::string& name, const fs::path& folder,
               int depth) {
    if (depth > kMaxIncludeDepth) throw JourneyError(name + ": includes nest too deep (a loop?)");
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::string body = trim(line);
        if (body.empty() || body.front() == '#') continue;
        // A step over several lines is reported by its first line, not by the one where reading
        // stopped.
        int start = number;
        // The whole body is counted again after each added line, since a quoted text may hold
        // braces. Lines taken in here skip the test for blanks and "#", so such a line inside
        // braces becomes part of the step.
        while (braceBalance(body) > 0) {
            if (!std::getline(in, line)) fail(name, start, "a brace opened here is never closed");
            ++number;
            body += "\n" + line;
        }
        if (braceBalance(body) < 0) fail(name, start, "a closing brace without its opening one");

        Step step;
        step.file = name;
        step.line = start;
        auto [verb, rest] = firstWord(body);
        step.verb = verb;
        step.rest = rest;
        if (verb == "include") {
            std::vector<std::string> args = splitWords(rest);
            if (args.size() != 1) fail(name, start, "include takes one file");
            fs::path found = findInclude(folder, args[0]);
            if (found.empty()) fail(name, start, "no such include: " + args[0]);
            std::ifstream file(found);
            std::stringstream content;
            content << file.rdbuf();
            // The included file's own folder becomes the starting point for its includes, and its
            // path is the name in its errors. The include line itself leaves no step.
            parseInto(steps, content.str(), found.string(), found.parent_path(), depth + 1);
            continue;
        }
        // "no-request" is short for "expect no-request".
        std::string words = verb == "no-request" ? "no-request " + rest : rest;
        // Both spellings end as the verb "expect no-request" with the same arguments, so whoever
        // plays the steps meets one form. The kind moves from the rest into the verb.
        if (verb == "expect" || verb == "no-request") {
            auto [kind, expectRest] = firstWord(words);
            auto found = kExpectations.find(kind);
            if (found == kExpectations.end()) fail(name, start, "unknown expectation: expect " + kind);
            step.verb = "expect " + kind;
            step.rest = expectRest;
            step.args = splitWords(expectRest);
            checkArity(step, found->second, step.verb);
        } else {
            auto found = kVerbs.find(verb);
            if (found == kVerbs.end()) fail(name, start, "unknown verb: " + verb);
            step.args = splitWords(rest);
            checkArity(step, found->second, verb);
        }
        checkNumbers(step);
        if (step.verb == "defaults" && step.args[0] != "on" && step.args[0] != "off")
            fail(name, start, "defaults: on or off");
        if (step.verb == "greetings" || step.verb == "clock") {
            if (step.verb == "greetings" && step.args[0] != "on" && step.args[0] != "off")
                fail(name, start, "greetings: on or off");
            // Refused here, a bad moment never reaches pinnedClock, where it would look like no
            // clock line at all.
            if (step.verb == "clock" && !utcMoment(step.args[0]))
                fail(name, start,
                     "clock: a UTC moment of 1970 to 2038 such as 2026-12-15T10:00:00Z, not " + step.args[0]);
            // They say how the client starts, so they come before anything is played.
            bool header = std::all_of(steps.begin(), steps.end(), isHeader);
            // The vector already holds the steps of earlier includes, so those count too.
            // "defaults" is no header: a clock line after "defaults on" fails.
            if (!header) fail(name, start, step.verb + " comes before the first step");
        }
        steps.push_back(std::move(step));
    }
}

}  // namespace

// The pattern fixes the number of digits, so stoi cannot overflow. 2026-12-15T10:00:00Z is 20802
// days and 10 hours, which gives 1797328800.
std::optional<int64_t> utcMoment(const std::string& text) {
    static const std::regex kMoment(R"((\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})Z)");
    std::smatch m;
    if (!std::regex_match(text, m, kMoment)) return std::nullopt;
    auto number = [&](int i) { return std::stoi(m[i].str()); };
    const std::chrono::year_month_day day{std::chrono::year{number(1)}, std::chrono::month(number(2)),
                                          std::chrono::day(number(3))};
    // ok() refuses days the calendar lacks, such as 02-30; a leap second written as 60 is refused
    // as well.
    if (!day.ok() || number(4) > 23 || number(5) > 59 || number(6) > 59) return std::nullopt;
    const auto seconds = std::chrono::sys_days{day}.time_since_epoch() + std::chrono::hours{number(4)} +
                         std::chrono::minutes{number(5)} + std::chrono::seconds{number(6)};
    const int64_t count = std::chrono::duration_cast<std::chrono::seconds>(seconds).count();
    // The game counts its time in 32-bit seconds.
    if (count < 0 || count > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return count;
}

// Quotes are dropped from the words, so {"a": 1} becomes "{a:" and "1}"; text whose quotes matter
// has to be taken from Step::rest.
std::vector<std::string> splitWords(const std::string& text) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
        if (i >= text.size()) break;
        std::string word;
        bool quoted = false;
        for (; i < text.size(); ++i) {
            char c = text[i];
            // A backslash escapes only inside quotes: \n and \t become the control characters, and
            // another character stands for itself, as in \". Outside quotes it is kept.
            if (quoted && c == '\\' && i + 1 < text.size()) {
                char e = text[++i];
                word += e == 'n' ? '\n' : e == 't' ? '\t' : e;
            } else if (c == '"') {
                // A quote switches the mode without ending the word, so a"b c"d is the one word
                // "ab cd".
                quoted = !quoted;
            } else if (!quoted && (c == ' ' || c == '\t' || c == '\n' || c == '\r')) {
                break;
            } else {
                word += c;
            }
        }
        // An empty pair of quotes arrives here as an empty word and counts as an argument.
        words.push_back(std::move(word));
    }
    return words;
}

std::vector<Step> parseJourney(const std::string& text, const std::string& name, const fs::path& folder) {
    std::vector<Step> steps;
    parseInto(steps, text, name, folder, 0);
    return steps;
}

// The last line wins when there are several, as in pinnedClock.
bool greetingsWanted(const std::vector<Step>& steps) {
    bool wanted = false;
    for (const Step& step : steps)
        if (step.verb == "greetings") wanted = step.args[0] == "on";
    return wanted;
}

std::optional<int64_t> pinnedClock(const std::vector<Step>& steps) {
    std::optional<int64_t> at;
    for (const Step& step : steps)
        if (step.verb == "clock") at = utcMoment(step.args[0]);
    return at;
}

std::vector<Step> readJourney(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw JourneyError(file.string() + ": cannot read");
    std::stringstream text;
    text << in.rdbuf();
    return parseJourney(text.str(), file.string(), file.parent_path());
}

}  // namespace drive
