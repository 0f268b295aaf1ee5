#pragma once
// Keeps a text log's scroll view on its newest line: after each appended line the view glides to the bottom,
// unless the player has dragged it away from there. Dragging back within 5 units of the bottom follows again.
//
// Add it to the node of the log's ScrollRect; it hangs the content from the view's top edge when it starts.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"

class AutoScrollViewRect : public engine::Cloneable<AutoScrollViewRect>,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler {
  public:
    static constexpr float kBottomSlack = 5;
    static constexpr float kGlideTime = 0.1f;

    // Follows the newest line unless the player holds or left the bottom.
    void check();
    void reset();
    // Follows again from now on, and goes to the bottom.
    void setAuto();
    bool needAuto() const { return _need_auto; }
    bool dragging() const { return _dragging; }

    void onBeginDrag(engine::PointerEventData& e) override;
    void onDrag(engine::PointerEventData& e) override;
    void onEndDrag(engine::PointerEventData& e) override;

  protected:
    void awake() override;
    void start() override;

  private:
    void find();
    void measure();

    engine::Ref<engine::ScrollRect> _scroll;
    engine::Ref<engine::Node> _scroll_rect_transform;
    engine::Ref<engine::Node> _content_rect_transform;
    bool _need_auto = true;
    bool _dragging = false;
};
