#pragma once
// The size of what is drawn on, in pixels: the window's drawable area, or the headless surface. Set by the
// window; tests may set it directly. Y points up with the origin at the lower left.

#include <glm/vec2.hpp>

#include <cstdint>

namespace engine::screen {

int width();
int height();
inline glm::vec2 size() { return {static_cast<float>(width()), static_cast<float>(height())}; }
// Bumped on every change, so canvases know when to scale again.
std::uint64_t version();
void setSize(int width, int height);

}  // namespace engine::screen
