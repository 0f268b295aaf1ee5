#pragma once
// Makes scene nodes from an object template. Each stored component is made through Factory<Component> by its
// type name and, when it implements StoredFields, handed its stored fields before any creation hook runs. A type
// that is not registered is kept as a StoredComponent, so nothing of the template is lost.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace engine {

class StoredFields {
  public:
    virtual ~StoredFields() = default;
    virtual void readFields(const TemplateComponent& stored) = 0;
};

class StoredComponent : public Cloneable<StoredComponent> {
  public:
    TemplateComponent stored;
};

// A new node tree under parent (a root when null), active as the template says.
Node* instantiateTemplate(const TemplateNode& root, Node* parent);

// Screen layouts are packed as templates of their elements. When a builder is set, a template whose root is a
// layout root is made by it (with its widgets, theme and bindings) on every road: at once, in the background,
// from a pool. It returns null when the template is not a layout, and the plain way is taken.
using LayoutTemplateBuilder = std::function<Node*(const TemplateNode& root, Node* parent)>;
void setLayoutTemplateBuilder(LayoutTemplateBuilder builder);

}  // namespace engine
