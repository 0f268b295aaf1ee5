#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// A decoded picture: width × height pixels of 8-bit RGBA, rows top to bottom.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// PNG bytes of the picture; empty when it cannot be encoded.
std::vector<uint8_t> encodePng(const Picture& picture);
// The picture held in PNG, JPEG or any other format the image library reads; none when the bytes are not one.
std::optional<Picture> decodePicture(const std::vector<uint8_t>& bytes);

}  // namespace engine
