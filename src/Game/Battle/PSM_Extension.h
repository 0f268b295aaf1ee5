#pragma once
// The battlefield extension every battle scene carries: it tells effects which side a node stands on, shakes the
// field on a hard hit, and shifts it for skills that adjust the target position (the enemy group shrinks and
// moves to a set height while the background moves up, and back again).
//
//   <Node name="PSM_Extension" anchor="stretch">
//     <Component type="PSM_DungeonExtension" key="PSM_Extension" bg="Bg_Cav"
//                enemy="Avatar_Spine_EnemyGroupUITpl" teammate="PlayerGroupUITpl"/>
//   </Node>
//   control.psme = c_psm_extension.get();
//
// The field objects are named in the layout and looked up among the extension's ancestors' descendants the
// first time they are needed, so they may come after it in the file; code may also set them directly. All motions
// are tweens of local positions and scales in game time; a new motion of a node kills the running ones without
// completing them.

#include <glm/vec2.hpp>

#include <string>

#include "Game/Battle/BattleInterfaces.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/layout/LayoutLoader.h"

// The object named `name` in the nearest ancestor's subtree that holds one: a sibling or cousin in the same scene.
engine::Node* findSceneObject(const engine::Node* from, std::string_view name);

// The component base: a scene component implementing the extension's operations.
class PSM_Extension : public engine::Component, public IPSM_Extension {};

class PSM_DungeonExtension : public engine::Cloneable<PSM_DungeonExtension, PSM_Extension>,
                             public engine::layout::LayoutSettings {
  public:
    static inline const glm::vec2 ZERO{0, 0};
    // The background's height while shifted.
    static constexpr float kShiftedBgHeight = 100;
    static constexpr float kSettle = 0.1f;
    static constexpr float kBgShakeTime = 0.5f;
    static constexpr float kEnemyShakeTime = 0.4f;
    static inline const glm::vec2 kBgShakeStrength{18, 30};
    static inline const glm::vec2 kEnemyShakeStrength{30, 60};
    static constexpr int kShakeVibrato = 20;
    static constexpr float kShakeRandomness = 90;

    engine::Ref<engine::Node> bg;
    engine::Ref<engine::Node> enemy;
    engine::Ref<engine::Node> teammate;
    bool canShapeShift = true;
    float finalScale = 0.85f;
    float finalPosition = 150;
    float time1 = 0.3f;
    float time2 = 0.3f;

    void shake() override;
    void shapeshift(BattleCallback done = {}) override;
    void unshapeshift(BattleCallback done = {}) override;
    void reset() override { unshapeshift(); }
    engine::Node* getTargetGroup(engine::Node* target, bool reverse) override;

    void testShake() { shake(); }
    void testShapeshift() { shapeshift(); }
    void testUnshapeshift() { unshapeshift(); }

    bool shaking() const { return _shaking; }
    bool shapeshifted() const { return _shapeshifted; }
    bool shapeshifting() const { return _shapeshifting; }

    // bg, enemy and teammate take node names; the rest their values.
    bool setLayoutAttribute(std::string_view name, std::string_view value) override;
    void remapRefs(const engine::CloneMap& map) override;

  private:
    // Resolves the field objects named in the layout that are not found yet.
    void findFieldObjects();
    engine::Node* field(engine::Ref<engine::Node>& ref, const std::string& name);
    void shakeBg();
    void shakeEnemy();
    void shakeNode(engine::Node* node, glm::vec2 rest, float time, glm::vec2 strength, BattleCallback done);

    std::string _bg_name, _enemy_name, _teammate_name;
    bool _shaking = false;
    glm::vec2 _enemy_init_pos{0, 0};
    float _init_pos_y = 0;
    bool _shapeshifted = false;
    bool _shapeshifting = false;
};
