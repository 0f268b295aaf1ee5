#pragma once
// What the armour tab's sources and the read-only armour panel share.

#include <array>
#include <cstdint>

#include "Game/Armor/HeroArmor.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Hero/HeroInfo.h"
#include "engine/core/Node.h"
#include "engine/util/OrderedMap.h"
#include "protocol/ServerShared.h"

class ButtonArmorUITpl;
namespace Tavrel {
class UIBinder;
}

namespace ArmorPanelParts {

// Slot keys in order, with their parts; every slot loop and the ids auto-dress sends follow this order.
inline constexpr int kSlotParts[] = {1, 2, 10, 4, 8, 5};

using Slots = engine::OrderedMap<int, engine::Ref<ButtonArmorUITpl>>;
using SlotHolders = std::array<engine::Ref<Tavrel::UIBinder>, std::size(kSlotParts)>;

// The six slots on their holders, in slot order.
Slots buildSlots(const SlotHolders& holders, bool red_dots);

// A piece's illusion set glows when the wearer has enough pieces of exactly its level.
bool illusionSetActive(const HeroArmor& armor, const engine::OrderedMap<int32_t, int32_t>& counts);

template <class T>
bool shown(const engine::Ref<T>& widget) {
    return widget && widget->node()->activeSelf();
}

inline bool levelOpen(ServerShared::LevelOpenID id) { return Utils::CheckLevelOpen(static_cast<int32_t>(id)); }

inline int64_t fightAttr(const HeroInfo& hero, ServerShared::AttributeFight type) {
    const auto* value = hero.dic_attr_fight.find(static_cast<int32_t>(type));
    return value ? *value : 0;
}

}  // namespace ArmorPanelParts
