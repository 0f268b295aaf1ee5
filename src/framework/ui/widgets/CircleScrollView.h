#pragma once
// Cards standing on a horizontal circle seen from the front: each card's x is the sine of its angle times the
// radius, it turns about the vertical axis by its angle, shrinks and drops towards the sides, and cards on the
// back half are hidden. It follows the card carousel found under its grandparent: it turns while that is
// dragged and turns to a card when that focuses, snaps or is clicked. Turning to carousel index k brings child
// count - 1 - k to the front.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace Tavrel {

class DynamicScrollView;
class CircleScrollViewItem;

class CircleScrollView : public engine::Cloneable<CircleScrollView> {
  public:
    float angle = 20;
    float radius = 200;
    float speed = 1;
    float clickTween = 0.5f;
    float maxScale = 0.2f;
    float maxOffset = 0;
    bool alwaysShow = false;
    engine::Ref<DynamicScrollView> dynamic_scroll_view;

    // Makes the children the cards (done when the template is authored).
    void bind();
    void scrollToIdx(int idx);
    void scrollTo(engine::Node* obj);
    int GetMaxItemCount() const { return static_cast<int>(list.size()); }
    void OnDragCallback(glm::vec2 delta);
    float currentAngle() const { return _cur_angle; }
    void render();

    void remapRefs(const engine::CloneMap& map) override;

  protected:
    void start() override;

  private:
    // Running turns of this view are found by this id.
    std::string turnId() const;
    std::vector<engine::Ref<CircleScrollViewItem>> list;
    std::vector<float> _base_angle_list;
    float _cur_angle = 0;
    bool bound_ = false;
};

class CircleScrollViewItem : public engine::Cloneable<CircleScrollViewItem> {
  public:
    engine::Ref<CircleScrollView> view;
    int idx = 0;
    void remapRefs(const engine::CloneMap& map) override { map.remap(view); }
};

}  // namespace Tavrel
