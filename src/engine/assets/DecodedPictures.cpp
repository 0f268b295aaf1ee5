#include "engine/assets/DecodedPictures.h"

#include <algorithm>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/assets/Asset.h"
#include "engine/core/StartOverInstance.h"

namespace engine {

namespace {

// Freed pixels sit in the middle of the heap, where the allocator keeps them; once this much has gone, the
// free pages go back to the system, so that memory falls when pictures are let go.
constexpr std::size_t kReturnAfterBytes = 4u << 20;

std::size_t bytesOf(const PictureAsset& picture) {
    return static_cast<std::size_t>(std::max(picture.width(), 0)) *
           static_cast<std::size_t>(std::max(picture.height(), 0)) * 4;
}

bool idle(const PictureAsset& picture) { return picture.decoded() && picture.decoded().use_count() == 1; }

}  // namespace

DecodedPictures& DecodedPictures::instance() {
    return engine::instanceUntilStartOver<DecodedPictures>([] { return new DecodedPictures; });
}

void DecodedPictures::setIdleCap(std::size_t bytes) {
    std::lock_guard lock(mutex_);
    idleCap_ = bytes;
    trimLocked();
}

std::size_t DecodedPictures::idleCap() const {
    std::lock_guard lock(mutex_);
    return idleCap_;
}

std::size_t DecodedPictures::count() const {
    std::lock_guard lock(mutex_);
    return lastUse_.size();
}

std::size_t DecodedPictures::idleBytes() const {
    std::lock_guard lock(mutex_);
    return idleBytesLocked();
}

void DecodedPictures::trim() {
    std::lock_guard lock(mutex_);
    trimLocked();
}

void DecodedPictures::releaseIdle() {
    std::lock_guard lock(mutex_);
    const std::size_t cap = idleCap_;
    idleCap_ = 0;
    trimLocked();
    idleCap_ = cap;
}

void DecodedPictures::kept(PictureAsset* picture) {
    std::lock_guard lock(mutex_);
    lastUse_[picture] = ++clock_;
    // Finding the idle ones walks every decoded picture, and a screen that opens decodes dozens: the walk waits
    // until what was decoded since the last one adds up to a share of the cap. Memory only grows by decoding, so
    // it stays within that share of what a walk after every picture would leave.
    decodedSinceLook_ += bytesOf(*picture);
    if (decodedSinceLook_ < idleCap_ / kLookShare) return;
    trimLocked();
}

void DecodedPictures::used(PictureAsset* picture) {
    std::lock_guard lock(mutex_);
    if (auto it = lastUse_.find(picture); it != lastUse_.end()) it->second = ++clock_;
}

void DecodedPictures::forget(PictureAsset* picture) {
    std::lock_guard lock(mutex_);
    lastUse_.erase(picture);
}

std::size_t DecodedPictures::idleBytesLocked() const {
    std::size_t bytes = 0;
    for (const auto& [picture, use] : lastUse_)
        if (idle(*picture)) bytes += bytesOf(*picture);
    return bytes;
}

void DecodedPictures::trimLocked() {
    decodedSinceLook_ = 0;
    std::size_t bytes = idleBytesLocked();
    if (bytes <= idleCap_) return;
    std::vector<std::pair<std::uint64_t, PictureAsset*>> idleOnes;
    for (const auto& [picture, use] : lastUse_)
        if (idle(*picture)) idleOnes.emplace_back(use, picture);
    std::sort(idleOnes.begin(), idleOnes.end());
    for (const auto& [use, picture] : idleOnes) {
        if (bytes <= idleCap_) break;
        const std::size_t size = bytesOf(*picture);
        bytes -= size;
        releasedSinceReturn_ += size;
        lastUse_.erase(picture);
        picture->decoded_.reset();
    }
#if defined(__GLIBC__)
    if (releasedSinceReturn_ >= kReturnAfterBytes) {
        malloc_trim(0);
        releasedSinceReturn_ = 0;
    }
#endif
}

}  // namespace engine
