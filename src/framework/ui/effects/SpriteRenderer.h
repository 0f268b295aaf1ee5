#pragma once
// A 2-D sprite in the scene, drawn like an image, that tells listeners when it starts
// and stops being drawn. Hiding it (setEnabled(false)) or deactivating its node makes it invisible; it is
// visible while enabled on an active node under a canvas.

#include "engine/core/Callback.h"
#include "engine/render/Image.h"
#include "engine/ui/Event.h"

namespace Tavrel {

class SpriteRenderer : public engine::Cloneable<SpriteRenderer, engine::Image> {
  public:
    SpriteRenderer() = default;
    // Listeners belong to their owners, so a copy starts with none.
    SpriteRenderer(const SpriteRenderer& other) : Cloneable(other) {}

    bool isVisible() const { return visible_; }

    engine::Event<> onBecameVisible;
    engine::Event<> onBecameInvisible;

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    void setVisible(bool visible);
    bool visible_ = false;
};

}  // namespace Tavrel
