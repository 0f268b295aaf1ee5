/*
 * Answers what the groups over a node add up to, by one shared walk from the node up through its
 * parents. A node with no enabled group gets alpha 1 and true.
 */
#include "engine/render/CanvasGroup.h"

#include "engine/core/Factory.h"

namespace engine {

namespace {
const Registered<Component, CanvasGroup> kCanvasGroupKind{"CanvasGroup"};
}  // namespace

namespace {

template <class F>
void forGroups(const Node* node, F&& visit) {
    for (const Node* n = node; n; n = n->parent()) {
        auto group = n->getComponent<CanvasGroup>();
        if (!group || !group->enabled()) continue;
        // The visitor returns false to end the walk, as the two yes/no queries do at their first
        // false. A disabled group was skipped above, so its ignoreParentGroups() does not count.
        if (!visit(*group) || group->ignoreParentGroups()) return;
    }
}

}  // namespace

float CanvasGroup::alphaAt(const Node* node) {
    float alpha = 1;
    forGroups(node, [&](const CanvasGroup& g) {
        alpha *= g.alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::blocksAt(const Node* node) {
    bool blocks = true;
    forGroups(node, [&](const CanvasGroup& g) { return blocks = g.blocksRaycasts(); });
    return blocks;
}

bool CanvasGroup::interactableAt(const Node* node) {
    bool on = true;
    forGroups(node, [&](const CanvasGroup& g) { return on = g.interactable(); });
    return on;
}

}  // namespace engine
