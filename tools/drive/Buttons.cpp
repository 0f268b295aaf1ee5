#include "Buttons.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "Gallery.h"

namespace drive {
namespace {

namespace fs = std::filesystem;

// The menu a page docks is the same on every page: its buttons are pressed on the first screen that shows them.
constexpr std::string_view kDockedMenu = "MainMenuUITpl/";

// The log reports a press sends (a click counted for the analytics) are no answer a player sees.
constexpr std::string_view kLogCalls = "log/outer/";
constexpr size_t kChangeLength = 70;
constexpr std::string_view kInterfaceSounds = "ui/";
// What the game tells the device for its own books (a counted event, a server's code), which a player never sees.
const std::set<std::string, std::less<>> kQuietHostCalls = {
    "reportGameEvent", "reportServerCode", "getADID",
    "getDeviceId",     "getChannel",       "IfPanelShowed",
    "OnEngineLogin",   "OnEnginePay",      "OnEngineTransactionSuccess",
    "OnEngineBuDan"};

std::string trimmed(std::string_view text) {
    const size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string_view::npos) return {};
    return std::string(text.substr(begin, text.find_last_not_of(" \t\r") - begin + 1));
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(std::move(line));
    return out;
}

// What is shown, as the client writes it ("screens shown: A, B; top page: P; top game scene: S"), split into
// the screens, each once, and the page and the game scene, each as "page P", "scene S".
std::set<std::string> shownParts(const std::string& shown) {
    std::set<std::string> out;
    std::istringstream in(shown);
    for (std::string part; std::getline(in, part, ';');) {
        part = trimmed(part);
        const size_t colon = part.find(": ");
        if (colon == std::string::npos) continue;
        const std::string what = part.substr(0, colon), names = part.substr(colon + 2);
        if (names == "none") continue;
        if (what == "top page") out.insert("page " + names);
        if (what == "top game scene") out.insert("scene " + names);
        if (what != "screens shown") continue;
        std::istringstream list(names);
        for (std::string name; std::getline(list, name, ',');) out.insert(trimmed(name));
    }
    return out;
}

// What a person can see of the screen a moment after a press, or after none.
struct Seen {
    std::string shown;
    std::vector<std::string> tree;  // the screen's nodes: names, active flags, texts
    // What a screen lifts out of itself onto the layer over the screens (a fight's open log), by name, shown.
    std::set<std::string> floating;
};

// The layer over the screens, where a screen puts what it shows above itself.
constexpr std::string_view kFloatLayer = "OverrideUIRoot/Float Layer";
// Where the effects a screen plays are drawn, over every screen: "PSRoot/skill_hit(Clone)".
constexpr std::string_view kEffectsLayer = "/PSRoot/";

// The screen left alone as long as a press is looked at: what it shows then, and what it does by itself in that
// time (the calls it makes, what it sets moving) and when it closes (the calls it makes then), each by name.
struct Unpressed {
    Seen seen;
    std::multiset<std::string> calls, closingCalls, plays;
};

// The nodes shown right below a tree's root, by name.
std::set<std::string> shownChildren(const std::vector<std::string>& tree) {
    std::set<std::string> out;
    for (const std::string& line : tree) {
        if (!line.starts_with("  ") || line.starts_with("   ") || line.find(" (inactive)") != std::string::npos)
            continue;
        const std::string text = trimmed(line);
        out.insert(text.substr(0, text.find(' ')));
    }
    return out;
}

struct Press {
    std::vector<PressCall> calls;
    std::vector<PressCall> closingCalls;  // made as the screen closed after the press (a choice sent as it closes)
    // What the press set moving on the screen, "NODE: what" (a figure's animation, a shake, an effect), though it
    // ended before the run looked.
    std::vector<std::string> plays;
    std::vector<std::string> opened, closed, toasts, hostCalls, sounds, unanswered;
    std::string changed;  // the first line of the screen that reads otherwise, or empty
    bool restarted = false;
    // Not offered by the screen opened again for it: a row or panel that came in at the opening the buttons were
    // read from and not at this one. The press is not made, and so names no fault.
    bool missing = false;
    std::string failed;  // why it could not be pressed
    bool nothing() const {
        return calls.empty() && closingCalls.empty() && plays.empty() && opened.empty() && closed.empty() &&
               toasts.empty() && hostCalls.empty() && sounds.empty() && changed.empty() && !restarted;
    }
};

std::string describe(const Press& press) {
    std::vector<std::string> parts;
    for (const PressCall& call : press.calls) parts.push_back("call " + call.path + " (" + call.answer + ")");
    for (const std::string& screen : press.opened) parts.push_back("opens " + screen);
    for (const std::string& screen : press.closed) parts.push_back("closes " + screen);
    for (const std::string& toast : press.toasts) {
        std::string text = toast;
        std::replace(text.begin(), text.end(), '\n', ' ');
        parts.push_back("toast \"" + text + "\"");
    }
    for (const PressCall& call : press.closingCalls)
        parts.push_back("closing it calls " + call.path + " (" + call.answer + ")");
    for (const std::string& call : press.hostCalls) parts.push_back("asks the device: " + call);
    for (const std::string& sound : press.sounds) parts.push_back("plays " + sound);
    if (!press.changed.empty()) parts.push_back("changes " + press.changed);
    for (const std::string& play : press.plays) parts.push_back("moves " + play);
    if (press.restarted) parts.push_back("starts the game again");
    if (parts.empty()) return "nothing";
    std::string out;
    for (const std::string& part : parts) out += (out.empty() ? "" : "; ") + part;
    return out;
}

class Presser {
  public:
    Presser(ClientSide& client, ButtonsServer& server, const ButtonsOptions& options)
        : client_(client), server_(server), options_(options) {}

