/*
 * Holds the life of a tween and the runner that drives it. The runner's step() adds the frame's
 * delta to a tween's time and calls goTo(), which waits out the delay, runs begin() once, applies
 * the eased value and runs the completion at the end. Ending a tween sets finished_ or killed_;
 * the object itself goes when step() sweeps the list after its loop. Callbacks can kill or add
 * tweens at several points, so playing() is asked again after them.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Plays.h"
#include "engine/core/World.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"
#include "engine/tween/TweenRunner.h"

namespace engine {
namespace {

// What a tween can change of its target that a person sees, and by how much it must change for a person to see
// it: where it stands and its size (half a unit), its scale (half a percent), its turn (half a degree), its colour
// and its group's fade (one step of 255).
constexpr float kUnit = 0.5f, kScale = 0.005f, kDegree = 0.5f, kShade = 1.0f / 255;
// One threshold for each number lookOf() returns, in the same order: position and size, scale,
// turn, colour, fade. Change both together.
constexpr float kSeen[] = {kUnit,   kUnit,   kUnit,  kUnit,  kScale, kScale, kScale, kDegree,
                           kDegree, kDegree, kShade, kShade, kShade, kShade, kShade};

std::vector<float> lookOf(const Node& node) {
    const glm::vec2 at = node.anchoredPosition(), size = node.sizeDelta();
    const glm::vec3 scale = node.localScale(), euler = node.localEuler();
    Color color;
    if (auto graphic = node.getComponent<Graphic>()) color = graphic->color();
    float fade = 1;
    if (auto group = node.getComponent<CanvasGroup>()) fade = group->alpha();
    return {at.x,    at.y,    size.x,  size.y,  scale.x, scale.y, scale.z, euler.x,
            euler.y, euler.z, color.r, color.g, color.b, color.a, fade};
}

bool seenToDiffer(const std::vector<float>& a, const std::vector<float>& b) {
    for (std::size_t i = 0; i < a.size() && i < b.size() && i < std::size(kSeen); ++i)
        if (std::abs(a[i] - b[i]) > kSeen[i]) return true;
    return false;
}

}  // namespace

// The frame is kept so that step() can pass over a tween in the frame it was made.
Tween::Tween(float duration) : duration_(duration < 0 ? 0 : duration), createdFrame_(Clock::instance().frameCount()) {}

Tween& Tween::setEase(Ease ease) {
    ease_ = ease;
    return *this;
}
Tween& Tween::setCurve(Curve curve) {
    curve_ = std::move(curve);
    return *this;
}
Tween& Tween::setDelay(float seconds) {
    delay_ = seconds < 0 ? 0 : seconds;
    return *this;
}
Tween& Tween::setId(std::string id) {
    id_ = std::move(id);
    return *this;
}
Tween& Tween::setUnscaled(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}
Tween& Tween::setTarget(Node* target) {
    target_ = target;
    // Remembered apart from the Ref, so alive() can tell a tween that never had a target from one
    // whose target is gone.
    hasTarget_ = target != nullptr;
    return *this;
}
Tween& Tween::onStart(Callback<void()> call) {
    onStart_ = std::move(call);
    return *this;
}
Tween& Tween::onStep(Callback<void()> call) {
    onStep_ = std::move(call);
    return *this;
}
Tween& Tween::onComplete(Callback<void()> call) {
    onComplete_ = std::move(call);
    return *this;
}

bool Tween::alive() const { return !hasTarget_ || target_.alive(); }

void Tween::kill() { killed_ = true; }

void Tween::complete() {
    if (!playing()) return;
    if (!alive()) {
        killed_ = true;
        return;
    }
    // Goes through goTo(), so a tween still in its delay runs begin() and its start callback
    // before it lands on the end value.
    goTo(totalLength());
}

void Tween::goTo(float t) {
    if (!playing()) return;
    time_ = t;
    if (t < delay_) return;
    // A tween that goes where its target stands already (a list scrolled to the row in sight) moves nothing.
    const bool watched = hasTarget_ && !toldMoving_ && plays::observed() && target_.alive();
    // Taken before begin() and the start callback, so a change made by either counts as movement
    // too.
    if (watched && firstLook_.empty()) firstLook_ = lookOf(*target_.get());
    if (!begun_) {
        begun_ = true;
        guarded("tween start", [this] {
            begin();
            onStart_();
        });
        // The start callback may have killed the tween; its value must then stay untouched.
        if (!playing()) return;
    }
    // Length 0 counts as done at once, which also avoids dividing by zero. With delay 0.2 and
    // duration 0.5, t = 0.3 gives 0.1 / 0.5 = 0.2, and the default ease turns that into 1 - 0.8 *
    // 0.8 = 0.36.
    float linear = duration_ <= 0 ? 1.0f : std::min(1.0f, (t - delay_) / duration_);
    float eased = curve_.empty() ? evaluateEase(ease_, linear) : curve_.evaluate(linear);
    guarded("tween step", [&] {
        apply(eased);
        onStep_();
    });
    if (watched && target_.alive() && seenToDiffer(lookOf(*target_.get()), firstLook_)) {
        toldMoving_ = true;
        firstLook_.clear();
        plays::started(target_.get(), "tween");
    }
    // A tween killed by its step callback on the last step gets no completion.
    if (linear >= 1 && playing()) runCompletion();
}

void Tween::runCompletion() {
    // Set before the callback, so a kill() or complete() by id from inside it passes this tween
    // over and the completion cannot run twice.
    finished_ = true;
    guarded("tween completion", [this] { onComplete_(); });
}

TweenRunner& TweenRunner::instance() {
    // Never deleted, so tweens and their callbacks are not torn down among the other statics at
    // exit.
    static TweenRunner* runner = new TweenRunner;
    return *runner;
}

void TweenRunner::adopt(std::unique_ptr<Tween> tween) {
    // The Update hook is added with the first tween, not when the runner is made.
    if (!hook_) hook_ = World::instance().addHook(Phase::Update, "tweens", [this] { step(); });
    tweens_.push_back(std::move(tween));
}

std::unique_ptr<Tween> TweenRunner::release(Tween& tween) {
    // Finds only tweens the runner still holds. One already handed to a sequence gives null, which
    // Sequence::add() reports.
    auto it = std::find_if(tweens_.begin(), tweens_.end(), [&](auto& t) { return t.get() == &tween; });
    if (it == tweens_.end()) return nullptr;
    std::unique_ptr<Tween> owned = std::move(*it);
    tweens_.erase(it);
    return owned;
}

void TweenRunner::step() {
    const Clock& clock = Clock::instance();
    auto frame = clock.frameCount();
    // Completions may start new tweens: they are appended and wait for the next frame.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        // The list may grow and move its pointers during goTo(), but the tween stays where it is
        // on the heap, so t remains valid.
        Tween* t = tweens_[i].get();
        if (!t->playing() || t->createdFrame_ == frame) continue;
        if (!t->alive()) {
            t->killed_ = true;
            continue;
        }
        double delta = t->unscaled_ ? clock.unscaledDeltaTime() : clock.deltaTime();
        t->goTo(t->time_ + static_cast<float>(delta));
    }
    // Swept after the loop, so a kill from a callback does not shift the indexes in use.
    std::erase_if(tweens_, [](auto& t) { return !t->playing(); });
}

template <class F>
int TweenRunner::forEachPlaying(F&& f) {
    // Visits the runner's own list, so steps inside a sequence are neither matched nor counted.
    // The count is of tweens for which f returned true.
    int n = 0;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        Tween* t = tweens_[i].get();
        if (t->playing() && f(*t)) ++n;
    }
    return n;
}

int TweenRunner::kill(std::string_view id) {
    return forEachPlaying([id](Tween& t) {
        if (t.id() != id) return false;
        t.kill();
        return true;
    });
}

int TweenRunner::killTweensOf(const Node* target) {
    return forEachPlaying([target](Tween& t) {
        // The liveness test comes first so that a null argument does not match tweens whose node
        // is gone.
        if (!t.target_.alive() || t.target() != target) return false;
        t.kill();
        return true;
    });
}

int TweenRunner::complete(std::string_view id) {
    return forEachPlaying([id](Tween& t) {
        if (t.id() != id) return false;
        t.complete();
        return true;
    });
}

int TweenRunner::killAll() {
    return forEachPlaying([](Tween& t) {
        t.kill();
        return true;
    });
}

std::size_t TweenRunner::count() const {
    return std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return t->playing(); });
}

}  // namespace engine
