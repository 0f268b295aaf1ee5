#pragma once
// A picture inside a texture: the rectangle it takes (pixels, from the texture's top left), its pivot, its
// pixels per unit and, for sliced drawing, the border widths that do not stretch.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

struct Sprite {
    std::string name;
    Shared<Texture> texture;
    Rect rect;                     // in texture pixels; y from the top
    glm::vec2 pivot{0.5f, 0.5f};   // fraction of the rectangle, from its lower left
    float pixelsPerUnit = 100;     // for sprites drawn in world space; UI images use one pixel per UI unit
    glm::vec4 border{0, 0, 0, 0};  // left, bottom, right, top, in pixels

    // The whole texture as one sprite.
    static Shared<Sprite> whole(Shared<Texture> texture, std::string name = {});
    static Shared<Sprite> make(Shared<Texture> texture, Rect rect, glm::vec2 pivot = {0.5f, 0.5f},
                               glm::vec4 border = {0, 0, 0, 0}, std::string name = {});

    glm::vec2 size() const { return {rect.width, rect.height}; }
    bool hasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
    // Texture coordinates (0..1, v from the top) of a point given as a fraction of the sprite rectangle from
    // its lower left.
    glm::vec2 uv(glm::vec2 fraction) const;
};

}  // namespace engine
