#pragma once
// Rasterises a draw list through SDL's renderer: uploads textures once per version and draws each batch as
// one geometry call. Passes of cameras with a target texture draw into a renderer texture of their own,
// which later batches sample in place of the texture's in-memory pixels; a batch showing such a texture whole
// on one upright quad (a camera's picture) is drawn as a rectangle copy, as the software renderer's triangle
// path can read outside a large target texture. Used by Window only.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class WindowRenderer {
  public:
    explicit WindowRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~WindowRenderer();
    WindowRenderer(const WindowRenderer&) = delete;
    WindowRenderer& operator=(const WindowRenderer&) = delete;

    // Draws the list onto the renderer's target, which is height pixels tall (y is flipped). With `region`
    // (pixels, origin lower left), the screen's passes draw only inside it.
    void render(const DrawList& list, int height, const Rect* region = nullptr);

  private:
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        std::uint64_t lastUsed = 0;
        int width = 0, height = 0;
        std::shared_ptr<Life> life;  // the texture's, to see that it is gone
    };
    SDL_Texture* make(const Texture& texture, int access);
    SDL_Texture* upload(const Texture& texture);
    // The renderer texture a render target draws into, made (transparent) on first use.
    SDL_Texture* target(const Texture& texture);
    // Draws a batch that is one upright quad over a whole texture as a rectangle copy; false for any other.
    bool copyQuad(const DrawList& list, const DrawBatch& batch, const std::vector<SDL_Vertex>& vertices,
                  SDL_Texture* tex);
    void evictUnused();

    SDL_Renderer* renderer_;
    std::unordered_map<ObjectId, Uploaded> textures_;
    std::unordered_map<ObjectId, Uploaded> targets_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
