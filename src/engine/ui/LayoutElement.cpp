/*
 * Answers how large a node wants to be by merging what its components say. A first pass lets the
 * sources of a subtree compute their totals, then a second reads one node's answers and picks a
 * winner for minimum, preferred and flexible separately. sizes() runs both passes, while a rebuild
 * runs the first once per axis and then reads nodes directly. LayoutElement's setters only store a
 * value and mark the node for a rebuild.
 */
#include "engine/ui/LayoutElement.h"

#include <algorithm>
#include <cstddef>
#include <typeinfo>

#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// A component without a node yet has nothing to mark; its onEnable marks later.
void LayoutElement::changed() {
    if (node()) layout::markForRebuild(node());
}
void LayoutElement::setIgnoreLayout(bool on) {
    ignoreLayout_ = on;
    changed();
}
void LayoutElement::setMin(int axis, float value) {
    min_[axis] = value;
    changed();
}
void LayoutElement::setPreferred(int axis, float value) {
    preferred_[axis] = value;
    changed();
}
void LayoutElement::setFlexible(int axis, float value) {
    flexible_[axis] = value;
    changed();
}
void LayoutElement::setLayoutPriority(int priority) {
    priority_ = priority;
    changed();
}
// The callback is asked on each read, but only setting it marks a rebuild: a change in what it
// would return goes unnoticed here.
void LayoutElement::setPreferredProvider(std::function<float(int)> provider) {
    provider_ = std::move(provider);
    changed();
}
float LayoutElement::preferredSize(int axis) const { return provider_ ? provider_(axis) : preferred_[axis]; }
void LayoutElement::onEnable() { changed(); }
void LayoutElement::onDisable() { changed(); }

namespace layout {
namespace {

// Texts and images answer without deriving from LayoutSource.
struct BuiltIn {
    bool any = false;
    float preferred = 0;
};

// A text wins over an image on the same node. Sliced and tiled images ask only for their borders,
// as the middle can fill any size: borders of 12 and 8 across give a preferred width of 20.
BuiltIn builtIn(Node* node, int axis) {
    if (auto text = node->getComponent<Text>(); text && text->enabled())
        return {true, axis == 0 ? text->preferredWidth() : text->preferredHeight()};
    if (auto image = node->getComponent<Image>(); image && image->enabled() && image->sprite()) {
        const Sprite& s = *image->sprite();
        if (image->type() == ImageType::Sliced || image->type() == ImageType::Tiled)
            return {true, axis == 0 ? s.border.x + s.border.z : s.border.y + s.border.w};
        return {true, axis == 0 ? s.rect.width : s.rect.height};
    }
    return {};
}

// c as a layout source, or null. LayoutSource sits beside Component, so the cast walks the type's bases; the
// distance between the two is the same in every object of one type, so it is found once for each type and the
// last few types seen by this thread keep theirs.
LayoutSource* asSource(Component* c) {
    // The kind bit spares most components the type lookup below.
    if (!c->isKind(kind::kLayoutSource)) return nullptr;
    struct Seen {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
    };
    constexpr unsigned kKept = 4;
    thread_local Seen seen[kKept];
    thread_local unsigned next = 0;
    const std::type_info* type = &typeid(*c);
    // Unused slots hold a null type and never match. A type missing here only costs a
    // dynamic_cast.
    for (const Seen& s : seen)
        if (s.type == type) return reinterpret_cast<LayoutSource*>(reinterpret_cast<char*>(c) + s.offset);
    auto* source = dynamic_cast<LayoutSource*>(c);
    // Slots are reused in turn, so a fifth type replaces the one stored longest ago.
    if (source) seen[next++ % kKept] = {type, reinterpret_cast<char*>(source) - reinterpret_cast<char*>(c)};
    return source;
}

// Keeps the best answer to one property. Offers of 80 at priority 0, 50 at priority 1 and -1 at
// priority 2 leave 50: the last is no answer, so its priority does not count.
struct Pick {
    int priority = -1000000;
    float value = -1;
    void offer(int p, float v) {
        if (v < 0) return;
        if (p > priority || (p == priority && v > value)) {
            priority = p;
            value = v;
        }
    }
};

}  // namespace

// Children go first because a group's sum reads the totals its child groups have just stored.
// Inactive branches are skipped and keep older totals.
void detail::calculateSubtree(Node* node, int axis) {
    for (std::size_t i = 0; i < node->childCount(); ++i) {
        Node* c = node->child(i);
        if (c->activeSelf() && c->subtreeHasKind(kind::kLayoutSource)) calculateSubtree(c, axis);
    }
    for (std::size_t i = 0; i < node->componentCount(); ++i) {
        Component* c = node->component(i);
        if (auto* source = asSource(c); source && c->enabled() && !c->destroying()) source->calculateLayout(axis);
    }
}

// Looks at the node's own active flag, not its ancestors'. A disabled LayoutElement no longer
// takes the node out.
bool ignored(const Node* node) {
    if (!node->activeSelf() || node->destroying()) return true;
    auto element = node->getComponent<LayoutElement>();
    return element && element->enabled() && element->ignoreLayout();
}

LayoutSizes detail::readSizes(Node* node, int axis) {
    Pick min, preferred, flexible;
    BuiltIn b = builtIn(node, axis);
    if (b.any) {
        // A text or image can shrink to nothing unless another source sets a minimum.
        min.offer(0, 0);
        preferred.offer(0, b.preferred);
    }
    for (std::size_t i = 0; i < node->componentCount(); ++i) {
        Component* c = node->component(i);
        auto* source = asSource(c);
        if (!source || !c->enabled() || c->destroying()) continue;
        int p = source->layoutPriority();
        min.offer(p, source->minSize(axis));
        preferred.offer(p, source->preferredSize(axis));
        flexible.offer(p, source->flexibleSize(axis));
    }
    LayoutSizes out;
    out.min = std::max(0.0f, min.value);
    // Preferred never falls below the minimum: 100 and 60 give 100. Properties nobody answered
    // come out as 0 rather than -1.
    out.preferred = std::max(out.min, std::max(0.0f, preferred.value));
    out.flexible = std::max(0.0f, flexible.value);
    return out;
}

LayoutSizes sizes(Node* node, int axis) {
    if (!node || ignored(node)) return {};
    detail::calculateSubtree(node, axis);
    return detail::readSizes(node, axis);
}

// Each of these three recalculates the whole subtree, so a caller needing several values should
// call sizes() once.
float minSize(Node* node, int axis) { return sizes(node, axis).min; }
float preferredSize(Node* node, int axis) { return sizes(node, axis).preferred; }
float flexibleSize(Node* node, int axis) { return sizes(node, axis).flexible; }

}  // namespace layout
}  // namespace engine
