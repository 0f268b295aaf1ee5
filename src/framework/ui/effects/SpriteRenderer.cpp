/*
 * Turns enabling and disabling into visibility events for listeners. Both paths meet in
 * setVisible, which fires on a change alone, so enabling without a canvas while hidden tells
 * nobody.
 */
#include "framework/ui/effects/SpriteRenderer.h"

#include "engine/core/Factory.h"
#include "engine/render/Canvas.h"

namespace Tavrel {

namespace {
const engine::Registered<engine::Component, SpriteRenderer> kRenderer{"SpriteRenderer"};
}

void SpriteRenderer::onEnable() {
    engine::Image::onEnable();
    setVisible(static_cast<bool>(canvas()));
}

void SpriteRenderer::onDisable() { setVisible(false); }

void SpriteRenderer::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    (visible ? onBecameVisible : onBecameInvisible).invoke();
}

}  // namespace Tavrel
