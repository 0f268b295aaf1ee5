#pragma once
// Shows a button as selected by giving its image the button's pressed picture, the one its sprite swap shows
// while it is held, and as not selected by giving back the picture the image had when the helper was made.
// A button whose sprite swap names no pressed picture keeps its own picture when selected.

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Tavrel {

class ButtonSelectHelper {
  public:
    // The image is the button's target graphic when that is an image, else the image on its node.
    explicit ButtonSelectHelper(engine::Button* button);

    void setSelected(bool selected);
    // Whether the image shows the pressed picture.
    bool getSelected() const;

  private:
    engine::Ref<engine::Button> _btn_base;
    engine::Ref<engine::Image> _img_base;
    engine::Shared<engine::Sprite> _sprite_normal;
    engine::Shared<engine::Sprite> _sprite_pressed;
};

}  // namespace Tavrel
