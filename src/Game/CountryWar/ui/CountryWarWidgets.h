#pragma once
// Small drawing helpers the war's screens share.

#include <cstdint>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"

class UIThing;

namespace cw {

template <class W>
void show(const engine::Ref<W>& widget, bool visible) {
    if (widget) widget->node()->setActive(visible);
}

inline void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

// Reward icons of an item string, from the shared click-tips pool, in the spawn group.
void showRewards(engine::Node* parent, const std::string& items, int64_t group);
void returnIcons(int64_t group);
// A war good on an item icon: its own picture and name, no count.
void showWarGoods(UIThing& icon, int32_t goods_id);
// The city's picture at its own size; nothing without a city row.
void setCityLogo(const engine::Ref<engine::Image>& image, int32_t city_id, int64_t owner);
void setGuildLogo(const engine::Ref<engine::Image>& image, const std::string& logo, int64_t owner);
// A city row's localised name, empty without one.
std::string cityName(int32_t city_id);

}  // namespace cw
