#pragma once
// Gallery samples: how the gallery opens a screen that shows what it is given, with sample data, the way the game
// opens it. Each feature keeps its samples in its own gallery/ folder (src/Game/Mail/gallery/MailSamples.cpp);
// the build collects those files into the journey driver's client only, never into the game:
//
//   #include "framework/ui/GallerySample.h"
//   GALLERY_SAMPLE(MailUIDialog) { MailUIDialog::Open(sampleMail()); }
//
// A dialog's sample first opens the page that opens it in the game, so the gallery shows it over that page.
// A screen with tabs or states that its first sample does not show gets more samples, each under a name of its
// own ("HonorArenaUIScene@ranking"), which the gallery shows and checks after the screen's first:
//
//   GALLERY_SAMPLE_OF(MailUIDialog, "empty") { MailUIDialog::Open({}); }

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Task.h"
#include "engine/ui/Button.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIDialog.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UITemplate.h"

namespace Tavrel::gallery {

using OpenSample = void (*)();

struct Samples {
    std::map<std::string, OpenSample, std::less<>> open;
    // Screens with more than one sample: the first is kept, and the gallery names them as failures.
    std::vector<std::string> twice;
    // Screens that open with a staged reveal: the frames it plays before the screen is whole.
    std::map<std::string, int, std::less<>> openingFrames;
    // Screens that play on by themselves once opened.
    std::set<std::string, std::less<>> playingOn;
};

inline Samples& samples() {
    static Samples registry;
    return registry;
}

inline bool addSample(std::string screen, OpenSample open) {
    auto [it, added] = samples().open.emplace(std::move(screen), open);
    if (!added) samples().twice.push_back(it->first);
    return added;
}

// Opens the screen with its sample; false when it has none.
inline bool openSample(std::string_view screen) {
    auto it = samples().open.find(screen);
    if (it == samples().open.end()) return false;
    it->second();
    return true;
}

inline bool hasSample(std::string_view screen) { return samples().open.contains(screen); }

// What separates a screen's class from the name of a further sample of it.
constexpr char kSampleMark = '@';

// The screen a sample shows: its name up to the mark.
constexpr std::string_view screenOfSample(std::string_view sample) {
    return sample.substr(0, sample.find(kSampleMark));
}

// The further samples of a screen ("Class@name"), in name order.
inline std::vector<std::string> furtherSamples(std::string_view screen) {
    std::vector<std::string> out;
    const std::string prefix = std::string(screen) + kSampleMark;
    for (auto it = samples().open.lower_bound(prefix); it != samples().open.end() && it->first.starts_with(prefix);
         ++it)
        out.push_back(it->first);
    return out;
}

inline bool addOpening(std::string screen, int frames) {
    samples().openingFrames[std::move(screen)] = frames;
    return true;
}

// The frames of an opening timed in seconds, at the 60 frames a second the gallery steps.
constexpr int framesOf(double seconds) { return static_cast<int>(seconds * 60 + 0.999); }

// The frames the screen's opening plays before it is whole; 0 for most screens.
inline int openingFrames(std::string_view screen) {
    auto it = samples().openingFrames.find(screen);
    return it == samples().openingFrames.end() ? 0 : it->second;
}

// What samples changed of the game's state for their screen alone, undone when the gallery closes the screens, so
// that the screens pictured after them (the lobby behind most dialogs among them) show the sample player's own.
inline std::vector<std::function<void()>>& undos() {
    static std::vector<std::function<void()>> pending;
    return pending;
}

// Runs `undo` when the gallery next closes the screens.
inline void undoOnClose(std::function<void()> undo) { undos().push_back(std::move(undo)); }

// Keeps the value as it is now and puts it back when the gallery next closes the screens.
template <class T>
void restoreOnClose(T& value) {
    undoOnClose([&value, kept = value] { value = kept; });
}

// Presses a button of a dialog once the game has shown it, as the player taps it.
inline engine::Task pressWhenShown(std::string dialog, std::string button) {
    const auto shown = [&dialog]() -> UIDialog* {
        auto* screen = dynamic_cast<UIDialog*>(UIManager::instance().peekUI(dialog));
        return screen && PopUpManager::instance().IsShow(screen) ? screen : nullptr;
    };
    co_await engine::until([&] { return shown() != nullptr; });
    if (engine::Node* target = shown()->node()->findDeep(button, true))
        if (auto pressed = target->getComponent<engine::Button>()) pressed->onClick.invoke();
}

// For a sample whose dialog opens after a wait the game plays (a replay to its end, a reply that opens an offer):
// the press waits as a task of `owner`, a node of the screen under the dialog, and ends with it.
inline void pressOnceShown(engine::Node* owner, std::string dialog, std::string button) {
    if (owner) engine::startTask(owner, pressWhenShown(std::move(dialog), std::move(button)));
}

// Undoes what the samples changed, the latest change first.
inline void undoSamples() {
    std::vector<std::function<void()>> pending = std::move(undos());
    undos().clear();
    for (auto it = pending.rbegin(); it != pending.rend(); ++it) (*it)();
}

inline bool addPlayingOn(std::string screen) {
    samples().playingOn.insert(std::move(screen));
    return true;
}

// Whether the screen plays on by itself once opened (a fight replayed step by step): what it shows a moment after
// its picture has moved on by its own steps, not settled late.
inline bool playsOn(std::string_view screen) { return samples().playingOn.contains(screen); }

}  // namespace Tavrel::gallery

