#pragma once
// Pixels that graphics draw from. A texture keeps its RGBA pixels in memory; each renderer uploads them once
// and again after modify(). Textures are shared records: hold a Shared<Texture>.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class PictureAsset;

class Texture : public Object {
  public:
    // width x height pixels, 4 bytes each (R, G, B, A, rows from the top), all transparent.
    Texture(int width, int height, std::string name = {});
    // Those pixels; `rgba` holds width × height × 4 bytes (checked: a short one is filled out transparent).
    Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name = {});

    // Decodes a PNG (or any format the image library reads); null with a logged error when it can't.
    static Shared<Texture> fromFile(const std::string& path);
    static Shared<Texture> fromBytes(std::span<const std::uint8_t> bytes, std::string name = {});
    // A packed picture, shared by every later use while the asset lives: a list of items decodes the frame they
    // all wear once. A picture of the quick reader's form is decoded when its pixels are first asked for (the
    // first draw), so a picture that stays hidden, such as the other backdrops of a page that shows one, costs
    // no decoding and no memory; its size comes from its header. A picture that nothing draws may let its
    // texture go (see engine/assets/DecodedPictures.h) and is made again here. Null when the picture cannot be
    // decoded.
    static Shared<Texture> ofPicture(PictureAsset& picture);
    // A texture that a camera draws into (Camera::setTargetTexture). Renderers keep its pixels on their side:
    // it has none in memory (pixels() is empty), and neither side may exceed kMaxRenderTargetSide.
    static constexpr int kMaxRenderTargetSide = 4096;
    static Shared<Texture> renderTarget(int width, int height, std::string name = {});
    bool isRenderTarget() const { return renderTarget_; }

    // One opaque white pixel: untextured graphics draw with it so they batch with each other.
    static const Shared<Texture>& white();

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const {
        if (!undecoded_.empty()) decode();
        return pixels_;
    }
    // Writable pixels; bumps the version so renderers upload again.
    std::vector<std::uint8_t>& modify() {
        if (!undecoded_.empty()) decode();
        ++version_;
        return pixels_;
    }
    std::uint64_t version() const { return version_; }
    // Adds transparent rows at the bottom up to `height` (never fewer rows); the pixels above keep their
    // place. Bumps the version.
    void extendRows(int height);

    // A copy in grey (luminance), made once and kept, for the grey materials.
    const Shared<Texture>& grey() const;

    // Encodes the pixels as a PNG file. False (and logged) on failure.
    bool savePng(const std::string& path) const;

  private:
    // Decodes the kept picture into the pixels; a picture that turns out damaged is logged and left transparent.
    void decode() const;

    std::string name_;
    int width_;
    int height_;
    mutable std::vector<std::uint8_t> pixels_;
    mutable std::string undecoded_;  // a picture's PNG, until its pixels are first asked for
    std::uint64_t version_ = 1;
    bool renderTarget_ = false;
    mutable Shared<Texture> grey_;
    mutable std::uint64_t greyVersion_ = 0;
};

}  // namespace engine
