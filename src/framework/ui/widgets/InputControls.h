#pragma once
// Small components that turn pointer input into callbacks:
//   LongPressControll           press, long press (after interval seconds of game time) and one release per press
//   WheelControl                spins its object two turns clockwise and stops
//   SliderControl               pages a strip forward every 3 seconds, endlessly, with a page indicator
//   TestDrag                    forwards drag, enter, cancel and click events; clicks during a drag are dropped
//   UIEventTriggerListenerDrag  forwards begin-drag, drag and end-drag events
//   UIElementClickEvent         makes any element clickable (an invisible image when it has no graphic)
// Swipes and hero-icon dragging are in DragControls.h.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Event.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class Scrollbar;
}

namespace Tavrel {

class LongPressControll : public engine::Cloneable<LongPressControll>,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IPointerExitHandler {
  public:
    LongPressControll() { wantUpdate(true); }
    LongPressControll(const LongPressControll& other);

    bool invokeOnce = true;
    float interval = 0.5f;
    engine::Event<> onDown, onLongPress, onRelease;

    void onPointerDown(engine::PointerEventData&) override;
    void onPointerUp(engine::PointerEventData&) override { release(); }
    void onPointerExit(engine::PointerEventData&) override { release(); }

  protected:
    void awake() override;
    void update() override;

  private:
    void release();
    bool isPointDown = false;
    double recordTime = 0;
    bool pressHadInvoke = false;
    bool releaseHadInvoke = false;
};

class WheelControl : public engine::Cloneable<WheelControl> {
  public:
    static constexpr float kSpeed = 360;
    static constexpr float kTurn = 720;
    WheelControl() { wantUpdate(true); }
    void StartPlay();
    void StopPlay() { _enable = false; }
    void Reset() { _enable = false; }
    bool playing() const { return _enable; }

  protected:
    void update() override;

  private:
    bool _enable = false;
    float _default_speed = kSpeed;
    float _default_speed_rotation = kTurn;
};

class SliderControl : public engine::Cloneable<SliderControl> {
  public:
    static constexpr float kStepSeconds = 3;
    static constexpr float kNear = 0.01f;
    SliderControl() { wantUpdate(true); }
    SliderControl(const SliderControl& other);

    engine::Ref<engine::Scrollbar> m_scrollbar;
    engine::Ref<engine::Node> m_content;
    engine::Ref<engine::Node> m_togglegroup;

    void StartSlider(int count);
    void StopSlider();
    // The timed page step.
    void Onscallview();
    int index() const { return _index; }
    float target() const { return _target_value; }
    void remapRefs(const engine::CloneMap& map) override;

  protected:
    void update() override;

  private:
    void schedule();
    float _target_value = 0;
    bool _need_move = false;
    float _smooth_time = 0.2f;
    float _move_speed = 1;
    int _count = 0;
    int _index = 1;
    bool _enable = false;
    engine::Ref<engine::Tween> pending_;
};

class TestDrag : public engine::Cloneable<TestDrag>,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler,
                 public engine::IPointerEnterHandler,
                 public engine::ICancelHandler,
                 public engine::IPointerClickHandler {
  public:
    using Action = std::function<void(engine::PointerEventData&)>;
    TestDrag() = default;
    TestDrag(const TestDrag& other) : Cloneable(other) {}
    Action OnBeginDragAction, OnDragAction, OnEndDragAction, OnClickAction, OnPointerEnterAcion;
    std::function<void()> OnCancelAction;
    bool is_drag = false;

    void onBeginDrag(engine::PointerEventData& e) override;
    void onDrag(engine::PointerEventData& e) override;
    void onEndDrag(engine::PointerEventData& e) override;
    void onPointerEnter(engine::PointerEventData& e) override;
    void onCancel(engine::PointerEventData& e) override;
    void onPointerClick(engine::PointerEventData& e) override;
};

class UIEventTriggerListenerDrag : public engine::Cloneable<UIEventTriggerListenerDrag>,
                                   public engine::IBeginDragHandler,
                                   public engine::IDragHandler,
                                   public engine::IEndDragHandler {
  public:
    using Action = std::function<void(engine::PointerEventData&)>;
    UIEventTriggerListenerDrag() = default;
    UIEventTriggerListenerDrag(const UIEventTriggerListenerDrag& other) : Cloneable(other) {}
    Action onBeginDrag_, onDrag_, onEndDrag_;
    // The object's listener, added when missing.
    static UIEventTriggerListenerDrag* Get(engine::Node* node);

    void onBeginDrag(engine::PointerEventData& e) override;
    void onDrag(engine::PointerEventData& e) override;
    void onEndDrag(engine::PointerEventData& e) override;
};

class UIElementClickEvent : public engine::Cloneable<UIElementClickEvent>, public engine::IPointerClickHandler {
  public:
    UIElementClickEvent() = default;
    UIElementClickEvent(const UIElementClickEvent& other) : Cloneable(other), soundFileName(other.soundFileName) {}
    std::string soundFileName = "default_click.mp3";
    std::function<void(engine::Node*)> onClickHandle;
    void SetClickCallback(std::function<void(engine::Node*)> callback) { onClickHandle = std::move(callback); }
    void onPointerClick(engine::PointerEventData&) override { click(); }
    void click();

  protected:
    void awake() override;
};

// Caps a content-driven rectangle at a greatest width and height, checked every frame.
class MaxContentSizeFitter : public engine::Cloneable<MaxContentSizeFitter> {
  public:
    MaxContentSizeFitter() { wantUpdate(true); }
    bool DoMaxVerticalFit = false;
    bool DoMaxHorizontalFit = false;
    int MaxVerticalFit = 0;
    int MaxHorizontalFit = 0;
    void fit();

  protected:
    void update() override { fit(); }
};

// Stretches a rectangle once, so that its height to width is at least the screen's.
class UIRectFit : public engine::Cloneable<UIRectFit> {
  public:
    void FitUIScale();

  protected:
    void start() override { FitUIScale(); }
};

}  // namespace Tavrel
