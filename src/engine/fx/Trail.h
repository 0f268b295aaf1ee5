#pragma once
// A fading ribbon behind a moving node: it remembers where the node was over the last `time` seconds and draws
// a strip through those points, narrowing and fading towards the oldest.

#include <glm/vec2.hpp>

#include <deque>

#include "engine/render/Graphic.h"

namespace engine {

class Trail : public Cloneable<Trail, Graphic> {
  public:
    Trail();

    bool emitting() const { return emitting_; }
    void setEmitting(bool on) { emitting_ = on; }
    float time() const { return time_; }
    void setTime(float seconds) { time_ = seconds < 0 ? 0 : seconds; }
    void setWidth(float start, float end) {
        startWidth_ = start;
        endWidth_ = end;
    }
    // Forgets every remembered point (after a jump, or when reused from a pool).
    void clear();
    // True while any point is still fading.
    bool visible() const { return points_.size() > 1; }
    std::size_t pointCount() const { return points_.size(); }

  protected:
    void lateUpdate() override;
    void populateMesh(Mesh& mesh) override;

  private:
    struct Point {
        glm::vec2 world;
        double born;
    };
    std::deque<Point> points_;
    bool emitting_ = true;
    float time_ = 0.3f;
    float startWidth_ = 12, endWidth_ = 0;
    float minDistance_ = 2;
};

}  // namespace engine
