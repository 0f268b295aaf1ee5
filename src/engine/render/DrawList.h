#pragma once
// One frame's drawing, built from the scene without touching pixels: for each camera by depth, the graphics
// of its root's canvases in sort order, in screen pixels, batched by texture and material. A renderer
// rasterises it; benchmarks build it alone. Cameras that draw into textures come first, so that the screen
// passes drawing those textures see this frame's pictures.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

class Camera;
class Graphic;

struct DrawBatch {
    const Texture* texture = nullptr;
    bool grey = false;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

struct DrawPass {
    Camera* camera = nullptr;
    const Texture* target = nullptr;  // drawn into this texture; null for the screen
    Rect pixelRect;                   // the camera's viewport, in pixels of the screen or target (origin lower left)
    std::optional<Color> clear;       // filled before the batches when set
    std::uint32_t firstBatch = 0;
    std::uint32_t batchCount = 0;
};

class DrawListBuilder;

class DrawList {
  public:
    DrawList();
    ~DrawList();
    DrawList(DrawList&&) noexcept;
    DrawList& operator=(DrawList&&) noexcept;

    // Rebuilds from the current scene and screen size. Meshes are rebuilt only where dirty, and the output is
    // kept from the first graphic on whose drawing differs from the last build: an unchanged frame costs the
    // walk and a comparison per graphic, not the copying of every vertex.
    void build();

    const std::vector<DrawPass>& passes() const { return passes_; }
    const std::vector<DrawBatch>& batches() const { return batches_; }
    // Vertices in screen pixels, y up; colours already multiplied by group alpha.
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    // Graphics drawn, front-most last, in the order drawn.
    const std::vector<Graphic*>& drawn() const { return drawn_; }
    // The part of indices() that drawn()[k] put there, as first index and count (0 when masks cut it all away).
    std::pair<std::uint32_t, std::uint32_t> drawnIndices(std::size_t k) const;
    // A copy of this build that draws everything but the graphics for which `leaveOut` holds, as the frame
    // would look without them: what lies behind a graphic, to compare its pixels with.
    DrawList without(const std::function<bool(const Graphic&)>& leaveOut) const;

  private:
    std::vector<DrawPass> passes_;
    std::vector<DrawBatch> batches_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Graphic*> drawn_;
    std::vector<std::uint32_t> drawnFirst_;     // where each drawn graphic's indices start
    std::unique_ptr<DrawListBuilder> builder_;  // what the last build drew, and its scratch storage
    friend class DrawListBuilder;
};

}  // namespace engine
