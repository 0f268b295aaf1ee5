#pragma once
// Tweens played on one time line. append() starts a step when the previous one ends (after its own delay),
// join() starts it with the previous step, insert() at a given time; intervals and callbacks take their place
// like steps. Steps added to a sequence are no longer run on their own; killing the sequence kills them all.

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
  public:
    Sequence();

    Sequence& append(Tween& step);
    Sequence& join(Tween& step);
    Sequence& insert(float at, Tween& step);
    Sequence& appendInterval(float seconds);
    Sequence& appendCallback(Callback<void()> call);
    Sequence& insertCallback(float at, Callback<void()> call);

  protected:
    void goTo(float t) override;

  private:
    struct Step {
        float start;
        std::unique_ptr<Tween> tween;
    };
    void add(float at, Tween& step);

    std::vector<Step> steps_;
    float lastStart_ = 0;
    float end_ = 0;
};

}  // namespace engine
