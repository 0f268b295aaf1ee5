#include "engine/assets/AssetCodec.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t kPngSizeOffset = 16;
constexpr std::size_t kPngHeaderEnd = 24;

std::uint32_t bigEndian32(std::string_view bytes, std::size_t at) {
    auto b = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
    return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

int lineOfOffset(std::string_view text, std::size_t offset) {
    int line = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i)
        if (text[i] == '\n') ++line;
    return line;
}

std::string scalarText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

Json templateToJson(const TemplateNode& node) {
    Json out = Json::object();
    out["name"] = node.name;
    if (!node.active) out["active"] = false;
    if (!node.components.empty()) {
        Json comps = Json::array();
        for (const auto& c : node.components) {
            Json fields = Json::object();
            for (const auto& [k, v] : c.fields) fields[k] = v;
            comps.push_back(Json{{"type", c.type}, {"fields", fields}});
        }
        out["components"] = comps;
    }
    if (!node.children.empty()) {
        Json kids = Json::array();
        for (const auto& child : node.children) kids.push_back(templateToJson(child));
        out["children"] = kids;
    }
    return out;
}

bool jsonToTemplate(const Json& j, TemplateNode& node, std::string& error, const std::string& parent) {
    const std::string where = parent.empty() ? "root" : parent;
    if (!j.is_object()) return error = where + ": a node must be an object", false;
    if (j.contains("name")) {
        if (!j["name"].is_string()) return error = where + ": \"name\" must be a string", false;
        node.name = j["name"].get<std::string>();
    }
    std::string here = parent + "/" + node.name;
    if (j.contains("active")) {
        if (!j["active"].is_boolean()) return error = here + ": \"active\" must be true or false", false;
        node.active = j["active"].get<bool>();
    }
    for (const auto& [key, value] : j.items())
        if (key != "name" && key != "active" && key != "components" && key != "children")
            return error = here + ": unknown member \"" + key + "\"", false;
    if (j.contains("components")) {
        if (!j["components"].is_array()) return error = here + ": \"components\" must be a list", false;
        for (const auto& c : j["components"]) {
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                return error = here + ": a component needs a \"type\" string", false;
            TemplateComponent comp{c["type"].get<std::string>(), {}};
            if (c.contains("fields")) {
                if (!c["fields"].is_object()) return error = here + ": \"fields\" must be an object", false;
                for (const auto& [k, v] : c["fields"].items()) {
                    if (v.is_object() || v.is_array())
                        return error = here + ": field \"" + k + "\" must be a plain value", false;
                    comp.fields.emplace_back(k, scalarText(v));
                }
            }
            node.components.push_back(std::move(comp));
        }
    }
    if (j.contains("children")) {
        if (!j["children"].is_array()) return error = here + ": \"children\" must be a list", false;
        for (const auto& c : j["children"]) {
            TemplateNode child;
            if (!jsonToTemplate(c, child, error, here)) return false;
            node.children.push_back(std::move(child));
        }
    }
    return true;
}

bool parseJson(std::string_view text, Json& out, std::string& error) {
    try {
        out = Json::parse(text);
        return true;
    } catch (const Json::parse_error& e) {
        error = "line " + std::to_string(lineOfOffset(text, e.byte)) + ": bad JSON: " + e.what();
        return false;
    }
}

DecodeResult fail(std::string error) { return {nullptr, std::move(error)}; }

DecodeResult decodeStructured(AssetKind kind, std::string name, const std::string& bytes) {
    Json j;
    std::string error;
    if (!parseJson(bytes, j, error)) return fail(error);
    switch (kind) {
        case AssetKind::List: {
            if (!j.is_array()) return fail("a list must be a JSON array");
            std::vector<std::string> items;
            for (const auto& v : j) items.push_back(scalarText(v));
            return {std::make_shared<ListAsset>(std::move(name), std::move(items)), {}};
        }
        case AssetKind::Map: {
            if (!j.is_object()) return fail("a map must be a JSON object");
            MapAsset::Entries entries;
            for (const auto& [k, v] : j.items()) entries.emplace_back(k, scalarText(v));
            return {std::make_shared<MapAsset>(std::move(name), std::move(entries)), {}};
        }
        case AssetKind::Manifest: {
            if (!j.is_object()) return fail("a manifest must be a JSON object");
            ManifestAsset::Entries entries;
            for (const auto& [k, v] : j.items()) {
                if (!v.is_array()) return fail("manifest entry " + k + " must be a list");
                std::vector<std::string> deps;
                for (const auto& d : v) {
                    if (!d.is_string()) return fail("manifest entry " + k + " holds a non-text name");
                    deps.push_back(d.get<std::string>());
                }
                entries.emplace_back(k, std::move(deps));
            }
            return {std::make_shared<ManifestAsset>(std::move(name), std::move(entries)), {}};
        }
        default: {
            TemplateNode root;
            if (!jsonToTemplate(j, root, error, "")) return fail(error);
            return {std::make_shared<TemplateAsset>(std::move(name), std::move(root)), {}};
        }
    }
}

}  // namespace

bool readPngSize(std::string_view png, int& width, int& height) {
    if (png.size() < kPngHeaderEnd || png.substr(0, kPngSignature.size()) != kPngSignature) return false;
    if (png.substr(12, 4) != "IHDR") return false;
    width = static_cast<int>(bigEndian32(png, kPngSizeOffset));
    height = static_cast<int>(bigEndian32(png, kPngSizeOffset + 4));
    return width > 0 && height > 0;
}

DecodeResult decodeAsset(AssetKind kind, std::string name, std::string bytes) {
    switch (kind) {
        case AssetKind::Text:
            return {std::make_shared<TextAsset>(std::move(name), std::move(bytes)), {}};
        case AssetKind::Font:
            return {std::make_shared<FontAsset>(std::move(name), std::move(bytes)), {}};
        case AssetKind::Material:
            return {std::make_shared<MaterialAsset>(std::move(name), std::move(bytes)), {}};
        case AssetKind::Picture: {
            int w = 0, h = 0;
            if (!readPngSize(bytes, w, h)) return fail("not a PNG picture");
            return {std::make_shared<PictureAsset>(std::move(name), std::move(bytes), w, h), {}};
        }
        case AssetKind::Audio: {
            std::string_view head(bytes.data(), std::min<std::size_t>(bytes.size(), 4));
            AudioFormat format;
            if (head == "RIFF")
                format = AudioFormat::Wav;
            else if (head == "OggS")
                format = AudioFormat::Ogg;
            else
                return fail("not a WAV or Ogg sound");
            return {std::make_shared<AudioClipAsset>(std::move(name), std::move(bytes), format), {}};
        }
        case AssetKind::Template:
        case AssetKind::List:
        case AssetKind::Map:
        case AssetKind::Manifest:
            return decodeStructured(kind, std::move(name), bytes);
    }
    return fail("unknown asset kind");
}

bool parseTemplate(std::string_view json, TemplateNode& out, std::string& error) {
    Json j;
    if (!parseJson(json, j, error)) return false;
    out = {};
    return jsonToTemplate(j, out, error, "");
}

std::string encodeTemplate(const TemplateNode& root) { return templateToJson(root).dump(); }

std::string encodeList(const std::vector<std::string>& items) { return Json(items).dump(); }

std::string encodeMap(const MapAsset::Entries& entries) {
    Json j = Json::object();
    for (const auto& [k, v] : entries) j[k] = v;
    return j.dump();
}

std::string encodeManifest(const ManifestAsset::Entries& entries) {
    Json j = Json::object();
    for (const auto& [k, v] : entries) j[k] = v;
    return j.dump();
}

}  // namespace engine
