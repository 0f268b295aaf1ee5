#pragma once
// Told as a screen is asked for (UIManager::LoadUI), before it is made or taken from the cache: a driver timing a
// screen's opening starts its clock there, after what showed the screens below it. One listener; an empty one
// removes it.

#include <functional>
#include <string_view>

namespace Tavrel {

void setScreenLoadListener(std::function<void(std::string_view className)> listener);

}  // namespace Tavrel
