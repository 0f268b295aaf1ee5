#pragma once
// Tweens of drawn things: a graphic's alpha or colour, a canvas group's alpha, and a text typed out one
// character at a time with its rich-text markup kept (complete() shows it all and runs the completion).
// Like every tween they end silently when the graphic is destroyed.

#include <string>

#include "engine/render/Color.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Text;

namespace tween {

Tween& alpha(Graphic* graphic, float end, float duration);
Tween& alpha(CanvasGroup* group, float end, float duration);
Tween& color(Graphic* graphic, Color end, float duration);
// Types `full` into the text over duration, visible characters at an even pace.
Tween& typeText(Text* text, std::string full, float duration);

}  // namespace tween
}  // namespace engine
