#pragma once
// Questions about this frame's touches (one finger down, moved, lifted, a tap, a pinch, over the UI or not), and
// the touch components: handlers offered a touch on what lies under the finger, a tap reporter, and a forwarder
// of pointer events. A single touch means exactly one touch this frame. Positions are screen pixels.

#include <glm/vec2.hpp>

#include <vector>

#include "engine/core/Any.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"

namespace engine {
class Camera;
}

namespace Tavrel {

namespace InputManager {
inline constexpr float kTapDistance = 10.0f;

int getTouchCount();
glm::vec2 getScreenPosition();     // the single touch's position, else zero
glm::vec2 getLastTouchPosition();  // the touch with the highest index, else zero
glm::vec2 getMoveOffset();         // the single touch's movement while it moves, else zero
bool getTouchDown();
bool getTouchMoved();
bool getTouchUp();  // ended or cancelled
// True on the frame a single touch ends less than 10 pixels from where it began.
bool getTouchClickUp();
int getTouchAnyUp();  // the first ended or cancelled touch, else -1
// The pinch step of two fingers while touch 0 moves: the distance between their movements, positive when they
// spread. Keeps the fingers' distance in previousDistance; 0 and no change otherwise.
float getScaleOffset(float& previousDistance);
bool IsPointerOverUI();
bool IsPointerOverUIForMobile(glm::vec2 screenPoint);
}  // namespace InputManager

// A component that may take a touch that begins on its node.
class TouchHandler : public engine::Component {
  public:
    // True takes the touch: no object further back is offered it.
    virtual bool OnTouchBegan(glm::vec2 point) = 0;
    virtual void OnTouchMoved(glm::vec2 point) {}
    virtual void OnTouchEnded(glm::vec2 point) {}
};

// Offers touch 0 to the handlers whose node's rectangle lies under the finger, front-most first. Meant to run
// once a frame (`UpdateTouchCheck`); a handler keeps the touch until it ends. The map and the world views each
// keep their own camera and handlers; both hit-test node rectangles, the engine having no colliders.
template <class Space>
class TouchManager {
  public:
    static void Set3dCamera(engine::Camera* camera);
    // Handlers under the point, front-most first.
    static std::vector<TouchHandler*> HitTest(engine::Camera* camera, glm::vec2 screenPoint);
    static void TriggerTouchBegan(engine::Camera* camera, glm::vec2 point);
    static void UpdateTouchCheck();
    static std::size_t activeHandlerCount();
};

struct FlatSpace;
struct DeepSpace;
using TouchManager2D = TouchManager<FlatSpace>;
using TouchManager3D = TouchManager<DeepSpace>;
extern template class TouchManager<FlatSpace>;
extern template class TouchManager<DeepSpace>;

// Reports taps on its node: a touch that began here and never strayed more than 10 units.
class ClickSpriteTest : public TouchHandler {
  public:
    using PointCallback = engine::Callback<void(glm::vec2, const engine::Any&)>;

    void SetUserData(engine::Any data) { userData_ = std::move(data); }
    const engine::Any& UserData() const { return userData_; }
    void SetCallBack(PointCallback callback) { onClick_ = std::move(callback); }
    void SetTouchBenganCallBack(PointCallback callback) { onBegan_ = std::move(callback); }

    bool OnTouchBegan(glm::vec2 point) override;
    void OnTouchMoved(glm::vec2 point) override;
    void OnTouchEnded(glm::vec2 point) override;
    virtual void OnClick(glm::vec2 point, const engine::Any& userData) {}

  private:
    engine::Any userData_;
    PointCallback onClick_, onBegan_;
    glm::vec2 lastPos_{0, 0};
    bool draged_ = false;
};

struct PointerEventData {
    glm::vec2 position{0, 0};
    glm::vec2 delta{0, 0};
    int pointerId = 0;
};

// Forwards the UI pointer events of its node to callbacks set per event type.
class EventBehaviour : public engine::Cloneable<EventBehaviour> {
  public:
    enum class EventType { BEGIN_DRAG = 0, END_DRAG, DRAG, POINTER_CLICK, POINTER_DOWN, POINTER_EXIT, POINTER_UP };
    using PointerEventCallback = engine::Callback<void(const PointerEventData&)>;

    void setEventHandler(int type, PointerEventCallback callback);
    void setEventHandler(EventType type, PointerEventCallback callback) {
        setEventHandler(int(type), std::move(callback));
    }

    void OnBeginDrag(const PointerEventData& data) { fire(EventType::BEGIN_DRAG, data); }
    void OnEndDrag(const PointerEventData& data) { fire(EventType::END_DRAG, data); }
    void OnDrag(const PointerEventData& data) { fire(EventType::DRAG, data); }
    void OnPointerClick(const PointerEventData& data) { fire(EventType::POINTER_CLICK, data); }
    void OnPointerDown(const PointerEventData& data) { fire(EventType::POINTER_DOWN, data); }
    void OnPointerExit(const PointerEventData& data) { fire(EventType::POINTER_EXIT, data); }
    void OnPointerUp(const PointerEventData& data) { fire(EventType::POINTER_UP, data); }

  private:
    static constexpr int kTypeCount = 7;
    void fire(EventType type, const PointerEventData& data) { handlers_[int(type)](data); }
    PointerEventCallback handlers_[kTypeCount];
};

}  // namespace Tavrel