    // Opens `screen` with its sample, as the gallery opens it.
    void openFresh(const std::string& screen) {
        if (restartDue_) {
            startAgain();
            // The first opening of a client started again loads what later ones find loaded.
            openOnce(screen);
        }
        openOnce(screen);
    }

    void openOnce(const std::string& screen) {
        server_.putBack();
        client_.closeScreens();
        settle();
        // A player opens a page from the lobby, and its close and back buttons lead there.
        client_.openFirstScreen();
        settle();
        server_.putBack();
        client_.open(screen, true);
        settle();
        client_.advanceFromOpening(client_.openingSeconds(screen) + options_.lookSeconds);
    }

    Seen look(const std::string& screen) {
        client_.advance(options_.pressSeconds);
        settle();
        const std::string root = screen.substr(0, screen.find('@'));
        return {client_.shownScreens(),
                client_.screenShown(root) ? lines(client_.tree(root)) : std::vector<std::string>{},
                shownChildren(lines(client_.tree(std::string(kFloatLayer))))};
    }

    // The buttons of the screen as it opened, by name, the first of each name in scene order; with `fresh`, only
    // the docked menu's that no screen before showed.
    std::vector<std::pair<std::string, TouchPoint>> buttons(const std::string& screen, bool fresh = false) {
        std::vector<std::pair<std::string, TouchPoint>> out;
        std::set<std::string> names;
        const std::string root = screen.substr(0, screen.find('@'));
        for (TouchPoint& point : client_.pressables()) {
            std::string name = buttonName(point.path, root);
            if (name.empty() || !names.insert(name).second) continue;
            if (const size_t menu = name.find(kDockedMenu); fresh && menu != std::string::npos)
                if (!menuPressed_.insert(name.substr(menu)).second) continue;
            out.emplace_back(std::move(name), std::move(point));
        }
        return out;
    }

    std::optional<TouchPoint> find(const std::string& screen, const std::string& name) {
        for (auto& [each, at] : buttons(screen))
            if (each == name) return at;
        return std::nullopt;
    }

    // What nothing but the time after the opening brings: the calls the screen makes by itself, what it sets
    // moving, what it shows, and the calls its closing makes.
    Unpressed control(const std::string& screen) {
        Unpressed out;
        client_.takePlays();
        const int64_t before = server_.lastCall();
        out.seen = look(screen);
        for (const std::string& play : playsOn(screen)) out.plays.insert(play);
        for (const PressCall& call : server_.callsSince(before)) out.calls.insert(call.path);
        const int64_t looked = server_.lastCall();
        client_.closeScreens();
        settle();
        for (const PressCall& call : server_.callsSince(looked)) out.closingCalls.insert(call.path);
        return out;
    }

