#pragma once
// Alpha and interaction for a whole subtree: the group's alpha multiplies every graphic below it, and a group
// that is not interactable or does not block hits makes pointer hits pass through its graphics.

#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace engine {

class CanvasGroup : public Cloneable<CanvasGroup> {
  public:
    CanvasGroup() { addKinds(kind::kCanvasGroup); }

    float alpha() const { return alpha_; }
    void setAlpha(float alpha) {
        alpha_ = alpha < 0 ? 0 : alpha > 1 ? 1 : alpha;
        markChanged();
    }
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool on) {
        blocksRaycasts_ = on;
        markChanged();
    }
    // Stops the product at this group: groups above it do not count.
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void setIgnoreParentGroups(bool on) {
        ignoreParentGroups_ = on;
        markChanged();
    }

    // The product of the alphas of the enabled groups on node and above it.
    static float alphaAt(const Node* node);
    // False when an enabled group on node or above blocks no hits.
    static bool blocksAt(const Node* node);
    // False when an enabled group on node or above is not interactable.
    static bool interactableAt(const Node* node);

  private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

template <>
struct ComponentKindOf<CanvasGroup> {
    static constexpr std::uint32_t bit = kind::kCanvasGroup;
};

}  // namespace engine
