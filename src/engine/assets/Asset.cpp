#include "engine/assets/Asset.h"

namespace engine {

namespace {
std::atomic<std::int64_t> nextAssetId{1};
}

Asset::Asset(AssetKind kind, std::string name) : kind_(kind), id_(nextAssetId++), name_(std::move(name)) {}

void Asset::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    releasePayload();
}

const std::string* TemplateComponent::field(std::string_view key) const {
    for (const auto& [k, v] : fields)
        if (k == key) return &v;
    return nullptr;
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