    // What started to move on `screen` or among the effects since it was last asked, "NODE: what", NODE named as a
    // button is.
    std::vector<std::string> playsOn(const std::string& screen) {
        const std::string root = screen.substr(0, screen.find('@'));
        std::vector<std::string> out;
        for (const std::string& play : client_.takePlays()) {
            const size_t colon = play.rfind(": ");
            if (colon == std::string::npos) continue;
            const std::string path = play.substr(0, colon), what = play.substr(colon + 2);
            std::string node = buttonName(path, root);
            if (node.empty()) {
                const size_t effects = path.find(kEffectsLayer);
                if (effects == std::string::npos) continue;
                node = "the effect " + buttonName(path, path.substr(effects + 1, kEffectsLayer.size() - 2));
            }
            // An effect's own moves, and the shakes of a field, come frame after frame: each is named once.
            std::string named = node + " (" + what + ")";
            if (std::find(out.begin(), out.end(), named) == out.end()) out.push_back(std::move(named));
        }
        return out;
    }

    Press press(const std::string& screen, const std::string& name, const Unpressed& control) {
        const Seen& unpressed = control.seen;
        Press out;
        try {
            openFresh(screen);
            std::optional<TouchPoint> point = find(screen, name);
            if (!point && !freshClient_) {
                // What an earlier press left open inside the screen (the lobby's hero talking over it) outlives
                // the screen's closing, but not a client started again, as a player's next session finds it.
                restartDue_ = true;
                openFresh(screen);
                point = find(screen, name);
            }
            freshClient_ = false;
            if (!point) {
                out.missing = true;
                return out;
            }
            server_.noteAccounts();
            const int64_t before = server_.lastCall();
            const size_t toastsBefore = client_.toasts().size(), hostCallsBefore = client_.hostCalls().size(),
                         soundsBefore = client_.sounds().size();
            client_.takePlays();
            client_.tapAt(point->x, point->y);
            settle();
            if (client_.quitRequested() || client_.screenShown("LoginUIScene")) {
                out.restarted = true;
                restartDue_ = true;
            }
            const Seen seen = out.restarted ? Seen{} : look(screen);
            out.calls = unexpected(server_.callsSince(before), control.calls);
            if (!out.restarted) {
                std::multiset<std::string> own = control.plays;
                for (std::string& play : playsOn(screen))
                    if (auto at = own.find(play); at != own.end())
                        own.erase(at);
                    else
                        out.plays.push_back(std::move(play));
                // A choice made inside a screen may be sent only as it closes (the worker a slot gets): the next
                // press starts from a client that does not hold it.
                const int64_t looked = server_.lastCall();
                client_.closeScreens();
                settle();
                out.closingCalls = unexpected(server_.callsSince(looked), control.closingCalls);
            }
            const std::vector<std::string> toasts = client_.toasts();
            out.toasts.assign(toasts.begin() + static_cast<std::ptrdiff_t>(std::min(toastsBefore, toasts.size())),
                              toasts.end());
            // What the game asks of the device: a web page opened, a purchase begun, a message to share.
            // The clips it plays from their files ("HeroVoice/knight_2.ogg", a hero's voice), which a person hears;
            // the interface's own ("ui/click.wav", every button's click) and the sound events beside them
            // ("btn_click", "bgm_up") come with any press or with none.
            const std::vector<std::string> sounds = client_.sounds();
            for (size_t i = std::min(soundsBefore, sounds.size()); i < sounds.size(); ++i)
                if (sounds[i].find('/') != std::string::npos && !sounds[i].starts_with(kInterfaceSounds))
                    out.sounds.push_back(sounds[i]);
            const std::vector<HostCall> hostCalls = client_.hostCalls();
            for (size_t i = std::min(hostCallsBefore, hostCalls.size()); i < hostCalls.size(); ++i)
                if (!kQuietHostCalls.contains(hostCalls[i].name)) out.hostCalls.push_back(hostCalls[i].name);
            if (!out.restarted) {
                const std::set<std::string> was = shownParts(unpressed.shown), now = shownParts(seen.shown);
                std::set_difference(now.begin(), now.end(), was.begin(), was.end(), std::back_inserter(out.opened));
                std::set_difference(was.begin(), was.end(), now.begin(), now.end(), std::back_inserter(out.closed));
                if (!seen.tree.empty()) out.changed = firstChange(unpressed.tree, seen.tree);
                if (out.changed.empty())
                    for (const std::string& lifted : seen.floating)
                        if (!unpressed.floating.contains(lifted)) {
                            out.changed = lifted + " shown over the screen";
                            break;
                        }
            }
            // What it moved on the server, as it was pressed or as its screen closed, the client holds too: the next
            // press starts from a client started again, which the server gives what the first screen found.
            if (server_.accountsMoved()) restartDue_ = true;
        } catch (const ClientLost&) {
            throw;
        } catch (const ClientError& e) {
            out.failed = e.what();
            restartDue_ = true;
        }
        return out;
    }

