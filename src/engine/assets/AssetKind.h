#pragma once
// The kinds of asset a package or a loose folder can hold, and how a file's extension picks one.

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class AssetKind : std::uint8_t {
    Text = 1,      // UTF-8 text or opaque bytes (tables, file lists, layouts)
    Picture = 2,   // PNG bytes, drawn as a sprite
    Font = 3,      // TrueType bytes
    Material = 4,  // the name of a shared material
    Audio = 5,     // WAV or Ogg bytes
    Template = 6,  // an object template: a node tree with component fields
    List = 7,      // a list of strings
    Map = 8,       // an insertion-ordered map of strings
    Manifest = 9,  // package dependencies
};

std::string_view kindName(AssetKind kind);
std::optional<AssetKind> kindFromByte(std::uint8_t value);

// The kind a file of this path holds, judged by its extension (letter case ignored). Unknown extensions are text.
AssetKind kindForPath(std::string_view path);

}  // namespace engine
