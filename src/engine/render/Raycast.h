#pragma once
// Pointer hits on UI graphics, in the order a pointer meets them: cameras from the highest depth down, and
// within a camera's root the canvases from the top of the sort, graphics from the last drawn back.
// A graphic hits when it is active, its hit flag is on, its canvas tests hits, no canvas group above it lets
// hits through, the point is inside every mask above it, and it passes its own hit test.

#include <glm/vec2.hpp>

#include <optional>
#include <vector>

namespace engine {

class Camera;
class Canvas;
class Graphic;
class Node;

struct UiHit {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the sorting canvas it was drawn with
    Camera* camera = nullptr;
    glm::vec2 world{0, 0};  // the point in the camera's world space
};

// Every graphic under a screen point (pixels, origin lower left), front-most first.
std::vector<UiHit> raycastUi(glm::vec2 screenPoint);

// The camera that draws the root this node is under; null when none does.
Camera* cameraFor(const Node& node);
// A screen point in the node's own space (through the camera that draws it, unless given); nothing when no
// camera draws it or the node is flattened to nothing.
std::optional<glm::vec2> screenToLocal(const Node& node, glm::vec2 screenPoint, const Camera* camera = nullptr);
// Where a point of the node's own space (default: its rectangle's centre) shows on screen.
std::optional<glm::vec2> localToScreen(const Node& node, std::optional<glm::vec2> local = std::nullopt,
                                       const Camera* camera = nullptr);

}  // namespace engine