    // A press made again on a client started again: what an earlier press of the same client left set (a tab or a
    // detail chosen, which a screen opened again shows as it was) is gone, as it is for a player's next session.
    Press pressAgainOnAFreshClient(const std::string& screen, const std::string& name, const Unpressed& control) {
        restartDue_ = true;
        return press(screen, name, control);
    }

    // The calls named since the last time that no rule was written for.
    std::vector<std::string> newlyUnanswered() {
        std::vector<std::string> fresh;
        for (std::string& call : server_.unanswered())
            if (named_.insert(call).second) fresh.push_back(std::move(call));
        return fresh;
    }

    void startAgain() {
        restartDue_ = false;
        freshClient_ = true;
        // The login reads the accounts as the first screen found them, not as the last press left them.
        server_.putBack();
        client_.restart();
        options_.login();
        showFirstScreen(client_, options_.settleSeconds);
    }

    void closeAll() {
        server_.putBack();
        client_.closeScreens();
        settle();
    }

  private:
    // The calls that are not the log's reports and not those the screen left alone made too.
    static std::vector<PressCall> unexpected(std::vector<PressCall> calls, std::multiset<std::string> own) {
        std::vector<PressCall> out;
        for (PressCall& call : calls) {
            if (call.path.starts_with(kLogCalls)) continue;
            if (auto at = own.find(call.path); at != own.end()) {
                own.erase(at);
                continue;
            }
            out.push_back(std::move(call));
        }
        return out;
    }

    void settle() {
        constexpr int kRounds = 200;
        for (int round = 0; round < kRounds; ++round) {
            if (!client_.settle(options_.settleSeconds)) throw ClientError("the network never settled");
            if (!server_.busy()) return;
        }
        throw ClientError("the stand-in is still answering");
    }

    // What the pressed screen shows otherwise than the unpressed one, as a person reads it: of the nodes shown, the
    // first whose text changed, or that is shown or hidden, or the nodes the press made or took away.
    static std::string firstChange(const std::vector<std::string>& beforeTree,
                                   const std::vector<std::string>& afterTree) {
        const std::vector<std::string> before = shownLines(beforeTree), after = shownLines(afterTree);
        std::string out;
        if (before.size() == after.size()) {
            for (size_t i = 0; i < before.size() && out.empty(); ++i)
                if (before[i] != after[i]) out = changeOf(before[i], after[i]);
        } else {
            out = before.size() < after.size() ? "(more nodes) " : "(fewer nodes) ";
            const auto [was, now] = std::mismatch(before.begin(), before.end(), after.begin(), after.end());
            out += nodeOf(was != before.end() ? *was : *now).name;
        }
        if (out.size() > kChangeLength) out = out.substr(0, kChangeLength) + "...";
        return out;
    }

    // The tree as a person sees it: a node that is not shown is a line of its name alone, and what lies inside it
    // (a hidden tab's icons and texts, which the game may fill as it likes) is left out.
    static std::vector<std::string> shownLines(const std::vector<std::string>& tree) {
        std::vector<std::string> out;
        size_t hiddenDepth = std::string::npos;
        for (const std::string& line : tree) {
            const size_t depth = line.find_first_not_of(' ');
            if (depth == std::string::npos) continue;
            if (hiddenDepth != std::string::npos) {
                if (depth > hiddenDepth) continue;
                hiddenDepth = std::string::npos;
            }
            if (!nodeOf(line).active) {
                out.push_back(line.substr(0, depth) + nodeOf(line).name + " (inactive)");
                hiddenDepth = depth;
                continue;
            }
            out.push_back(line);
        }
        return out;
    }

