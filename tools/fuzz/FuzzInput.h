#pragma once
// Helpers for fuzz targets: the input as text, and as a file for the readers that take one.

#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fuzz {

inline std::string_view text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// A file of this process holding the input, rewritten for each input.
inline std::filesystem::path asFile(const uint8_t* data, size_t size, const char* name) {
    auto path = std::filesystem::temp_directory_path() / ("corvala-fuzz-" + std::to_string(getpid()) + "-" + name);
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
    return path;
}

}  // namespace fuzz
