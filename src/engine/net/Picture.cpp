/*
 * Turns pixels into PNG bytes, and the bytes of a picture file back into pixels, through SDL_image
 * and wholly in memory. Both functions go through an SDL surface that a smart pointer frees on
 * each way out, and both answer a failure with an empty result instead of an error.
 */
#include "engine/net/Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

namespace engine {

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

}  // namespace

std::vector<uint8_t> encodePng(const Picture& picture) {
    // The buffer must hold exactly width × height × 4 bytes, 24 for a 2 × 3 picture, because the
    // surface below reads the pixels in place without copying them.
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgba.size() != static_cast<size_t>(picture.width) * picture.height * 4)
        return {};
    Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture.rgba.data()), picture.width,
                                                       picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return {};
    std::vector<uint8_t> bytes;
    SDL_RWops* out = SDL_AllocRW();
    if (!out) return {};
    out->hidden.unknown.data1 = &bytes;
    out->write = [](SDL_RWops* context, const void* data, size_t size, size_t count) -> size_t {
        auto* target = static_cast<std::vector<uint8_t>*>(context->hidden.unknown.data1);
        const auto* from = static_cast<const uint8_t*>(data);
        target->insert(target->end(), from, from + size * count);
        // SDL counts objects here, not bytes; a smaller number would be taken for a failed write.
        return count;
    };
    out->close = [](SDL_RWops* context) {
        SDL_FreeRW(context);
        return 0;
    };
    // The 1 makes the save close the stream, which frees it through the callback above.
    if (IMG_SavePNG_RW(surface.get(), out, 1) != 0) return {};
    return bytes;
}

std::optional<Picture> decodePicture(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) return std::nullopt;
    SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!in) return std::nullopt;
    Surface loaded(IMG_Load_RW(in, 1));
    if (!loaded) return std::nullopt;
    Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;
    Picture picture;
    picture.width = rgba->w;
    picture.height = rgba->h;
    picture.rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    for (int row = 0; row < rgba->h; ++row) {
        // A surface row may be padded, so rows start pitch bytes apart there but width × 4 bytes
        // apart in the picture.
        const auto* from = static_cast<const uint8_t*>(rgba->pixels) + row * rgba->pitch;
        std::copy(from, from + rgba->w * 4, picture.rgba.begin() + static_cast<size_t>(row) * rgba->w * 4);
    }
    return picture;
}

}  // namespace engine
