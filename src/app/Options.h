#pragma once
// The client's command line. Anything wrong with it, the settings file or the content folder is reported as one
// line and a non-zero exit.

#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    std::string settingsFile;  // empty: the sample settings beside the content, if any
    std::string dataDir;       // persistent data; default: the XDG data folder
    std::string contentDir;    // packed content
    bool headless = false;     // no window: draws into memory (screenshots, journeys)
    std::string screenshot;    // with headless: write one frame to this PNG after the client settled, then quit
    double screenshotAfter = 3.0;
    // A language (a saved language name: EN, JP...) taken as the player's choice when none is saved yet, as if
    // chosen in the language dialog before the first start; empty: a first start follows the game's default.
    std::string language;
};

struct ParseResult {
    std::optional<Options> options;
    int exitCode = 0;     // when options is empty: 0 after --help or --version, 2 after an error
    std::string message;  // what to print (to stdout for help/version, stderr for errors)
};

ParseResult parseOptions(const std::vector<std::string>& args);

// Checks folders and loads the settings file into engine::Settings. Returns an error line or empty.
std::string applyOptions(const Options& options);

std::string defaultDataDir();

}  // namespace app
