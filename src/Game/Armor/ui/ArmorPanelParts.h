#pragma once
// What the armour tab's two sources and the read-only armour panel share.

#include <cstdint>

#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Hero/HeroInfo.h"
#include "engine/core/Node.h"
#include "protocol/ServerShared.h"

namespace ArmorPanelParts {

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
