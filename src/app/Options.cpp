/*
 * Turns the command line into an Options value, then puts that value into effect on the
 * process-wide paths, settings and saved language. parseOptions creates no folder and loads no
 * file, so --help or a bad argument ends before anything on disk changes. applyOptions does that
 * work afterwards and relies on the data folder parseOptions fills in when none is given.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "framework/core/LocalData.h"
#include "framework/ui/text/Lang.h"

namespace fs = std::filesystem;

namespace app {

// A variable set to an empty string counts as unset; with neither one usable the result is
// relative to the working directory.
std::string defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/corvala";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/corvala";
    return "./corvala-data";
}

ParseResult parseOptions(const std::vector<std::string>& args) {
    CLI::App cli{"Corvala, the hero-collection game client", "corvala"};
    Options o;
    bool version = false;
    cli.add_flag("--version", version, "Print the version and exit");
    cli.add_option("--settings", o.settingsFile, "Settings file (JSON): server addresses, ids, keys, device facts");
    cli.add_option("--data-dir", o.dataDir, "Folder for the client's own files (default: the XDG data folder)");
    cli.add_option("--content", o.contentDir, "Folder of packed content");
    cli.add_flag("--headless", o.headless, "Run without a window");
    cli.add_option("--screenshot", o.screenshot, "With --headless: save a PNG of the screen, then quit");
    cli.add_option("--screenshot-after", o.screenshotAfter, "Seconds of game time before the screenshot");
    cli.add_option("--language", o.language, "On a start with no language saved: save this one (EN, JP, ...)");

    // CLI11 takes a vector of arguments last first and without the program name: corvala
    // --language EN becomes EN, --language. Empty args hold no name to drop, hence the 0.
    std::vector<std::string> reversed(args.rbegin(), args.rend() - (args.empty() ? 0 : 1));
    ParseResult result;
    try {
        cli.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so its handler has to come first; exitCode keeps
        // its 0.
        result.message = cli.help();
        return result;
    } catch (const CLI::ParseError& e) {
        result.exitCode = 2;
        result.message = std::string("corvala: ") + e.what() + " (see --help)";
        return result;
    }
    if (version) {
        result.message = "corvala " CORVALA_VERSION;
        return result;
    }
    if (o.dataDir.empty()) o.dataDir = defaultDataDir();
    result.options = o;
    return result;
}

std::string applyOptions(const Options& o) {
    std::error_code ec;
    fs::create_directories(o.dataDir, ec);
    if (ec || !fs::is_directory(o.dataDir)) return "corvala: cannot use data folder " + o.dataDir;
    if (o.contentDir.empty()) return "corvala: no content folder given (--content DIR)";
    if (!fs::is_directory(o.contentDir)) return "corvala: content folder " + o.contentDir + " does not exist";
    engine::paths::setPersistent(fs::absolute(o.dataDir).string());
    engine::paths::setContent(fs::absolute(o.contentDir).string());
    std::string settings = o.settingsFile;
    // A file named with --settings wins over the one beside the content. Having neither is no
    // error: the load is skipped.
    if (settings.empty() && fs::exists(o.contentDir + "/settings.json")) settings = o.contentDir + "/settings.json";
    if (!settings.empty()) {
        std::string error = engine::Settings::instance().loadFile(settings);
        if (!error.empty()) return "corvala: " + error;
    }
    if (!o.language.empty()) {
        // The name must come back unchanged from the trip to a language type and back, or it is
        // refused, even when a saved language would make it unused.
        if (languageName(LangBase::checkLanguageType(o.language)) != o.language)
            return "corvala: no language is named " + o.language;
        auto& device = Tavrel::LocalData::getInstance();
        const std::string key(LangBase::LANG_KEY);
        if (device.getString(key).empty()) device.setString(key, o.language);
    }
    return {};
}

}  // namespace app
