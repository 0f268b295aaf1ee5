#pragma once
// The counting rules shared by the two count pickers, and the stepping and typing they both do. A picker keeps
// its count between a minimum and a maximum; the steps and a typed count are clamped, and each change redraws the
// price through the picker's own `refreshPrice`.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/ui/InputField.h"
#include "framework/ui/UIHost.h"

namespace CountSelect {

inline constexpr int kCountMaxDefault = 9999;
inline constexpr int kCountMinDefault = 1;
inline constexpr int kStepOne = 1;
inline constexpr int kStepTen = 10;

// The value raised to `min` and lowered to `max`; the minimum wins when the bounds cross.
int clampCount(int value, int min, int max);

// A whole decimal number, or nothing for empty text, stray characters or a number too large for an int.
std::optional<int> parseCount(std::string_view text);

// Total for `count` more pieces after `bought` along a rising price list; past its end the last price repeats.
// Nothing to buy, or an empty list, costs 0; the sum is kept in 64 bits so it cannot wrap.
std::int64_t risingTotal(std::span<const std::int32_t> prices, int bought, int count);

}  // namespace CountSelect

// The step buttons and typed count of a picker whose binding `Gen` has "Button_add", "Button_add_ten",
// "Button_minus", "Button_minus_ten" and "InputField_count". `Self` supplies `refreshPrice()`.
template <class Gen, class Self>
class CountStepper : public Gen {
  public:
    int count_max = CountSelect::kCountMaxDefault;
    int count_min = CountSelect::kCountMinDefault;
    int price_single = 0;

    int countNow() const { return _count_now; }

    // Sets the count as given (no clamping), writes it into the field and redraws the price.
    void setCount(int count) {
        _count_now = count;
        if (this->c_inputfield_count) this->c_inputfield_count->setTextWithoutNotify(std::to_string(count));
        static_cast<Self*>(this)->refreshPrice();
    }

    void step(int delta) { setCount(CountSelect::clampCount(_count_now + delta, count_min, count_max)); }

    // The typed-count rule: text that is not a whole number keeps the previous count.
    void applyTyped(std::string_view text) {
        auto typed = CountSelect::parseCount(text);
        setCount(typed ? CountSelect::clampCount(*typed, count_min, count_max) : _count_now);
    }

  protected:
    void resetBounds() {
        count_max = CountSelect::kCountMaxDefault;
        count_min = CountSelect::kCountMinDefault;
        price_single = 0;
    }

    void _OnClickButton_add() override {
        Gen::_OnClickButton_add();
        step(CountSelect::kStepOne);
    }
    void _OnClickButton_add_ten() override {
        Gen::_OnClickButton_add_ten();
        step(CountSelect::kStepTen);
    }
    void _OnClickButton_minus() override {
        Gen::_OnClickButton_minus();
        step(-CountSelect::kStepOne);
    }
    void _OnClickButton_minus_ten() override {
        Gen::_OnClickButton_minus_ten();
        step(-CountSelect::kStepTen);
    }
    void _OnChangeInputField_count() override {
        applyTyped(this->c_inputfield_count ? this->c_inputfield_count->text() : std::string{});
    }
    // Closing sounds its own click; the dialog base removes the picker and nothing reaches the caller.
    void _OnClickButton_close() override { Tavrel::uiHost().postSound("btn_close", this->node()); }

    int _count_now = 1;
};
