#pragma once
// A small item picture: only the item's icon and its quality colour, on two images the holding screen sets.
// Showing none hides it.

#include "Game/Item/Thing.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"

class IconThing : public engine::Cloneable<IconThing, engine::Component> {
  public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> quality;

    void showIcon(const ThingPtr& thing);
    const ThingPtr& shown() const { return _thing; }

  private:
    ThingPtr _thing;
};
