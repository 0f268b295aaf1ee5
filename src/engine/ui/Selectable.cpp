#include "engine/ui/Selectable.h"

#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"

namespace engine {

Selectable::Selectable(const Selectable& other)
    : Component(other),
      interactable_(other.interactable_),
      transition_(other.transition_),
      target_(other.target_),
      colors_(other.colors_),
      sprites_(other.sprites_),
      baseColor_(other.baseColor_),
      lastTint_(other.lastTint_),
      tinted_(other.tinted_),
      greyWhenDisabled_(other.greyWhenDisabled_),
      greyed_(other.greyed_),
      materialBeforeGrey_(other.materialBeforeGrey_) {}

void Selectable::setInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    if (!on) pressed_ = false;
    applyState();
}

bool Selectable::isInteractable() const { return interactable_ && (!node() || CanvasGroup::interactableAt(node())); }

void Selectable::setTransition(Transition t) {
    transition_ = t;
    applyState();
}

Graphic* Selectable::targetGraphic() const {
    if (Graphic* g = target_.get()) return g;
    return node() ? node()->getComponent<Graphic>().get() : nullptr;
}

void Selectable::setTargetGraphic(Graphic* graphic) {
    if (Graphic* old = targetGraphic(); old && greyed_ && old != graphic) applyGrey(old, false);
    target_ = graphic;
    normalSpriteKnown_ = false;
    applyState();
}

void Selectable::setColors(ColorBlock colors) {
    colors_ = colors;
    applyState();
}

void Selectable::setSprites(SpriteState sprites) {
    sprites_ = std::move(sprites);
    applyState();
}

SelectionState Selectable::state() const {
    if (!isInteractable()) return SelectionState::Disabled;
    if (pressed_) return SelectionState::Pressed;
    if (hovered_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

// A picture or colour set grey from outside stays as it was set; the grey this widget set goes when it is
// enabled again, back to the material it had.
void Selectable::applyGrey(Graphic* g, bool disabled) {
    if (!greyWhenDisabled_) return;
    if (disabled && !greyed_) {
        if (g->greyMaterial()) return;
        materialBeforeGrey_ = g->material();
        if (auto* image = dynamic_cast<Image*>(g))
            image->setGrey(true);
        else
            g->setMaterial(std::string(material::kGrey));
        greyed_ = true;
    } else if (!disabled && greyed_) {
        greyed_ = false;
        if (g->greyMaterial()) g->setMaterial(materialBeforeGrey_);
    }
}

void Selectable::applyState() {
    Graphic* g = targetGraphic();
    if (!g) return;
    SelectionState s = state();
    applyGrey(g, s == SelectionState::Disabled);
    if (transition_ == Transition::ColorTint) {
        // The tint multiplies the graphic's own colour. A colour set from outside since our last tint becomes
        // the new base, so code that recolours a button keeps its colour.
        if (!tinted_ || g->color() != lastTint_) baseColor_ = g->color();
        const Color& c = s == SelectionState::Pressed       ? colors_.pressed
                         : s == SelectionState::Highlighted ? colors_.highlighted
                         : s == SelectionState::Disabled    ? colors_.disabled
                                                            : colors_.normal;
        lastTint_ = baseColor_ * c;
        tinted_ = true;
        g->setColor(lastTint_);
        return;
    }
    if (transition_ != Transition::SpriteSwap) return;
    auto* image = dynamic_cast<Image*>(g);
    if (!image) return;
    // As with the tint: a picture set from outside since our last swap (a selected look, a new icon) becomes
    // the one the button shows at rest, instead of being undone by the next press.
    if (!normalSpriteKnown_ || image->sprite() != lastSwap_) normalSprite_ = image->sprite();
    normalSpriteKnown_ = true;
    const Shared<Sprite>& pick = s == SelectionState::Pressed       ? sprites_.pressed
                                 : s == SelectionState::Highlighted ? sprites_.highlighted
                                 : s == SelectionState::Disabled    ? sprites_.disabled
                                                                    : normalSprite_;
    lastSwap_ = pick ? pick : normalSprite_;
    image->setSprite(lastSwap_);
}

void Selectable::onEnable() {
    EventSystem::instance();  // a widget on screen needs pointer events, whoever set up the scene
    applyState();
}

void Selectable::onDisable() {
    pressed_ = hovered_ = false;
    applyState();
}

void Selectable::onPointerDown(PointerEventData& e) {
    if (!isInteractable()) return;
    pressed_ = true;
    applyState();
}

void Selectable::onPointerUp(PointerEventData& e) {
    pressed_ = false;
    applyState();
}

void Selectable::onPointerEnter(PointerEventData& e) {
    hovered_ = true;
    applyState();
}

void Selectable::onPointerExit(PointerEventData& e) {
    hovered_ = false;
    applyState();
}

}  // namespace engine
