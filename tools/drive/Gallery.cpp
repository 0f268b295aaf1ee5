#include "Gallery.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <utility>

#include "StandinServer.h"

namespace drive {
namespace {

namespace fs = std::filesystem;

// How the client refuses to open a registered class that is neither a page nor a dialog (a loading screen, a
// part of a page): the gallery skips those.
constexpr std::string_view kNotAScreen = "is neither a page nor a dialog";

bool endsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

using Findings = std::vector<std::pair<std::string, std::string>>;

struct Shown {
    bool shown = false;
    std::string why;  // why it was not shown
    Findings faults;
};

std::string quoted(const std::string& text) {
    std::string out = "\"" + text + "\"";
    std::replace(out.begin(), out.end(), '\n', ' ');
    return out;
}

Shown showScreen(ClientSide& client, const std::string& name, const GalleryOptions& options) {
    Shown result;
    try {
        client.takeErrors();
        if (options.beforeScreen) options.beforeScreen();
        const size_t toastsBefore = options.check ? client.toasts().size() : 0;
        client.open(name, true);
        client.settle(options.settleSeconds);
        // The picture is taken at a fixed game time after the opening, not after the settle, whose frames depend
        // on what earlier screens loaded: a whole run and a run of the screen alone picture the same moment.
        const double pictureAt = client.openingSeconds(name) + options.lookSeconds;
        const double settledAt = client.advanceFromOpening(pictureAt);
        client.screenshot(options.outDir / (name + ".png"));
        result.shown = true;
        if (options.check) {
            result.faults = client.galleryCheck(name);
            if (settledAt > pictureAt)
                result.faults.emplace_back(name, "settled " + std::to_string(settledAt) +
                                                     " s after its opening, past its picture's moment: the picture "
                                                     "may differ from run to run");
            if (options.figures)
                for (const FigurePlace& place : options.figures->placesOn(name)) {
                    const std::string target = place.node == "*" ? name.substr(0, name.find('@')) : place.node;
                    if (auto fault = options.figures->read(place, client.shownTexts(target)))
                        result.faults.emplace_back(place.node == "*" ? name : place.node, *fault);
                }
            client.advance(options.toastSeconds);
            const std::vector<std::string> toasts = client.toasts();
            for (size_t i = std::min(toastsBefore, toasts.size()); i < toasts.size(); ++i)
                result.faults.emplace_back(name, "shows the toast " + quoted(toasts[i]));
            for (auto& finding : client.galleryStillSettling(name)) result.faults.push_back(std::move(finding));
        }
        for (const std::string& error : client.takeErrors())
            result.faults.emplace_back(name, faultOfLoggedError(error));
    } catch (const std::exception& e) {
        result.why = e.what();
    }
    return result;
}

}  // namespace

struct ScreenStart::State {
    standin::StandinServer& server;
    ClientSide& client;
    standin::ReplyBook::CallCounts counts;
    std::optional<std::int64_t> second;  // the stand-in's clock as the first screen opened
    standin::AccountBook::Accounts accounts;
};

ScreenStart::ScreenStart(standin::StandinServer& server, ClientSide& client)
    : state_(std::make_shared<State>(State{server, client, server.replies().callCounts(), std::nullopt, {}})) {}

void ScreenStart::operator()() {
    State& s = *state_;
    s.server.replies().restoreCallCounts(s.counts);
    if (!s.second) {
        s.second = s.server.nowSeconds();
        s.accounts = s.server.accounts().copy();
    } else {
        s.server.accounts().restore(s.accounts);
    }
    // On the whole second the stand-in shows: the client may be a part of a second past it.
    s.client.setClock(*s.second);
}

std::set<std::string> readKnownFailures(const fs::path& file) {
    std::set<std::string> out;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find('#'));
        size_t begin = line.find_first_not_of(" \t\r");
        if (begin == std::string::npos) continue;
        size_t end = line.find_last_not_of(" \t\r");
        out.insert(line.substr(begin, end - begin + 1));
    }
    return out;
}

