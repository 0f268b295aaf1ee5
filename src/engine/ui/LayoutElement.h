#pragma once
// What a node asks of the layout groups around it: a minimum, a preferred and a flexible size per axis.
//
// Any component may answer by deriving from LayoutSource; texts and images answer by themselves (a text its
// preferred size for the current width, an image its sprite's size). When several sources answer the same
// property, the highest priority wins, and a tie takes the largest value; a value below 0 means "no answer".
// LayoutElement is the authored source (priority 1): fixed values, or custom preferred sizes computed by a
// callback, or ignoreLayout to take the node out of its parent's group altogether.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace engine {

struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

class LayoutSource {
  public:
    virtual ~LayoutSource() = default;
    virtual int layoutPriority() const { return 0; }
    // Below 0: no answer. Axis 0 is horizontal, 1 vertical.
    virtual float minSize(int axis) const { return -1; }
    virtual float preferredSize(int axis) const { return -1; }
    virtual float flexibleSize(int axis) const { return -1; }
    // Runs before the sizes of an axis are read; groups sum their children here.
    virtual void calculateLayout(int axis) {}

  protected:
    // self is the component that answers (this object): it is marked, so that layouts find it without a type
    // test. Derive from the component class before this one, so that it is built first.
    explicit LayoutSource(Component* self) { self->addKinds(kind::kLayoutSource); }
};

template <>
struct ComponentKindOf<LayoutSource> {
    static constexpr std::uint32_t bit = kind::kLayoutSource;
};

class LayoutElement : public Cloneable<LayoutElement>, public LayoutSource {
  public:
    static constexpr int kDefaultPriority = 1;

    LayoutElement() : LayoutSource(this) { addKinds(kind::kLayoutElement); }

    bool ignoreLayout() const { return ignoreLayout_; }
    void setIgnoreLayout(bool on);
    void setMin(int axis, float value);
    void setPreferred(int axis, float value);
    void setFlexible(int axis, float value);
    void setMinWidth(float v) { setMin(0, v); }
    void setMinHeight(float v) { setMin(1, v); }
    void setPreferredWidth(float v) { setPreferred(0, v); }
    void setPreferredHeight(float v) { setPreferred(1, v); }
    void setFlexibleWidth(float v) { setFlexible(0, v); }
    void setFlexibleHeight(float v) { setFlexible(1, v); }
    void setLayoutPriority(int priority);
    // A preferred size computed when asked (below 0: no answer); overrides the fixed preferred value.
    void setPreferredProvider(std::function<float(int axis)> provider);

    int layoutPriority() const override { return priority_; }
    float minSize(int axis) const override { return min_[axis]; }
    float preferredSize(int axis) const override;
    float flexibleSize(int axis) const override { return flexible_[axis]; }

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    void changed();

    bool ignoreLayout_ = false;
    int priority_ = kDefaultPriority;
    float min_[2] = {-1, -1};
    float preferred_[2] = {-1, -1};
    float flexible_[2] = {-1, -1};
    std::function<float(int)> provider_;
};

template <>
struct ComponentKindOf<LayoutElement> {
    static constexpr std::uint32_t bit = kind::kLayoutElement;
};

namespace layout {

// The node's sizes on an axis, its own groups calculated first. Inactive or ignored nodes give zeros.
LayoutSizes sizes(Node* node, int axis);
float minSize(Node* node, int axis);
float preferredSize(Node* node, int axis);
float flexibleSize(Node* node, int axis);
// Whether the parent's group leaves this node out (inactive, or ignoreLayout).
bool ignored(const Node* node);

namespace detail {
// The answers of the node's sources as they stand (groups not recalculated).
LayoutSizes readSizes(Node* node, int axis);
// Runs calculateLayout(axis) on every source of the subtree, children first.
void calculateSubtree(Node* node, int axis);
}  // namespace detail

}  // namespace layout
}  // namespace engine
