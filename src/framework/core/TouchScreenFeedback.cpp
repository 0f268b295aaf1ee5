/*
 * Plays a burst of dots where a press begins: `awake` finds the ripple or builds one, and `update`
 * moves its holder and replays it.
 */
#include "framework/core/TouchScreenFeedback.h"

#include "engine/core/Factory.h"
#include "engine/core/Node.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace Tavrel {

namespace {
const engine::Registered<engine::Component, TouchScreenFeedback> kFeedback{"TouchScreenFeedback"};

// A short ring of fading dots.
void makeRipple(engine::ParticleSystem& ripple) {
    constexpr int kDots = 12;
    auto& s = ripple.settings();
    s.duration = 0.35f;
    s.looping = false;
    s.playOnAwake = false;
    s.lifetimeMin = s.lifetimeMax = 0.35f;
    s.speedMin = s.speedMax = 90;
    s.sizeMin = s.sizeMax = 10;
    s.endSizeFactor = 0.3f;
    s.startColor = engine::Color::white().withAlpha(0.8f);
    s.endColor = engine::Color::white().withAlpha(0);
    // No steady emission: the dots come from the single burst at time 0.
    s.rate = 0;
    s.bursts = {{0, kDots}};
    // Room for four bursts, 48 dots.
    s.maxParticles = kDots * 4;
    ripple.stop(true, true);  // it woke playing, before these settings
}
}  // namespace

void TouchScreenFeedback::awake() {
    wantUpdate(true);
    particlesystem = engine::Ref<engine::Node>(node());
    engine::Node* particle = node()->findDeep(kParticleName);
    // Without the named node `touch_particle` stays empty, and `update` returns early.
    if (!particle) return;
    engine::ParticleSystem* ripple = particle->getComponent<engine::ParticleSystem>().get();
    if (!ripple) {
        // A ripple that came with the template keeps its own settings.
        ripple = particle->addComponent<engine::ParticleSystem>();
        makeRipple(*ripple);
    }
    ripple->setRaycastTarget(false);
    touch_particle = engine::Ref<engine::ParticleSystem>(ripple);
}

void TouchScreenFeedback::update() {
    if (!engine::Input::instance().pointerDown() || !touch_particle || !particlesystem) return;
    // Looked up at the first press and kept while the camera lives.
    if (!_camera) _camera = engine::Ref<engine::Camera>(engine::events::cameraFor(particlesystem.get()));
    glm::vec2 local;
    if (!engine::events::screenPointToLocal(particlesystem.get(), engine::Input::instance().pointerPosition(), local,
                                            _camera.get()))
        return;
    // `local` is relative to the feedback's own node. Moving the holder keeps the ripple's offset
    // inside it.
    engine::Node* holder = touch_particle->node()->parent();
    if (holder) holder->setLocalPosition(local);
    touch_particle->play();
}

}  // namespace Tavrel
