/*
 * Collects input events as they arrive and turns them into a steady picture once per frame. The
 * feed methods append to pending lists; beginFrame() applies the finger events to live_, the
 * fingers currently tracked, then rebuilds touches_ and the primary pointer from it. Keys, text
 * and wheel movement are handed over whole and last one frame. Queries between two calls of
 * beginFrame() therefore see the same touches and keys.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/StartOver.h"
#include "engine/core/World.h"

namespace engine {

// After starting over no finger is down, no key held and no frame hook runs: whoever needs the frames built for
// them installs it again, as in a process that just began.
Input& Input::instance() {
    // The object is never deleted, and starting over assigns to it in place, so references handed
    // out earlier stay valid.
    static Input* input = new Input;
    static const bool named = onStartOver([] {
        // The hook must go before the assignment, which sets hook_ back to 0. With the id lost,
        // the old hook would keep running and a later install() would add a second.
        if (input->hook_) World::instance().removeHook(input->hook_);
        *input = Input();
    });
    (void)named;
    return *input;
}

// The pointer leads into touches_, which the next beginFrame() rebuilds, so it must not be kept
// across frames.
const Touch* Input::touch(int index) const {
    return index >= 0 && index < touchCount() ? &touches_[static_cast<std::size_t>(index)] : nullptr;
}

const Touch* Input::findTouch(int fingerId) const {
    for (auto& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

bool Input::touchEndedThisFrame() const {
    return std::any_of(touches_.begin(), touches_.end(),
                       [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
}

bool Input::keyDown(Key key) const { return std::find(keys_.begin(), keys_.end(), key) != keys_.end(); }

void Input::fingerDown(int fingerId, glm::vec2 position) {
    pending_.push_back({Event::Kind::Down, fingerId, position});
}
void Input::fingerMove(int fingerId, glm::vec2 position) {
    pending_.push_back({Event::Kind::Move, fingerId, position});
}
void Input::fingerUp(int fingerId, glm::vec2 position) { pending_.push_back({Event::Kind::Up, fingerId, position}); }
// The position is a filler: apply() leaves a cancelled finger where it last was.
void Input::fingerCancel(int fingerId) { pending_.push_back({Event::Kind::Cancel, fingerId, {0, 0}}); }

void Input::mouseMove(glm::vec2 position) {
    // Set at once, without waiting for the frame, so that hovering moves the pointer though it
    // makes no touch.
    pointer_ = position;
    if (std::any_of(live_.begin(), live_.end(), [](const Live& l) { return l.finger == kMouseFinger; }))
        fingerMove(kMouseFinger, position);
}

void Input::beginFrame() {
    // Ended fingers stay for one frame so that their last phase can be read. They go before new
    // events are applied, because apply() ignores a Down for a finger still listed.
    std::erase_if(live_, [](const Live& l) { return l.ended || l.canceled; });
    for (auto& l : live_) {
        l.framePosition = l.position;
        l.began = false;
    }
    // A finger changes phase at most once per frame: a press and release fed together show as Began on this
    // frame and Ended on the next, so every tap is seen.
    std::size_t used = 0;
    for (; used < pending_.size(); ++used) {
        const Event& e = pending_[used];
        auto it = std::find_if(live_.begin(), live_.end(), [&](const Live& l) { return l.finger == e.finger; });
        const bool changedThisFrame = it != live_.end() && (it->began || it->ended || it->canceled);
        // Stops instead of skipping, which keeps events in order; those of other fingers behind
        // this one wait too. Down, Up, Down of one finger thus take three frames. Moves pass, so
        // several merge into one.
        if (e.kind != Event::Kind::Move && changedThisFrame) break;
        apply(e);
    }
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(used));

    touches_.clear();
    pressedThisFrame_ = releasedThisFrame_ = false;
    for (const Live& l : live_) {
        // Other fingers stay tracked in live_ while multi-touch is off; only the earliest is
        // reported.
        if (!multiTouch_ && !touches_.empty()) break;
        // A finger that goes down and moves before the same frame reports no delta, only its
        // newest position.
        Touch t{l.finger, l.position, l.began ? glm::vec2{0, 0} : l.position - l.framePosition, TouchPhase::Stationary};
        if (l.canceled)
            t.phase = TouchPhase::Canceled;
        else if (l.ended)
            t.phase = TouchPhase::Ended;
        else if (l.began)
            t.phase = TouchPhase::Began;
        else if (t.deltaPosition != glm::vec2{0, 0})
            t.phase = TouchPhase::Moved;
        touches_.push_back(t);
    }
    if (!touches_.empty()) {
        // The primary is the finger down longest. When it lifts, one already held takes over on
        // the next frame without a new press being reported.
        const Touch& primary = touches_.front();
        pointer_ = primary.position;
        pressedThisFrame_ = primary.phase == TouchPhase::Began;
        releasedThisFrame_ = primary.phase == TouchPhase::Ended || primary.phase == TouchPhase::Canceled;
        held_ = !releasedThisFrame_;
    } else {
        held_ = false;
    }

    // Swapping hands over the new keys, and clearing then drops last frame's. composition_ is left
    // alone: it lasts until compose() changes it.
    keys_.swap(pendingKeys_);
    pendingKeys_.clear();
    typed_.swap(pendingTyped_);
    pendingTyped_.clear();
    scroll_ = pendingScroll_;
    pendingScroll_ = {0, 0};
}

void Input::apply(const Event& e) {
    auto it = std::find_if(live_.begin(), live_.end(), [&](const Live& l) { return l.finger == e.finger; });
    switch (e.kind) {
        case Event::Kind::Down:
            // A repeated Down for a tracked finger is ignored, position included.
            if (it == live_.end()) live_.push_back({e.finger, e.position, e.position, true, false, false});
            break;
        case Event::Kind::Move:
            if (it != live_.end() && !it->ended && !it->canceled) it->position = e.position;
            break;
        case Event::Kind::Up:
            if (it != live_.end()) {
                it->position = e.position;
                it->ended = true;
            }
            break;
        case Event::Kind::Cancel:
            if (it != live_.end()) it->canceled = true;
            break;
    }
}

void Input::install() {
    // A non-zero hook_ marks the hook as installed, so repeated calls do not build the frame
    // twice.
    if (hook_) return;
    hook_ = World::instance().addHook(Phase::Input, "input", [this] { beginFrame(); });
}

}  // namespace engine
