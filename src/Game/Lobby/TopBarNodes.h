#pragma once
// The node helpers both halves of the lobby's top bar use: named children of an entry button (its red point is
// Utils::GetRedPoint), the node of a bound widget, and the countdown clock.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "Game/Common/RedPointUtils.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "framework/core/TimeUtil.h"

namespace topbar {

inline constexpr std::int64_t kDay = 86400;

inline engine::Node* childNamed(engine::Node* widget, std::string_view name) {
    if (!widget) return nullptr;
    for (std::size_t i = 0; i < widget->childCount(); ++i)
        if (widget->child(i)->name() == name) return widget->child(i);
    return nullptr;
}

template <class W>
engine::Node* nodeOf(const engine::Ref<W>& widget) {
    return widget ? widget->node() : nullptr;
}

// HH:MM:SS, never negative.
inline std::string clock(std::int64_t seconds) {
    return Tavrel::TimeUtil::GetTimeStrHHMMSS(static_cast<std::int32_t>(std::max<std::int64_t>(seconds, 0)));
}

}  // namespace topbar
