// Pictures from packages and downloaded patches, through the quick reader that most of them take.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/render/PngReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto pixels = engine::png::read(std::span<const std::uint8_t>(data, size));
    if (pixels && pixels->rgba.size() != static_cast<std::size_t>(pixels->width) * pixels->height * 4) __builtin_trap();
    return 0;
}