#define GALLERY_SAMPLE_JOIN2(a, b) a##b
#define GALLERY_SAMPLE_JOIN(a, b) GALLERY_SAMPLE_JOIN2(a, b)
// GALLERY_SAMPLE(ScreenClass) { ... }: the body opens ScreenClass with sample data. The class must be declared
// (include its header), so a renamed screen fails to build instead of losing its sample.
#define GALLERY_SAMPLE(Screen)                                                             \
    static void GALLERY_SAMPLE_JOIN(gallerySample, __LINE__)();                            \
    [[maybe_unused]] static const bool GALLERY_SAMPLE_JOIN(gallerySampleAdded, __LINE__) = \
        ::Tavrel::gallery::addSample(::Tavrel::screenClassName<Screen>(),                  \
                                     &GALLERY_SAMPLE_JOIN(gallerySample, __LINE__));       \
    static void GALLERY_SAMPLE_JOIN(gallerySample, __LINE__)()

// GALLERY_SAMPLE_OF(ScreenClass, "name") { ... }: a further sample of ScreenClass, shown as "ScreenClass@name": a
// tab or a state the first sample does not open.
#define GALLERY_SAMPLE_OF(Screen, name)                                                               \
    static void GALLERY_SAMPLE_JOIN(gallerySample, __LINE__)();                                       \
    [[maybe_unused]] static const bool GALLERY_SAMPLE_JOIN(gallerySampleAdded, __LINE__) =            \
        ::Tavrel::gallery::addSample(                                                                 \
            std::string(::Tavrel::screenClassName<Screen>()) + ::Tavrel::gallery::kSampleMark + name, \
            &GALLERY_SAMPLE_JOIN(gallerySample, __LINE__));                                           \
    static void GALLERY_SAMPLE_JOIN(gallerySample, __LINE__)()

// GALLERY_OPENING(ScreenClass, frames): the screen opens with a reveal of that many frames, and the gallery takes
// its picture once the reveal has played, as the player sees it settled.
#define GALLERY_OPENING(Screen, frames)                                                     \
    [[maybe_unused]] static const bool GALLERY_SAMPLE_JOIN(galleryOpeningAdded, __LINE__) = \
        ::Tavrel::gallery::addOpening(::Tavrel::screenClassName<Screen>(), frames)

// GALLERY_PLAYS_ON(ScreenClass): the screen plays on by itself once its opening has played (a fight replayed step by
// step, each step changing what is shown and then holding it a moment), so the gallery does not hold the frames
// after the picture to it. Everything else of the screen is checked as drawn.
#define GALLERY_PLAYS_ON(Screen)                                                            \
    [[maybe_unused]] static const bool GALLERY_SAMPLE_JOIN(galleryPlaysOnAdded, __LINE__) = \
        ::Tavrel::gallery::addPlayingOn(::Tavrel::screenClassName<Screen>())
