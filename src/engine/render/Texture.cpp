/*
 * Makes textures from files, encoded bytes, packed pictures or nothing, and holds their pixels as
 * tightly packed RGBA rows. Encoded bytes go to the quick PNG reader first and to SDL_image when
 * it declines. A packed picture of the quick form starts with only its size and its PNG; pixels()
 * and modify() call decode() when the pixels are first needed. The version counter, raised by
 * modify(), tells when the grey copy is out of date.
 */
#include "engine/render/Texture.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/assets/Asset.h"
#include "engine/core/Log.h"
#include "engine/render/PngReader.h"

namespace engine {

namespace {

constexpr int kChannels = 4;

// Takes over the surface: it is freed on every path, including a failed conversion, so the caller
// must not touch it afterwards.
Shared<Texture> fromSurface(SDL_Surface* loaded, std::string name) {
    // Most pictures decode as RGBA already; only the others are converted.
    SDL_Surface* rgba = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    if (!rgba) {
        log::error("texture {}: {}", name, SDL_GetError());
        return nullptr;
    }
    auto texture = Shared<Texture>::make(rgba->w, rgba->h, std::move(name));
    auto& pixels = texture->modify();
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    const int rowBytes = rgba->w * kChannels;
    // Copied row by row because a surface's pitch may be wider than its pixels, while the
    // texture's rows have no padding.
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(src + y * rgba->pitch, rowBytes, pixels.begin() + static_cast<std::ptrdiff_t>(y) * rowBytes);
    SDL_FreeSurface(rgba);
    return texture;
}

}  // namespace

// A side of zero or less becomes 1. The pixel count reads width_ and height_, so those members
// must stay declared before pixels_.
Texture::Texture(int width, int height, std::string name)
    : name_(std::move(name)),
      width_(width > 0 ? width : 1),
      height_(height > 0 ? height : 1),
      pixels_(static_cast<std::size_t>(width_) * height_ * kChannels, 0) {}

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name)
    : name_(std::move(name)),
      width_(width > 0 ? width : 1),
      height_(height > 0 ? height : 1),
      pixels_(std::move(rgba)) {
    // Fits the buffer to the size either way: a short one gains zero bytes, a long one loses its
    // tail.
    pixels_.resize(static_cast<std::size_t>(width_) * height_ * kChannels, 0);
}

Shared<Texture> Texture::fromFile(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        log::error("cannot read picture {}: {}", path, IMG_GetError());
        return nullptr;
    }
    return fromSurface(loaded, path);
}

Shared<Texture> Texture::fromBytes(std::span<const std::uint8_t> bytes, std::string name) {
    if (auto quick = png::read(bytes))
        return Shared<Texture>::make(quick->width, quick->height, std::move(quick->rgba), std::move(name));
    // The stream reads the caller's memory without copying it, so the bytes must outlive the
    // decoding. The 1 passed to IMG_Load_RW makes it close the stream, also on failure.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!loaded) {
        log::error("cannot decode picture {}: {}", name, IMG_GetError());
        return nullptr;
    }
    return fromSurface(loaded, std::move(name));
}

Shared<Texture> Texture::ofPicture(PictureAsset& picture) {
    if (auto kept = picture.reuseDecoded()) return Shared<Texture>(std::move(kept));
    const std::string& png = picture.png();
    const std::span<const std::uint8_t> bytes{reinterpret_cast<const std::uint8_t*>(png.data()), png.size()};
    Shared<Texture> texture;
    if (auto size = png::quickSize(bytes)) {
        // Made at 1x1 and then given its real size, so that no full pixel buffer is allocated.
        // From here until decode() the size and pixels_ disagree, which is why pixels must be
        // reached through pixels() or modify().
        texture = Shared<Texture>::make(1, 1, picture.name());
        texture->width_ = size->width;
        texture->height_ = size->height;
        texture->pixels_.clear();
        // A copy of the PNG, so decoding later does not need the asset.
        texture->undecoded_ = png;
    } else {
        texture = fromBytes(bytes, picture.name());
    }
    // A failed decode is not kept, so the next request tries again.
    if (texture) picture.keepDecoded(texture.shared());
    return texture;
}

void Texture::extendRows(int height) {
    if (renderTarget_ || height <= height_) return;
    height_ = height;
    modify().resize(static_cast<std::size_t>(width_) * height_ * kChannels, 0);
}

void Texture::decode() const {
    std::string png;
    // Emptying undecoded_ first means a picture is tried once, even if it fails, and the PNG's
    // memory goes when this returns. The version stays as it is, since decoding changes nothing a
    // user of the texture has seen.
    png.swap(undecoded_);
    const std::span<const std::uint8_t> bytes{reinterpret_cast<const std::uint8_t*>(png.data()), png.size()};
    Shared<Texture> decoded = fromBytes(bytes, name_);
    if (decoded && decoded->width_ == width_ && decoded->height_ == height_) {
        pixels_ = std::move(decoded->pixels_);
        return;
    }
    if (decoded)
        log::error("picture {} decodes at {}x{}, not the {}x{} of its header", name_, decoded->width_, decoded->height_,
                   width_, height_);
    // On failure the buffer still gets the full size that width() and height() have been
    // reporting, so code that indexes by them stays in range.
    pixels_.assign(static_cast<std::size_t>(width_) * height_ * kChannels, 0);
}

Shared<Texture> Texture::renderTarget(int width, int height, std::string name) {
    // Made small and then sized: its pixels live in the renderer only.
    auto texture = Shared<Texture>::make(1, 1, std::move(name));
    // A width of 5000 becomes 4096, and 0 becomes 1.
    texture->width_ = std::clamp(width, 1, kMaxRenderTargetSide);
    texture->height_ = std::clamp(height, 1, kMaxRenderTargetSide);
    texture->pixels_.clear();
    texture->renderTarget_ = true;
    return texture;
}

const Shared<Texture>& Texture::white() {
    static const Shared<Texture> white = [] {
        auto t = Shared<Texture>::make(1, 1, "white");
        std::fill(t->modify().begin(), t->modify().end(), 255);
        return t;
    }();
    return white;
}

const Shared<Texture>& Texture::grey() const {
    // Remade only when modify() has raised the version since the last copy. The returned reference
    // is to the member, so a caller that needs this particular copy to last should hold its own
    // Shared.
    if (grey_ && greyVersion_ == version_) return grey_;
    const std::vector<std::uint8_t>& in = pixels();
    grey_ = Shared<Texture>::make(width_, height_, name_ + "(grey)");
    auto& out = grey_->modify();
    for (std::size_t i = 0; i + 3 < in.size(); i += kChannels) {
        const float luminance = 0.299f * in[i] + 0.587f * in[i + 1] + 0.114f * in[i + 2];
        // Adding a half rounds to nearest: pure green gives 0.587 * 255 = 149.685, stored as 150.
        // Alpha is carried over unchanged.
        const auto v = static_cast<std::uint8_t>(luminance + 0.5f);
        out[i] = out[i + 1] = out[i + 2] = v;
        out[i + 3] = in[i + 3];
    }
    greyVersion_ = version_;
    return grey_;
}

bool Texture::savePng(const std::string& path) const {
    if (renderTarget_) {
        log::error("cannot save {}: the texture {} is drawn by a camera and has no pixels here", path, name_);
        return false;
    }
    // The surface borrows the texture's pixels instead of copying them; freeing it later leaves
    // them in place.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels().data()), width_,
                                                              height_, 32, width_ * kChannels, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        log::error("cannot save {}: {}", path, SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) log::error("cannot save {}: {}", path, IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
