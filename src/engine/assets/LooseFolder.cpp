/*
 * Finds, loads and keeps assets that lie as plain files under one root folder. A request goes to
 * the assets already loaded first, then to a listing of the folder made on first need, and only
 * then are the file's bytes read and decoded. Both maps are keyed by the folded path, so requests
 * that differ only in letter case share one object.
 */
#include "engine/assets/LooseFolder.h"

#include <fstream>
#include <sstream>

#include "engine/assets/AssetCodec.h"
#include "engine/assets/AssetPath.h"

namespace engine {

LooseFolder::LooseFolder(std::filesystem::path root) : root_(std::move(root)) {}

LooseFolder::~LooseFolder() { close(); }

void LooseFolder::scan() {
    files_.clear();
    // Set before the walk, so a root that cannot be read gives an empty listing that stays until
    // rescan().
    scanned_ = true;
    std::error_code ec;
    auto it = std::filesystem::recursive_directory_iterator(root_, ec);
    for (; !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        auto rel = std::filesystem::relative(it->path(), root_, ec).generic_string();
        // When two files differ only in case, emplace keeps the one met first.
        files_.emplace(foldCase(rel), it->path());
    }
}

std::optional<std::filesystem::path> LooseFolder::locate(std::string_view assetPath) {
    if (!isContainedRelativePath(assetPath)) return std::nullopt;
    if (!scanned_) scan();
    auto it = files_.find(foldCase(assetPath));
    if (it == files_.end()) return std::nullopt;
    return it->second;
}

AssetPtr LooseFolder::load(std::string_view assetPath, std::optional<AssetKind> kind) {
    std::string key = foldCase(assetPath);
    if (auto it = loaded_.find(key); it != loaded_.end()) {
        // A loaded asset of another kind is left in place; only this request gets null.
        if (kind && it->second->kind() != *kind) return nullptr;
        return it->second;
    }
    auto file = locate(assetPath);
    if (!file) return nullptr;
    AssetKind stored = kindForPath(assetPath);
    if (kind && stored != *kind) return nullptr;
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    auto decoded = decodeAsset(stored, normaliseSlashes(assetPath), bytes.str());
    if (!decoded.asset) {
        lastError_ = file->string() + ": " + decoded.error;
        return nullptr;
    }
    loaded_.emplace(key, decoded.asset);
    return decoded.asset;
}

void LooseFolder::unload(std::string_view assetPath) {
    auto it = loaded_.find(foldCase(assetPath));
    if (it == loaded_.end()) return;
    // Callers may still hold the pointer, so the asset is destroyed explicitly, not just dropped
    // from the map.
    it->second->destroy();
    loaded_.erase(it);
}

void LooseFolder::close() {
    for (auto& [key, asset] : loaded_) asset->destroy();
    loaded_.clear();
}

}  // namespace engine
