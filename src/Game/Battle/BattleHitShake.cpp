/*
 * Runs overlapping shakes as one: each play restarts the tween and queues its finish callback, and
 * a generation number lets only the newest tween's completion restore the widget and empty the
 * queue.
 */
#include "Game/Battle/BattleHitShake.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"

void BattleHitShake::play(engine::Object* owner, engine::Node* widget, EffectDirection dir, BattleCallback finish) {
    if (_shaking) {
        engine::tween::killTweensOf(widget);
        // The widget is mid-shake here, so its current position must not be taken as the rest.
        widget->setAnchoredPosition(_rest);
    } else {
        _rest = widget->anchoredPosition();
    }
    _shaking = true;
    _finishes.push_back(std::move(finish));
    const int mine = ++_generation;
    engine::Ref<engine::Node> held(widget);
    // The sign follows the direction: FromBottomToTop gives -20 and FromTopToBottom +20.
    const glm::vec2 strength{0, -kStrength * static_cast<float>(dir)};
    engine::tween::shake(widget, kTime, strength, kVibrato, 0, true).onComplete({owner, [this, mine, held] {
                                                                                     // A completion from an earlier shake carries an
                                                                                     // older number and is dropped; its callback waits in
                                                                                     // the queue.
                                                                                     if (mine != _generation) return;
                                                                                     _shaking = false;
                                                                                     if (held)
                                                                                         held->setAnchoredPosition(
                                                                                             _rest);
                                                                                     // The list is moved out and the shake marked over
                                                                                     // first, because a callback may call play again and
                                                                                     // add to the queue.
                                                                                     auto finishes =
                                                                                         std::move(_finishes);
                                                                                     _finishes.clear();
                                                                                     for (auto& f : finishes) f();
                                                                                 }});
}
