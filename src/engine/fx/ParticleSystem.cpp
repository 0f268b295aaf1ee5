/*
 * Emits, moves and draws particles as quads in the node's local space. Both update() and
 * simulate() feed time into step(), which ages and moves the live particles, removes the dead,
 * then emits new ones from the rate and the bursts. play() and stop() only switch the emission
 * state, and stepping does not depend on it, so particles left behind still finish their lives.
 * populateMesh() derives size and colour from each particle's age on the fly, so changed settings
 * show on live particles too.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Clock.h"
#include "engine/core/Node.h"

namespace engine {
namespace {
// A long pause must not pour out a flood of particles at once.
constexpr float kMaxStep = 0.1f;
}  // namespace

ParticleSystem::ParticleSystem() {
    wantUpdate(true);
    setRaycastTarget(false);
}

void ParticleSystem::setSprite(Shared<Sprite> sprite) {
    sprite_ = std::move(sprite);
    setVerticesDirty();
}

// Falls back to the base graphic's texture both without a sprite and with a sprite that has no
// texture.
const Texture* ParticleSystem::mainTexture() const {
    return sprite_ && sprite_->texture ? sprite_->texture.get() : Graphic::mainTexture();
}

void ParticleSystem::awake() {
    if (settings_.playOnAwake) play(false);
}

// Reaches the systems at any depth below this node, not just direct children. Callbacks therefore
// pass withChildren as false; otherwise deeper systems would be handled several times.
template <class F>
void ParticleSystem::forChildren(F&& f) {
    if (!node()) return;
    for (std::size_t i = 0; i < node()->childCount(); ++i)
        for (ParticleSystem* p : node()->child(i)->getComponentsInChildren<ParticleSystem>(true)) f(p);
}

void ParticleSystem::play(bool withChildren) {
    // The cycle restarts only from a stopped state. Calling play() on a playing system keeps its
    // cycle time, its emission fraction and the bursts already fired.
    if (!playing_) {
        cycleTime_ = 0;
        emitDebt_ = 0;
        nextBurst_ = 0;
    }
    playing_ = true;
    emitting_ = true;
    if (withChildren) forChildren([](ParticleSystem* p) { p->play(false); });
}

void ParticleSystem::stop(bool withChildren, bool clearToo) {
    playing_ = false;
    emitting_ = false;
    if (clearToo) clear(false);
    if (withChildren) forChildren([clearToo](ParticleSystem* p) { p->stop(false, clearToo); });
}

void ParticleSystem::clear(bool withChildren) {
    particles_.clear();
    setVerticesDirty();
    if (withChildren) forChildren([](ParticleSystem* p) { p->clear(false); });
}

void ParticleSystem::setRemainingLifetime(float seconds) {
    // Age is kept, so the fade jumps: at age 0.3 with 0.1 left, life becomes 0.4 and the particle
    // is drawn at 75% of its life. With 0 it goes at the next step.
    for (auto& p : particles_) p.life = p.age + std::max(0.0f, seconds);
}

void ParticleSystem::simulate(float seconds, bool withChildren, bool restart) {
    if (restart) {
        clear(false);
        // play() resets the cycle only when playing_ is false, so it is cleared first.
        playing_ = false;
        play(false);
    }
    // Cuts the time into slices instead of dropping the excess as update() does: 0.25 s runs as
    // 0.1, 0.1 and 0.05.
    for (float left = seconds; left > 0; left -= kMaxStep) step(std::min(left, kMaxStep));
    if (withChildren) forChildren([seconds, restart](ParticleSystem* p) { p->simulate(seconds, false, restart); });
}

void ParticleSystem::update() {
    float dt = static_cast<float>(Clock::instance().deltaTime());
    if (dt > 0) step(std::min(dt, kMaxStep));
}

void ParticleSystem::step(float dt) {
    // Particles move before new ones are emitted, so a new particle is first drawn at its starting
    // point with age 0.
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity += settings_.gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (emitting_) {
        cycleTime_ += dt;
        // Carries the fraction of a particle between steps. At rate 10 and 0.016 s each step adds
        // 0.16; the seventh reaches 1.12, emits one and keeps 0.12. Without the carry, short steps
        // would emit nothing.
        emitDebt_ += settings_.rate * dt;
        int whole = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(whole);
        emit(whole);
        // Walks the bursts in list order and stops at the first that is not due, so they must be
        // sorted by time.
        while (nextBurst_ < settings_.bursts.size() && settings_.bursts[nextBurst_].time <= cycleTime_)
            emit(settings_.bursts[nextBurst_++].count);
        if (cycleTime_ >= settings_.duration) {
            if (settings_.looping) {
                // Keeps the overshoot so that cycles do not drift: 1.05 s into a one-second cycle
                // continues at 0.05.
                cycleTime_ -= settings_.duration;
                nextBurst_ = 0;
            } else {
                emitting_ = false;
            }
        }
    }
    // A finished system counts as playing until its last particle is gone.
    if (!emitting_ && particles_.empty()) playing_ = false;
    setVerticesDirty();
}

void ParticleSystem::emit(int count) {
    Random& r = Random::global();
    // Particles over the limit are dropped, not postponed: step() has already taken them off the
    // debt.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < settings_.maxParticles; ++i) {
        float spread = settings_.angle * std::numbers::pi_v<float> / 180.0f;
        // Directions centre on straight up; an angle of 90 gives 45 to 135 degrees.
        float a = std::numbers::pi_v<float> / 2 + r.range(-spread / 2, spread / 2);
        float speed = r.range(settings_.speedMin, settings_.speedMax);
        float at = r.range(0.0f, 2 * std::numbers::pi_v<float>);
        // The square root spreads the points evenly over the disc; a plain random distance would
        // crowd them at the centre.
        float dist = settings_.radius * std::sqrt(static_cast<float>(r.unit()));
        Particle p;
        p.position = {std::cos(at) * dist, std::sin(at) * dist};
        p.velocity = {std::cos(a) * speed, std::sin(a) * speed};
        p.age = 0;
        p.life = std::max(0.01f, r.range(settings_.lifetimeMin, settings_.lifetimeMax));
        p.size = r.range(settings_.sizeMin, settings_.sizeMax);
        particles_.push_back(p);
    }
}

void ParticleSystem::populateMesh(Mesh& mesh) {
    glm::vec2 uv0{0, 0}, uv1{1, 1};
    if (sprite_) {
        uv0 = sprite_->uv({0, 1});
        uv1 = sprite_->uv({1, 0});
    }
    Color tint = color();
    for (auto& p : particles_) {
        // Life can be 0 when setRemainingLifetime(0) meets a particle emitted in the last step,
        // whose age is 0.
        float t = p.life > 0 ? p.age / p.life : 1;
        // Half the side, since the corners are offset from the centre: size 16 with end factor 0.5
        // gives 6 at mid-life, a quad 12 wide.
        float size = p.size * (1 + (settings_.endSizeFactor - 1) * t) / 2;
        const Color& s = settings_.startColor;
        const Color& e = settings_.endColor;
        Color c{s.r + (e.r - s.r) * t, s.g + (e.g - s.g) * t, s.b + (e.b - s.b) * t, s.a + (e.a - s.a) * t};
        c = c * tint;
        glm::vec2 q = p.position;
        mesh.addQuad({{q.x - size, q.y + size}, c, {uv0.x, uv0.y}}, {{q.x + size, q.y + size}, c, {uv1.x, uv0.y}},
                     {{q.x + size, q.y - size}, c, {uv1.x, uv1.y}}, {{q.x - size, q.y - size}, c, {uv0.x, uv1.y}});
    }
}

}  // namespace engine
