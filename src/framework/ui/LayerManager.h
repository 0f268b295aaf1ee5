#pragma once
// The seven UI layers under which all UI hangs, built once when the frame pump starts (resetLayers), and the
// helpers that place templates on them. Pages sit on UI, dialogs each under a sorting root of their own on
// POP_UP or SYSTEM_POPUP (made by the pop-up containers), and HIDE stays inactive, so what is parked there is
// invisible. Drawing order follows camera depth: the page layer, the particle effects 1, float 6, dialogs 11
// upward, tips 23, guide 24, system dialogs 61 upward, the server-halt notice 999.
//
// The start scene's objects ("SceneUIRoot" with its child "DepthSortUIRoot", "OverrideUIRoot", "Particle
// System" with the UI particle manager, whose particle root mirrors the page layer) are made here when the
// scene does not have them.

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "framework/ui/LayerType.h"

namespace Tavrel {

class UITemplate;

// A sorting root: everything under it draws with one camera (a child of the root) at this root's depth; the
// root carries the canvas that camera draws. Lower depths draw first; only the lowest clears the screen.
class DepthSortUIRoot : public engine::Cloneable<DepthSortUIRoot> {
  public:
    DepthSortUIRoot() = default;
    DepthSortUIRoot(const DepthSortUIRoot& other) : Cloneable(other), depth_(other.depth_) {}

    int depth() const { return depth_; }
    void setDepth(int depth);
    engine::Camera* ui_camera() const { return camera_.get(); }

  protected:
    void awake() override;

  private:
    // Once a second: the first root's size is the UI's screen size (UICamera).
    void checkScreenSize();

    int depth_ = 0;
    engine::Ref<engine::Camera> camera_;
    static inline bool sizeWatched_ = false;
};

class LayerManager {
  public:
    static constexpr int kUIDepth = 0;
    static constexpr int kParticleDepth = 1;
    static constexpr int kFloatDepth = 6;
    static constexpr int kOverrideDepthBase = 20;

    static LayerManager& instance();
    static LayerManager& getInstance() { return instance(); }

    // Builds the layers (destroying earlier ones) and adds the pop-up manager to the POP_UP layer.
    void resetLayers();
    bool built() const { return static_cast<bool>(_layers[0]); }

    // None for MAX and above, or before the layers are built.
    engine::Node* getLayer(LayerType type) const;
    // The layer's sorting root (none for POP_UP, SYSTEM_POPUP and MAX).
    DepthSortUIRoot* getLayerCamera(LayerType type) const;
    // Moves under the layer keeping local placement; nothing for MAX and above.
    void addToLayer(UITemplate* ui, LayerType type);
    void addToLayer(engine::Node* node, LayerType type);

    // A persistent, always active object that owns frame tasks which must go on while their widget is hidden.
    static engine::Node* taskOwner();

    // A new sorting root, as the layers and the pop-up containers use them.
    static engine::Node* makeSortingRoot(const std::string& name, engine::Node* parent);

  private:
    LayerManager() = default;
    std::array<engine::Ref<engine::Node>, kLayerCount> _layers;
    std::array<engine::Ref<DepthSortUIRoot>, kLayerCount> _layer_cameras;
};

}  // namespace Tavrel
