#pragma once
// The walk over one camera's root that both drawing and hit-testing use, so the two always agree on order:
// the graphics of each sorting canvas in tree order, and the canvases sorted by (layer, order).

#include <cstddef>
#include <vector>

namespace engine {

class Camera;
class Canvas;
class Graphic;
class Mask;

struct WalkItem {
    Graphic* graphic;
    Canvas* canvas;  // the nearest canvas
    float alpha;     // product of canvas group alphas
    bool hittable;   // no canvas group above lets hits through
    int masks;       // index into WalkResult::maskSets, -1 when unmasked
};

struct WalkBucket {
    Canvas* canvas = nullptr;  // the sorting canvas
    std::vector<WalkItem> items;
    std::size_t treeOrder = 0;
};

struct WalkResult {
    std::vector<WalkBucket> buckets;  // in draw order
    std::vector<std::vector<Mask*>> maskSets;
};

// Fills out (reusing its storage) for this camera. Root canvases are scaled for the screen on the way.
void walkCamera(Camera& camera, WalkResult& out);

}  // namespace engine
