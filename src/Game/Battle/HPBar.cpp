/*
 * Maps progress to bar values; the base class only rounds, and its value calls throw unless a
 * subclass overrides them.
 */
#include "Game/Battle/HPBar.h"

#include <cmath>

#include "engine/core/Errors.h"

namespace {
constexpr float kSteps = 100;
}

float HPBar_Base::value() const { throw std::logic_error("HPBar_Base has no value"); }

void HPBar_Base::setValue(float) { throw std::logic_error("HPBar_Base has no value"); }

float HPBar_Base::parse(float progress) const { return std::ceil(progress * kSteps) / kSteps; }

HPBar_RevertSlider::HPBar_RevertSlider(engine::Slider* slider) : HPBar_Slider(slider) {
    if (slider) slider->setInteractable(false);
}

// Rounds first, then reverses: 0.375 becomes 0.38, so the slider gets 0.62.
float HPBar_RevertSlider::parse(float progress) const { return 1 - HPBar_Base::parse(progress); }