    // A line of the screen's tree: "  Name (inactive) [Kinds] \"text\"".
    struct TreeNode {
        std::string name, text;
        bool active = true;
    };
    static TreeNode nodeOf(const std::string& line) {
        TreeNode node;
        const std::string text = trimmed(line);
        node.name = text.substr(0, text.find_first_of(" "));
        node.active = text.find(" (inactive)") == std::string::npos;
        if (const size_t quote = text.find(" \""); quote != std::string::npos) node.text = text.substr(quote + 1);
        return node;
    }
    static std::string changeOf(const std::string& before, const std::string& after) {
        const TreeNode was = nodeOf(before), now = nodeOf(after);
        if (was.name != now.name) return "(other nodes) " + now.name;
        if (was.active != now.active) return now.name + (now.active ? " shown" : " hidden");
        if (was.text != now.text) return now.name + " " + was.text + " -> " + now.text;
        return now.name;
    }

    ClientSide& client_;
    ButtonsServer& server_;
    const ButtonsOptions& options_;
    bool restartDue_ = false;
    bool freshClient_ = false;  // started again since the last press
    std::set<std::string> named_;
    std::set<std::string> menuPressed_;  // the docked menu's buttons, below the menu
};

}  // namespace

std::vector<MeantPress> readMeantPresses(const fs::path& file, const std::string& who) {
    return readListLines(file, "button", who);
}

std::string buttonName(const std::string& path, const std::string& screen) {
    // The screen's node is a copy of its template, named with "(Clone)" or not.
    size_t begin = std::string::npos;
    for (const std::string& node : {screen + "/", screen + "(Clone)/"}) {
        if (path.starts_with(node))
            begin = node.size();
        else if (const size_t at = path.find("/" + node); at != std::string::npos)
            begin = at + 1 + node.size();
        if (begin != std::string::npos) break;
    }
    if (begin == std::string::npos) return {};
    const std::string below = path.substr(begin);
    std::string out;
    std::istringstream in(below);
    for (std::string part; std::getline(in, part, '/');) {
        if (part.ends_with("(Clone)")) part.resize(part.size() - std::string_view("(Clone)").size());
        const size_t dash = part.rfind('-');
        if (dash != std::string::npos && dash + 1 < part.size() &&
            std::all_of(part.begin() + static_cast<std::ptrdiff_t>(dash + 1), part.end(),
                        [](unsigned char c) { return std::isdigit(c); }))
            part.resize(dash);
        out += (out.empty() ? "" : "/") + part;
    }
    return out;
}

