#include "engine/platform/Device.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

namespace engine {
namespace {

constexpr std::int64_t kBytesPerMB = 1024 * 1024;

int readMemoryMB() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    return static_cast<int>(static_cast<std::int64_t>(pages) * pageSize / kBytesPerMB);
}

int readFrequencyMHz() {
    std::ifstream info("/proc/cpuinfo");
    std::string line;
    while (std::getline(info, line)) {
        if (line.rfind("cpu MHz", 0) != 0) continue;
        const auto colon = line.find(':');
        if (colon == std::string::npos) break;
        return static_cast<int>(std::stod(line.substr(colon + 1)));
    }
    return 0;
}

std::string readMachineId() {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::ifstream file(path);
        std::string id;
        if (file >> id && !id.empty()) return id;
    }
    return "unknown-device";
}

std::string readModel() {
    std::ifstream file("/sys/devices/virtual/dmi/id/product_name");
    std::string model;
    if (std::getline(file, model) && !model.empty()) return model;
    return "desktop";
}

DeviceFacts readFacts() {
    DeviceFacts facts;
    facts.packageName = "app";
    facts.model = readModel();
    facts.uniqueId = readMachineId();
    std::error_code ignored;
    facts.persistentDataPath = std::filesystem::current_path(ignored).string();
    facts.systemLanguage = "en";
    facts.systemMemoryMB = readMemoryMB();
    facts.processorCount = static_cast<int>(std::thread::hardware_concurrency());
    facts.processorFrequencyMHz = readFrequencyMHz();
#ifndef NDEBUG
    facts.debugBuild = true;
#endif
    return facts;
}

DeviceFacts& storage() {
    static DeviceFacts facts = readFacts();
    return facts;
}

}  // namespace

DeviceFacts& device() { return storage(); }

void resetDeviceFacts() { storage() = readFacts(); }

std::int64_t usedMemoryKB() {
    if (storage().usedMemoryKB > 0) return storage().usedMemoryKB;
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stoll(line.substr(6));
    }
    return 0;
}

}  // namespace engine
