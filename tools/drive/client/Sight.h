#pragma once
// What a person sees of a node, decided from the frame the renderer draws rather than from flags: the node's
// graphics as the draw list has them (masks and scroll views have cut them, faded groups are left out), inside
// the screen, and pixels that differ from those of the same frame drawn without the node.

#include <glm/common.hpp>
#include <glm/vec2.hpp>

#include <cstdint>
#include <limits>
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

// The box around points, empty until one is added; the gallery's rules and a node's sight measure what is drawn
// with it, in screen pixels or design units alike.
struct Box {
    glm::vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    void add(glm::vec2 p) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    void add(const Box& b) {
        add(b.low);
        add(b.high);
    }
    bool empty() const { return high.x <= low.x || high.y <= low.y; }
    glm::vec2 overlap(const Box& b) const { return glm::min(high, b.high) - glm::max(low, b.low); }
    bool contains(glm::vec2 p) const { return p.x >= low.x && p.x < high.x && p.y >= low.y && p.y < high.y; }
};

// Drawn as big as this share of the screen each way, a graphic is a mask or a backdrop: meant to cover.
inline constexpr float kBackdropShare = 0.9f;
// A graphic no more opaque than this is a dim laid over what it covers (a disabled button's grey, a claimed
// reward's shade, a dialog's mask): what lies under it is still read.
inline constexpr float kDimAlpha = 0.75f;

// Whether `node` is `top` or below it.
bool atOrBelow(const engine::Node* node, const engine::Node* top);
// A node's rectangle on the screen, in screen pixels.
Box screenBox(const engine::Node* node);
// The index runs of a draw list's passes that draw on the screen (not into a picture), and whether an index
// lies in one of them.
std::vector<std::pair<std::uint32_t, std::uint32_t>> screenRuns(const engine::DrawList& list);
bool onTheScreen(std::uint32_t index, const std::vector<std::pair<std::uint32_t, std::uint32_t>>& runs);

// `name` names the node in `why`.
Sight sight(const engine::Node* node, const std::string& name);
// The real time this process has spent in sight() so far, in seconds: the driver's own drawing, which a
// benchmark leaves out of what it times.
double secondsInSight();

// Design units (the 720 x 1280 layout space, origin lower left, y up) to screen pixels and back.
glm::vec2 designToScreen(glm::vec2 design);
glm::vec2 screenToDesign(glm::vec2 screen);

}  // namespace drive
