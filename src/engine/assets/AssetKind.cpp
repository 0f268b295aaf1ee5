/*
 * Translates between asset kinds and their outside forms: a printable name, the byte stored in a
 * package index, and a file extension. An unknown byte is refused, while a path always gets some
 * kind.
 */
#include "engine/assets/AssetKind.h"

#include "engine/assets/AssetPath.h"

namespace engine {

std::string_view kindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::Text:
            return "text";
        case AssetKind::Picture:
            return "picture";
        case AssetKind::Font:
            return "font";
        case AssetKind::Material:
            return "material";
        case AssetKind::Audio:
            return "audio";
        case AssetKind::Template:
            return "template";
        case AssetKind::List:
            return "list";
        case AssetKind::Map:
            return "map";
        case AssetKind::Manifest:
            return "manifest";
    }
    return "unknown";
}

std::optional<AssetKind> kindFromByte(std::uint8_t value) {
    // Relies on the kinds being numbered without gaps from Text (1) to Manifest (9): 0 and 10 give
    // nullopt. A kind added after Manifest needs this bound moved.
    if (value < static_cast<std::uint8_t>(AssetKind::Text) || value > static_cast<std::uint8_t>(AssetKind::Manifest))
        return std::nullopt;
    return static_cast<AssetKind>(value);
}

AssetKind kindForPath(std::string_view path) {
    std::string lower = foldCase(path);
    auto dot = lower.rfind('.');
    auto slash = lower.rfind('/');
    // A dot before the last slash belongs to a folder: "pack.map/readme" has its dot at 4 and
    // slash at 8, so it is Text, not Map.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return AssetKind::Text;
    std::string_view ext = std::string_view(lower).substr(dot + 1);
    if (ext == "png") return AssetKind::Picture;
    if (ext == "ttf" || ext == "otf" || ext == "ttc") return AssetKind::Font;
    if (ext == "mat") return AssetKind::Material;
    if (ext == "wav" || ext == "ogg") return AssetKind::Audio;
    if (ext == "objecttemplate") return AssetKind::Template;
    if (ext == "list") return AssetKind::List;
    if (ext == "map") return AssetKind::Map;
    // Manifest has no extension here, so a path never yields it.
    return AssetKind::Text;
}

}  // namespace engine