int pressEveryButton(ClientSide& client, ButtonsServer& server, const ButtonsOptions& options, std::ostream& out) {
    std::ofstream file;
    if (!options.table.empty()) file.open(options.table);
    const auto write = [&](const std::string& line) {
        out << line << std::endl;
        if (file.is_open()) file << line << "\n";
    };
    write("# Every button pressed, as " + options.account + ": screen | button | what came of it");
    Presser presser(client, server, options);
    showFirstScreen(client, options.settleSeconds);
    int pressed = 0, screens = 0, failing = 0, meantCount = 0, knownCount = 0, notOffered = 0;
    std::map<std::string, int> outcomes;
    for (const std::string& call : presser.newlyUnanswered()) {
        write("the login | | FAULT: no rule was written for the call " + call);
        ++failing;
    }
    std::set<const MeantPress*> used;
    std::set<std::string> played;
    int index = 0;
    for (const std::string& name : client.screenClasses()) {
        const std::string_view screen = std::string_view(name).substr(0, name.find('@'));
        if (!screen.ends_with("Scene") && !screen.ends_with("Dialog")) continue;
        if (!options.only.empty() && std::none_of(options.only.begin(), options.only.end(), [&](const std::string& p) {
                return std::string_view(name).starts_with(p);
            }))
            continue;
        if (index++ % options.shards != options.shard) continue;
        std::vector<std::pair<std::string, TouchPoint>> buttons;
        Unpressed unpressed;
        try {
            // The screen's first opening loads what the later ones find loaded (a list's rows come in after its
            // pictures): its buttons, and the unpressed screen each press is held against, are those of a screen
            // opened again, as each press opens it.
            presser.openFresh(name);
            if (!client.screenShown(std::string(screen))) continue;
            presser.openFresh(name);
            buttons = presser.buttons(name, true);
            unpressed = presser.control(name);
        } catch (const ClientLost&) {
            throw;
        } catch (const ClientError& e) {
            // Neither a page nor a dialog, or a screen that cannot open with its sample: the gallery names those.
            presser.startAgain();
            continue;
        }
        ++screens;
        played.insert(name);
        for (const std::string& call : presser.newlyUnanswered()) {
            write(name + " | (its opening) | FAULT: no rule was written for the call " + call);
            ++failing;
        }
        for (const auto& [button, point] : buttons) {
            const auto listed = [&](const std::vector<MeantPress>& list) -> const MeantPress* {
                for (const MeantPress& entry : list)
                    if (entry.screen == name && entry.what == button) return &entry;
                return nullptr;
            };
            const MeantPress* meant = listed(options.meant);
            const MeantPress* known = listed(options.known);
            Press press = presser.press(name, button, unpressed);
            // Which presses came before on the same client moves with the screens a share plays: a press that would
            // fail as coming to nothing is tried once more from a client started again before it is named.
            if (press.nothing() && !press.missing && press.failed.empty() && !meant && !known)
                press = presser.pressAgainOnAFreshClient(name, button, unpressed);
            press.unanswered = presser.newlyUnanswered();
            ++pressed;
            std::string line = name + " | " + button + " | ";
            bool faulty = false;
            if (press.missing) {
                line += "not pressed: the screen opened again did not offer it";
                ++notOffered;
                // What either list says of it is not held to this run.
                if (meant) used.insert(meant);
                if (known) used.insert(known);
            } else if (!press.failed.empty()) {
                line += "FAULT: could not be pressed: " + press.failed;
                faulty = true;
            } else if (press.nothing() && meant) {
                line += "nothing, as meant: " + meant->reason;
                used.insert(meant);
                ++meantCount;
            } else if (press.nothing()) {
                line += "FAULT: nothing came of it";
                faulty = true;
            } else {
                // A line of the list for a press that does something no longer holds: it fails below.
                line += describe(press);
            }
            for (const std::string& call : press.unanswered) {
                line += "; FAULT: no rule was written for the call " + call;
                faulty = true;
            }
            if (faulty && known) {
                line += " (a known failure: " + known->reason + ")";
                used.insert(known);
                ++knownCount;
            } else if (faulty) {
                ++failing;
            }
            if (press.failed.empty() && !press.missing) {
                ++outcomes[press.nothing()                                                     ? "nothing"
                           : !press.calls.empty() || !press.closingCalls.empty()               ? "a call"
                           : !press.opened.empty() || !press.closed.empty() || press.restarted ? "a screen"
                           : !press.toasts.empty()                                             ? "a toast"
                           : !press.hostCalls.empty()                                          ? "a device call"
                           : !press.sounds.empty()                                             ? "a sound"
                                                   : "a change on the screen"];
            }
            write(line);
        }
    }
    presser.closeAll();
    int stale = 0;
    // Each line of the lists whose screen this run played, and whether a press of it needed the line: a line that
    // one run does not need another may (the other player's, another share's), so the lines file of every run is
    // read together (scripts/check-buttons).
    std::ofstream held;
    if (!options.heldLines.empty()) held.open(options.heldLines);
    const auto hold = [&](const std::vector<MeantPress>& list, const std::string& name, const std::string& key,
                          const std::string& unused) {
        for (const MeantPress& entry : list) {
            if (!played.contains(entry.screen)) continue;
            const bool needed = used.contains(&entry);
            if (held.is_open())
                held << key << ":" << entry.line << " " << (needed ? "needed" : "unneeded") << " " << entry.screen
                     << " | " << entry.what << "\n";
            if (needed) continue;
            write(name + ", line " + std::to_string(entry.line) + ": " + entry.screen + " | " + entry.what + unused);
            ++stale;
        }
    };
    hold(options.meant, "meant", "meant", " answers no press that came to nothing in this run");
    hold(options.known, "known failure", "known", " answers no press that still fails in this run");
    std::string summary =
        std::to_string(pressed - notOffered) + " buttons pressed on " + std::to_string(screens) + " screens:";
    bool firstPart = true;
    for (const auto& [what, count] : outcomes) {
        summary += (firstPart ? " " : ", ") + std::to_string(count) + " " + what;
        firstPart = false;
    }
    summary += "; " + std::to_string(meantCount) + " meant to do nothing, " + std::to_string(notOffered) +
               " not offered again, " + std::to_string(knownCount) + " known failures, " + std::to_string(failing) +
               " faults not known, " + std::to_string(stale) + " lines of the lists this run did not need";
    write(summary);
    // A line of the lists that this run did not need is named, not failed: another run (the other player's, another
    // share's) may need it, and the lines file of every run, read together, decides.
    return failing == 0 ? 0 : 1;
}

}  // namespace drive
