#pragma once
// The packed pictures that keep a decoded texture. A picture asset keeps its texture while it lives, so every
// screen showing it shares one; one that nothing draws any more (its asset is the texture's only holder) stays
// decoded too, in case it is shown again, but only up to a cap in bytes: past it, the least recently used of
// them let their texture go and decode again on their next use. A texture in use is never let go, so no
// picture is ever decoded twice at once.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <unordered_map>

namespace engine {

class PictureAsset;

class DecodedPictures {
  public:
    static constexpr std::size_t kDefaultIdleCap = 6u << 20;

    static DecodedPictures& instance();

    void setIdleCap(std::size_t bytes);
    std::size_t idleCap() const;
    // Pictures that hold a decoded texture, and the bytes of those that nothing else holds.
    std::size_t count() const;
    std::size_t idleBytes() const;
    // Lets go of idle textures, least recently used first, until the idle ones fit under the cap.
    void trim();
    // Lets go of every idle texture now, whatever the cap: the memory clean-up of a page that asks for it.
    void releaseIdle();

  private:
    friend class PictureAsset;
    void kept(PictureAsset* picture);
    void used(PictureAsset* picture);
    void forget(PictureAsset* picture);
    std::size_t idleBytesLocked() const;
    void trimLocked();

    mutable std::mutex mutex_;
    std::unordered_map<PictureAsset*, std::uint64_t> lastUse_;
    std::uint64_t clock_ = 0;
    std::size_t idleCap_ = kDefaultIdleCap;
    std::size_t releasedSinceReturn_ = 0;
    std::size_t decodedSinceLook_ = 0;  // bytes decoded since the idle ones were last looked for
    static constexpr std::size_t kLookShare = 16;
};

}  // namespace engine
