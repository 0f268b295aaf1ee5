#include "engine/platform/WindowRenderer.h"

#include <SDL.h>

#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Textures not drawn for this many frames are released from the renderer; those whose texture is gone, at the
// next look.
constexpr std::uint64_t kEvictAfterFrames = 600;
constexpr std::uint64_t kEvictEvery = 120;
}  // namespace

WindowRenderer::~WindowRenderer() {
    for (auto& [id, up] : textures_) SDL_DestroyTexture(up.texture);
    for (auto& [id, up] : targets_) SDL_DestroyTexture(up.texture);
}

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

SDL_Texture* WindowRenderer::target(const Texture& texture) {
    Uploaded& up = targets_[texture.id()];
    up.lastUsed = frame_;
    if (!up.life) up.life = texture.life();
    if (up.texture) return up.texture;
    up.texture = make(texture, SDL_TEXTUREACCESS_TARGET);
    if (!up.texture) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, up.texture);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderTarget(renderer_, previous);
    return up.texture;
}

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
    SDL_UpdateTexture(up.texture, nullptr, texture.pixels().data(), texture.width() * 4);
    up.version = texture.version();
    return up.texture;
}

void WindowRenderer::evictUnused() {
    for (auto* map : {&textures_, &targets_}) {
        for (auto it = map->begin(); it != map->end();) {
            const bool gone = it->second.life && !it->second.life->target;
            if (gone || frame_ - it->second.lastUsed > kEvictAfterFrames) {
                SDL_DestroyTexture(it->second.texture);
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
    out.clear();
    out.reserve(list.vertices().size());
    for (const Vertex& v : list.vertices())
        out.push_back({{v.position.x, h - v.position.y},
                       {v.color.r8(), v.color.g8(), v.color.b8(), v.color.a8()},
                       {v.uv.x, v.uv.y}});
}
}  // namespace

void WindowRenderer::render(const DrawList& list, int height, const Rect* region) {
    ++frame_;
    SDL_Texture* screen = SDL_GetRenderTarget(renderer_);
    std::vector<SDL_Vertex> vertices;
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
        SDL_Rect clip{static_cast<int>(pass.pixelRect.x), static_cast<int>(h - pass.pixelRect.yMax()),
                      static_cast<int>(pass.pixelRect.width), static_cast<int>(pass.pixelRect.height)};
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
            } else {
                const Texture* source = batch.grey ? batch.texture->grey().get() : batch.texture;
                tex = upload(*source);
            }
            SDL_RenderGeometry(renderer_, tex, vertices.data(), static_cast<int>(vertices.size()),
                               reinterpret_cast<const int*>(list.indices().data() + batch.firstIndex),
                               static_cast<int>(batch.indexCount));
        }
    }
    SDL_SetRenderTarget(renderer_, screen);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (frame_ % kEvictEvery == 0) evictUnused();
}

}  // namespace engine
