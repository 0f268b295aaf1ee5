#pragma once
// A canvas gathers the graphics below it into one drawing and hit-testing unit.
//
// A root canvas (no canvas above it) sits on a scene root, is drawn by a camera and scales its root from the
// 720 x 1280 design size: it sizes its node to the screen in UI units (rootSize()) and scales it so that the
// camera's view is covered. A nested canvas draws with its parent unless overrideSorting is on; then it sorts
// among the canvases of its root by (sorting layer, sorting order), higher on top, ties in tree order.
// Within a canvas, tree order (sibling index) is draw order.

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;

// Sorting layers, lowest first.
namespace sorting {
inline constexpr std::string_view kDefault = "Default";
inline constexpr std::string_view kBottom = "BOTTOM";
inline constexpr std::string_view kMiddle = "MIDDLE";
inline constexpr std::string_view kTop = "TOP";
// The rank of a sorting layer name; unknown names rank as Default.
int layerValue(std::string_view name);
}  // namespace sorting

class Canvas : public Cloneable<Canvas> {
  public:
    static constexpr glm::vec2 kDesignSize{720, 1280};
    // World units per UI unit at the design size with the default camera.
    static constexpr float kWorldPerUiUnit = 0.01f;

    Canvas() { addKinds(kind::kCanvas); }

    bool overrideSorting() const { return overrideSorting_; }
    void setOverrideSorting(bool on) {
        overrideSorting_ = on;
        markChanged();
    }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) {
        sortingOrder_ = order;
        markChanged();
    }
    const std::string& sortingLayer() const { return sortingLayer_; }
    void setSortingLayer(std::string name) {
        sortingLayer_ = std::move(name);
        markChanged();
    }

    // Whether pointer hits test this canvas's graphics (on by default).
    bool hitTesting() const { return hitTesting_; }
    void setHitTesting(bool on) { hitTesting_ = on; }

    // No canvas above it.
    bool isRoot() const;
    Canvas* rootCanvas();
    // The canvas whose sorting this one draws with: itself when root or overriding, else its parent's.
    Canvas* sortingCanvas();
    // (layer rank, order) of the sorting canvas, for ordering.
    std::pair<int, int> sortKey();

    // Root canvas: the camera it is drawn by (default: the camera whose drawn root is this node's root).
    void setCamera(Camera* camera);
    Camera* camera() const;

    // Root canvas scaling. match: 0 matches the design width, 1 the height, between blends (logarithmically).
    glm::vec2 referenceSize() const { return reference_; }
    void setReferenceSize(glm::vec2 size) {
        reference_ = size;
        markChanged();
    }
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float match) {
        match_ = match;
        markChanged();
    }
    // Screen pixels per UI unit.
    float scaleFactor() const;
    // The scale factor the root canvas above applied last (1 before any): cheap, for text that draws its
    // glyphs at screen resolution.
    float screenScale();
    // The root's size in UI units (the screen size divided by the scale factor).
    glm::vec2 rootSize() const;
    // Sizes, scales and places the root node for the current screen and camera. Runs before every draw list
    // build and when the canvas wakes; call it after a resize to read rootSize() at once.
    void applyScaling();
    // applyScaling() on the canvas of every scene root, so a resize shows in rootSize() at once.
    static void rescaleRoots();

  protected:
    void awake() override { applyScaling(); }

  private:
    bool overrideSorting_ = false;
    int sortingOrder_ = 0;
    std::string sortingLayer_{sorting::kDefault};
    bool hitTesting_ = true;
    Ref<Camera> camera_;
    glm::vec2 reference_ = kDesignSize;
    float match_ = 0.5f;
    float appliedScale_ = 1;
};

template <>
struct ComponentKindOf<Canvas> {
    static constexpr std::uint32_t bit = kind::kCanvas;
};

}  // namespace engine
