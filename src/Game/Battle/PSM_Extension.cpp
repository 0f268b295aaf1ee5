/*
 * Moves the enemy group and the background of a fight: short shakes, and a longer change of scale
 * and height that can be undone. The layout gives object names only; each public action first
 * resolves those names into references, which are then kept. Shakes and shape changes drive the
 * same nodes, so two flags keep them apart: one protects the rest position during a shake, the
 * other refuses shakes while a shape change runs. Starting a shape change stops the tweens already
 * running on those nodes.
 */
#include "Game/Battle/PSM_Extension.h"

#include "engine/core/Factory.h"
#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "framework/assets/CsvNumbers.h"

namespace {

const engine::Registered<engine::Component, PSM_DungeonExtension> kDungeonExtension{"PSM_DungeonExtension"};

std::optional<float> number(std::string_view text) {
    auto value = Tavrel::CsvNumbers::parseFloat(text);
    return value ? std::optional<float>(static_cast<float>(*value)) : std::nullopt;
}

}  // namespace

// Climbs from the parent upwards and searches each ancestor's whole subtree, so the match under
// the nearest ancestor wins when a name occurs more than once.
engine::Node* findSceneObject(const engine::Node* from, std::string_view name) {
    if (!from || name.empty()) return nullptr;
    for (engine::Node* scope = from->parent(); scope; scope = scope->parent())
        if (engine::Node* found = scope->findDeep(name)) return found;
    return nullptr;
}

// Returns false for an unknown name or a value that does not parse, leaving the fields as they
// were. Object names are only stored here; the lookup waits until an action needs them.
bool PSM_DungeonExtension::setLayoutAttribute(std::string_view name, std::string_view value) {
    if (name == "bg") {
        _bg_name = value;
        return true;
    }
    if (name == "enemy") {
        _enemy_name = value;
        return true;
    }
    if (name == "teammate") {
        _teammate_name = value;
        return true;
    }
    if (name == "canShapeShift") {
        if (value != "true" && value != "false") return false;
        canShapeShift = value == "true";
        return true;
    }
    // The attributes left are all numbers, so the value is parsed once before the name is matched.
    auto parsed = number(value);
    if (!parsed) return false;
    if (name == "finalScale") {
        finalScale = *parsed;
    } else if (name == "finalPosition") {
        finalPosition = *parsed;
    } else if (name == "time1") {
        time1 = *parsed;
    } else if (name == "time2") {
        time2 = *parsed;
    } else {
        return false;
    }
    return true;
}

// Points a clone's references at the cloned objects instead of the originals.
void PSM_DungeonExtension::remapRefs(const engine::CloneMap& map) {
    map.remap(bg);
    map.remap(enemy);
    map.remap(teammate);
}

// A reference already set wins over the name. A failed lookup is not remembered, so it is tried
// again on the next action.
engine::Node* PSM_DungeonExtension::field(engine::Ref<engine::Node>& ref, const std::string& name) {
    if (!ref && !name.empty()) ref = findSceneObject(node(), name);
    return ref.get();
}

void PSM_DungeonExtension::findFieldObjects() {
    field(bg, _bg_name);
    field(enemy, _enemy_name);
    field(teammate, _teammate_name);
}

// Finds the side the target stands on, or the opposite side when reversed; a target outside both
// groups gives null.
engine::Node* PSM_DungeonExtension::getTargetGroup(engine::Node* target, bool reverse) {
    findFieldObjects();
    if (!target) return nullptr;
    if (teammate && target->isInside(teammate.get())) return reverse ? enemy.get() : teammate.get();
    if (enemy && target->isInside(enemy.get())) return reverse ? teammate.get() : enemy.get();
    return nullptr;
}

void PSM_DungeonExtension::shake() {
    findFieldObjects();
    // shakeNode kills the node's tweens, which would cut the shape change off halfway.
    if (_shapeshifting) return;
    // Records the enemy's rest position only when no shake is running. A second hit during a shake
    // would otherwise store a displaced position, and the group would settle there.
    if (!_shaking) {
        _shaking = true;
        if (enemy) _enemy_init_pos = enemy->localPosition();
    }
    shakeBg();
    shakeEnemy();
}

