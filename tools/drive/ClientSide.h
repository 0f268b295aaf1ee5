#pragma once
// What the journey driver needs of the client: start it headless against a server, act on it as a player would,
// step its time, and look at what it shows. The driver knows nothing else of the client; an implementation plugs
// the engine in (makeClientSide). Targets are node names or '/'-separated name paths ("MailUIDialog/Text_title").
//
// Actions throw drive::ClientError, saying what was there instead, when they cannot be done the way a player
// would do them: a tap goes through hit-testing and touches only what a person sees, so a covered, hidden,
// transparent, masked or off-screen button fails.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace drive {

class ClientError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The client process is gone: it died, or it was hung and the watchdog ended it.
class ClientLost : public ClientError {
  public:
    using ClientError::ClientError;
};

struct ClientStart {
    std::string server;                           // the stand-in's address, "http://127.0.0.1:PORT"
    std::filesystem::path dataDir;                // a fresh, empty folder; its parent is the client's own
    std::filesystem::path contentDir;             // packed content; empty: the client's default
    std::map<std::string, std::string> settings;  // set before start, over the sample settings
    // Real seconds an order may take before the client counts as hung and is ended (ClientLost); 0: no limit.
    double watchdogSeconds = 0;
    // The greetings a login shows once a day are marked as shown today, as after an earlier login that day.
    bool greetingsShown = false;
    // The stand-in's clock is stopped and moved with the client's stepped clock, whole second by whole second, so
    // that a reply naming a time ("$now+3") means the same moment of the run however busy the machine is.
    bool serverClockFollows = false;
    // The language a start with none saved takes as the player's choice: the sample world's texts are English,
    // so its rules (how long a name may be) are the ones that apply to them.
    std::string language = "EN";
};

// A node that a touch at `x`, `y` (screen pixels) reaches now.
struct TouchPoint {
    std::string path;
    double x = 0, y = 0;
    bool enabled = true;  // false for a greyed-out button, which a tap reaches but that does nothing
    bool dotted = false;  // a red dot is lit on it: something waits there for the player
    std::string label;    // what it says, its first text; empty for none
    bool accent = false;  // a button in the accent colour: the action its screen offers first
};

// What a person sees of a node: decided from the drawn frame (masks, scroll views, faded groups, the screen's
// edge), and seen only where its pixels differ from those of the frame drawn without it.
struct Drawn {
    bool seen = false;
    std::string why;                             // when not seen: what a person sees instead
    double x = 0, y = 0, width = 0, height = 0;  // when seen: around the pixels that differ, in design units
    // The rectangle the node is laid out in on the screen, in design units, whether or not it is seen: a title's
    // whole line, also where something drawn over it hides part of it.
    double boxX = 0, boxY = 0, boxWidth = 0, boxHeight = 0;
    bool contains(double px, double py) const { return px >= x && px <= x + width && py >= y && py <= y + height; }
    // Whether the pixels that differ reach into the box `other` is laid out in.
    bool meetsBoxOf(const Drawn& other) const {
        return x < other.boxX + other.boxWidth && other.boxX < x + width && y < other.boxY + other.boxHeight &&
               other.boxY < y + height;
    }
};

struct HostCall {
    std::string name;
    std::vector<std::string> args;
};

class ClientSide {
  public:
    virtual ~ClientSide() = default;

    virtual void start(const ClientStart& start) = 0;
    virtual void stop() = 0;
    // Ends the client and starts it again on the same data folder, as the restart the game asks for does.
    virtual void restart() = 0;
    // The orders from now on may take `realSeconds` together (0: no limit); past that the client counts as hung
    // and is ended (ClientLost). A journey gives each step such a limit.
    virtual void limitOrders(double) {}
    // Runs frames, in stepped time, until no transfer is pending, no push waits to be handled and the frame tasks
    // started by them have run. False when that does not happen within `maxSeconds` of stepped time.
    virtual bool settle(double maxSeconds) = 0;
    // Steps time on by `seconds`, running the frames of that time.
    virtual void advance(double seconds) = 0;
    // Sets the wall clock to `secondsSince1970` (it may go back), without a frame; a stand-in whose clock follows
    // the client's is set there with it.
    virtual void setClock(std::int64_t) { unsupported("set-clock"); }

