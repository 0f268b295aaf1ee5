/*
 * Builds the path of a voice clip, drawing one at random when it has several numbered variants.
 */
#include "Game/Common/VoiceClip.h"

#include "framework/core/MathUtil.h"

namespace Utils {

std::string VoiceClipPath(const std::string& folder, const std::string& name, int32_t variant_count) {
    if (folder.empty() || name.empty() || variant_count < 1) return {};
    if (variant_count == 1) return folder + "/" + name + ".ogg";
    // The upper bound is exclusive: three variants draw from 1 to 3.
    const int variant = Tavrel::MathUtil::random(1, variant_count + 1);
    return folder + "/" + name + std::to_string(variant) + ".ogg";
}

}  // namespace Utils
