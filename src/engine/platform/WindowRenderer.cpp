/*
 * Replays a draw list through SDL's renderer, keeping one cache of textures uploaded from memory
 * and another of textures that camera passes draw into. render walks the passes in list order,
 * picks the target, clip and clear for each, then draws its batches, so a pass that fills a
 * texture has to come before the batches that sample it. upload and target look up or make the SDL
 * texture and stamp it with the current frame number; evictUnused later reads those stamps to free
 * idle ones.
 */
#include "engine/platform/WindowRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Textures not drawn for this many frames are released from the renderer; those whose texture is gone, at the
// next look.
constexpr std::uint64_t kEvictAfterFrames = 600;
// The check runs only on multiples of 120, so an idle texture outlives the limit a little: last
// used in frame 10, it is over 600 frames old from frame 611 and goes in frame 720.
constexpr std::uint64_t kEvictEvery = 120;
}  // namespace

// SDL textures belong to their renderer and die with it, so this object must be destroyed before
// the SDL renderer, which it does not own.
WindowRenderer::~WindowRenderer() {
    for (auto& [id, up] : textures_) SDL_DestroyTexture(up.texture);
    for (auto& [id, up] : targets_) SDL_DestroyTexture(up.texture);
}

// RGBA32 means the bytes R, G, B, A in memory on any byte order, which is the layout upload copies
// in. On failure it returns null and the callers keep no texture, so the next use tries again.
SDL_Texture* WindowRenderer::make(const Texture& texture, int access) {
    SDL_Texture* made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, access, texture.width(), texture.height());
    if (!made) {
        log::error("cannot make texture {} in the renderer: {}", texture.name(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
    return made;
}

// Called both when a pass draws into the texture and when a batch samples it, so either use keeps
// it from being evicted. An evicted target comes back empty, not with its old picture.
SDL_Texture* WindowRenderer::target(const Texture& texture) {
    Uploaded& up = targets_[texture.id()];
    up.lastUsed = frame_;
    if (!up.life) up.life = texture.life();
    if (up.texture) return up.texture;
    up.texture = make(texture, SDL_TEXTUREACCESS_TARGET);
    if (!up.texture) return nullptr;
    // A new target texture has undefined contents, so it is emptied here. This can happen in the
    // middle of another pass, when a batch samples a target for the first time, hence the return
    // to the previous target.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, up.texture);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderTarget(renderer_, previous);
    return up.texture;
}

// Copies pixels only when the version differs from the one last uploaded; an unchanged texture
// costs one map lookup.
SDL_Texture* WindowRenderer::upload(const Texture& texture) {
    Uploaded& up = textures_[texture.id()];
    up.lastUsed = frame_;
    if (!up.life) up.life = texture.life();
    if (up.texture && up.version == texture.version()) return up.texture;
    if (up.texture && (up.width != texture.width() || up.height != texture.height())) {
        // It grew (the glyph atlas does): a texture of the new size.
        SDL_DestroyTexture(up.texture);
        up.texture = nullptr;
    }
    if (!up.texture) {
        up.texture = make(texture, SDL_TEXTUREACCESS_STATIC);
        up.width = texture.width();
        up.height = texture.height();
    }
    if (!up.texture) return nullptr;
    // The pitch is in bytes: four per pixel, so a texture 256 wide has rows of 1024 bytes. The
    // version is noted only after this copy, so a failed make leaves it out of date.
    SDL_UpdateTexture(up.texture, nullptr, texture.pixels().data(), texture.width() * 4);
    up.version = texture.version();
    return up.texture;
}

void WindowRenderer::evictUnused() {
    for (auto* map : {&textures_, &targets_}) {
        for (auto it = map->begin(); it != map->end();) {
            // The shared life record outlasts the texture, so its end can be seen here without
            // touching the texture itself.
            const bool gone = it->second.life && !it->second.life->target;
            if (gone || frame_ - it->second.lastUsed > kEvictAfterFrames) {
                SDL_DestroyTexture(it->second.texture);
                // erase returns the next entry, which is why the loop header does not advance the
                // iterator.
                it = map->erase(it);
            } else {
                ++it;
            }
        }
    }
}

namespace {
// The list's vertices for a target height pixels tall: SDL's y points down.
void flipInto(const DrawList& list, float h, std::vector<SDL_Vertex>& out) {
    // Reuses the vector's memory between passes. With h = 720, a vertex at y = 100 goes to 620.
    out.clear();
    out.reserve(list.vertices().size());
    for (const Vertex& v : list.vertices())
        out.push_back({{v.position.x, h - v.position.y},
                       {v.color.r8(), v.color.g8(), v.color.b8(), v.color.a8()},
                       {v.uv.x, v.uv.y}});
}
}  // namespace

bool WindowRenderer::copyQuad(const DrawList& list, const DrawBatch& batch, const std::vector<SDL_Vertex>& vertices,
                              SDL_Texture* tex) {
    // Every test comes before any drawing or state change, so after a false the caller can still
    // draw the batch as triangles.
    if (batch.indexCount != 6) return false;
    const std::uint32_t* at = list.indices().data() + batch.firstIndex;
    float x0 = vertices[at[0]].position.x, x1 = x0, y0 = vertices[at[0]].position.y, y1 = y0;
    const SDL_Color colour = vertices[at[0]].color;
    for (int k = 0; k < 6; ++k) {
        const SDL_Vertex& v = vertices[at[k]];
        const bool cornerU = v.tex_coord.x == 0 || v.tex_coord.x == 1,
                   cornerV = v.tex_coord.y == 0 || v.tex_coord.y == 1;
        // A copy takes one colour for the whole rectangle and the whole texture as source, so
        // mixed corner colours or a partial uv range rule it out.
        if (!cornerU || !cornerV || v.color.r != colour.r || v.color.g != colour.g || v.color.b != colour.b ||
            v.color.a != colour.a)
            return false;
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
    }
    // Each corner must carry the texture corner of its place: u grows rightwards, v downwards.
    for (int k = 0; k < 6; ++k) {
        const SDL_Vertex& v = vertices[at[k]];
        // Turns away mirrored and rotated quads. CameraImage's quad passes: its lower edge has v =
        // 1, and after the flip that edge has the largest y, so y1 and v = 1 meet.
        if ((v.position.x == x1) != (v.tex_coord.x == 1) || (v.position.y == y1) != (v.tex_coord.y == 1)) return false;
    }
    // The modulation stands in for the vertex colours. It stays with the texture between calls, so
    // it is set back to neutral after the copy.
    SDL_SetTextureColorMod(tex, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(tex, colour.a);
    const SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    return true;
}

void WindowRenderer::render(const DrawList& list, int height, const Rect* region) {
    ++frame_;
    SDL_Texture* screen = SDL_GetRenderTarget(renderer_);
    std::vector<SDL_Vertex> vertices;
    // No target has a negative height, so the first pass always fills the vertices; later passes
    // flip again only when the height changes.
    float flippedFor = -1;
    for (const DrawPass& pass : list.passes()) {
        SDL_Texture* into = pass.target ? target(*pass.target) : screen;
        if (pass.target && !into) continue;
        SDL_SetRenderTarget(renderer_, into);
        const float h = static_cast<float>(pass.target ? pass.target->height() : height);
        if (h != flippedFor) {
            flipInto(list, h, vertices);
            flippedFor = h;
        }
        // SDL places a rectangle by its top edge, so the upper edge yMax is flipped. The lower
        // half of a 720 pixel target (y 0, height 360) gets clip y = 720 - 360 = 360.
        SDL_Rect clip{static_cast<int>(pass.pixelRect.x), static_cast<int>(h - pass.pixelRect.yMax()),
                      static_cast<int>(pass.pixelRect.width), static_cast<int>(pass.pixelRect.height)};
        // Passes into textures are still drawn in full, since a screen batch inside the region may
        // sample any part of them. A screen pass that misses the region is skipped whole, its
        // clear included.
        if (region && !pass.target) {
            const SDL_Rect part{static_cast<int>(region->x), static_cast<int>(h - region->yMax()),
                                static_cast<int>(region->width), static_cast<int>(region->height)};
            if (!SDL_IntersectRect(&clip, &part, &clip)) continue;
        }
        SDL_RenderSetClipRect(renderer_, &clip);
        if (pass.clear) {
            // Written as it is, so a transparent clear really empties a target texture.
            const Color c = *pass.clear;
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, c.r8(), c.g8(), c.b8(), c.a8());
            SDL_RenderFillRect(renderer_, &clip);
        }
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        for (std::uint32_t b = 0; b < pass.batchCount; ++b) {
            const DrawBatch& batch = list.batches()[pass.firstBatch + b];
            if (batch.indexCount == 0) continue;
            SDL_Texture* tex = nullptr;
            if (batch.texture->isRenderTarget()) {
                tex = target(*batch.texture);
                // A camera's picture is one upright quad over the whole texture: copied as a rectangle. The
                // software renderer's triangle path reads outside a large target texture's memory.
                if (tex && copyQuad(list, batch, vertices, tex)) continue;
            } else {
                const Texture* source = batch.grey ? batch.texture->grey().get() : batch.texture;
                tex = upload(*source);
            }
            // Indices count from the start of the list's vertices, not the batch's, so the whole
            // vertex array goes in with each batch and only the index pointer moves.
            SDL_RenderGeometry(renderer_, tex, vertices.data(), static_cast<int>(vertices.size()),
                               reinterpret_cast<const int*>(list.indices().data() + batch.firstIndex),
                               static_cast<int>(batch.indexCount));
        }
    }
    // Gives the caller back the target it had set, with clipping off, so that what it does next is
    // not cut to the last pass's rectangle.
    SDL_SetRenderTarget(renderer_, screen);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Comes after the last batch, so no texture is destroyed while this frame still needs it.
    if (frame_ % kEvictEvery == 0) evictUnused();
}

}  // namespace engine
