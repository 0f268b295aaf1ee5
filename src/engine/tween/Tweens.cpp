/*
 * Builds the ready-made tweens. Each value tween is an FnTween: a begin function that may read the
 * start value, an apply function that writes the value for a given progress, and a liveness test
 * for callbacks it writes through. make() hands it to the runner and returns it for further
 * settings. State the functions must share, such as the start value, sits behind a shared_ptr
 * captured by them. Start values are read when the delay is over, not when the tween is made, so a
 * tween carries on from wherever the node stands by then.
 */
#include "engine/tween/Tweens.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <functional>
#include <numbers>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenRunner.h"

namespace engine::tween {
namespace {

// A tween made of a start step and an apply step, guarded by an extra liveness test.
class FnTween : public Tween {
  public:
    FnTween(float duration, std::function<void()> begin, std::function<void(float)> apply,
            std::function<bool()> alive = {})
        : Tween(duration), begin_(std::move(begin)), apply_(std::move(apply)), alive_(std::move(alive)) {}

  protected:
    void begin() override {
        if (begin_) begin_();
    }
    // Called without a test for empty, unlike begin_, so a tween with nothing to apply still has
    // to pass a function.
    void apply(float p) override { apply_(p); }
    // Both must hold: the target, if one was set, and the extra test, if one was given.
    bool alive() const override { return Tween::alive() && (!alive_ || alive_()); }

