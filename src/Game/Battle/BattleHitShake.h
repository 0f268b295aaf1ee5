#pragma once
// The hit shake of a portrait widget, shared by overlapping hits: the first hit takes the rest position, a later
// one restarts the shake from there, and the widget goes back to it when the last shake ends, so a multi-hit skill
// leaves the widget where it stood. Every finish callback given meanwhile runs then, in order.

#include <glm/vec2.hpp>

#include <vector>

#include "Game/Battle/BattleInterfaces.h"

class BattleHitShake {
  public:
    static constexpr float kTime = 0.5f;
    static constexpr float kStrength = 20;
    static constexpr int kVibrato = 20;

    // Shakes `widget` vertically, against its direction; `owner` is the component the shake belongs to.
    void play(engine::Object* owner, engine::Node* widget, EffectDirection dir, BattleCallback finish);
    bool running() const { return _shaking; }

  private:
    bool _shaking = false;
    int _generation = 0;
    glm::vec2 _rest{0, 0};
    std::vector<BattleCallback> _finishes;
};
