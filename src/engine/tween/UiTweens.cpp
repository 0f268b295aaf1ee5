/*
 * Builds tweens for drawn components out of one private tween class and two closures. The begin
 * closure reads the starting value, and the apply closure writes a value for progress p. Both
 * closures share a heap cell, because they are stored as separate function objects and the start
 * is read after the factory has returned. make() hands the tween to the runner and returns a
 * reference for chaining.
 */
#include "engine/tween/UiTweens.h"

#include <cmath>
#include <functional>
#include <memory>

#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"
#include "engine/text/RichText.h"
#include "engine/text/Text.h"
#include "engine/tween/TweenRunner.h"

namespace engine::tween {
namespace {

// Frame steps add up with rounding error; a character due at this moment shows now, not a frame late.
constexpr float kPaceSlack = 1e-3f;

// A tween on a component: alive while the component is.
class ComponentTween : public Tween {
  public:
    ComponentTween(Component* target, float duration, std::function<void()> begin, std::function<void(float)> apply)
        : Tween(duration), target_(target), begin_(std::move(begin)), apply_(std::move(apply)) {}

  protected:
    void begin() override {
        if (begin_) begin_();
    }
    void apply(float p) override { apply_(p); }
    // A component can be destroyed while its node lives on, so the component is checked besides
    // what the base checks.
    bool alive() const override { return Tween::alive() && target_.alive(); }

  private:
    Ref<Component> target_;
    std::function<void()> begin_;
    std::function<void(float)> apply_;
};

Tween& make(Component* target, float duration, std::function<void()> begin, std::function<void(float)> apply) {
    Tween& t = TweenRunner::instance().add(
        std::make_unique<ComponentTween>(target, duration, std::move(begin), std::move(apply)));
    // Tying the tween to the node lets killTweensOf(node) find it; a null component has no node to
    // ask.
    if (target) t.setTarget(target->node());
    return t;
}

}  // namespace

Tween& alpha(Graphic* graphic, float end, float duration) {
    Ref<Graphic> g(graphic);
    // Filled when the tween begins, so a delayed tween starts from the alpha of that moment.
    auto from = std::make_shared<float>();
    return make(
        graphic, duration, [g, from] { *from = g->alpha(); },
        [g, from, end](float p) { g->setAlpha(*from + (end - *from) * p); });
}

Tween& alpha(CanvasGroup* group, float end, float duration) {
    Ref<CanvasGroup> g(group);
    auto from = std::make_shared<float>();
    return make(
        group, duration, [g, from] { *from = g->alpha(); },
        [g, from, end](float p) { g->setAlpha(*from + (end - *from) * p); });
}

Tween& color(Graphic* graphic, Color end, float duration) {
    Ref<Graphic> g(graphic);
    auto from = std::make_shared<Color>();
    return make(
        graphic, duration, [g, from] { *from = g->color(); },
        [g, from, end](float p) {
            const Color& a = *from;
            // Alpha is blended like the other channels, so fading to end.a is part of a colour
            // tween.
            g->setColor(
                {a.r + (end.r - a.r) * p, a.g + (end.g - a.g) * p, a.b + (end.b - a.b) * p, a.a + (end.a - a.a) * p});
        });
}

Tween& typeText(Text* text, std::string full, float duration) {
    Ref<Text> t(text);
    // Counted here because full is moved into the closure below.
    int total = richtext::visibleLength(full);
    // No count equals -1, so the first step writes the text even when it shows zero characters.
    auto shown = std::make_shared<int>(-1);
    Tween& tw = make(
        text, duration, [t] { t->setText(""); },
        [t, full = std::move(full), total, shown](float p) {
            // With six letters at a third of the time, total * p may come to 1.99999; the slack
            // lifts it over 2 before floor. The clamp covers a curve that dips below zero.
            int n = p >= 1 ? total : std::clamp(static_cast<int>(std::floor(total * p + kPaceSlack)), 0, total);
            if (n == *shown) return;
            *shown = n;
            // The last step uses the whole string, so markup after the last visible character is
            // kept too.
            t->setText(n >= total ? full : richtext::cut(full, n));
        });
    // An even pace needs a linear ease; a caller that chains another setEase replaces it.
    tw.setEase(Ease::Linear);
    return tw;
}

}  // namespace engine::tween
