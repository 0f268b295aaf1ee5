#pragma once
// A ripple where the screen is pressed: each frame in which the primary pointer goes down, the ripple's holder
// moves under the pointer inside the feedback's rectangle and the ripple plays once. The feedback lies over
// everything and takes no touches.
//
// Its template holds a node named "touch_particle" inside a holder node; the feedback gives that node its
// ripple when the template did not.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Node;
class ParticleSystem;
}  // namespace engine

namespace Tavrel {

class TouchScreenFeedback : public engine::Cloneable<TouchScreenFeedback> {
  public:
    static constexpr const char* kParticleName = "touch_particle";

    engine::ParticleSystem* touchParticle() const { return touch_particle.get(); }

  protected:
    void awake() override;
    void update() override;

  private:
    engine::Ref<engine::ParticleSystem> touch_particle;
    engine::Ref<engine::Node> particlesystem;
    engine::Ref<engine::Camera> _camera;
};

}  // namespace Tavrel
