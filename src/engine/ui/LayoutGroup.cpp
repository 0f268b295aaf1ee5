#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Versions.h"
#include "engine/core/World.h"

namespace engine {
namespace {

std::uint64_t mix(std::uint64_t h, std::uint64_t v) { return (h ^ v) * 1099511628211ull; }
std::uint64_t bits(float f) {
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

// What a node's own look contributes to its size: a text's content and font size.
std::uint64_t contentSignature(const Node* node, std::uint64_t h) {
    // Asked of every child of every group each frame: most children hold no text, which their node says.
    if (!node->hasComponentKind(kind::kText)) return h;
    if (auto text = node->getComponent<Text>()) {
        h = mix(h, std::hash<std::string>{}(text->text()));
        h = mix(h, static_cast<std::uint64_t>(text->fontSize()));
    }
    return h;
}

std::uint64_t rectSignature(const Node* node, std::uint64_t h) {
    Rect r = node->rect();
    return mix(mix(h, bits(r.width)), bits(r.height));
}

void gatherChildren(const Node* node, std::vector<Node*>& out) {
    out.clear();
    for (std::size_t i = 0; i < node->childCount(); ++i) {
        Node* c = node->child(i);
        if (!layout::ignored(c)) out.push_back(c);
    }
}

// What a row or column read of its children when its totals were summed: the children and their sizes.
struct ChildrenRead {
    std::vector<Node*> children;
    std::vector<LayoutSizes> sizes;
};

// The reads of the groups of the rebuild under way, on the axis it is at, so that placing the children does
// not read them all again. Open only between summing an axis and placing it; a group without a read here
// reads again.
class RebuildReads {
  public:
    static RebuildReads& instance() {
        thread_local RebuildReads reads;
        return reads;
    }
    void open() {
        clear();
        open_ = true;
    }
    void close() {
        clear();
        open_ = false;
    }
    // Where a group's read goes: kept for this rebuild when one is open, else passing.
    ChildrenRead& slotFor(const void* group) {
        if (!open_) return passing_;
        if (used_ == reads_.size()) reads_.emplace_back();
        at_[group] = used_;
        return reads_[used_++];
    }
    const ChildrenRead* find(const void* group) const {
        if (!open_) return nullptr;
        auto it = at_.find(group);
        return it == at_.end() ? nullptr : &reads_[it->second];
    }
    ChildrenRead& passing() { return passing_; }

  private:
    void clear() {
        at_.clear();
        used_ = 0;
    }
    bool open_ = false;
    std::vector<ChildrenRead> reads_;  // their storage is kept from one rebuild to the next
    std::size_t used_ = 0;
    std::unordered_map<const void*, std::size_t> at_;
    ChildrenRead passing_;
};

}  // namespace

// LayoutGroup

LayoutGroup::LayoutGroup() : LayoutSource(this) {
    addKinds(kind::kLayoutGroup);
    wantLateUpdate(true);
}

void LayoutGroup::setPadding(Padding padding) {
    padding_ = padding;
    markForRebuild();
}
void LayoutGroup::setChildAlignment(TextAnchor alignment) {
    alignment_ = alignment;
    markForRebuild();
}
void LayoutGroup::markForRebuild() {
    if (node()) layout::markForRebuild(node());
}
void LayoutGroup::onEnable() {
    signedAt_ = 0;  // signs again when shown, and a copy signs its own children
    markForRebuild();
}
void LayoutGroup::onDisable() {
    if (node() && node()->parent()) layout::markForRebuild(node()->parent());
}

std::uint64_t LayoutGroup::signature() const {
    std::uint64_t h = rectSignature(node(), 1469598103934665603ull);
    for (std::size_t i = 0; i < node()->childCount(); ++i) {
        const Node* c = node()->child(i);
        // A child the group leaves out (hidden, or ignoring the layout) counts only as left out: one that moves
        // on its own, a camera over a map or a picture flying off, had the group laid out again every frame.
        if (layout::ignored(c)) {
            h = mix(h, 3);
            continue;
        }
        h = mix(h, 2);
        h = mix(h, c->placementVersion());
        h = contentSignature(c, h);
    }
    return h;
}

void LayoutGroup::lateUpdate() {
    // Nothing under the group changed since its signature last matched: it still does.
    if (node()->changedAt() <= signedAt_) return;
    const std::uint64_t at = versions::readScene();
    if (signature() != seen_) {
        layout::markForRebuild(node());
        return;
    }
    signedAt_ = at;
}

void LayoutGroup::layoutDone() { seen_ = signature(); }

std::vector<Node*> LayoutGroup::layoutChildren() const {
    std::vector<Node*> out;
    gatherChildren(node(), out);
    return out;
}

float LayoutGroup::alignmentOnAxis(int axis) const {
    int a = static_cast<int>(alignment_);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::innerSize(int axis) const {
    Rect r = node()->rect();
    return axis == 0 ? r.width - padding_.left - padding_.right : r.height - padding_.top - padding_.bottom;
}

float LayoutGroup::startOffset(int axis, float contentSize) const {
    float surplus = innerSize(axis) - contentSize;
    return (axis == 0 ? padding_.left : padding_.top) + surplus * alignmentOnAxis(axis);
}

// Positions are measured from the group's top-left corner, x to the right and y downwards.
// Setters are called only on a change, so that an unchanged layout leaves placement versions (and the meshes
// that depend on them) alone.
void LayoutGroup::setChildAlongAxis(Node* child, int axis, float position, float size) {
    pinTopLeft(child);
    glm::vec2 delta = child->sizeDelta();
    (axis == 0 ? delta.x : delta.y) = size;
    if (delta != child->sizeDelta()) child->setSizeDelta(delta);
    setChildAlongAxis(child, axis, position);
}

void LayoutGroup::pinTopLeft(Node* child) {
    if (child->anchorMin() != glm::vec2(0, 1) || child->anchorMax() != glm::vec2(0, 1))
        child->setAnchors({0, 1}, {0, 1});
}

void LayoutGroup::setChildAlongAxis(Node* child, int axis, float position) {
    pinTopLeft(child);
    glm::vec2 at = child->anchoredPosition();
    glm::vec2 size = child->sizeDelta();
    glm::vec2 scale{child->localScale().x, child->localScale().y};
    if (axis == 0)
        at.x = position + size.x * scale.x * child->pivot().x;
    else
        at.y = -position - size.y * scale.y * (1 - child->pivot().y);
    if (at != child->anchoredPosition()) child->setAnchoredPosition(at);
}

// Rows and columns

HorizontalOrVerticalLayoutGroup::HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

void HorizontalOrVerticalLayoutGroup::setSpacing(float spacing) {
    spacing_ = spacing;
    markForRebuild();
}
void HorizontalOrVerticalLayoutGroup::setControlChildSize(bool width, bool height) {
    control_[0] = width;
    control_[1] = height;
    markForRebuild();
}
void HorizontalOrVerticalLayoutGroup::setForceExpand(bool width, bool height) {
    expand_[0] = width;
    expand_[1] = height;
    markForRebuild();
}
void HorizontalOrVerticalLayoutGroup::setReverseArrangement(bool on) {
    reverse_ = on;
    markForRebuild();
}

LayoutSizes HorizontalOrVerticalLayoutGroup::childSizes(Node* child, int axis) const {
    LayoutSizes s;
    if (!control_[axis]) {
        Rect r = child->rect();
        s.min = s.preferred = axis == 0 ? r.width : r.height;
    } else {
        s = layout::detail::readSizes(child, axis);
    }
    if (expand_[axis]) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void HorizontalOrVerticalLayoutGroup::calculateLayout(int axis) {
    Padding p = padding();
    float pad = axis == 0 ? p.left + p.right : p.top + p.bottom;
    bool alongMain = (axis == 1) == vertical_;
    LayoutSizes total;
    ChildrenRead& read = RebuildReads::instance().slotFor(this);
    gatherChildren(node(), read.children);
    read.sizes.clear();
    for (Node* c : read.children) read.sizes.push_back(childSizes(c, axis));
    const auto& children = read.children;
    for (const LayoutSizes& s : read.sizes) {
        if (alongMain) {
            total.min += s.min + spacing_;
            total.preferred += s.preferred + spacing_;
            total.flexible += s.flexible;
        } else {
            total.min = std::max(total.min, s.min);
            total.preferred = std::max(total.preferred, s.preferred);
            total.flexible = std::max(total.flexible, s.flexible);
        }
    }
    if (alongMain && !children.empty()) {
        total.min -= spacing_;
        total.preferred -= spacing_;
    }
    total.preferred = std::max(total.min, total.preferred);
    totals_[axis] = {total.min + pad, total.preferred + pad, total.flexible};
}

void HorizontalOrVerticalLayoutGroup::setLayout(int axis) {
    // The children and sizes this rebuild read when it summed the totals, or read now when it did not.
    const ChildrenRead* read = RebuildReads::instance().find(this);
    if (!read) {
        ChildrenRead& now = RebuildReads::instance().passing();
        gatherChildren(node(), now.children);
        now.sizes.clear();
        for (Node* c : now.children) now.sizes.push_back(childSizes(c, axis));
        read = &now;
    }
    const std::size_t count = read->children.size();
    // Sizes a group does not control are the children's own, read now: a parent placed since may have
    // changed them.
    auto sizeAt = [&](std::size_t k) {
        const std::size_t i = reverse_ ? count - 1 - k : k;
        Node* c = read->children[i];
        return std::pair<Node*, LayoutSizes>{c, control_[axis] ? read->sizes[i] : childSizes(c, axis)};
    };
    Rect r = node()->rect();
    float size = axis == 0 ? r.width : r.height;
    float inner = innerSize(axis);
    Padding p = padding();
    bool alongMain = (axis == 1) == vertical_;

    if (!alongMain) {
        for (std::size_t k = 0; k < count; ++k) {
            auto [c, s] = sizeAt(k);
            // A child whose minimum exceeds the room (or its preferred size) gets its minimum.
            float upper = std::max(s.min, s.flexible > 0 ? size : s.preferred);
            float required = std::clamp(inner, s.min, upper);
            float start = startOffset(axis, required);
            if (control_[axis]) {
                setChildAlongAxis(c, axis, start, required);
            } else {
                float own = axis == 0 ? c->rect().width : c->rect().height;
                setChildAlongAxis(c, axis, start + (required - own) * alignmentOnAxis(axis));
            }
        }
        return;
    }

    const LayoutSizes& total = totals_[axis];
    float pad = axis == 0 ? p.left + p.right : p.top + p.bottom;
    float position = axis == 0 ? p.left : p.top;
    float flexibleMultiplier = 0;
    float minMaxLerp = 0;
    float surplus = size - total.preferred;
    if (surplus > 0) {
        if (total.flexible == 0)
            position = startOffset(axis, total.preferred - pad);
        else
            flexibleMultiplier = surplus / total.flexible;
    }
    if (total.min != total.preferred)
        minMaxLerp = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
    for (std::size_t k = 0; k < count; ++k) {
        auto [c, s] = sizeAt(k);
        float childSize = s.min + (s.preferred - s.min) * minMaxLerp + s.flexible * flexibleMultiplier;
        if (control_[axis]) {
            setChildAlongAxis(c, axis, position, childSize);
        } else {
            float own = axis == 0 ? c->rect().width : c->rect().height;
            setChildAlongAxis(c, axis, position + (childSize - own) * alignmentOnAxis(axis));
            childSize = own;
        }
        position += childSize + spacing_;
    }
}

// Grid

void GridLayoutGroup::setCellSize(glm::vec2 size) {
    cell_ = size;
    markForRebuild();
}
void GridLayoutGroup::setSpacing(glm::vec2 spacing) {
    spacing_ = spacing;
    markForRebuild();
}
void GridLayoutGroup::setStartCorner(Corner corner) {
    corner_ = corner;
    markForRebuild();
}
void GridLayoutGroup::setStartAxis(StartAxis axis) {
    startAxis_ = axis;
    markForRebuild();
}
void GridLayoutGroup::setConstraint(Constraint constraint, int count) {
    constraint_ = constraint;
    count_ = std::max(1, count);
    markForRebuild();
}

namespace {
int ceilDiv(std::size_t n, int by) { return static_cast<int>((n + static_cast<std::size_t>(by) - 1) / by); }
}  // namespace

glm::ivec2 GridLayoutGroup::cellCounts(std::size_t n) const {
    auto fit = [&](int axis) {
        float space = innerSize(axis) + spacing_[axis] + 0.001f;
        float step = cell_[axis] + spacing_[axis];
        return step <= 0 ? 1 : std::max(1, static_cast<int>(std::floor(space / step)));
    };
    if (constraint_ == Constraint::FixedColumnCount) return {count_, std::max(1, ceilDiv(n, count_))};
    if (constraint_ == Constraint::FixedRowCount) return {std::max(1, ceilDiv(n, count_)), count_};
    return {fit(0), fit(1)};
}

void GridLayoutGroup::calculateLayout(int axis) {
    Padding p = padding();
    std::size_t n = layoutChildren().size();
    auto span = [&](int cells, int a) {
        return cells <= 0 ? 0.0f : (cell_[a] + spacing_[a]) * static_cast<float>(cells) - spacing_[a];
    };
    if (axis == 0) {
        float pad = p.left + p.right;
        int minCols = 1, prefCols;
        if (constraint_ == Constraint::FixedColumnCount) {
            minCols = prefCols = count_;
        } else if (constraint_ == Constraint::FixedRowCount) {
            minCols = prefCols = std::max(1, ceilDiv(n, count_));
        } else {
            prefCols = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n)))));
        }
        totals_[0] = {pad + span(minCols, 0), pad + span(prefCols, 0), 0};
        return;
    }
    float pad = p.top + p.bottom;
    int rows;
    if (constraint_ == Constraint::FixedColumnCount)
        rows = ceilDiv(n, count_);
    else if (constraint_ == Constraint::FixedRowCount)
        rows = count_;
    else
        rows = ceilDiv(n, cellCounts(n).x);
    totals_[1] = {pad + span(rows, 1), pad + span(rows, 1), 0};
}

