#pragma once
// The indices of quads drawn as two triangles each, for the meshes that lay their quads out themselves.

#include <cstdint>

namespace engine {

// Writes two triangles (0,1,2) (2,3,0) for each of `quads` quads of four vertices from vertex `first`, at `at`;
// returns the end.
std::uint32_t* writeQuadIndices(std::uint32_t* at, std::uint32_t first, std::uint32_t quads);

}  // namespace engine
