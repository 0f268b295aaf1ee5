/*
 * Turns the measured size of a field's text into the width and height that the layout asks for
 * through preferredSize. awake records the starting size, which later answers use as the fixed
 * width, the minimum width or the fallback when there is no text. OnValueChanged then applies the
 * layout's answer to the node, with the padding measured once and kept.
 */
#include "framework/ui/text/InputFieldScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Factory.h"
#include "engine/text/Text.h"
#include "engine/ui/InputField.h"

namespace Tavrel {

namespace {
const engine::Registered<engine::Component, InputFieldScaler> kScaler{"InputFieldScaler"};
constexpr glm::vec2 kUnlimited{-1, -1};
}  // namespace

void InputFieldScaler::awake() {
    engine::Rect r = node()->rect();
    // Taken before the resize below, because preferredWidth needs the untouched width.
    originalSize_ = {r.width, r.height};
    applyLineType();
    node()->setSizeWithCurrentAnchors(1, engine::layout::preferredSize(node(), 1));
}

void InputFieldScaler::applyLineType() {
    if (engine::InputField* field = inputField())
        field->setLineType(fixedWidth ? engine::LineType::MultiLineNewline : engine::LineType::SingleLine);
}

bool InputFieldScaler::setLayoutAttribute(std::string_view name, std::string_view value) {
    if (name == "priority") {
        auto n = engine::layout::parseNumber(value);
        if (n) _priority = static_cast<int>(*n);
        return n.has_value();
    }
    // From here on the value must be a boolean, so a bad value is refused before the name is
    // looked at. Priority is handled earlier because it is a number; its fraction is dropped, 2.7
    // becoming 2.
    auto on = engine::layout::parseBool(value);
    if (!on) return false;
    if (name == "fixedWidth") {
        fixedWidth = *on;
        applyLineType();
        return true;
    }
    if (name == "keepInitWidthSize") {
        keepInitWidthSize = *on;
        return true;
    }
    return false;
}

engine::InputField* InputFieldScaler::inputField() {
    if (!_inputField) _inputField = node()->getComponent<engine::InputField>().get();
    return _inputField ? _inputField.get() : nullptr;
}

engine::Text* InputFieldScaler::textComponent() {
    engine::InputField* field = inputField();
    return field ? field->textComponent() : nullptr;
}

// 0 means not measured yet. The text present at the first call fixes the amount added to every
// later height: if it measured 27, a text that wraps to 54 gives a preferred height of 81.
float InputFieldScaler::offsetHeight(engine::Text* text) {
    if (_offsetHeight == 0) _offsetHeight = text->preferredSize(kUnlimited).y;
    return _offsetHeight;
}

// The horizontal room around the text, taken from the two rectangles at the first call: a field
// 200 wide with a text rectangle of 180 keeps 20 from then on.
float InputFieldScaler::offsetLeftRight(engine::Text* text) {
    if (_offsetTextComponentLeftRingt == 0)
        _offsetTextComponentLeftRingt = std::abs(node()->rect().width - text->node()->rect().width);
    return _offsetTextComponentLeftRingt;
}

float InputFieldScaler::preferredWidth() {
    if (fixedWidth) return originalSize_.x;
    engine::Text* text = textComponent();
    if (!text) return originalSize_.x;
    float w = text->preferredSize(kUnlimited).x + offsetLeftRight(text);
    return keepInitWidthSize ? std::max(originalSize_.x, w) : w;
}

float InputFieldScaler::preferredHeight() {
    engine::Text* text = textComponent();
    if (!text) return originalSize_.y;
    float width = text->node()->rect().width;
    return text->preferredSize({width, -1}).y + offsetHeight(text);
}

float InputFieldScaler::preferredSize(int axis) const {
    auto* self = const_cast<InputFieldScaler*>(this);
    return axis == 0 ? self->preferredWidth() : self->preferredHeight();
}

void InputFieldScaler::OnValueChanged(const std::string&) {
    // Width goes first, since preferredHeight wraps the text at its rectangle's current width.
    if (!fixedWidth) node()->setSizeWithCurrentAnchors(0, engine::layout::preferredSize(node(), 0));
    // Past the cap the height is not set to the cap but left at the last one applied: going from
    // 140 straight to 170 leaves the field as it was at 140.
    if (preferredHeight() <= kMaxGrowHeight)
        node()->setSizeWithCurrentAnchors(1, engine::layout::preferredSize(node(), 1));
}

// A preferred height of 100 gives 46, and anything from 133 up gives 79. Below 54 the result is
// negative.
float InputFieldScaler::GetAddHeight() { return std::min(preferredHeight(), kMaxAddedHeight) - kOneLineHeight; }

}  // namespace Tavrel