    // From start-up to the lobby with the sample account.
    virtual void login() = 0;
    // From start-up into the game: the tap that enters it, once the login screen has settled, and no wait for
    // the lobby, before which a new account plays its prologue.
    virtual void enter() { login(); }
    virtual void tap(const std::string& target) = 0;
    virtual void hold(const std::string& target, double seconds) = 0;
    virtual void drag(const std::string& target, double dx, double dy) = 0;
    virtual void type(const std::string& target, const std::string& text) = 0;
    virtual void back() = 0;
    // A tap, or a drag by `dx`, `dy`, at a point of the screen in pixels, whatever is there.
    virtual void tapAt(double x, double y) = 0;
    // A tap, or a drag by `dx`, `dy`, at a design position (720 x 1280 units, origin lower left, y up), whatever
    // is there.
    virtual void tapAtDesign(double, double) { unsupported("tap-at"); }
    virtual void dragAtDesign(double, double, double, double) { unsupported("drag-at"); }
    // A tap at the middle of where `target` is drawn, whatever a touch reaches there; throws when it is not seen.
    virtual void tapDrawn(const std::string&) { unsupported("tap-drawn"); }
    virtual void dragAt(double x, double y, double dx, double dy) = 0;
    // After the server ended the push link: waits, without running frames, until the client has seen it end
    // (at most `maxSeconds` of real time), so the frame it reacts in does not depend on the machine's speed.
    virtual void awaitPushLinkDown(double) {}
    // Every node a touch reaches now, in scene order, and the screen's size in pixels.
    virtual std::vector<TouchPoint> touchables() = 0;
    // Of those, the buttons a person can press: an enabled handler for clicks, on a widget that is interactable.
    virtual std::vector<TouchPoint> pressables() { unsupported("pressables"); }
    virtual std::pair<double, double> screenSize() = 0;
    // With `withSample`, a screen that the gallery has sample data for opens with it.
    virtual void open(const std::string& screen, bool withSample = false) = 0;
    // Opens the first screen a player meets after the login, the lobby; a side without the game's screens has none.
    virtual void openFirstScreen() {}
    // The game time the screen's gallery sample says its opening reveal plays, before the screen is whole.
    virtual double openingSeconds(const std::string&) { return 0; }
    // Steps time on until `seconds` of game time have passed since the last screen was opened, and gives the game
    // time that had passed before (more than `seconds`: none is stepped). A side that keeps no such time steps
    // `seconds` on.
    virtual double advanceFromOpening(double seconds) {
        advance(seconds);
        return 0;
    }
    // Every registered screen class, and a close of every open dialog and page.
    virtual std::vector<std::string> screenClasses() = 0;
    virtual void closeScreens() = 0;
    // A callback from the host bridge (publisher login result, ad reward, purchase result).
    virtual void host(const std::string& name, const std::vector<std::string>& args) = 0;
    // A setting, as the settings file would give it; takes effect as the client reads it.
    virtual void set(const std::string& name, const std::string& value) = 0;

    // Queries; none when the target does not exist.
    virtual bool screenShown(const std::string& screen) = 0;
    // Whether the game asked to quit (the player confirmed leaving); frames still run.
    virtual bool quitRequested() = 0;
    // What is shown: the screens, the top page and the top game scene, as one line.
    virtual std::string shownScreens() = 0;
    // The frames the client process has run since it started (0: not known): a run that repeats another has run
    // as many at each step.
    virtual std::uint64_t framesRun() { return 0; }
    virtual std::optional<std::string> text(const std::string& target) = 0;
    // The texts drawn below `target` (itself included), in scene order.
    virtual std::optional<std::vector<std::string>> shownTexts(const std::string&) { unsupported("shown texts"); }
    // Shown on screen: active in the hierarchy, drawn, and inside the screen.
    virtual std::optional<bool> visible(const std::string& target) = 0;
    virtual std::optional<Drawn> drawn(const std::string&) { unsupported("drawn"); }
    // Everything since start, in order; the driver keeps its own place in each list.
    virtual std::vector<std::string> toasts() = 0;
    virtual std::vector<std::string> sounds() = 0;
    virtual std::vector<HostCall> hostCalls() = 0;
    // What started to move on a shown node since the last call ("PATH: what": a tween, a figure's animation or a
    // clip by its name, an effect by its asset), kept from the first call on.
    virtual std::vector<std::string> takePlays() { return {}; }
    // Errors logged since the last call (including what the frame pump caught).
    virtual std::vector<std::string> takeErrors() = 0;
    // The scene below `root` (the whole scene when empty) as indented text: names, active flags, texts.
    virtual std::string tree(const std::string& root) = 0;
    // The current frame as a PNG; false when it cannot be written.
    virtual bool screenshot(const std::filesystem::path& file) = 0;
    // The gallery's check of `screen` as drawn now (see client/GalleryCheck.h): a node path and a fault each.
    virtual std::vector<std::pair<std::string, std::string>> galleryCheck(const std::string& screen) {
        throw ClientError("this client has no gallery check");
    }
    // After the check, what of `screen` had not settled when its picture was taken (client/Settling.h): moves
    // the client a few seconds on.
    virtual std::vector<std::pair<std::string, std::string>> galleryStillSettling(const std::string& screen) {
        throw ClientError("this client has no gallery check");
    }

    // For benchmarks: runs `frames` frames and gives the real time each took, in milliseconds, without the waits
    // that stepped time makes a frame take for replies and disk reads (a device's frame goes on meanwhile).
    virtual std::vector<double> frameTimes(int frames) = 0;
    // For benchmarks: opens `screen` with its gallery sample, as open(screen, true) does, and gives the
    // milliseconds of the screen's own opening, without what the sample showed before it (the page below, whose
    // frames run first) and without those waits; its first frame is the next of frameTimes. `madeBefore` names
    // the screens that were made for the first time before it, whose first openings the time does not hold.
    struct TimedOpening {
        double ms = 0;
        std::vector<std::string> madeBefore;
    };
    virtual TimedOpening timedOpening(const std::string&) { unsupported("timed opening"); }
    // The client process's resident memory now and at its peak, in MB, the processor time it has used, in
    // seconds, and the real time the driver's checks of what a person sees took in it, in seconds.
    struct Memory {
        double rss = 0, peak = 0, cpu = 0, sight = 0;
    };
    virtual Memory memory() = 0;

  protected:
    // What a client side without the engine's drawing (a test's stand-in) says to the steps that need it.
    [[noreturn]] static void unsupported(const std::string& what) {
        throw ClientError(what + ": this client side does not draw");
    }
};

// The client side linked into the driver.
std::unique_ptr<ClientSide> makeClientSide();

// Packs the sample content into `out` with corvala-pack, beside this program, and returns `out`; throws
// ClientError when the packer fails.
std::filesystem::path packSampleContent(const std::filesystem::path& out);

}  // namespace drive
