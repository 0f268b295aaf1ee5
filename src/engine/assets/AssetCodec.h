#pragma once
// Turns stored bytes into assets and back. Templates, lists, maps and manifests are stored as JSON text; the
// other kinds are stored as their file bytes. Bad bytes give an error text, never an exception.

#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

namespace engine {

struct DecodeResult {
    AssetPtr asset;     // null on failure
    std::string error;  // why it failed
};

DecodeResult decodeAsset(AssetKind kind, std::string name, std::string bytes);

// Stored form of the structured kinds.
std::string encodeTemplate(const TemplateNode& root);
std::string encodeList(const std::vector<std::string>& items);
std::string encodeMap(const MapAsset::Entries& entries);
std::string encodeManifest(const ManifestAsset::Entries& entries);

// Parses the JSON form of a template; on failure returns false and says why (with the line for bad JSON).
bool parseTemplate(std::string_view json, TemplateNode& out, std::string& error);

// Width and height of PNG bytes; false when they are not a PNG.
bool readPngSize(std::string_view png, int& width, int& height);

}  // namespace engine
