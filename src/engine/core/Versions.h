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

// What graphics draw from outside their own nodes (the glyph atlas, the fonts): bumped when it changes.
std::uint64_t sharedDrawing();
void sharedDrawingChanged();

// The scene epoch. Something about to read the scene for a cache that it keeps while nothing changes (a draw
// list, a layout's signature) takes the current epoch with readScene(), which starts the next; a node changed
// after that carries a later epoch, and so does every ancestor of it (Node::changedAt), so a node that carries
// none later than the reader's has nothing new in its subtree.
std::uint64_t sceneEpoch();
std::uint64_t readScene();

}  // namespace engine::versions
