#pragma once
// What a person reads of the texts a screen shows: a raw id or a placeholder the game never filled, words run
// together after a number or a bracket (pure rules on the shown words, misreadings()), and, judged from the frame,
// letters too small to read and a name cut short ("Stamina ...") though its row has room for more.

#include <string>
#include <string_view>
#include <vector>

#include "GalleryCheck.h"

namespace drive {

// What is wrong with a shown text as words, a fault a line ("shows the raw id \"corvala.gold.300\""); none when it
// reads right. Markup is not read.
std::vector<std::string> misreadings(std::string_view shown);

// Whether a shown text ends in a cut mark, "..." or "…", as a rule that shortens a name leaves it.
bool endsInCutMark(std::string_view shown);

// The texts drawn at or below `root`, as a person reads them on the screen.
std::vector<GalleryFinding> checkReading(const engine::Node* root);

}  // namespace drive
