#pragma once
// A plain node bound by key in a layout: the binding holds this component and reaches the node through it.

#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace engine {

class RectTransform : public Cloneable<RectTransform> {
  public:
    Node* rect() const { return node(); }
};

}  // namespace engine
