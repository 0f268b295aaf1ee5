#pragma once
// An orthographic camera. It draws only its own root (the scene root it sits under unless set otherwise) and
// only the layers in its mask. Cameras draw in order of depth, lowest first, and pointer hits go the other way.
//
// Units: a camera stands at its node's world position and sees orthographicSize world units above and below
// it. Screen points are pixels with the origin at the lower left; viewport points are 0..1 of the camera's
// viewport. Disable the component to stop the camera drawing.
//
// A camera with a target texture draws into that texture instead of the screen, before any camera that draws
// on the screen; its pixels are the texture's, and pointer hits and screen conversions never go through it.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace engine {

enum class ClearMode { Color, Nothing };

class Camera : public Cloneable<Camera> {
  public:
    static constexpr float kDefaultOrthographicSize = 6.4f;
    static constexpr std::uint32_t kAllLayers = 0xffffffffu;

    float depth() const { return depth_; }
    void setDepth(float depth) { depth_ = depth; }
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float size) { orthographicSize_ = size > 0 ? size : orthographicSize_; }
    std::uint32_t cullingMask() const { return cullingMask_; }
    void setCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
    bool seesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ >> layer) & 1u; }

    // The part of the screen drawn on, as fractions (0..1) of the screen.
    Rect viewport() const { return viewport_; }
    void setViewport(Rect viewport) { viewport_ = viewport; }
    Rect pixelRect() const;

    ClearMode clearMode() const { return clearMode_; }
    void setClearMode(ClearMode mode) { clearMode_ = mode; }
    Color backgroundColor() const { return background_; }
    void setBackgroundColor(Color color) { background_ = color; }

    // Draws into texture (made with Texture::renderTarget) instead of the screen; null to draw on the screen.
    const Shared<Texture>& targetTexture() const { return target_; }
    void setTargetTexture(Shared<Texture> texture) { target_ = std::move(texture); }

    // The root drawn; null until the camera is on a node.
    Node* drawnRoot() const;
    void setDrawnRoot(Node* root) { root_ = root; }

    // World width and height seen.
    glm::vec2 viewSize() const;
    glm::vec2 worldToScreen(glm::vec2 world) const;
    glm::vec2 screenToWorld(glm::vec2 screen) const;
    glm::vec2 worldToViewport(glm::vec2 world) const;
    glm::vec2 viewportToWorld(glm::vec2 viewport) const;
    // Keeps the depth: z comes back as the point's world z.
    glm::vec3 worldToScreen(glm::vec3 world) const;
    glm::vec3 screenToWorld(glm::vec3 screen) const;

    // Every enabled camera on an active node, by depth (ties: creation order).
    static std::vector<Camera*> allByDepth();
    // The same, without the cameras that draw into textures.
    static std::vector<Camera*> screenCamerasByDepth();
    // The camera marked main, else the first camera tagged "MainCamera", else the lowest-depth camera.
    static Camera* main();
    void setMain() { main_ = this; }

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    float depth_ = 0;
    float orthographicSize_ = kDefaultOrthographicSize;
    std::uint32_t cullingMask_ = kAllLayers;
    Rect viewport_{0, 0, 1, 1};
    ClearMode clearMode_ = ClearMode::Color;
    Color background_ = Color::black();
    Ref<Node> root_;
    Shared<Texture> target_;
    static inline Ref<Camera> main_;
};

}  // namespace engine
