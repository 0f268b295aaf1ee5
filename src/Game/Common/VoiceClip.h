#pragma once
// The voice clip of a figure's skin, as the skin rows of heroes and animals give it: a folder, a clip name and how
// many numbered variants there are.

#include <cstdint>
#include <string>

namespace Utils {

// "folder/name.ogg" for one variant, "folder/nameN.ogg" with N drawn from 1 to the count for several; the empty
// text without a folder or a name, or with fewer than one variant.
std::string VoiceClipPath(const std::string& folder, const std::string& name, int32_t variant_count);

}  // namespace Utils
