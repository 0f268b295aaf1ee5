/*
 * Builds a time line of owned steps and plays it as a single tween. add() takes a step from the
 * runner and stretches the sequence's length to cover it; the calls that place steps differ in the
 * start time they pass. goTo() hands its time, shifted by each start, to the steps that are due,
 * then lets the base class run the sequence's own callbacks and end.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TweenRunner.h"

namespace engine {
namespace {

// A zero-length step that only runs its completion.
class CallbackStep : public Tween {
  public:
    CallbackStep() : Tween(0) {}
};

}  // namespace

Sequence::Sequence() : Tween(0) {}

void Sequence::add(float at, Tween& step) {
    std::unique_ptr<Tween> owned = TweenRunner::instance().release(step);
    if (!owned) {
        log::error("a tween can join one sequence only, before it starts");
        return;
    }
    owned->inSequence_ = true;
    lastStart_ = at;
    // The step's length is read here, so its delay has to be set before it is added.
    end_ = std::max(end_, at + owned->totalLength());
    setLength(end_);
    steps_.push_back({at, std::move(owned)});
}

Sequence& Sequence::append(Tween& step) {
    add(end_, step);
    return *this;
}

Sequence& Sequence::join(Tween& step) {
    add(lastStart_, step);
    return *this;
}

Sequence& Sequence::insert(float at, Tween& step) {
    // Keeps join() tied to the last appended or joined step. Callbacks come through here too:
    // after appendCallback(), join() still starts with the step before the callback.
    float keep = lastStart_;
    add(std::max(0.0f, at), step);
    lastStart_ = keep;
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    end_ += std::max(0.0f, seconds);
    setLength(end_);
    return *this;
}

Sequence& Sequence::appendCallback(Callback<void()> call) { return insertCallback(end_, std::move(call)); }

Sequence& Sequence::insertCallback(float at, Callback<void()> call) {
    auto& step = TweenRunner::instance().add(std::make_unique<CallbackStep>());
    step.onComplete(std::move(call));
    return insert(at, step);
}

void Sequence::goTo(float t) {
    // The sequence's own time line runs linearly; each step eases itself.
    float local = t - delay();
    // A step's callback may kill this sequence or add steps, so both conditions are read anew each
    // round.
    for (std::size_t i = 0; i < steps_.size() && playing(); ++i) {
        Tween& s = *steps_[i].tween;
        if (!s.playing() || local < steps_[i].start) continue;
        if (!s.alive()) {
            s.kill();
            continue;
        }
        s.goTo(local - steps_[i].start);
    }
    if (!playing()) return;
    // Comes last so that the steps have moved before the sequence's own completion can run.
    Tween::goTo(t);
}

}  // namespace engine
