#pragma once
// Owns the tweens that run on their own and steps them from the World's Update phase. Engine-internal: game
// code uses the functions in engine/tween/Tweens.h.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class TweenRunner {
  public:
    static TweenRunner& instance();

    // Takes a new tween and returns it for chaining.
    template <class T>
    T& add(std::unique_ptr<T> tween) {
        T& ref = *tween;
        adopt(std::move(tween));
        return ref;
    }
    // Hands a tween over to a sequence: the runner stops stepping it.
    std::unique_ptr<Tween> release(Tween& tween);

    // Steps every tween by this frame's delta. Called by the Update hook.
    void step();

    int kill(std::string_view id);
    int killTweensOf(const Node* target);
    int complete(std::string_view id);
    int killAll();
    std::size_t count() const;

  private:
    TweenRunner() = default;
    void adopt(std::unique_ptr<Tween> tween);
    template <class F>
    int forEachPlaying(F&& f);

    std::vector<std::unique_ptr<Tween>> tweens_;
    int hook_ = 0;
};

}  // namespace engine
