#pragma once
// Particles drawn inside the UI: each particle is a quad of the system's sprite (or a plain square), emitted from a
// point or a circle, moving with a speed and gravity, growing or shrinking and fading over its life.
// A system runs on game time; simulate() moves it by a given time instead, for previews and tests.

#include <glm/vec2.hpp>

#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace engine {

struct ParticleSettings {
    float duration = 1;  // one emission cycle, seconds
    bool looping = true;
    bool playOnAwake = true;
    float lifetimeMin = 1, lifetimeMax = 1;
    float speedMin = 100, speedMax = 100;  // UI units per second
    float sizeMin = 16, sizeMax = 16;
    float endSizeFactor = 1;  // size at the end of life, relative to the start
    Color startColor = Color::white();
    Color endColor = Color::white().withAlpha(0);
    float rate = 10;  // particles per second
    struct Burst {
        float time;
        int count;
    };
    std::vector<Burst> bursts;
    glm::vec2 gravity{0, 0};
    float radius = 0;   // emission circle; 0 emits from the centre
    float angle = 360;  // spread of directions, degrees, centred on up
    int maxParticles = 200;
};

class ParticleSystem : public Cloneable<ParticleSystem, Graphic> {
  public:
    ParticleSystem();

    ParticleSettings& settings() { return settings_; }
    void setSprite(Shared<Sprite> sprite);
    const Texture* mainTexture() const override;

    void play(bool withChildren = true);
    // Stops emitting; live particles finish their lives unless clear is asked for too.
    void stop(bool withChildren = true, bool clear = false);
    void clear(bool withChildren = true);
    bool playing() const { return playing_; }
    bool emitting() const { return emitting_; }
    bool alive() const { return emitting_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Sets what is left of every live particle's life.
    void setRemainingLifetime(float seconds);
    // Moves the system on by this much time, optionally its child systems too, optionally from a fresh start.
    void simulate(float seconds, bool withChildren = true, bool restart = false);

  protected:
    void awake() override;
    void update() override;
    void populateMesh(Mesh& mesh) override;

  private:
    struct Particle {
        glm::vec2 position;
        glm::vec2 velocity;
        float age;
        float life;
        float size;
    };
    void step(float dt);
    void emit(int count);
    template <class F>
    void forChildren(F&& f);

    ParticleSettings settings_;
    Shared<Sprite> sprite_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float cycleTime_ = 0;
    float emitDebt_ = 0;
    std::size_t nextBurst_ = 0;
};

}  // namespace engine
