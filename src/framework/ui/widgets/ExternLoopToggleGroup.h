#pragma once
// An endlessly looping strip of tabs: items stand spacing apart with an extra gap at the seam, one is the
// selected one, and choosing another (a click, its toggle, a swipe) slides the whole strip by whole steps until
// that item takes the selected place, items leaving one end coming back at the other. Locked items are
// reported instead of selected. Components on an item's object that implement IExternLoopToggleItemListener
// hear OnSelect and OnDeselect.

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"
#include "framework/ui/widgets/UIEvent.h"

namespace engine {
class Toggle;
}

namespace Tavrel {

class ExternLoopToggleGroupItem;

class IExternLoopToggleItemListener {
  public:
    virtual ~IExternLoopToggleItemListener() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};

class ExternLoopToggleGroup : public engine::Cloneable<ExternLoopToggleGroup>,
                              public engine::IBeginDragHandler,
                              public engine::IDragHandler,
                              public engine::IEndDragHandler {
  public:
    static constexpr std::string_view ON_SELECT = "OnSelect";
    static constexpr std::string_view ON_DESELECT = "OnDeselect";

    float tween = 1;
    unsigned spacing = 0;
    unsigned extraSpacing = 0;
    float offset = 0;
    engine::Ref<engine::Node> mask;
    int maskSblingIndex = 0;
    bool enableMoveLeft = true, enableMoveRight = true;
    UIEvent<int, ExternLoopToggleGroupItem*> onItemSelected;
    UIEvent<int, ExternLoopToggleGroupItem*> onLockedItemSelecting;

    // Makes the children the items; a strip that no one bound does it when it starts.
    void bind();
    void scrollTo(engine::Node* obj);
    void scrollToStep(int step);
    void ResetToggle();
    bool moving() const { return moving_; }
    float step() const { return _step; }
    const std::vector<engine::Ref<ExternLoopToggleGroupItem>>& items() const { return list; }
    // Draws the layout at a (possibly fractional) step.
    void _render(float cur_step);
    void setMove(int from, int to) {
        _from = from;
        _to = to;
    }

    void onBeginDrag(engine::PointerEventData& e) override { _start_drag_pos = e.position.x; }
    void onDrag(engine::PointerEventData&) override {}
    void onEndDrag(engine::PointerEventData& e) override;
    void remapRefs(const engine::CloneMap& map) override;

  protected:
    void start() override;

  private:
    int _getMidIdx(int step) const;
    ExternLoopToggleGroupItem* _getItemByStep(float step) const;
    void _showToggle(float step);
    void setInteractable(bool on);

    std::vector<engine::Ref<ExternLoopToggleGroupItem>> list;
    float _range = 0;
    float _step = 0;
    int _from = 0, _to = 0;
    float _start_drag_pos = 0;
    bool moving_ = false;
};

class ExternLoopToggleGroupItem : public engine::Cloneable<ExternLoopToggleGroupItem>,
                                  public engine::IPointerClickHandler {
  public:
    engine::Ref<ExternLoopToggleGroup> group;
    engine::Ref<engine::Toggle> toggle;
    bool locked = false;

    void onSelect();
    void onDeselect();
    void onPointerClick(engine::PointerEventData&) override;
    void remapRefs(const engine::CloneMap& map) override;

  protected:
    void start() override;

  private:
    void _onToggleValueChanged(bool v);
};

}  // namespace Tavrel
