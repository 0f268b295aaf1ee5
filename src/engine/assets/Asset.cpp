/*
 * Numbers the assets and lets an owner empty one that others still hold. A picture also reports to
 * DecodedPictures whenever its decoded texture is kept, reused or dropped, so the two stay in
 * step.
 */
#include "engine/assets/Asset.h"

#include "engine/assets/DecodedPictures.h"

namespace engine {

namespace {
// Atomic, so assets made on different threads still get different numbers.
std::atomic<std::int64_t> nextAssetId{1};
}

Asset::Asset(AssetKind kind, std::string name) : kind_(kind), id_(nextAssetId++), name_(std::move(name)) {}

void Asset::destroy() {
    // A second call does nothing, so the payload is released once.
    if (destroyed_) return;
    destroyed_ = true;
    releasePayload();
}

const std::string* TemplateComponent::field(std::string_view key) const {
    for (const auto& [k, v] : fields)
        if (k == key) return &v;
    return nullptr;
}

PictureAsset::~PictureAsset() { DecodedPictures::instance().forget(this); }

std::shared_ptr<Texture> PictureAsset::reuseDecoded() {
    if (decoded_) DecodedPictures::instance().used(this);
    return decoded_;
}

// Passing null drops the texture and takes the picture off the list.
void PictureAsset::keepDecoded(std::shared_ptr<Texture> texture) {
    decoded_ = std::move(texture);
    if (decoded_)
        DecodedPictures::instance().kept(this);
    else
        DecodedPictures::instance().forget(this);
}

void PictureAsset::releasePayload() {
    DecodedPictures::instance().forget(this);
    // Swapping with an empty string gives the memory back, where clear() may keep the capacity.
    std::string().swap(png_);
    decoded_.reset();
}

const std::string* MapAsset::find(std::string_view key) const {
    for (const auto& [k, v] : entries_)
        if (k == key) return &v;
    return nullptr;
}

std::vector<std::string> ManifestAsset::allDependencies(std::string_view package) const {
    for (const auto& [name, deps] : entries_)
        if (name == package) return deps;
    return {};
}

}  // namespace engine