void GridLayoutGroup::setLayout(int axis) {
    auto children = layoutChildren();
    if (children.empty()) return;
    std::size_t n = children.size();
    glm::ivec2 counts = cellCounts(n);
    bool horizontalFirst = startAxis_ == StartAxis::Horizontal;
    int perMain = horizontalFirst ? counts.x : counts.y;
    perMain = std::max(1, perMain);
    int actualX, actualY;
    if (horizontalFirst) {
        actualX = std::clamp(counts.x, 1, static_cast<int>(n));
        actualY = std::clamp(counts.y, 1, ceilDiv(n, perMain));
    } else {
        actualY = std::clamp(counts.y, 1, static_cast<int>(n));
        actualX = std::clamp(counts.x, 1, ceilDiv(n, perMain));
    }
    glm::vec2 required{actualX * cell_.x + (actualX - 1) * spacing_.x, actualY * cell_.y + (actualY - 1) * spacing_.y};
    float start = startOffset(axis, required[axis]);
    bool flipX = corner_ == Corner::UpperRight || corner_ == Corner::LowerRight;
    bool flipY = corner_ == Corner::LowerLeft || corner_ == Corner::LowerRight;
    for (std::size_t i = 0; i < n; ++i) {
        int main = static_cast<int>(i) % perMain, cross = static_cast<int>(i) / perMain;
        int x = horizontalFirst ? main : cross, y = horizontalFirst ? cross : main;
        if (flipX) x = actualX - 1 - x;
        if (flipY) y = actualY - 1 - y;
        int at = axis == 0 ? x : y;
        setChildAlongAxis(children[i], axis, start + (cell_[axis] + spacing_[axis]) * at, cell_[axis]);
    }
}

