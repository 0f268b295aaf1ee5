#pragma once
// The pictures the archive and palace icons share: a hero's portrait and the background of its quality.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace ArchivePictures {

// The portrait of the skin the hero of that config id wears, its default skin when not owned; none without.
engine::Shared<engine::Sprite> portrait(int32_t hero_cid, int64_t owner_key);
// The background of a hero quality; an unknown quality is looked up by its number.
engine::Shared<engine::Sprite> qualityBackground(int32_t quality, int64_t owner_key);

}  // namespace ArchivePictures
