#include "engine/platform/WindowRenderer.h"

#include <SDL.h>

#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Textures not drawn for this many frames are released from the renderer.
constexpr std::uint64_t kEvictAfterFrames = 600;
constexpr std::uint64_t kEvictEvery = 120;
}  // namespace

WindowRenderer::~WindowRenderer() {
    for (auto& [id, up] : textures_) SDL_DestroyTexture(up.texture);
}

SDL_Texture* WindowRenderer::upload(const Texture& texture) {
    Uploaded& up = textures_[texture.id()];
    up.lastUsed = frame_;
    if (up.texture && up.version == texture.version()) return up.texture;
    if (!up.texture) {
        up.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.width(),
                                       texture.height());
        if (!up.texture) {
            log::error("cannot upload texture {}: {}", texture.name(), SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(up.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(up.texture, SDL_ScaleModeLinear);
    }
    SDL_UpdateTexture(up.texture, nullptr, texture.pixels().data(), texture.width() * 4);
    up.version = texture.version();
    return up.texture;
}

void WindowRenderer::evictUnused() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsed > kEvictAfterFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void WindowRenderer::render(const DrawList& list, int height) {
    ++frame_;
    const float h = static_cast<float>(height);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(list.vertices().size());
    for (const Vertex& v : list.vertices())
        vertices.push_back({{v.position.x, h - v.position.y},
                            {v.color.r8(), v.color.g8(), v.color.b8(), v.color.a8()},
                            {v.uv.x, v.uv.y}});
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const DrawPass& pass : list.passes()) {
        const SDL_Rect clip{static_cast<int>(pass.pixelRect.x), static_cast<int>(h - pass.pixelRect.yMax()),
                            static_cast<int>(pass.pixelRect.width), static_cast<int>(pass.pixelRect.height)};
        SDL_RenderSetClipRect(renderer_, &clip);
        if (pass.clear) {
            const Color c = *pass.clear;
            SDL_SetRenderDrawColor(renderer_, c.r8(), c.g8(), c.b8(), c.a8());
            SDL_RenderFillRect(renderer_, &clip);
        }
        for (std::uint32_t b = 0; b < pass.batchCount; ++b) {
            const DrawBatch& batch = list.batches()[pass.firstBatch + b];
            if (batch.indexCount == 0) continue;
            const Texture* source = batch.grey ? batch.texture->grey().get() : batch.texture;
            SDL_Texture* tex = upload(*source);
            SDL_RenderGeometry(renderer_, tex, vertices.data(), static_cast<int>(vertices.size()),
                               reinterpret_cast<const int*>(list.indices().data() + batch.firstIndex),
                               static_cast<int>(batch.indexCount));
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (frame_ % kEvictEvery == 0) evictUnused();
}

}  // namespace engine
