#pragma once
// A quick reader for the PNG form that the content packer writes and most art tools save: 8-bit RGBA or RGB,
// not interlaced. It inflates the whole image in one call, which is several times quicker than the general
// image library's stream of rows; a screen's backdrop then decodes within its first frame. Any other form is
// left to the general library.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine::png {

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width × height × 4 bytes, rows from the top
};

struct Size {
    int width = 0;
    int height = 0;
};

// The picture's size from its header, when the bytes start as a PNG of this reader's form; the image data is
// not looked at (read() may still find it damaged).
std::optional<Size> quickSize(std::span<const std::uint8_t> bytes);

// The picture, or none when the bytes are not of that form or are damaged (a chunk cut short, a checksum that
// does not match, image data of the wrong length): the caller then hands them to the general library, which
// reads the other forms and reports the damage.
std::optional<Pixels> read(std::span<const std::uint8_t> bytes);

}  // namespace engine::png