// Fitter

ContentSizeFitter::ContentSizeFitter() {
    addKinds(kind::kContentSizeFitter);
    wantLateUpdate(true);
}

void ContentSizeFitter::setFit(Fit horizontal, Fit vertical) {
    fit_[0] = horizontal;
    fit_[1] = vertical;
    markForRebuild();
}
void ContentSizeFitter::markForRebuild() {
    if (node()) layout::markForRebuild(node());
}
void ContentSizeFitter::onEnable() {
    signedAt_ = 0;
    markForRebuild();
}

std::uint64_t ContentSizeFitter::signature() const {
    std::uint64_t h = contentSignature(node(), rectSignature(node(), 7));
    for (std::size_t i = 0; i < node()->childCount(); ++i) {
        const Node* c = node()->child(i);
        h = mix(mix(h, c->activeSelf() ? 2 : 3), c->placementVersion());
        h = contentSignature(c, h);
    }
    return h;
}

void ContentSizeFitter::lateUpdate() {
    if (node()->changedAt() <= signedAt_) return;
    const std::uint64_t at = versions::readScene();
    if (signature() != seen_) {
        markForRebuild();
        return;
    }
    signedAt_ = at;
}

void ContentSizeFitter::layoutDone() { seen_ = signature(); }

void ContentSizeFitter::setLayout(int axis) {
    if (fit_[axis] == Fit::Unconstrained) return;
    LayoutSizes s = layout::detail::readSizes(node(), axis);
    float want = fit_[axis] == Fit::MinSize ? s.min : s.preferred;
    Rect r = node()->rect();
    if ((axis == 0 ? r.width : r.height) != want) node()->setSizeWithCurrentAnchors(axis, want);
}

