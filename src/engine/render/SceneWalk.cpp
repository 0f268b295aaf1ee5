/*
 * Flattens the tree under a camera's root into buckets of graphics. Walker goes depth first and
 * passes bucket, canvas, alpha and hittable by value, so what a node changes reaches its subtree
 * but not its siblings. The mask stack is shared by the whole walk instead, and visit undoes its
 * push on the way out. Sorting waits until the walk is over, because buckets are addressed by
 * index while it runs.
 */
#include "engine/render/SceneWalk.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"
#include "engine/render/Mask.h"

namespace engine {

namespace {

struct Walker {
    Camera& camera;
    WalkResult& out;
    std::vector<Mask*> masks;
    int maskSet = -1;
    std::size_t buckets = 0;  // in use; the ones after keep their storage for the next walk

    void visit(Node* node, int bucket, Canvas* canvas, float alpha, bool hittable) {
        if (!node->activeInHierarchy() || node->destroying()) return;
        // enter() changes this call's own copies through references. It runs before the graphics
        // are collected, so a node's canvas, group and mask also apply to the graphics on that
        // same node.
        const bool pushedMask = node->hasComponentKind(kind::kCanvas | kind::kCanvasGroup | kind::kMask) &&
                                enter(node, bucket, canvas, alpha, hittable);
        // Graphics above the first canvas have no bucket and are left out. The layer test skips
        // this node's graphics only; its children are still visited.
        if (bucket >= 0 && node->hasComponentKind(kind::kGraphic) && camera.seesLayer(node->layer())) {
            auto& items = out.buckets[static_cast<std::size_t>(bucket)].items;  // no bucket is added in the loop
            for (std::size_t i = 0; i < node->componentCount(); ++i) {
                auto* graphic = componentAs<Graphic>(node->component(i));
                if (!graphic || !graphic->enabled() || graphic->destroying()) continue;
                items.push_back({graphic, canvas, alpha, hittable, maskSet});
            }
        }
        for (std::size_t i = 0; i < node->childCount(); ++i) visit(node->child(i), bucket, canvas, alpha, hittable);
        if (pushedMask) {
            masks.pop_back();
            // The shorter stack usually gets a new entry: after [A] and [A, B], leaving B adds [A]
            // again at index 2, since only the last set is compared.
            maskSet = masks.empty() ? -1 : findOrAddMaskSet();
        }
    }

    // Applies what sits on this node itself (canvas, group, mask) to the values passed down.
    bool enter(Node* node, int& bucket, Canvas*& canvas, float& alpha, bool& hittable) {
        for (std::size_t i = 0; i < node->componentCount(); ++i) {
            Component* c = node->component(i);
            if (!c->enabled() || c->destroying()) continue;
            if (auto* cv = componentAs<Canvas>(c)) {
                canvas = cv;
                // The first canvas on the path opens a bucket and is scaled; a nested one opens
                // its own only when it overrides sorting, otherwise its graphics stay in the
                // bucket above.
                if (bucket < 0 || cv->overrideSorting()) {
                    if (bucket < 0) cv->applyScaling();
                    bucket = addBucket(cv);
                }
            } else if (auto* group = componentAs<CanvasGroup>(c)) {
                // A group of 0.5 inside another of 0.5 gives 0.25, or 0.5 when it ignores its
                // parents.
                alpha = group->ignoreParentGroups() ? group->alpha() : alpha * group->alpha();
                hittable = group->ignoreParentGroups() ? group->blocksRaycasts() : hittable && group->blocksRaycasts();
            }
        }
        if (!node->hasComponentKind(kind::kMask)) return false;
        // Stops at the first live mask, so a node pushes at most one and the single pop in visit()
        // balances it.
        for (std::size_t i = 0; i < node->componentCount(); ++i) {
            auto* mask = componentAs<Mask>(node->component(i));
            if (!mask || !mask->enabled() || mask->destroying()) continue;
            masks.push_back(mask);
            maskSet = findOrAddMaskSet();
            return true;
        }
        return false;
    }

    // Returns an index, not a reference, because a later emplace_back may move the buckets.
    int addBucket(Canvas* canvas) {
        if (buckets == out.buckets.size()) out.buckets.emplace_back();
        WalkBucket& b = out.buckets[buckets];
        b.canvas = canvas;
        b.items.clear();
        return static_cast<int>(buckets++);
    }

    int findOrAddMaskSet() {
        if (!out.maskSets.empty() && out.maskSets.back() == masks) return static_cast<int>(out.maskSets.size()) - 1;
        out.maskSets.push_back(masks);
        return static_cast<int>(out.maskSets.size()) - 1;
    }
};

}  // namespace

void walkCamera(Camera& camera, WalkResult& out) {
    out.maskSets.clear();
    Walker walker{camera, out, {}, -1};
    if (Node* root = camera.drawnRoot()) walker.visit(root, -1, nullptr, 1.f, true);
    // Drops buckets left from a longer earlier walk, which would otherwise be sorted and read with
    // stale graphics.
    out.buckets.resize(walker.buckets);
    // Canvases with equal keys keep tree order.
    for (std::size_t i = 0; i < out.buckets.size(); ++i) out.buckets[i].treeOrder = i;
    // std::sort is not stable, hence the tree order as tie-break. Mask indices in the items stay
    // valid, as maskSets is not reordered.
    std::sort(out.buckets.begin(), out.buckets.end(), [](const WalkBucket& a, const WalkBucket& b) {
        const auto ka = a.canvas->sortKey(), kb = b.canvas->sortKey();
        return ka != kb ? ka < kb : a.treeOrder < b.treeOrder;
    });
}

}  // namespace engine
