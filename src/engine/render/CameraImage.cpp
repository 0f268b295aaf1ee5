#include "engine/render/CameraImage.h"

#include <cmath>

#include "engine/core/Factory.h"
#include "engine/render/Canvas.h"
#include "engine/render/Raycast.h"

namespace engine {

namespace {
const Registered<Component, CameraImage> kCameraImageKind{"CameraImage"};
// A texture is made again only when the rectangle's size on screen moved by more than this many pixels.
constexpr int kMinTexturePixels = 1;
}  // namespace

Camera* CameraImage::camera() {
    if (Camera* c = camera_.get()) return c;
    if (!node()) return nullptr;
    Node* holder = node()->child("Camera");
    if (!holder) holder = Node::create("Camera", node());
    Camera* c = holder->getOrAddComponent<Camera>();
    c->setBackgroundColor(Color{0, 0, 0, 0});
    c->setClearMode(ClearMode::Color);
    c->setCullingMask(0);
    camera_ = c;
    return c;
}

// The camera that draws this image on the screen: its root canvas's. The root is scaled for the screen first,
// as drawing would do, so the first frame already films the right place.
Camera* CameraImage::screenCamera() const {
    if (auto canvas = node()->getComponentInParent<Canvas>()) {
        Canvas* root = canvas->rootCanvas();
        root->applyScaling();
        if (Camera* c = root->camera()) return c;
    }
    return cameraFor(*node());
}

void CameraImage::follow() {
    Camera* filming = camera();
    Camera* screen = screenCamera();
    if (!filming || !screen) return;
    const Rect r = node()->rect();
    const glm::vec2 low = node()->toWorld({r.x, r.y});
    const glm::vec2 high = node()->toWorld({r.xMax(), r.yMax()});
    const glm::vec2 pixels = glm::abs(screen->worldToScreen(high) - screen->worldToScreen(low));
    const int width = std::max(kMinTexturePixels, static_cast<int>(std::lround(pixels.x)));
    const int height = std::max(kMinTexturePixels, static_cast<int>(std::lround(pixels.y)));
    if (!texture_ || texture_->width() != width || texture_->height() != height) {
        texture_ = Texture::renderTarget(width, height, node()->name() + "(camera)");
        setVerticesDirty();
    }
    filming->setTargetTexture(texture_);
    filming->node()->setWorldPosition((low + high) * 0.5f);
    filming->setOrthographicSize(std::abs(high.y - low.y) * 0.5f);
}

const Texture* CameraImage::mainTexture() const { return texture_ ? texture_.get() : Graphic::mainTexture(); }

void CameraImage::remapRefs(const CloneMap& map) { map.remap(camera_); }

void CameraImage::populateMesh(Mesh& mesh) {
    const Rect r = node()->rect();
    const Color c = color();
    // Texture rows run from the top, so the lower edge samples v = 1.
    mesh.addQuad({{r.x, r.y}, c, {0, 1}}, {{r.xMax(), r.y}, c, {1, 1}}, {{r.xMax(), r.yMax()}, c, {1, 0}},
                 {{r.x, r.yMax()}, c, {0, 0}});
}

}  // namespace engine
