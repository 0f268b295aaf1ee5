#pragma once
// A tab panel that a host screen shows and hides itself: the host calls OnShowPanel with its parameter when the
// tab is chosen and OnHidePanel when another is, and reaches the panel's scene object through panelNode().

#include "engine/core/Any.h"

namespace engine {
class Node;
}

namespace Tavrel {

class IUIPanel {
  public:
    virtual ~IUIPanel() = default;
    virtual void OnShowPanel(const engine::Any& param = {}) = 0;
    virtual void OnHidePanel() = 0;
    virtual engine::Node* panelNode() = 0;
};

}  // namespace Tavrel
