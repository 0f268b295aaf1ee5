#pragma once
// The voice line of a hero skin, as a sound name under the sound folder; the skins answer it (HeroLooks in
// Game/Hero/HeroHooks.h), and without them no skin speaks:
//   no row, no folder or clip name, or no variant   ""
//   one variant                                     "<folder>/<name>.ogg"
//   n variants (n >= 2)                             "<folder>/<name><k>.ogg", k drawn evenly from 1 to n
// Callers play a non-empty name through the audio manager, which stops other sounds first.

#include <cstdint>
#include <string>

namespace Utils {
std::string GetSpineSoundName(int32_t hero_skin_cid);
}  // namespace Utils