// Rebuilding

namespace layout {
namespace {

// The kinds that place what lies below them: a subtree without any is left as it is.
constexpr std::uint32_t kPlacing = kind::kLayoutGroup | kind::kContentSizeFitter;

void placeSubtree(Node* node, int axis) {
    for (std::size_t i = 0; i < node->componentCount(); ++i) {
        if (auto* fitter = componentAs<ContentSizeFitter>(node->component(i)); fitter && fitter->enabled())
            fitter->setLayout(axis);
    }
    for (std::size_t i = 0; i < node->componentCount(); ++i) {
        if (auto* group = componentAs<LayoutGroup>(node->component(i)); group && group->enabled())
            group->setLayout(axis);
    }
    for (std::size_t i = 0; i < node->childCount(); ++i) {
        Node* c = node->child(i);
        if (c->activeSelf() && c->subtreeHasKind(kPlacing)) placeSubtree(c, axis);
    }
}

void noteDone(Node* node) {
    for (std::size_t i = 0; i < node->componentCount(); ++i) {
        Component* c = node->component(i);
        if (auto* g = componentAs<LayoutGroup>(c)) g->layoutDone();
        if (auto* f = componentAs<ContentSizeFitter>(c)) f->layoutDone();
    }
    for (std::size_t i = 0; i < node->childCount(); ++i)
        if (node->child(i)->subtreeHasKind(kPlacing)) noteDone(node->child(i));
}

bool hasLayout(const Node* node) {
    for (std::size_t i = 0; i < node->componentCount(); ++i) {
        Component* c = node->component(i);
        if (!c->enabled()) continue;
        if (componentAs<LayoutGroup>(c) || componentAs<ContentSizeFitter>(c)) return true;
    }
    return false;
}

// The top of the layout that node takes part in: up through parents whose group places their children.
Node* layoutRoot(Node* node) {
    Node* root = node;
    for (Node* p = node->parent(); p; p = p->parent()) {
        auto group = p->getComponent<LayoutGroup>();
        if (!group || !group->enabled()) break;
        root = p;
    }
    return root;
}

class Rebuilder {
  public:
    static Rebuilder& instance() {
        static Rebuilder* r = new Rebuilder;
        return *r;
    }
    void mark(Node* node) {
        if (!hook_) hook_ = World::instance().addHook(Phase::LateUpdate, "layout rebuild", [this] { run(); });
        Node* root = layoutRoot(node);
        // A screen that is built marks thousands of times, most of them roots already queued.
        auto [at, added] = queued_.try_emplace(root, queue_.size());
        if (!added) {
            if (queue_[at->second].get() == root) return;
            at->second = queue_.size();  // the node queued at this address is gone, and this one took its place
        }
        queue_.emplace_back(root);
    }

