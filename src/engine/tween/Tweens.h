#pragma once
// Making tweens. Each function returns the new tween for chaining its settings (see engine/tween/Tween.h);
// tweens on a node are tied to it, so they end with it and killTweensOf(node) finds them.
//
//   tween::floatTo({this, [this] { return bar_; }}, {this, [this](float v) { setBar(v); }}, 1, 0.5f);
//   auto& s = tween::sequence();
//   s.append(tween::scale(icon, 1.2f, 0.1f)).append(tween::scale(icon, 1.0f, 0.1f)).appendCallback({this, &X::done});

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class Node;

enum class PathKind { Linear, CatmullRom };

namespace tween {

// A float read once at the start, then written each step.
Tween& floatTo(Callback<float()> getter, Callback<void(float)> setter, float end, float duration);
// From a given value; the getter is not needed.
Tween& floatFromTo(float from, float end, float duration, Callback<void(float)> setter);

// Position of the pivot in the parent's space, whole or one axis.
Tween& moveLocal(Node* node, glm::vec2 end, float duration);
Tween& moveLocalX(Node* node, float end, float duration);
Tween& moveLocalY(Node* node, float end, float duration);
// Anchored position (keeps the anchors), whole or one axis.
Tween& moveAnchored(Node* node, glm::vec2 end, float duration);
Tween& moveAnchoredX(Node* node, float end, float duration);
Tween& moveAnchoredY(Node* node, float end, float duration);
Tween& scale(Node* node, glm::vec3 end, float duration);
Tween& scale(Node* node, float end, float duration);
// Size delta.
Tween& size(Node* node, glm::vec2 end, float duration);
// Rotation about z in degrees, through every turn between (720 turns twice).
Tween& rotateZ(Node* node, float endDegrees, float duration);
// Whole numbers from..to, told only when the shown number changes (and at the end).
Tween& countUp(Node* target, long long from, long long to, float duration, Callback<void(long long)> show);
// Local position along points (the current position first), straight or through a Catmull-Rom spline, at an
// even speed along the path.
Tween& path(Node* node, std::vector<glm::vec2> points, float duration, PathKind kind = PathKind::Linear);
// Shakes the anchored position around where it is and returns there. strength per axis; vibrato shakes per
// second; randomness in degrees (0..180) of the turn between shakes; fadeOut shrinks the shakes to the end.
Tween& shake(Node* node, float duration, glm::vec2 strength, int vibrato = 10, float randomness = 90,
             bool fadeOut = true);
// Runs call after a delay (game time); kill it to cancel.
Tween& delayedCall(float seconds, Callback<void()> call);

Sequence& sequence();

// Stop without completing; return how many were stopped.
int kill(std::string_view id);
int killTweensOf(const Node* node);
int killAll();
// Jump to the end, completions run.
int complete(std::string_view id);
// Playing tweens that run on their own (steps inside sequences not counted).
std::size_t playingCount();

}  // namespace tween
}  // namespace engine
