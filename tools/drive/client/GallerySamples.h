#pragma once
// Sample data for the gallery: screens that show what they are given open here the way the game opens them,
// with the sample world's heroes, goods and texts, instead of empty.

#include <string>

namespace drive {

// Opens the screen with its sample; false when it has none (the gallery then opens it bare).
bool openSample(const std::string& screen);

}  // namespace drive
