#include "engine/render/Raycast.h"

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/render/Mask.h"
#include "engine/render/SceneWalk.h"

namespace engine {

std::vector<UiHit> raycastUi(glm::vec2 screenPoint) {
    std::vector<UiHit> hits;
    WalkResult walk;
    auto cameras = Camera::allByDepth();
    for (auto cam = cameras.rbegin(); cam != cameras.rend(); ++cam) {
        Camera& camera = **cam;
        if (!camera.pixelRect().contains(screenPoint)) continue;
        walkCamera(camera, walk);
        const glm::vec2 world = camera.screenToWorld(screenPoint);
        for (auto bucket = walk.buckets.rbegin(); bucket != walk.buckets.rend(); ++bucket) {
            for (auto item = bucket->items.rbegin(); item != bucket->items.rend(); ++item) {
                Graphic& g = *item->graphic;
                if (!g.raycastTarget() || !item->hittable || !item->canvas->hitTesting()) continue;
                if (item->masks >= 0) {
                    bool inside = true;
                    for (Mask* m : walk.maskSets[static_cast<std::size_t>(item->masks)])
                        inside = inside && m->containsWorld(world);
                    if (!inside) continue;
                }
                if (!g.node()->visibleByScale() || !g.hitTest(world)) continue;
                hits.push_back({&g, bucket->canvas, &camera, world});
            }
        }
    }
    return hits;
}

}  // namespace engine
