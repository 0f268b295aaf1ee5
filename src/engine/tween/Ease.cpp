/*
 * Maps progress to eased progress and looks eases up by name. The power families share three
 * helpers: easeOut() is easeIn() turned round, and easeInOut() joins half of each. The sine and
 * back shapes are written out in the switch. evaluateEase() settles both ends before the switch,
 * so the formulas work on progress between 0 and 1.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

namespace engine {
namespace {

constexpr float kBackOvershoot = 1.70158f;
constexpr float kHalfPi = std::numbers::pi_v<float> / 2;

float power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}
float easeIn(float t, int n) { return power(t, n); }
float easeOut(float t, int n) { return 1 - power(1 - t, n); }
// The halves meet at 0.5. With n = 2, t = 0.25 gives 0.5 * 0.5 / 2 = 0.125 and t = 0.75 gives 1 -
// 0.125 = 0.875.
float easeInOut(float t, int n) { return t < 0.5f ? power(2 * t, n) / 2 : 1 - power(2 - 2 * t, n) / 2; }

}  // namespace

float evaluateEase(Ease ease, float t) {
    // Returns the ends exactly, so rounding in the sine or back formulas cannot leave a tween just
    // short of its end value.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return easeIn(t, 2);
        case Ease::Default:
        case Ease::OutQuad:
            return easeOut(t, 2);
        case Ease::InOutQuad:
            return easeInOut(t, 2);
        case Ease::InCubic:
            return easeIn(t, 3);
        case Ease::OutCubic:
            return easeOut(t, 3);
        case Ease::InOutCubic:
            return easeInOut(t, 3);
        case Ease::InQuart:
            return easeIn(t, 4);
        case Ease::OutQuart:
            return easeOut(t, 4);
        case Ease::InOutQuart:
            return easeInOut(t, 4);
        case Ease::InQuint:
            return easeIn(t, 5);
        case Ease::OutQuint:
            return easeOut(t, 5);
        case Ease::InOutQuint:
            return easeInOut(t, 5);
        case Ease::InSine:
            return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
        case Ease::OutBack: {
            float u = t - 1;
            // At t = 0.5, u is -0.5 and the result is 0.25 * 0.351 + 1 = 1.088: past the end
            // already, before it settles back to 1.
            return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
        }
    }
    return t;
}

Ease easeFromName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Ease>, 18> kNames{{
        {"default", Ease::Default},
        {"linear", Ease::Linear},
        {"inquad", Ease::InQuad},
        {"outquad", Ease::OutQuad},
        {"inoutquad", Ease::InOutQuad},
        {"incubic", Ease::InCubic},
        {"outcubic", Ease::OutCubic},
        {"inoutcubic", Ease::InOutCubic},
        {"inquart", Ease::InQuart},
        {"outquart", Ease::OutQuart},
        {"inoutquart", Ease::InOutQuart},
        {"inquint", Ease::InQuint},
        {"outquint", Ease::OutQuint},
        {"inoutquint", Ease::InOutQuint},
        {"insine", Ease::InSine},
        {"outsine", Ease::OutSine},
        {"inoutsine", Ease::InOutSine},
        {"outback", Ease::OutBack},
    }};
    // The table's names are lower case without dashes, so "in-out-cubic" is looked up as
    // "inoutcubic". Underscores are dropped too; spaces stay and make a name unknown.
    std::string key;
    for (char c : name)
        if (c != '-' && c != '_') key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (auto& [n, e] : kNames)
        if (n == key) return e;
    return Ease::Default;
}

}  // namespace engine
