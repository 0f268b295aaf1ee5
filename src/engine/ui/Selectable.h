#pragma once
// The base of widgets that take input (buttons, toggles, sliders, scrollbars, input fields): an interactable
// flag, a pressed/highlighted state from the pointer, and a transition that shows the state on a target
// graphic by tint or by sprite swap. A widget is interactable only when its own flag is on and no canvas group
// above it is non-interactable.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class Image;

enum class Transition { None, ColorTint, SpriteSwap };
enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

struct ColorBlock {
    Color normal = Color::white();
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

struct SpriteState {
    Shared<Sprite> highlighted;
    Shared<Sprite> pressed;
    Shared<Sprite> disabled;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
  public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    // Own flag and every canvas group above.
    bool isInteractable() const;

    Transition transition() const { return transition_; }
    void setTransition(Transition t);
    // The graphic that shows the state; by default the first graphic on the node.
    Graphic* targetGraphic() const;
    void setTargetGraphic(Graphic* graphic);
    const ColorBlock& colors() const { return colors_; }
    void setColors(ColorBlock colors);
    const SpriteState& sprites() const { return sprites_; }
    void setSprites(SpriteState sprites);

    SelectionState state() const;
    bool pressed() const { return pressed_; }

    void onPointerDown(PointerEventData& e) override;
    void onPointerUp(PointerEventData& e) override;
    void onPointerEnter(PointerEventData& e) override;
    void onPointerExit(PointerEventData& e) override;

  protected:
    Selectable() = default;
    Selectable(const Selectable& other);
    // A widget that greys its graphic while disabled: whatever its colour, a disabled one reads as such.
    void setGreyWhenDisabled(bool on) { greyWhenDisabled_ = on; }
    void onEnable() override;
    void onDisable() override;
    void remapRefs(const CloneMap& map) override { map.remap(target_); }
    void applyState();

  private:
    void applyGrey(Graphic* g, bool disabled);

    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    Ref<Graphic> target_;
    ColorBlock colors_;
    SpriteState sprites_;
    Shared<Sprite> normalSprite_;
    Shared<Sprite> lastSwap_;
    bool normalSpriteKnown_ = false;
    Color baseColor_;
    Color lastTint_;
    bool tinted_ = false;
    bool greyWhenDisabled_ = false;
    bool greyed_ = false;  // the grey is the one this widget set
    std::string materialBeforeGrey_;
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace engine
