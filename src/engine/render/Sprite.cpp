/*
 * Builds sprites over shared textures and maps points of a sprite to texture coordinates.
 */
#include "engine/render/Sprite.h"

namespace engine {

Shared<Sprite> Sprite::whole(Shared<Texture> texture, std::string name) {
    // Measured before the call below, which moves the texture away; no texture gives an empty
    // rectangle.
    Rect rect{0, 0, static_cast<float>(texture ? texture->width() : 0),
              static_cast<float>(texture ? texture->height() : 0)};
    return make(std::move(texture), rect, {0.5f, 0.5f}, {0, 0, 0, 0}, std::move(name));
}

Shared<Sprite> Sprite::make(Shared<Texture> texture, Rect rect, glm::vec2 pivot, glm::vec4 border, std::string name) {
    auto sprite = Shared<Sprite>::make();
    // The name must be taken before the texture is moved from.
    sprite->name = name.empty() && texture ? texture->name() : std::move(name);
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    sprite->pivot = pivot;
    sprite->border = border;
    return sprite;
}

glm::vec2 Sprite::uv(glm::vec2 fraction) const {
    if (!texture) return fraction;
    // With a 256x128 texture and a rectangle at (64, 32) sized 64x32, fraction (0, 0) gives u =
    // 64/256 = 0.25 and v = (32 + 32)/128 = 0.5.
    const float u = (rect.x + fraction.x * rect.width) / static_cast<float>(texture->width());
    const float v = (rect.y + (1 - fraction.y) * rect.height) / static_cast<float>(texture->height());
    return {u, v};
}

}  // namespace engine
