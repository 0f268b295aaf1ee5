/*
 * Reads the image and both pictures once, at construction; setSelected then swaps between them,
 * and getSelected keeps no flag but compares the picture now shown.
 */
#include "framework/ui/text/ButtonSelectHelper.h"

#include "engine/core/Node.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"

namespace Tavrel {

ButtonSelectHelper::ButtonSelectHelper(engine::Button* button) : _btn_base(button) {
    // With no button the members stay empty: setSelected does nothing and getSelected returns
    // false.
    if (!button) return;
    auto* image = dynamic_cast<engine::Image*>(button->targetGraphic());
    if (!image && button->node()) image = button->node()->getComponent<engine::Image>().get();
    _img_base = image;
    if (image) _sprite_normal = image->sprite();
    _sprite_pressed = button->sprites().pressed;
}

void ButtonSelectHelper::setSelected(bool selected) {
    // Without a pressed picture a selected button keeps its own rather than going blank.
    if (_img_base && (_sprite_pressed || !selected)) _img_base->setSprite(selected ? _sprite_pressed : _sprite_normal);
}

bool ButtonSelectHelper::getSelected() const {
    return _img_base && _sprite_pressed && _img_base->sprite() == _sprite_pressed;
}

}  // namespace Tavrel
