#pragma once
// Clips the graphics below it to its node's rectangle (Rect) or to the ellipse inside it (Ellipse: round
// pictures). Masks nest: a graphic is clipped by every mask above it. Points outside the mask do not hit.
//
// A soft mask (softness above 0) also fades what it clips over that many units of its own space inside its
// edge, so figures and lists melt into a panel instead of ending on a hard line. Hits keep the hard outline.

#include <glm/vec2.hpp>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace engine {

enum class MaskShape { Rect, Ellipse };

class Mask : public Cloneable<Mask> {
  public:
    static constexpr int kEllipseSegments = 48;

    Mask() { addKinds(kind::kMask); }

    MaskShape shape() const { return shape_; }
    void setShape(MaskShape shape) {
        shape_ = shape;
        markChanged();
    }

    float softness() const { return softness_; }
    void setSoftness(float units) {
        softness_ = units > 0 ? units : 0;
        markChanged();
    }
    // How much of a world point's colour the mask lets through: 1 deep inside, falling to 0 at the edge over
    // the softness (always 1 inside a hard mask).
    float coverage(glm::vec2 world) const;
    // The lines, in world space, where the fade ends inside a soft rectangle and where it turns in its corners
    // (none for a hard mask or an ellipse): cutting drawn triangles there keeps the fade exact.
    std::vector<std::pair<glm::vec2, glm::vec2>> fadeLines() const;

    // The clipping outline in world space, counter-clockwise (a convex polygon).
    std::vector<glm::vec2> worldOutline() const;
    bool containsWorld(glm::vec2 world) const;

  private:
    MaskShape shape_ = MaskShape::Rect;
    float softness_ = 0;
};

template <>
struct ComponentKindOf<Mask> {
    static constexpr std::uint32_t bit = kind::kMask;
};

}  // namespace engine
