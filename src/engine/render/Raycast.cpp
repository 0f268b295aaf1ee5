/*
 * Pointer queries that reuse the walk drawing is ordered by: raycastUi walks every camera whose
 * pixel rectangle holds the point and reads the result backwards, so what is drawn last is met
 * first. The conversions between a node's space and the screen go through a camera, found by
 * cameraFor when none is given.
 */
#include "engine/render/Raycast.h"

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/render/Mask.h"
#include "engine/render/SceneWalk.h"

namespace engine {

std::vector<UiHit> raycastUi(glm::vec2 screenPoint) {
    std::vector<UiHit> hits;
    // One result serves all the cameras, and each walk overwrites it, so a hit copies what it
    // needs and keeps no pointer to an item or bucket.
    WalkResult walk;
    auto cameras = Camera::screenCamerasByDepth();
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

Camera* cameraFor(const Node& node) {
    const Node* root = const_cast<Node&>(node).root();
    // When several cameras draw the same root, the first in the depth list wins.
    for (Camera* c : Camera::screenCamerasByDepth())
        if (c->drawnRoot() == root) return c;
    return nullptr;
}

std::optional<glm::vec2> screenToLocal(const Node& node, glm::vec2 screenPoint, const Camera* camera) {
    if (!camera) camera = cameraFor(node);
    if (!camera) return std::nullopt;
    const glm::mat3& m = node.localToWorld();
    // A zero determinant means no inverse exists: a scale of (0, 1) without rotation gives 0 * 1 -
    // 0 * 0 = 0.
    if (m[0][0] * m[1][1] - m[1][0] * m[0][1] == 0) return std::nullopt;
    return node.toLocal(camera->screenToWorld(screenPoint));
}

std::optional<glm::vec2> localToScreen(const Node& node, std::optional<glm::vec2> local, const Camera* camera) {
    if (!camera) camera = cameraFor(node);
    if (!camera) return std::nullopt;
    return camera->worldToScreen(node.toWorld(local ? *local : node.rect().center()));
}

}  // namespace engine
