#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Plays.h"
#include "engine/core/World.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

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
    goTo(totalLength());
}

void Tween::goTo(float t) {
    if (!playing()) return;
    time_ = t;
    if (t < delay_) return;
    if (!begun_) {
        begun_ = true;
        if (hasTarget_) plays::started(target_.get(), "tween");
        guarded("tween start", [this] {
            begin();
            onStart_();
        });
        if (!playing()) return;
    }
    float linear = duration_ <= 0 ? 1.0f : std::min(1.0f, (t - delay_) / duration_);
    float eased = curve_.empty() ? evaluateEase(ease_, linear) : curve_.evaluate(linear);
    guarded("tween step", [&] {
        apply(eased);
        onStep_();
    });
    if (linear >= 1 && playing()) runCompletion();
}

void Tween::runCompletion() {
    finished_ = true;
    guarded("tween completion", [this] { onComplete_(); });
}

TweenRunner& TweenRunner::instance() {
    static TweenRunner* runner = new TweenRunner;
    return *runner;
}

void TweenRunner::adopt(std::unique_ptr<Tween> tween) {
    if (!hook_) hook_ = World::instance().addHook(Phase::Update, "tweens", [this] { step(); });
    tweens_.push_back(std::move(tween));
}

std::unique_ptr<Tween> TweenRunner::release(Tween& tween) {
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
        Tween* t = tweens_[i].get();
        if (!t->playing() || t->createdFrame_ == frame) continue;
        if (!t->alive()) {
            t->killed_ = true;
            continue;
        }
        double delta = t->unscaled_ ? clock.unscaledDeltaTime() : clock.deltaTime();
        t->goTo(t->time_ + static_cast<float>(delta));
    }
    std::erase_if(tweens_, [](auto& t) { return !t->playing(); });
}

template <class F>
int TweenRunner::forEachPlaying(F&& f) {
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
