/*
 * Turns the node's rectangle, the shape and the softness into clipping geometry and answers about
 * single points. worldOutline and fadeLines build their points in the node's local space and map
 * them to world space; coverage and containsWorld bring a world point into local space first.
 * Nothing is cached, so each call reads the node's current rectangle.
 */
#include "engine/render/Mask.h"

#include "engine/core/Factory.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
const Registered<Component, Mask> kMaskKind{"Mask"};
}  // namespace

std::vector<glm::vec2> Mask::worldOutline() const {
    std::vector<glm::vec2> out;
    if (!node()) return out;
    const Rect r = node()->rect();
    if (shape_ == MaskShape::Rect) {
        for (glm::vec2 p : {glm::vec2{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}})
            out.push_back(node()->toWorld(p));
    } else {
        const glm::vec2 c = r.center();
        const glm::vec2 radius{r.width / 2, r.height / 2};
        for (int i = 0; i < kEllipseSegments; ++i) {
            const float a = glm::two_pi<float>() * static_cast<float>(i) / kEllipseSegments;
            out.push_back(node()->toWorld(c + radius * glm::vec2{std::cos(a), std::sin(a)}));
        }
    }
    // A mirrored node turns the outline clockwise; clipping wants it counter-clockwise.
    float area = 0;
    // Twice the signed area: a counter-clockwise unit square sums to 2, its mirror image to -2. An
    // empty outline sums to 0 and stays as it is.
    for (std::size_t i = 0; i < out.size(); ++i) {
        const glm::vec2 a = out[i], b = out[(i + 1) % out.size()];
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0) std::reverse(out.begin(), out.end());
    return out;
}

float Mask::coverage(glm::vec2 world) const {
    if (softness_ <= 0 || !node()) return 1;
    const glm::vec2 local = node()->toLocal(world);
    const Rect r = node()->rect();
    float inside = 0;  // distance from the edge, in the mask's units
    if (shape_ == MaskShape::Rect) {
        inside = std::min(std::min(local.x - r.x, r.xMax() - local.x), std::min(local.y - r.y, r.yMax() - local.y));
    } else {
        if (r.width <= 0 || r.height <= 0) return 0;
        const glm::vec2 d = (local - r.center()) / glm::vec2{r.width / 2, r.height / 2};
        // Scaled by the shorter half side, so the fade narrows along the longer axis: in a 200 by
        // 100 ellipse, a point halfway out along the long axis counts as 25 units inside, though
        // the edge there is 50 away.
        inside = (1 - std::sqrt(d.x * d.x + d.y * d.y)) * std::min(r.width, r.height) / 2;
    }
    // With softness 10, a point 4 units inside gives 0.4; points outside are negative and clamp to
    // 0.
    return std::clamp(inside / softness_, 0.0f, 1.0f);
}

std::vector<std::pair<glm::vec2, glm::vec2>> Mask::fadeLines() const {
    std::vector<std::pair<glm::vec2, glm::vec2>> lines;
    if (softness_ <= 0 || shape_ != MaskShape::Rect || !node()) return lines;
    const Rect r = node()->rect();
    // At most half the shorter side, so that opposite lines never cross: 100 by 40 with softness
    // 30 gives 20, and the two horizontal lines meet in the middle.
    const float s = std::min(softness_, std::min(r.width, r.height) / 2);
    const float x0 = r.x + s, x1 = r.xMax() - s, y0 = r.y + s, y1 = r.yMax() - s;
    auto world = [this](float x, float y) { return node()->toWorld({x, y}); };
    lines.emplace_back(world(x0, r.y), world(x0, r.yMax()));
    lines.emplace_back(world(x1, r.y), world(x1, r.yMax()));
    lines.emplace_back(world(r.x, y0), world(r.xMax(), y0));
    lines.emplace_back(world(r.x, y1), world(r.xMax(), y1));
    // In a corner the fade follows the nearer edge; the two meet on the corner's diagonal.
    lines.emplace_back(world(r.x, r.y), world(x0, y0));
    lines.emplace_back(world(r.xMax(), r.y), world(x1, y0));
    lines.emplace_back(world(r.xMax(), r.yMax()), world(x1, y1));
    lines.emplace_back(world(r.x, r.yMax()), world(x0, y1));
    return lines;
}

bool Mask::containsWorld(glm::vec2 world) const {
    if (!node()) return false;
    const glm::vec2 local = node()->toLocal(world);
    const Rect r = node()->rect();
    if (shape_ == MaskShape::Rect) return r.contains(local);
    if (r.width <= 0 || r.height <= 0) return false;
    const glm::vec2 d = (local - r.center()) / glm::vec2{r.width / 2, r.height / 2};
    return d.x * d.x + d.y * d.y <= 1;
}

}  // namespace engine
