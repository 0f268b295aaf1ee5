#pragma once
// Coloured, textured triangles in a node's local space, as a graphic builds them and modifiers change them.

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

struct Vertex {
    glm::vec2 position;
    Color color;
    glm::vec2 uv;
    glm::vec2 uv1{0, 0};  // a second coordinate for effects (fill, masks)
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  // triangles, three per

    void clear() {
        vertices.clear();
        indices.clear();
    }
    bool empty() const { return indices.empty(); }
    // Adds four corners in the order given and two triangles (0,1,2) (2,3,0).
    void addQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    void addTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
    std::size_t quadCount() const { return vertices.size() / 4; }
};

}  // namespace engine
