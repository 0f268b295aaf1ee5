// Patch archives from the download servers, unpacked into a scratch folder that nothing may leave.
#include <filesystem>
#include <vector>

#include "FuzzInput.h"
#include "update/FileUnzip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    static const fs::path root = fuzz::scratch() / ("corvala-fuzz-zip-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "inside");
    std::vector<uint8_t> bytes(data, data + size);
    Tavrel::FileUnzip unzip;
    unzip.UnzipFromMemory(bytes, (root / "inside").string());
    Tavrel::FileUnzip::readEntry(bytes, ".txt");
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.path().string().rfind((root / "inside").string(), 0) != 0) __builtin_trap();
    return 0;
}
