/*
 * Fits root canvases to their camera's pixels and works out which canvas decides the sorting of
 * nested ones. applyScaling derives a scale factor from the pixel size and the reference size,
 * sizes the root in canvas units, then scales and moves its node to fill the camera's view. The
 * factor it stores is what screenScale hands to every canvas below that root, so it must have run
 * for screenScale to be current.
 */
#include "engine/render/Canvas.h"

#include "engine/core/Factory.h"

#include <cmath>

#include "engine/core/Versions.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
const Registered<Component, Canvas> kCanvasKind{"Canvas"};
}  // namespace

// Any other name, the empty one included, gives 0 and sorts below the three named layers.
int sorting::layerValue(std::string_view name) {
    if (name == kBottom) return 1;
    if (name == kMiddle) return 2;
    if (name == kTop) return 3;
    return 0;
}

namespace {
// Searches from the parent node, so the answer is never the canvas itself; rootCanvas would loop
// for ever on such an answer.
Canvas* parentCanvas(const Canvas& canvas) {
    Node* parent = canvas.node() ? canvas.node()->parent() : nullptr;
    return parent ? parent->getComponentInParent<Canvas>().get() : nullptr;
}
}  // namespace

bool Canvas::isRoot() const { return parentCanvas(*this) == nullptr; }

Canvas* Canvas::rootCanvas() {
    Canvas* c = this;
    while (Canvas* p = parentCanvas(*c)) c = p;
    return c;
}

// Climbs until a canvas overrides sorting or has no canvas above it, so a nested canvas without an
// override sorts as its ancestor does.
Canvas* Canvas::sortingCanvas() {
    Canvas* c = this;
    while (!c->overrideSorting_) {
        Canvas* p = parentCanvas(*c);
        if (!p) break;
        c = p;
    }
    return c;
}

// Pairs compare by their first part first, so the order within a layer counts only between
// canvases of the same layer.
std::pair<int, int> Canvas::sortKey() {
    Canvas* c = sortingCanvas();
    return {sorting::layerValue(c->sortingLayer_), c->sortingOrder_};
}

void Canvas::setCamera(Camera* camera) {
    camera_ = camera;
    markChanged();
}

// Without a camera of its own, the canvas takes the lowest-depth screen camera that draws its
// root.
Camera* Canvas::camera() const {
    if (Camera* c = camera_.get()) return c;
    Node* root = node() ? node()->root() : nullptr;
    for (Camera* c : Camera::screenCamerasByDepth())
        if (c->drawnRoot() == root) return c;
    return nullptr;
}

float Canvas::scaleFactor() const {
    const Camera* cam = camera();
    const Rect px = cam ? cam->pixelRect() : Rect{0, 0, screen::size().x, screen::size().y};
    if (px.width <= 0 || px.height <= 0 || reference_.x <= 0 || reference_.y <= 0) return 1;
    const float byWidth = std::log2(px.width / reference_.x);
    const float byHeight = std::log2(px.height / reference_.y);
    // Blends in powers of two between fitting the width (match 0) and the height (match 1). With
    // 1440 x 1280 pixels, a 720 x 1280 reference and match 0.5, the logarithms are 1 and 0, giving
    // 2^0.5, about 1.41.
    return std::exp2(byWidth + (byHeight - byWidth) * match_);
}

glm::vec2 Canvas::rootSize() const {
    const Camera* cam = camera();
    const Rect px = cam ? cam->pixelRect() : Rect{0, 0, screen::size().x, screen::size().y};
    return glm::vec2{px.width, px.height} / scaleFactor();
}

void Canvas::applyScaling() {
    if (!node() || !isRoot()) return;
    Node* n = node();
    if (const float scale = scaleFactor(); scale != appliedScale_) {
        appliedScale_ = scale;
        versions::canvasScaleChanged();
    }
    const glm::vec2 size = rootSize();
    // Setters here run only on a real difference, so a settled canvas is not changed again each
    // time.
    if (n->sizeDelta() != size) n->setSizeDelta(size);
    const Camera* cam = camera();
    if (!cam || size.y <= 0) return;
    // World units per canvas unit: a view 12.8 high over a canvas 1280 high gives 0.01. Without a
    // camera only the size is kept up to date.
    const float scale = cam->viewSize().y / size.y;
    if (n->localScale() != glm::vec3{scale, scale, scale}) n->setLocalScale(scale);
    const glm::vec2 center = cam->node()->worldPosition();
    // The rectangle's centre goes to the camera's centre, whatever the pivot.
    const glm::vec2 pivotOffset = (n->pivot() - glm::vec2{0.5f, 0.5f}) * size * scale;
    // With pivot {0, 0}, size 720 x 1280 and scale 0.01, the offset is {-3.6, -6.4}, so the node
    // sits at the view's lower left corner.
    const glm::vec2 want = center + pivotOffset;
    // A camera inside the root moves with it, so only a camera outside places the root.
    const bool cameraInside = cam->node() == n || cam->node()->isInside(n);
    // Float rounding can leave the position slightly off what was asked for; an exact comparison
    // could then set it on every call.
    constexpr float kTolerance = 1e-5f;
    const glm::vec2 off = n->worldPosition() - want;
    if (n->parent() == nullptr && !cameraInside && (std::abs(off.x) > kTolerance || std::abs(off.y) > kTolerance))
        n->setWorldPosition(want);
}

float Canvas::screenScale() { return rootCanvas()->appliedScale_; }

// Reaches only enabled canvases that sit directly on a root node of the world.
void Canvas::rescaleRoots() {
    for (auto& root : World::instance().roots())
        if (auto canvas = root->getComponent<Canvas>(); canvas && canvas->enabled()) canvas->applyScaling();
}

}  // namespace engine