std::optional<std::array<std::string, 3>> listLineFields(const std::string& text) {
    auto trim = [](std::string_view field) {
        const size_t begin = field.find_first_not_of(" \t\r");
        if (begin == std::string_view::npos) return std::string();
        return std::string(field.substr(begin, field.find_last_not_of(" \t\r") - begin + 1));
    };
    const size_t first = text.find('|'), second = first == std::string::npos ? first : text.find('|', first + 1);
    if (second == std::string::npos) return std::nullopt;
    std::array<std::string, 3> fields{trim(text.substr(0, first)), trim(text.substr(first + 1, second - first - 1)),
                                      trim(text.substr(second + 1))};
    for (const std::string& field : fields)
        if (field.empty()) return std::nullopt;
    return fields;
}

std::vector<AsDesigned> readAsDesigned(const fs::path& file) {
    // A tree with no list has nothing written down as designed.
    if (!fs::exists(file)) return {};
    return readListLines(file, "words of the finding");
}

std::string faultOfLoggedError(std::string_view error) {
    constexpr std::string_view kMissing = "Asset is null: ";
    constexpr std::string_view kNoSprite = ": no sprite ";
    if (size_t at = error.find(kMissing); at != std::string_view::npos)
        return "picture did not load: " + std::string(error.substr(at + kMissing.size()));
    if (size_t at = error.find(kNoSprite); at != std::string_view::npos)
        return "picture did not load: " + std::string(error.substr(at + kNoSprite.size())) + " (" +
               std::string(error.substr(0, at)) + ")";
    return "logged: " + std::string(error);
}

void showFirstScreen(ClientSide& client, double settleSeconds) {
    // Each screen opens on its own: nothing of the login's is left under the first. The login's greetings come one at
    // a time over the lobby, each a moment after the one before has closed: they are let come and closed until none
    // comes, so that none of them comes over an early screen. Closing the screens also drops the greetings still
    // waiting for the lobby or the campaign page, so that a screen pictured alone comes out as in the whole run.
    constexpr int kGreetingRounds = 12;
    constexpr double kGreetingWait = 2;
    // The lobby is the first screen a player meets: it shows once before anything is pictured, so that what its first
    // showing asks for (the towers' and the trial's state, the dots they light) is the player's own in every picture,
    // whichever screen comes first, and is there when the client's marks are kept.
    client.openFirstScreen();
    client.settle(settleSeconds);
    for (int round = 0; round < kGreetingRounds; ++round) {
        client.closeScreens();
        client.settle(settleSeconds);
        client.advance(kGreetingWait);
        client.settle(settleSeconds);
        if (client.shownScreens().find("Dialog") == std::string::npos) break;
    }
    client.closeScreens();
    client.settle(settleSeconds);
}

