#pragma once
// Groups that place and size their active children: in a row (HorizontalLayoutGroup), a column
// (VerticalLayoutGroup) or a grid of fixed cells (GridLayoutGroup), inside padding, with spacing and a child
// alignment. A group is itself a layout source (its children's sum plus padding), so groups nest and a
// ContentSizeFitter can size a node to its group.
//
// Rows and columns: with controlChildSize on an axis they set each child's size there from its min,
// preferred and flexible sizes (see engine/ui/LayoutElement.h); forceExpand treats every child as flexible.
// Without control the child keeps its size and is only placed. Children are placed from the top left, so a
// group sets their anchors to the top-left corner.
//
// Rebuilds are batched: a group notices a change of its children or its size at the end of the frame and
// lays out before drawing. Call markForRebuild after changing something it cannot see (a child's text, a
// layout element), or engine::layout::rebuildImmediate to read the result at once. A disabled group leaves
// its children where they are.

#include <glm/vec2.hpp>

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/text/Text.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const Padding&) const = default;
};

class LayoutGroup : public Component, public LayoutSource {
  public:
    LayoutGroup();

    Padding padding() const { return padding_; }
    void setPadding(Padding padding);
    TextAnchor childAlignment() const { return alignment_; }
    void setChildAlignment(TextAnchor alignment);

    void markForRebuild();

    // Layout source: the group's totals, valid after calculateLayout(axis).
    float minSize(int axis) const override { return totals_[axis].min; }
    float preferredSize(int axis) const override { return totals_[axis].preferred; }
    float flexibleSize(int axis) const override { return totals_[axis].flexible; }

    // Places the children on an axis; the node's own size on that axis is final.
    virtual void setLayout(int axis) = 0;
    // Called by the rebuild when it is done, so the group does not take its own placing for a change.
    void layoutDone();

  protected:
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

    // The children that take part, in sibling order.
    std::vector<Node*> layoutChildren() const;
    // Offset from the start edge (left, or top) for content of this size, by the child alignment.
    float startOffset(int axis, float contentSize) const;
    // Fraction 0..1 of the alignment on an axis (x from the left, y from the top).
    float alignmentOnAxis(int axis) const;
    void setChildAlongAxis(Node* child, int axis, float position, float size);
    void setChildAlongAxis(Node* child, int axis, float position);
    static void pinTopLeft(Node* child);
    float innerSize(int axis) const;

    LayoutSizes totals_[2];

  private:
    std::uint64_t signature() const;
    Padding padding_;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    std::uint64_t seen_ = 0;
    std::uint64_t signedAt_ = 0;  // the scene epoch in which the signature last matched
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing() const { return spacing_; }
    void setSpacing(float spacing);
    bool controlChildWidth() const { return control_[0]; }
    bool controlChildHeight() const { return control_[1]; }
    void setControlChildSize(bool width, bool height);
    bool forceExpandWidth() const { return expand_[0]; }
    bool forceExpandHeight() const { return expand_[1]; }
    void setForceExpand(bool width, bool height);
    bool reverseArrangement() const { return reverse_; }
    void setReverseArrangement(bool on);

    void calculateLayout(int axis) override;
    void setLayout(int axis) override;

  protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical);

  private:
    LayoutSizes childSizes(Node* child, int axis) const;

    bool vertical_;
    float spacing_ = 0;
    bool control_[2] = {true, true};
    bool expand_[2] = {true, true};
    bool reverse_ = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    std::unique_ptr<Component> cloneComponent() const override {
        return std::make_unique<HorizontalLayoutGroup>(*this);
    }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    std::unique_ptr<Component> cloneComponent() const override { return std::make_unique<VerticalLayoutGroup>(*this); }
};

class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 cellSize() const { return cell_; }
    void setCellSize(glm::vec2 size);
    glm::vec2 spacing() const { return spacing_; }
    void setSpacing(glm::vec2 spacing);
    Corner startCorner() const { return corner_; }
    void setStartCorner(Corner corner);
    StartAxis startAxis() const { return startAxis_; }
    void setStartAxis(StartAxis axis);
    Constraint constraint() const { return constraint_; }
    int constraintCount() const { return count_; }
    void setConstraint(Constraint constraint, int count = 2);

    void calculateLayout(int axis) override;
    void setLayout(int axis) override;
    std::unique_ptr<Component> cloneComponent() const override { return std::make_unique<GridLayoutGroup>(*this); }

    // Columns and rows the children take with the node's current size.
    glm::ivec2 cellCounts(std::size_t children) const;

  private:
    glm::vec2 cell_{100, 100};
    glm::vec2 spacing_{0, 0};
    Corner corner_ = Corner::UpperLeft;
    StartAxis startAxis_ = StartAxis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int count_ = 2;
};

// Sizes its own node to its min or preferred size on each axis (a text to its text, a group to its children).
class ContentSizeFitter : public Cloneable<ContentSizeFitter> {
  public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };

    ContentSizeFitter();
    Fit horizontalFit() const { return fit_[0]; }
    Fit verticalFit() const { return fit_[1]; }
    void setFit(Fit horizontal, Fit vertical);
    void markForRebuild();
    void setLayout(int axis);
    void layoutDone();

  protected:
    void onEnable() override;
    void lateUpdate() override;

  private:
    std::uint64_t signature() const;
    Fit fit_[2] = {Fit::Unconstrained, Fit::Unconstrained};
    std::uint64_t seen_ = 0;
    std::uint64_t signedAt_ = 0;  // the scene epoch in which the signature last matched
};

template <>
struct ComponentKindOf<LayoutGroup> {
    static constexpr std::uint32_t bit = kind::kLayoutGroup;
};
template <>
struct ComponentKindOf<ContentSizeFitter> {
    static constexpr std::uint32_t bit = kind::kContentSizeFitter;
};

namespace layout {

// Lays out the subtree of node now: sizes bottom-up, then placement top-down, widths before heights.
void rebuildImmediate(Node* node);
// Asks for a rebuild of the layout that node belongs to, before the next draw.
void markForRebuild(Node* node);

}  // namespace layout
}  // namespace engine
