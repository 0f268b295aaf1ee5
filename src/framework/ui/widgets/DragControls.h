#pragma once
// Swipes and dragged icons:
//   UILeftRightSlider       a left swipe, a right swipe or a tap on its object (touches of at least 60 pixels
//                           across count as swipes; a release where the touch began is a tap)
//   DragHeroIcon            drags a hero icon onto a lineup slot, leaving a placeholder at its starting place
//   UIEventTriggerListener  an event trigger that also logs pointer enters
// The framework knows no heroes: a slot is any component implementing IHeroDropSlot (the hero screens' lineup
// slot template does), and the icon carries its hero by id.

#include <glm/vec2.hpp>

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"

namespace engine {
class CanvasGroup;
}

namespace Tavrel {

class UILeftRightSlider : public engine::Cloneable<UILeftRightSlider>, public engine::IPointerDownHandler {
  public:
    static constexpr int SLIDER_WIDTH = 60;

    UILeftRightSlider() = default;
    UILeftRightSlider(const UILeftRightSlider& other) : Cloneable(other) {}
    std::function<void()> act_left, act_right, act_click;

    void onPointerDown(engine::PointerEventData& e) override;

  protected:
    void awake() override { wantUpdate(true); }
    void update() override;

  private:
    bool _if_pointer_down = false;
    glm::vec2 _finger_began_pos{0, 0};
};

// A place a dragged hero icon may be dropped on. Its "Image_event_mask" child is the drop target.
class IHeroDropSlot {
  public:
    virtual ~IHeroDropSlot() = default;
};

class DragHeroIcon : public engine::Cloneable<DragHeroIcon> {
  public:
    static constexpr const char* kDropTargetName = "Image_event_mask";
    static constexpr float kDraggedAlpha = 0.5f;
    using DropCallback = std::function<void(const std::string& heroId, IHeroDropSlot* slot)>;

    DragHeroIcon() = default;
    DragHeroIcon(const DragHeroIcon& other) : Cloneable(other) {}

    DropCallback OnDropHeroIcon;

    // Makes the icon draggable within root for the hero of heroId (empty: none).
    void UpdateDrag(std::string heroId, engine::Node* root, DropCallback drop_callback);
    // The slot whose drop target t is, or null.
    static IHeroDropSlot* GetHeroArrayUITpl(engine::Node* t);
    bool dragging() const { return _draging; }
    engine::Node* placeholder() const { return _copy_item ? _copy_item.get() : nullptr; }

  private:
    void beginDrag(engine::PointerEventData& e);
    void drag(engine::PointerEventData& e);
    void endDrag(engine::PointerEventData& e);

    bool _draging = false;
    engine::Ref<engine::CanvasGroup> _canvas_group;
    engine::Ref<engine::Node> _copy_item;
    engine::Ref<engine::Node> _group_root;
    std::string _hero_id;
    engine::Ref<engine::Node> _backup_parent;
};

class UIEventTriggerListener : public engine::Cloneable<UIEventTriggerListener, engine::EventTrigger> {
  public:
    UIEventTriggerListener() = default;
    UIEventTriggerListener(const UIEventTriggerListener& other) : Cloneable(other) {}
    static UIEventTriggerListener* Get(engine::Node* node) {
        return node ? node->getOrAddComponent<UIEventTriggerListener>() : nullptr;
    }
    void onPointerEnter(engine::PointerEventData& e) override;
};

}  // namespace Tavrel
