#pragma once
// Value widgets dragged along their rectangle.
//   Slider     a value between min and max (whole numbers if asked); a fill rectangle grows to it and a
//              handle sits at its end. Press or drag anywhere on the slider to set it.
//   Scrollbar  a position 0..1 and a handle size 0..1, optionally in steps; a scroll view drives it and
//              follows it.
// setValue tells onValueChanged when the value changes; setValueWithoutNotify does not.

#include "engine/core/Ref.h"
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// What sliders and scrollbars share: a direction, a drag on the rectangle, and the visuals.
class SlideBase : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
  public:
    SlideDirection direction() const { return direction_; }
    void setDirection(SlideDirection d);
    // Scaled by the fill amount along the axis (slider) or moved as the handle (both).
    Node* fillRect() const { return fill_.get(); }
    void setFillRect(Node* node);
    Node* handleRect() const { return handle_.get(); }
    void setHandleRect(Node* node);

    void onPointerDown(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onInitializePotentialDrag(PointerEventData& e) override { e.used = true; }

  protected:
    SlideBase() = default;
    SlideBase(const SlideBase& other);
    void remapRefs(const CloneMap& map) override;
    int axis() const;
    bool reversed() const;
    // 0..1 along the direction for a screen point; false when it cannot be mapped.
    bool fractionAt(const PointerEventData& e, float& fraction) const;
    virtual void dragTo(float fraction, const PointerEventData& e) = 0;
    // Lays out fill and handle for a normalised value (and a handle size, for scrollbars).
    void place(float normalized, float handleSize);

  private:
    SlideDirection direction_ = SlideDirection::LeftToRight;
    Ref<Node> fill_;
    Ref<Node> handle_;
};

class Slider : public SlideBase {
  public:
    Slider() = default;
    Slider(const Slider& other);

    Event<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setRange(float min, float max);
    bool wholeNumbers() const { return whole_; }
    void setWholeNumbers(bool on);
    float value() const { return value_; }
    void setValue(float v) { set(v, true); }
    void setValueWithoutNotify(float v) { set(v, false); }
    float normalizedValue() const;
    void setNormalizedValue(float n) { setValue(min_ + (max_ - min_) * n); }

    std::unique_ptr<Component> cloneComponent() const override { return std::make_unique<Slider>(*this); }

  protected:
    void onEnable() override;
    void dragTo(float fraction, const PointerEventData& e) override;

  private:
    void set(float v, bool notify);
    float clampValue(float v) const;
    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
};

class Scrollbar : public SlideBase {
  public:
    Scrollbar() = default;
    Scrollbar(const Scrollbar& other);

    Event<float> onValueChanged;

    float value() const { return value_; }
    void setValue(float v) { set(v, true); }
    void setValueWithoutNotify(float v) { set(v, false); }
    // The handle's share of the bar, 0..1.
    float size() const { return size_; }
    void setSize(float size);
    // 0 or 1: continuous; otherwise the value snaps to this many positions.
    int numberOfSteps() const { return steps_; }
    void setNumberOfSteps(int steps);

    std::unique_ptr<Component> cloneComponent() const override { return std::make_unique<Scrollbar>(*this); }

  protected:
    void onEnable() override;
    void dragTo(float fraction, const PointerEventData& e) override;

  private:
    void set(float v, bool notify);
    float value_ = 0, size_ = 0.2f;
    int steps_ = 0;
};

}  // namespace engine
