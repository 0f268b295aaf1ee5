#pragma once
// Counters that tell a cache whether what it was worked out from may have changed since. Each only grows; a
// cache keeps the values it saw and works again when one differs. Main thread only.

#include <cstdint>

namespace engine::versions {

// What a walk up a node's parents finds: bumped when a node moves to another parent and when a component is
// added to a node, taken from it or starts going.
std::uint64_t ancestry();
void ancestryChanged();

// The scale for the screen of the root canvases: bumped when one changes.
std::uint64_t canvasScale();
void canvasScaleChanged();

}  // namespace engine::versions
