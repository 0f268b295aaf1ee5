#pragma once
// A display of one armor slot that a screen template carries: a slot frame, the piece's icon, an optional
// strengthening text and a red point. Without a piece only the text clears; the icon keeps its last picture
// until hideArmorIcon. A click reports the slot's part to the callback.

#include <cstdint>

#include "Game/Armor/HeroArmor.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
class Node;
}  // namespace engine

class HeroArmorSlot : public engine::Cloneable<HeroArmorSlot> {
  public:
    static constexpr const char* kIconFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/Armor/";

    engine::Ref<engine::Image> slot;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> txt_strengthen_level;
    engine::Ref<engine::Node> obj_red_point;
    int32_t armor_part_type = 0;
    engine::Callback<void(int)> click_call_back;

    void setArmor(const HeroArmorPtr& armor);
    void hideArmorIcon();
    void onClick();
    const HeroArmorPtr& armor() const { return _armor; }

  private:
    HeroArmorPtr _armor;
};
