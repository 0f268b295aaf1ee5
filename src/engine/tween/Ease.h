#pragma once
// Easing functions: map a tween's linear progress (0..1) to the eased progress. Back-out overshoots above 1.
// An authored curve (engine::Curve) replaces the named ease when a tween is given one.

#include <string_view>

namespace engine {

enum class Ease {
    Default,  // OutQuad, the tweens' usual feel
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    OutBack,
};

float evaluateEase(Ease ease, float t);
// "linear", "outQuad", "in-out-cubic", "OutBack"...: letter case and dashes do not matter. Unknown: Default.
Ease easeFromName(std::string_view name);

}  // namespace engine
