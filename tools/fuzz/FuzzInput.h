#pragma once
// Helpers for fuzz targets: the input as text, and as a file for the readers that take one.

#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace fuzz {

inline std::string_view text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// Where the targets write their scratch files: a folder in memory where the system has one. Writing a file over
// itself on a disk had the file system flush it at every close, most of what a target of files spent per input.
inline std::filesystem::path scratch() {
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error) && access("/dev/shm", W_OK) == 0) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

// A file of this process holding the input, rewritten for each input.
inline std::filesystem::path asFile(const uint8_t* data, size_t size, const char* name) {
    static const std::filesystem::path folder = scratch();
    auto path = folder / ("corvala-fuzz-" + std::to_string(getpid()) + "-" + name);
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
    return path;
}

}  // namespace fuzz
