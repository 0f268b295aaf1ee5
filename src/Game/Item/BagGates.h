#pragma once
// The level and function gates of the bag's tabs. The common gates plug themselves in; until they do, every
// tab is open.

#include <functional>
#include <string_view>

namespace BagGates {
// Level-open id (0 for none) and function name; a closed gate shows its own refusal and answers false.
using Gate = std::function<bool(int level_open_id, std::string_view function)>;
using LevelOpen = std::function<bool(int level_open_id)>;
void setGates(Gate gate, LevelOpen level_open);
bool open(int level_open_id, std::string_view function);
bool levelOpen(int level_open_id);
}  // namespace BagGates
