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

    void visit(Node* node, int bucket, Canvas* canvas, float alpha, bool hittable) {
        if (!node->activeInHierarchy() || node->destroying()) return;
        const bool pushedMask = enter(node, bucket, canvas, alpha, hittable);
        const bool visible = camera.seesLayer(node->layer());
        for (std::size_t i = 0; i < node->componentCount(); ++i) {
            auto* graphic = dynamic_cast<Graphic*>(node->component(i));
            if (!graphic || !visible || bucket < 0 || !graphic->enabled() || graphic->destroying()) continue;
            out.buckets[static_cast<std::size_t>(bucket)].items.push_back({graphic, canvas, alpha, hittable, maskSet});
        }
        for (std::size_t i = 0; i < node->childCount(); ++i) visit(node->child(i), bucket, canvas, alpha, hittable);
        if (pushedMask) {
            masks.pop_back();
            maskSet = masks.empty() ? -1 : findOrAddMaskSet();
        }
    }

    // Applies what sits on this node itself (canvas, group, mask) to the values passed down.
    bool enter(Node* node, int& bucket, Canvas*& canvas, float& alpha, bool& hittable) {
        for (std::size_t i = 0; i < node->componentCount(); ++i) {
            Component* c = node->component(i);
            if (!c->enabled() || c->destroying()) continue;
            if (auto* cv = dynamic_cast<Canvas*>(c)) {
                canvas = cv;
                if (bucket < 0 || cv->overrideSorting()) {
                    if (bucket < 0) cv->applyScaling();
                    out.buckets.push_back({cv, {}, 0});
                    bucket = static_cast<int>(out.buckets.size()) - 1;
                }
            } else if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
                alpha = group->ignoreParentGroups() ? group->alpha() : alpha * group->alpha();
                hittable = group->ignoreParentGroups() ? group->blocksRaycasts() : hittable && group->blocksRaycasts();
            }
        }
        for (std::size_t i = 0; i < node->componentCount(); ++i) {
            auto* mask = dynamic_cast<Mask*>(node->component(i));
            if (!mask || !mask->enabled() || mask->destroying()) continue;
            masks.push_back(mask);
            maskSet = findOrAddMaskSet();
            return true;
        }
        return false;
    }

    int findOrAddMaskSet() {
        if (!out.maskSets.empty() && out.maskSets.back() == masks) return static_cast<int>(out.maskSets.size()) - 1;
        out.maskSets.push_back(masks);
        return static_cast<int>(out.maskSets.size()) - 1;
    }
};

}  // namespace

void walkCamera(Camera& camera, WalkResult& out) {
    out.buckets.clear();
    out.maskSets.clear();
    Node* root = camera.drawnRoot();
    if (!root) return;
    Walker walker{camera, out, {}, -1};
    walker.visit(root, -1, nullptr, 1.f, true);
    // Canvases with equal keys keep tree order.
    for (std::size_t i = 0; i < out.buckets.size(); ++i) out.buckets[i].treeOrder = i;
    std::sort(out.buckets.begin(), out.buckets.end(), [](const WalkBucket& a, const WalkBucket& b) {
        const auto ka = a.canvas->sortKey(), kb = b.canvas->sortKey();
        return ka != kb ? ka < kb : a.treeOrder < b.treeOrder;
    });
}

}  // namespace engine
