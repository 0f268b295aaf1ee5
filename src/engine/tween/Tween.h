#pragma once
// A change of some value over time, driven by the frame pump's Update phase on game time (or real time with
// setUnscaled). Make tweens with the functions in engine/tween/Tweens.h; the runner owns them, callers keep a
// Ref<Tween> when they need one later.
//
//   tween::moveLocalY(node, 40, 0.3f).setEase(Ease::OutBack).onComplete({this, &Panel::shown});
//
// A tween takes its first step on the frame after it was made, so one of length 0 ends on the next frame.
// It goes on while its target is inactive and ends silently (no completion) once its target or the owner of
// one of its callbacks is destroyed. kill() stops it where it is; complete() jumps to the end and runs the
// completion. Settings are read when the tween starts: set them in the frame it is made.

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Ease.h"

namespace engine {

class Node;
class Sequence;

class Tween : public Object {
  public:
    ~Tween() override = default;

    Tween& setEase(Ease ease);
    // An authored curve over 0..1 used in place of the ease.
    Tween& setCurve(Curve curve);
    Tween& setDelay(float seconds);
    Tween& setId(std::string id);
    Tween& setUnscaled(bool unscaled = true);
    // Ties the tween to a node: it ends when the node is destroyed, and killTweensOf(node) finds it.
    Tween& setTarget(Node* target);
    Tween& onStart(Callback<void()> call);
    Tween& onStep(Callback<void()> call);
    Tween& onComplete(Callback<void()> call);

    float duration() const { return duration_; }
    float delay() const { return delay_; }
    // Delay plus duration.
    float totalLength() const { return delay_ + duration_; }
    const std::string& id() const { return id_; }
    Node* target() const { return target_.get(); }
    bool finished() const { return finished_; }
    bool killed() const { return killed_; }
    // Not finished and not killed.
    bool playing() const { return !finished_ && !killed_; }

    // Stops now, leaving the value where it is; no completion.
    void kill();
    // Jumps to the end value and runs the completion.
    void complete();

  protected:
    explicit Tween(float duration);
    void setLength(float duration) { duration_ = duration < 0 ? 0 : duration; }
    // Reads the start values; runs when the delay is over.
    virtual void begin() {}
    // Puts the value at eased progress p (0..1, back-out goes above 1).
    virtual void apply(float p) {}
    // False once something the tween writes to is gone.
    virtual bool alive() const;
    // Moves to local time t (delay included).
    virtual void goTo(float t);

  private:
    friend class TweenRunner;
    friend class Sequence;
    void runCompletion();

    float duration_;
    float delay_ = 0;
    float time_ = 0;
    Ease ease_ = Ease::Default;
    Curve curve_;
    std::string id_;
    bool unscaled_ = false;
    bool begun_ = false;
    bool finished_ = false;
    bool killed_ = false;
    bool hasTarget_ = false;
    bool inSequence_ = false;
    bool toldMoving_ = false;       // told as what starts to move, once it first changed its target
    std::vector<float> firstLook_;  // while watched: its target as it stood before the first step
    std::uint64_t createdFrame_ = 0;
    Ref<Node> target_;
    Callback<void()> onStart_;
    Callback<void()> onStep_;
    Callback<void()> onComplete_;
};

}  // namespace engine
