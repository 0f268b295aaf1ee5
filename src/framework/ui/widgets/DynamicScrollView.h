#pragma once
// A horizontal carousel of a few cards that all exist at once: cards shrink with their distance from the
// centre, the nearest is drawn on top and becomes the focused one, dragging moves every card sideways, and a
// release or a click slides the cards so one sits exactly at the centre. The middle card is the template
// object itself; Init copies it for the others. The drag forwarder calls OnDrag, OnEndDrag and OnCancelDrag.
//
// A release before any card was focused snaps to the card nearest the centre.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "framework/ui/widgets/UIEvent.h"

namespace Tavrel {

class DynamicScrollViewItem;

class DynamicScrollView : public engine::Cloneable<DynamicScrollView> {
  public:
    static constexpr float kDragScale = 0.8f;
    static constexpr float kSideScale = 0.8f;

    // Screens and followers (the circle view) add their handlers.
    UIEvent<int> OnEndDragCallback;
    UIEvent<int> OnIndexChange;
    UIEvent<glm::vec2> OnDragCallback;
    UIEvent<int> OnClickItemCallback;

    float scale_rate = 600;
    float space = 185;
    engine::Ref<engine::Node> goItem;
    int ItemCount = 5;
    int CurIndex = -1;
    bool is_draging = false;
    bool EditorMode = false;
    float m_AnimTime = 0.3f;

    void Init(int count);
    void ClickFocus(int index, bool click_focused);
    void FocusIndex(int index);
    void SortIndex();
    const std::vector<engine::Ref<DynamicScrollViewItem>>& Items() const { return m_Items; }

    // Pointer events of the view's own object; delta in UI units. The delta is scaled in place.
    void OnDrag(glm::vec2& delta);
    void OnEndDrag();
    void OnCancelDrag() { is_draging = false; }

    void remapRefs(const engine::CloneMap& map) override { map.remap(goItem); }

  protected:
    void awake() override;

  private:
    void slideAll(float by, bool thenSortFirst);
    int nearestToCentre() const;

    std::vector<engine::Ref<DynamicScrollViewItem>> m_Items;
    std::vector<glm::vec2> m_StartPoses;
    int m_MidItemIndex = 0;
    bool built_ = false;
    int slide_ = 0;
};

class DynamicScrollViewItem : public engine::Cloneable<DynamicScrollViewItem> {
  public:
    DynamicScrollViewItem() { wantUpdate(true); }
    int _Index = 0;
    engine::Ref<DynamicScrollView> dynamic_scroll_view;
    engine::Ref<engine::Node> imgSelectTag;

    virtual void OnClick();
    virtual void OnFocus();

    void remapRefs(const engine::CloneMap& map) override {
        map.remap(dynamic_scroll_view);
        map.remap(imgSelectTag);
    }

  protected:
    void update() override;
};

}  // namespace Tavrel
