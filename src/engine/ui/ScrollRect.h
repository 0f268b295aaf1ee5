#pragma once
// A scroll view: a content node moved inside a viewport by dragging, the mouse wheel or code.
//
// Movement: Unrestricted, Elastic (the content may be pulled past its edges and springs back in `elasticity`
// seconds) or Clamped. With inertia the content glides on after a drag with its velocity (UI units per second)
// multiplied by decelerationRate each second; a rate of 0 stops at once. Either axis can be switched off.
// onValueChanged tells the normalised position (0..1 per axis; x 0 is the left edge, y 0 the bottom) whenever
// the content moved. Runs on real time, so a paused game still scrolls.

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/Event.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class Scrollbar;

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    static constexpr float kDefaultElasticity = 0.1f;
    static constexpr float kDefaultDeceleration = 0.135f;

    ScrollRect();
    ScrollRect(const ScrollRect& other);

    Event<glm::vec2> onValueChanged;

    Node* content() const { return content_.get(); }
    void setContent(Node* content);
    // Defaults to the scroll view's own node.
    Node* viewport() const;
    void setViewport(Node* viewport) { viewport_ = viewport; }
    bool horizontal() const { return horizontal_; }
    bool vertical() const { return vertical_; }
    void setHorizontal(bool on) { horizontal_ = on; }
    void setVertical(bool on) { vertical_ = on; }
    MovementType movementType() const { return movement_; }
    void setMovementType(MovementType m) { movement_ = m; }
    float elasticity() const { return elasticity_; }
    void setElasticity(float seconds) { elasticity_ = seconds; }
    bool inertia() const { return inertia_; }
    void setInertia(bool on) { inertia_ = on; }
    float decelerationRate() const { return deceleration_; }
    void setDecelerationRate(float rate) { deceleration_ = rate < 0 ? 0 : rate; }
    float scrollSensitivity() const { return sensitivity_; }
    void setScrollSensitivity(float s) { sensitivity_ = s; }
    void setHorizontalScrollbar(Scrollbar* bar);
    void setVerticalScrollbar(Scrollbar* bar);

    glm::vec2 velocity() const { return velocity_; }
    void setVelocity(glm::vec2 v) { velocity_ = v; }
    void stopMovement() { velocity_ = {0, 0}; }
    bool dragging() const { return dragging_; }

    glm::vec2 normalizedPosition() const;
    void setNormalizedPosition(glm::vec2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setHorizontalNormalizedPosition(float v) { setNormalizedAxis(0, v); }
    void setVerticalNormalizedPosition(float v) { setNormalizedAxis(1, v); }

    // Content and viewport bounds in the viewport's space.
    Rect contentBounds() const;
    Rect viewBounds() const;

    void onInitializePotentialDrag(PointerEventData& e) override;
    void onBeginDrag(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onEndDrag(PointerEventData& e) override;
    void onScroll(PointerEventData& e) override;

    // Moves the content to an anchored position on the enabled axes (what drags and glides do).
    void setContentPosition(glm::vec2 position);
    // The per-frame step; public for lists that drive their own content.
    void step(float dt);

    std::unique_ptr<Component> cloneComponent() const override { return std::make_unique<ScrollRect>(*this); }

  protected:
    void awake() override { EventSystem::instance(); }
    void lateUpdate() override;
    void remapRefs(const CloneMap& map) override;

  private:
    glm::vec2 offsetFor(glm::vec2 delta) const;
    void setNormalizedAxis(int axis, float value);
    void afterMove();

    Ref<Node> content_;
    Ref<Node> viewport_;
    Ref<Scrollbar> hBar_;
    Ref<Scrollbar> vBar_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movement_ = MovementType::Elastic;
    float elasticity_ = kDefaultElasticity;
    bool inertia_ = true;
    float deceleration_ = kDefaultDeceleration;
    float sensitivity_ = 1;
    glm::vec2 velocity_{0, 0};
    bool dragging_ = false;
    bool scrolling_ = false;
    glm::vec2 pointerStart_{0, 0};
    glm::vec2 contentStart_{0, 0};
    glm::vec2 prevPosition_{0, 0};
    glm::vec2 lastNormalized_{-1, -1};
    Rect lastContent_{};
    Rect lastView_{};
    bool havePrev_ = false;
};

}  // namespace engine