  private:
    void run() {
        // A rebuild may mark again (fitters inside groups); those wait for the next frame.
        auto queue = std::move(queue_);
        queue_.clear();
        queued_.clear();
        std::unordered_set<const Node*> live;
        for (auto& ref : queue)
            if (Node* n = ref.get()) live.insert(n);
        for (auto& ref : queue) {
            Node* n = ref.get();
            if (!n || n->destroying()) continue;
            // One rebuild of a queued node that holds it covers it.
            bool covered = false;
            for (const Node* p = n->parent(); p && !covered; p = p->parent()) covered = live.count(p) > 0;
            if (!covered) rebuildImmediate(n);
        }
    }
    std::vector<Ref<Node>> queue_;
    std::unordered_map<const Node*, std::size_t> queued_;  // each queued node's place in queue_
    int hook_ = 0;
};

}  // namespace

void rebuildImmediate(Node* node) {
    if (!node) return;
    for (int axis = 0; axis < 2; ++axis) {
        RebuildReads::instance().open();
        detail::calculateSubtree(node, axis);
        placeSubtree(node, axis);
        RebuildReads::instance().close();
    }
    noteDone(node);
}

void markForRebuild(Node* node) {
    if (!node || node->destroying()) return;
    if (!hasLayout(node) && !(node->parent() && hasLayout(node->parent()))) return;
    Rebuilder::instance().mark(node);
}

}  // namespace layout
}  // namespace engine
