#pragma once
// What a person sees of a node, decided from the frame the renderer draws rather than from flags: the node's
// graphics as the draw list has them (masks and scroll views have cut them, faded groups are left out), inside
// the screen, and pixels that differ from those of the same frame drawn without the node.

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Node.h"

namespace engine {
class DrawList;
}

namespace drive {

enum class SightKind {
    Seen,
    Hidden,        // not active
    Transparent,   // drawn fully transparent (a faded group, or colours of alpha 0)
    NothingDrawn,  // no graphic of it is drawn at all
    Masked,        // every drawn part lies outside a mask or a scroll view's viewport
    OffScreen,     // drawn, but wholly outside the screen
    Unseen,        // drawn on screen, but its pixels do not differ from what lies behind it: covered, or blending in
};

struct Sight {
    SightKind kind = SightKind::NothingDrawn;
    std::string why;  // when not seen: the node's name and what a person sees instead
    // When seen: the rectangle around the pixels that differ, in screen pixels (origin lower left).
    engine::Rect drawn;
    bool seen() const { return kind == SightKind::Seen; }
};

// Whether `node` is `top` or below it.
bool atOrBelow(const engine::Node* node, const engine::Node* top);
// The index runs of a draw list's passes that draw on the screen (not into a picture), and whether an index
// lies in one of them.
std::vector<std::pair<std::uint32_t, std::uint32_t>> screenRuns(const engine::DrawList& list);
bool onTheScreen(std::uint32_t index, const std::vector<std::pair<std::uint32_t, std::uint32_t>>& runs);

// `name` names the node in `why`.
Sight sight(const engine::Node* node, const std::string& name);

// Design units (the 720 x 1280 layout space, origin lower left, y up) to screen pixels and back.
glm::vec2 designToScreen(glm::vec2 design);
glm::vec2 screenToDesign(glm::vec2 screen);

}  // namespace drive
