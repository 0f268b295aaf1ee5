#pragma once
// The seven UI layers, by their index in every layer table. Widgets parked under HIDE are invisible.

namespace Tavrel {

enum class LayerType { UI = 0, FLOAT = 1, POP_UP = 2, TIPS = 3, GUIDE = 4, SYSTEM_POPUP = 5, HIDE = 6, MAX = 7 };

constexpr int kLayerCount = static_cast<int>(LayerType::MAX);

}  // namespace Tavrel
