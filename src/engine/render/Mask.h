#pragma once
// Clips the graphics below it to its node's rectangle (Rect) or to the ellipse inside it (Ellipse: round
// pictures). Masks nest: a graphic is clipped by every mask above it. Points outside the mask do not hit.

#include <glm/vec2.hpp>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace engine {

enum class MaskShape { Rect, Ellipse };

class Mask : public Cloneable<Mask> {
  public:
    static constexpr int kEllipseSegments = 48;

    MaskShape shape() const { return shape_; }
    void setShape(MaskShape shape) { shape_ = shape; }

    // The clipping outline in world space, counter-clockwise (a convex polygon).
    std::vector<glm::vec2> worldOutline() const;
    bool containsWorld(glm::vec2 world) const;

  private:
    MaskShape shape_ = MaskShape::Rect;
};

}  // namespace engine
