#pragma once
// State that lives as long as the process (holders, loaded tables, caches, the screens kept for reuse) and can go
// back to how it stood when the process started. Each such piece names its way back once, where it is first made;
// startOver() takes every named piece back, the one named last first, so a piece made on top of another is taken
// back before it.
//
//   static const bool named = engine::onStartOver([] { instance().forget(); });
//
// The test programs start every case over, so that a case run after others in one process sees what it would see
// in a process of its own.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

// Adds a way back; true, so that a static initialiser can hold it.
bool onStartOver(std::function<void()> back);

// Whether the process has started over at least once. What was made before belongs to the process's start: the
// static initialisers made it and gave it what they register, so starting over keeps it.
bool startedOver();

// Names the way back of a value that starts as the static initialisers left it (a registry of what the process's
// parts register): each start over puts it back as it stood when the process first started over, or empty when
// it was first reached after that.
//
//   static const bool named = engine::backToItsStart(builders);
template <class T>
bool backToItsStart(T& value) {
    // Held apart from the way back, which startOver() runs as a copy.
    auto start = std::make_shared<std::optional<T>>();
    return onStartOver([&value, madeAfterStart = startedOver(), start] {
        if (!*start) *start = madeAfterStart ? T{} : value;
        value = **start;
    });
}

// Takes every piece named so far back to its start. A way back that names another piece while it runs adds it for
// the next time.
void startOver();

// Marks the client holds of its own for the player, which no reply of the server puts back: a red dot, a summon
// marked as seen, the tab a scene opens on because it was shown last. Showing a screen moves them on. Each holder
// names its marks once, as a way to keep them that returns the way to put them back; keepMarks() keeps every
// holder's marks as they stand, and the kept marks put them all back. A run of screens that must each open on what
// the first found keeps them once and puts them back before each screen, so that no holder is left out.
//
//   static const bool held = engine::holdsMarks([] {
//       return [kept = Seen::instance().marks] { Seen::instance().marks = kept; };
//   });
//
// A holder reached through a start-over instance reaches it in both ways, so that they meet the instance of the
// moment.
using PutBack = std::function<void()>;
bool holdsMarks(std::function<PutBack()> keep);

class KeptMarks {
  public:
    // Puts back every holder's marks as they were kept, the one named last first.
    void putBack() const;

  private:
    friend KeptMarks keepMarks();
    std::vector<PutBack> back_;
};

// Keeps the marks of every holder named so far.
KeptMarks keepMarks();

}  // namespace engine