int playGallery(ClientSide& client, const GalleryOptions& options, std::ostream& out) {
    int shown = 0, notShown = 0, faulty = 0, failing = 0;
    std::vector<std::string> stale;
    std::vector<AsDesigned> staleDesigns;
    showFirstScreen(client, options.settleSeconds);
    // Every action a screen offers has its answer: a call that no rule was written for is a fault of the screen
    // that made it, and one the login made fails the run.
    std::set<std::string> named;
    const auto newlyNamed = [&] {
        std::vector<std::string> fresh;
        if (!options.unanswered) return fresh;
        for (std::string& call : options.unanswered())
            if (named.insert(call).second) fresh.push_back(std::move(call));
        return fresh;
    };
    const std::vector<std::string> atLogin = newlyNamed();
    for (const std::string& call : atLogin) out << "the login: no rule was written for the call " << call << "\n";
    int index = 0;
    const std::set<std::string> figureScreens = options.figures ? options.figures->screens() : std::set<std::string>{};
    for (const std::string& name : client.screenClasses()) {
        // A further sample of a screen is named "Class@sample".
        const std::string_view screen = std::string_view(name).substr(0, name.find('@'));
        if (!endsWith(screen, "Scene") && !endsWith(screen, "Dialog")) continue;
        if (!options.only.empty() && std::none_of(options.only.begin(), options.only.end(), [&](const std::string& p) {
                return std::string_view(name).starts_with(p);
            }))
            continue;
        if (figureScreens.contains(name) ? options.shard != 0 : index++ % options.shards != options.shard) continue;
        Shown result = showScreen(client, name, options);
        for (const std::string& call : newlyNamed())
            result.faults.emplace_back("stand-in", "no rule was written for the call " + call);
        // Findings the as-designed list answers fail nothing; each line must answer one of its screen's.
        Findings onPurpose;
        std::vector<std::string> reasons;
        for (const AsDesigned& entry : options.asDesigned) {
            if (entry.screen != name) continue;
            const auto answered = [&](const std::pair<std::string, std::string>& finding) {
                return (finding.first + ": " + finding.second).find(entry.what) != std::string::npos;
            };
            bool answers = false;
            for (auto it = result.faults.begin(); it != result.faults.end();) {
                if (!answered(*it)) {
                    ++it;
                    continue;
                }
                onPurpose.push_back(std::move(*it));
                reasons.push_back(entry.reason);
                it = result.faults.erase(it);
                answers = true;
            }
            if (!answers && std::none_of(onPurpose.begin(), onPurpose.end(), answered) && result.shown)
                staleDesigns.push_back(entry);
        }
        // "~Name" lists a screen whose fault comes and goes with the machine's speed: it may pass without going stale.
        const bool unsteady = options.knownFailures.contains("~" + name);
        bool known = unsteady || options.knownFailures.contains(name);
        std::string line;
        if (!result.shown && endsWith(result.why, kNotAScreen)) {
            line = "skipped: neither a page nor a dialog";
        } else if (!result.shown) {
            ++notShown;
            line = "not shown: " + result.why;
        } else if (!options.check) {
            line = result.faults.empty() ? "shown" : "shown, " + result.faults.front().second;
        } else if (result.faults.empty()) {
            line = known && !unsteady ? "passes, so it is no longer a known failure: remove it from the list" : "shown";
            if (!onPurpose.empty())
                line += ", " + std::to_string(onPurpose.size()) + (onPurpose.size() == 1 ? " finding" : " findings") +
                        " drawn on purpose";
            if (known && !unsteady) stale.push_back(name);
        } else {
            line = std::to_string(result.faults.size()) + (result.faults.size() == 1 ? " fault" : " faults") +
                   (known ? " (a known failure)" : "");
        }
        if (result.shown) ++shown;
        if (!result.faults.empty()) ++faulty;
        if (options.check && !known && (!result.faults.empty() || (!result.shown && !line.starts_with("skipped"))))
            ++failing;
        out << name << ": " << line << std::endl;
        if (options.check) {
            for (const auto& [node, fault] : result.faults) out << "  " << node << ": " << fault << "\n";
            for (size_t i = 0; i < onPurpose.size(); ++i)
                out << "  " << onPurpose[i].first << ": " << onPurpose[i].second << " (drawn on purpose: " << reasons[i]
                    << ")\n";
        }
        try {
            // The screens close at the moment the next opens at, so that what their samples undo by the clock (an
            // offer ended a second before) is undone for it too.
            if (options.beforeScreen) options.beforeScreen();
            client.closeScreens();
            client.settle(options.settleSeconds);
        } catch (const std::exception&) {
            client.restart();
            client.login();
            client.settle(options.settleSeconds);
        }
    }
    std::vector<std::string> disagreeing;
    if (options.figures) disagreeing = options.figures->disagreements();
    for (const std::string& line : disagreeing) out << "figures disagree: " << line << "\n";
    out << shown << " screens in " << options.outDir.string() << ", " << notShown << " not shown";
    if (options.check) out << "; " << faulty << " with faults, " << failing << " of them not known failures";
    if (options.figures)
        out << "; " << disagreeing.size()
            << (disagreeing.size() == 1 ? " figure reading disagrees" : " figure readings disagree");
    out << "\n";
    if (!options.check) return 0;
    for (const AsDesigned& entry : staleDesigns)
        out << "as designed, line " << entry.line << ": " << entry.screen << " | " << entry.what
            << " answers no finding of its screen: remove it\n";
    return failing == 0 && stale.empty() && staleDesigns.empty() && disagreeing.empty() && atLogin.empty() ? 0 : 1;
}

}  // namespace drive
