/*
 * Appends quads and triangles to a mesh, and writes the same quad index pattern into memory the
 * caller provides.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/render/QuadIndices.h"

namespace engine {

namespace {

// Room for `more` at the end, growing as push_back does so that many small additions stay cheap.
template <class T>
void makeRoom(std::vector<T>& v, std::size_t more) {
    // Reserving only what is needed would reallocate on nearly every quad; a full vector of 100
    // grows to 200, not 104.
    if (v.capacity() - v.size() < more) v.reserve(std::max(v.size() + more, v.capacity() * 2));
}

}  // namespace

void Mesh::addQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    // Taken before the corners go in, so the indices start at the first new one.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    makeRoom(vertices, 4);
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
    vertices.push_back(d);
    makeRoom(indices, 6);
    for (std::uint32_t i : {base, base + 1, base + 2, base + 2, base + 3, base}) indices.push_back(i);
}

// Needs room for six indices per quad and returns the place after the last; first 8 gives 8, 9,
// 10, 10, 11, 8.
std::uint32_t* writeQuadIndices(std::uint32_t* at, std::uint32_t first, std::uint32_t quads) {
    for (std::uint32_t q = 0; q < quads; ++q, at += 6) {
        const std::uint32_t b = first + q * 4;
        at[0] = b;
        at[1] = b + 1;
        at[2] = b + 2;
        at[3] = b + 2;
        at[4] = b + 3;
        at[5] = b;
    }
    return at;
}

void Mesh::addTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {base, base + 1, base + 2});
}

}  // namespace engine