  private:
    std::function<void()> begin_;
    std::function<void(float)> apply_;
    std::function<bool()> alive_;
};

Tween& make(float duration, std::function<void()> begin, std::function<void(float)> apply,
            std::function<bool()> alive = {}) {
    return TweenRunner::instance().add(
        std::make_unique<FnTween>(duration, std::move(begin), std::move(apply), std::move(alive)));
}

template <class T>
T lerp(T a, T b, float p) {
    // Progress is not clamped: from 0 to 100 at p = 1.1 gives 110, which is how back-out shows its
    // overshoot.
    return a + (b - a) * p;
}

// A node value tweened from where it is at the start to end.
template <class T, class Get, class Set>
Tween& nodeTween(Node* node, T end, float duration, Get get, Set set) {
    Ref<Node> ref(node);
    // Shared, because begin and apply are separate functions and apply has to see what begin
    // stored.
    auto from = std::make_shared<T>();
    Tween& t = make(
        duration, [ref, from, get] { *from = get(*ref); },
        [ref, from, end, set](float p) { set(*ref, lerp(*from, end, p)); });
    // Besides letting killTweensOf() find the tween, this makes alive() cover the node. The
    // runner, complete() and sequences ask alive() before goTo(), and the functions above use ref
    // without a test of their own.
    t.setTarget(node);
    return t;
}

// Runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only shape the bend, so neighbouring segments
// join at their shared knot.
glm::vec2 catmullRom(glm::vec2 p0, glm::vec2 p1, glm::vec2 p2, glm::vec2 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

// A path sampled into short straight pieces, walked by length.
struct SampledPath {
    std::vector<glm::vec2> points;
    std::vector<float> lengths;  // cumulative

    static constexpr int kSamplesPerSegment = 16;

    void build(const std::vector<glm::vec2>& knots, PathKind kind) {
        points.clear();
        // A curve needs at least three knots; with fewer the knots themselves are the path.
        if (kind == PathKind::Linear || knots.size() < 3) {
            points = knots;
        } else {
            for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
                // The first and last segments lack an outer neighbour, so the end knot stands in
                // for it.
                glm::vec2 p0 = knots[i == 0 ? 0 : i - 1], p1 = knots[i], p2 = knots[i + 1];
                glm::vec2 p3 = knots[i + 2 < knots.size() ? i + 2 : i + 1];
                // Stops short of the segment's end, which is the next one's first sample. The last
                // knot is added after the loop, so three knots make 2 * 16 + 1 = 33 points.
                for (int s = 0; s < kSamplesPerSegment; ++s)
                    points.push_back(catmullRom(p0, p1, p2, p3, static_cast<float>(s) / kSamplesPerSegment));
            }
            points.push_back(knots.back());
        }
        lengths.assign(points.size(), 0);
        for (std::size_t i = 1; i < points.size(); ++i)
            lengths[i] = lengths[i - 1] + glm::length(points[i] - points[i - 1]);
    }

    // Finds the point p of the way along the total length, so speed does not depend on how far
    // apart the knots are. Knots (0,0), (30,0), (30,10) give lengths 0, 30, 40; p = 0.9 wants 36,
    // which is 6 of the 10 units in the second piece: (30,6).
    glm::vec2 at(float p) const {
        if (points.empty()) return {0, 0};
        float total = lengths.back();
        // Progress above 1 stays on the last point, so back-out does not overshoot a path.
        if (p >= 1) return points.back();
        if (total <= 0 || p <= 0) return points.front();
        float want = p * total;
        for (std::size_t i = 1; i < points.size(); ++i) {
            if (lengths[i] < want) continue;
            float seg = lengths[i] - lengths[i - 1];
            // Repeated points make a piece of length 0, which must not be divided by.
            float f = seg > 0 ? std::min(1.0f, (want - lengths[i - 1]) / seg) : 1.0f;
            return lerp(points[i - 1], points[i], f);
        }
        return points.back();
    }
};

std::vector<glm::vec2> shakeOffsets(float duration, glm::vec2 strength, int vibrato, float randomness, bool fadeOut) {
    // At least 2, so that there is one real swing between the two zero offsets and the fade below
    // never divides by zero. Vibrato 10 over 0.5 seconds gives 5, hence 4 swings and 6 offsets.
    int count = std::max(2, static_cast<int>(std::lround(vibrato * duration)));
    std::vector<glm::vec2> offsets;
    offsets.push_back({0, 0});
    float angle = Random::global().range(0.0f, 360.0f);
    for (int i = 0; i < count - 1; ++i) {
        // With count 5 the swings have strength 1, 0.75, 0.5 and 0.25.
        float fade = fadeOut ? static_cast<float>(count - 1 - i) / static_cast<float>(count - 1) : 1.0f;
        float rad = angle * std::numbers::pi_v<float> / 180;
        offsets.push_back({std::cos(rad) * strength.x * fade, std::sin(rad) * strength.y * fade});
        // Half a turn throws each swing to the other side; randomness bends it by up to that many
        // degrees. At 0 the node shakes along one line.
        angle += 180 + Random::global().range(-randomness, randomness);
    }
    // Ends on zero so that a finished shake leaves the node at its origin.
    offsets.push_back({0, 0});
    return offsets;
}

}  // namespace

Tween& floatTo(Callback<float()> getter, Callback<void(float)> setter, float end, float duration) {
    // The getter is called once, at the start; later steps blend from the stored value.
    auto from = std::make_shared<float>();
    return make(
        duration, [getter, from] { *from = getter(); }, [setter, from, end](float p) { setter(lerp(*from, end, p)); },
        [getter, setter] { return getter.alive() && setter.alive(); });
}

Tween& floatFromTo(float from, float end, float duration, Callback<void(float)> setter) {
    return make(
        duration, nullptr, [setter, from, end](float p) { setter(lerp(from, end, p)); },
        [setter] { return setter.alive(); });
}

Tween& moveLocal(Node* node, glm::vec2 end, float duration) {
    return nodeTween(
        node, end, duration, [](Node& n) { return n.localPosition(); },
        [](Node& n, glm::vec2 v) { n.setLocalPosition(v); });
}

Tween& moveLocalX(Node* node, float end, float duration) {
    return nodeTween(
        node, end, duration, [](Node& n) { return n.localPosition().x; },
        [](Node& n, float v) {
            // The other coordinate is read afresh on each step, so an X and a Y tween can run on
            // one node together.
            n.setLocalPosition({v, n.localPosition().y});
        });
}

Tween& moveLocalY(Node* node, float end, float duration) {
    return nodeTween(
        node, end, duration, [](Node& n) { return n.localPosition().y; },
        [](Node& n, float v) {
            n.setLocalPosition({n.localPosition().x, v});
        });
}

Tween& moveAnchored(Node* node, glm::vec2 end, float duration) {
    return nodeTween(
        node, end, duration, [](Node& n) { return n.anchoredPosition(); },
        [](Node& n, glm::vec2 v) { n.setAnchoredPosition(v); });
}

Tween& moveAnchoredX(Node* node, float end, float duration) {
    return nodeTween(
        node, end, duration, [](Node& n) { return n.anchoredPosition().x; },
        [](Node& n, float v) {
            n.setAnchoredPosition({v, n.anchoredPosition().y});
        });
}

Tween& moveAnchoredY(Node* node, float end, float duration) {
    return nodeTween(
        node, end, duration, [](Node& n) { return n.anchoredPosition().y; },
        [](Node& n, float v) {
            n.setAnchoredPosition({n.anchoredPosition().x, v});
        });
}

Tween& scale(Node* node, glm::vec3 end, float duration) {
    return nodeTween(
        node, end, duration, [](Node& n) { return n.localScale(); }, [](Node& n, glm::vec3 v) { n.setLocalScale(v); });
}

Tween& scale(Node* node, float end, float duration) { return scale(node, glm::vec3(end, end, end), duration); }

Tween& size(Node* node, glm::vec2 end, float duration) {
    return nodeTween(
        node, end, duration, [](Node& n) { return n.sizeDelta(); }, [](Node& n, glm::vec2 v) { n.setSizeDelta(v); });
}

Tween& rotateZ(Node* node, float endDegrees, float duration) {
    // Blends the plain numbers and does not look for the shorter way round: a start read as 350
    // with an end of 10 turns back through 180.
    return nodeTween(
        node, endDegrees, duration, [](Node& n) { return n.localEuler().z; },
        [](Node& n, float v) { n.setLocalRotationZ(v); });
}

Tween& countUp(Node* target, long long from, long long to, float duration, Callback<void(long long)> show) {
    auto last = std::make_shared<long long>(from);
    // Makes the first step show its number even when it equals from; without it a count from 5 to
    // 5 would show nothing.
    auto first = std::make_shared<bool>(true);
    Tween& t = make(
        duration, nullptr,
        [=](float p) {
            // From 0 to 10 at p = 0.35 shows 3. Counting down from 10 to 0, floor(-3.5) is -4 and
            // shows 6. At p = 1 or above the exact end is used, so back-out does not count past
            // it.
            long long now = p >= 1 ? to : from + static_cast<long long>(std::floor(static_cast<double>(to - from) * p));
            // Several frames can fall on the same number; show is called only when it changes.
            if (!*first && now == *last) return;
            *first = false;
            *last = now;
            show(now);
        },
        [show] { return show.alive(); });
    t.setTarget(target);
    return t;
}

Tween& path(Node* node, std::vector<glm::vec2> points, float duration, PathKind kind) {
    Ref<Node> ref(node);
    auto sampled = std::make_shared<SampledPath>();
    Tween& t = make(
        duration,
        [ref, sampled, points = std::move(points), kind] {
            // The path begins where the node stands at the start, so a single given point is a
            // straight move and an empty list keeps the node in place.
            std::vector<glm::vec2> knots{ref->localPosition()};
            knots.insert(knots.end(), points.begin(), points.end());
            sampled->build(knots, kind);
        },
        [ref, sampled](float p) { ref->setLocalPosition(sampled->at(p)); });
    t.setTarget(node);
    return t;
}

Tween& shake(Node* node, float duration, glm::vec2 strength, int vibrato, float randomness, bool fadeOut) {
    Ref<Node> ref(node);
    auto origin = std::make_shared<glm::vec2>();
    auto offsets = std::make_shared<std::vector<glm::vec2>>();
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    Tween& t = make(
        duration,
        [=] {
            *origin = ref->anchoredPosition();
            *offsets = shakeOffsets(duration, strength, vibrato, randomness, fadeOut);
        },
        [ref, origin, offsets](float p) {
            // Progress becomes a place in the list. With 6 offsets, p = 0.5 gives 2.5: halfway
            // between offsets 2 and 3.
            float at = std::clamp(p, 0.0f, 1.0f) * static_cast<float>(offsets->size() - 1);
            // Held to the last pair, because at p = 1 the place is the last offset itself and i +
            // 1 would run past the end. The list has at least three entries, so the subtraction
            // cannot wrap.
            auto i = std::min(static_cast<std::size_t>(at), offsets->size() - 2);
            glm::vec2 off = lerp((*offsets)[i], (*offsets)[i + 1], at - static_cast<float>(i));
            ref->setAnchoredPosition(*origin + off);
        });
    // Linear keeps the swings evenly timed; the default ease would crowd them into the beginning.
    // A caller can still chain another ease.
    t.setTarget(node).setEase(Ease::Linear);
    return t;
}

// A tween of length 0 whose delay is the wait: the first step at or past the delay completes it.
// If the callback's owner goes first, the liveness test ends it without the call.
Tween& delayedCall(float seconds, Callback<void()> call) {
    Tween& t = make(
        0, nullptr, [](float) {}, [call] { return call.alive(); });
    t.setDelay(seconds).onComplete(std::move(call));
    return t;
}

// Has length 0 until something is added, so steps belong in the frame it is made; left empty, it
// completes on the next frame and is removed.
Sequence& sequence() { return TweenRunner::instance().add(std::make_unique<Sequence>()); }

int kill(std::string_view id) { return TweenRunner::instance().kill(id); }
int killTweensOf(const Node* node) { return TweenRunner::instance().killTweensOf(node); }
int killAll() { return TweenRunner::instance().killAll(); }
int complete(std::string_view id) { return TweenRunner::instance().complete(id); }
std::size_t playingCount() { return TweenRunner::instance().count(); }

}  // namespace engine::tween
