/*
 * Records the node's world position in lateUpdate(), oldest point first, and drops points older
 * than the trail time. populateMesh() joins neighbouring points with quads whose width and opacity
 * follow each point's age. Both read the same clock, so ages match the pruning.
 */
#include "engine/fx/Trail.h"

#include <glm/geometric.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Node.h"

namespace engine {

Trail::Trail() {
    wantLateUpdate(true);
    setRaycastTarget(false);
}

void Trail::clear() {
    points_.clear();
    setVerticesDirty();
}

void Trail::lateUpdate() {
    double now = Clock::instance().time();
    while (!points_.empty() && now - points_.front().born > time_) points_.pop_front();
    if (emitting_) {
        glm::vec2 here = node()->worldPosition();
        // A node that has barely moved renews its newest point instead of adding another. At rest
        // the older points expire and one remains, which draws nothing.
        if (points_.empty() || glm::distance(points_.back().world, here) >= minDistance_)
            points_.push_back({here, now});
        else
            points_.back().born = now;
    }
    setVerticesDirty();
}

void Trail::populateMesh(Mesh& mesh) {
    if (points_.size() < 2) return;
    double now = Clock::instance().time();
    Color base = color();
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        // Points are kept in world space and converted only here, so the ribbon stays behind when
        // the node moves.
        glm::vec2 a = node()->toLocal(points_[i].world);
        glm::vec2 b = node()->toLocal(points_[i + 1].world);
        glm::vec2 dir = b - a;
        float len = glm::length(dir);
        // Dividing by a zero length would give an invalid normal.
        if (len <= 0) continue;
        glm::vec2 normal{-dir.y / len, dir.x / len};
        auto widthAt = [&](const Point& p) {
            // Half the trail time gives f = 0.5: with widths 12 and 0, that is 3 to each side at
            // half opacity.
            float f = time_ > 0 ? static_cast<float>((now - p.born) / time_) : 1;
            f = f < 0 ? 0 : (f > 1 ? 1 : f);
            return std::pair{(startWidth_ + (endWidth_ - startWidth_) * f) / 2, 1 - f};
        };
        auto [wa, fa] = widthAt(points_[i]);
        auto [wb, fb] = widthAt(points_[i + 1]);
        Color ca = base.withAlpha(base.a * fa), cb = base.withAlpha(base.a * fb);
        mesh.addQuad({a + normal * wa, ca, {0, 0}}, {b + normal * wb, cb, {1, 0}}, {b - normal * wb, cb, {1, 1}},
                     {a - normal * wa, ca, {0, 1}});
    }
}

}  // namespace engine
