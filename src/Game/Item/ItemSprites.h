#pragma once
// Item pictures as sprites: loaded from the asset packages under an owner key, so that a screen's pictures go
// with it.

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace ItemSprites {
// Null when the picture is missing.
engine::Shared<engine::Sprite> loadNow(const std::string& path, int owner);
// Calls back with null when the picture is missing; an empty path loads nothing and never calls back.
void load(const std::string& path, int owner, std::function<void(engine::Shared<engine::Sprite>)> done);
}  // namespace ItemSprites