// The background always rests at the origin, so its position needs no recording. Its end also
// marks the end of the whole shake.
void PSM_DungeonExtension::shakeBg() {
    shakeNode(bg.get(), ZERO, kBgShakeTime, kBgShakeStrength, {this, [this] { _shaking = false; }});
}

// Clears the flag only when there is no background to do it.
void PSM_DungeonExtension::shakeEnemy() {
    shakeNode(enemy.get(), _enemy_init_pos, kEnemyShakeTime, kEnemyShakeStrength, {this, [this] {
                                                                                       if (!bg) _shaking = false;
                                                                                   }});
}

void PSM_DungeonExtension::shakeNode(engine::Node* node, glm::vec2 rest, float time, glm::vec2 strength,
                                     BattleCallback done) {
    if (!node) return;
    engine::tween::killTweensOf(node);
    // The delayed steps test this reference before touching the node, as the node may be gone by
    // the time they run.
    engine::Ref<engine::Node> held(node);
    // Back to the rest position first (at once when it is there), then the shake, then exactly the rest again.
    auto shakeNow =
        BattleCallback{this, [this, held, rest, time, strength, done = std::move(done)] {
                           if (!held) return;
                           engine::tween::shake(held.get(), time, strength, kShakeVibrato, kShakeRandomness, true)
                               .onComplete({this, [held, rest, done] {
                                                if (held) held->setLocalPosition(rest);
                                                done();
                                            }});
                       }};
    if (node->localPosition() == rest) {
        shakeNow();
        return;
    }
    engine::tween::moveLocal(node, rest, kSettle).onComplete(std::move(shakeNow));
}

void PSM_DungeonExtension::shapeshift(BattleCallback done) {
    findFieldObjects();
    // The shifted flag is set as the move starts, so a repeated call finishes at once, even while
    // the first is still moving.
    if (_shapeshifted || !canShapeShift) {
        done();
        return;
    }
    _shapeshifted = true;
    // The shake is being cut short, so its flag is cleared here and the next shake records a new
    // rest position.
    _shaking = false;
    _shapeshifting = true;
    // Remembers the height to return to, before the enemy moves.
    if (_init_pos_y == 0 && enemy) _init_pos_y = enemy->localPosition().y;
    if (!enemy) {
        _shapeshifting = false;
        done();
        return;
    }
    // Must come before the new tweens: scale and height run on this same node and would be killed
    // too.
    engine::tween::killTweensOf(enemy.get());
    engine::tween::scale(enemy.get(), finalScale, time1).setEase(engine::Ease::OutQuart);
    if (bg) {
        engine::tween::killTweensOf(bg.get());
        engine::tween::moveLocalY(bg.get(), kShiftedBgHeight, time1).setEase(engine::Ease::OutQuart);
    }
    // The scale, background and height tweens all take time1, so this one alone reports the end
    // and lets shakes through again.
    engine::tween::moveLocalY(enemy.get(), finalPosition, time1)
        .setEase(engine::Ease::OutQuart)
        .onComplete({this, [this, done = std::move(done)] {
                         _shapeshifting = false;
                         done();
                     }});
}

// The way back, over time2: scale 1, background height 0 and the enemy's remembered height. It
// does nothing but call back when the shape is not shifted.
void PSM_DungeonExtension::unshapeshift(BattleCallback done) {
    findFieldObjects();
    if (!_shapeshifted) {
        done();
        return;
    }
    _shapeshifted = false;
    _shaking = false;
    _shapeshifting = true;
    if (!enemy) {
        _shapeshifting = false;
        done();
        return;
    }
    engine::tween::killTweensOf(enemy.get());
    engine::tween::scale(enemy.get(), 1.0f, time2).setEase(engine::Ease::OutQuart);
    if (bg) {
        engine::tween::killTweensOf(bg.get());
        engine::tween::moveLocalY(bg.get(), 0, time2).setEase(engine::Ease::OutQuart);
    }
    engine::tween::moveLocalY(enemy.get(), _init_pos_y, time2)
        .setEase(engine::Ease::OutQuart)
        .onComplete({this, [this, done = std::move(done)] {
                         _shapeshifting = false;
                         done();
                     }});
}
