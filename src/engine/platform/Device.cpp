#include "engine/platform/Device.h"

#include <unistd.h>

#include <ctime>
#include <fstream>
#include <string_view>
#include <thread>

#include "engine/core/Settings.h"
#include "engine/core/StartOver.h"

namespace engine {
namespace {

constexpr std::int64_t kBytesPerMB = 1024 * 1024;
constexpr int kSecondsPerHour = 3600;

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

int readDaylightSeconds() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_isdst > 0 ? kSecondsPerHour : 0;
}

int setting(std::string_view key, int fallback) { return static_cast<int>(Settings::instance().getInt(key, fallback)); }

DeviceFacts readFacts() {
    const Settings& settings = Settings::instance();
    DeviceFacts facts;
    facts.packageName = settings.getString("device.package", "app");
    facts.model = settings.getString("device.model", readModel());
    facts.uniqueId = settings.getString("device.id", readMachineId());
    facts.systemLanguage = settings.getString("device.language", "en");
    facts.systemMemoryMB = setting("device.memory_mb", readMemoryMB());
    facts.processorCount = setting("device.processor_count", static_cast<int>(std::thread::hardware_concurrency()));
    facts.processorFrequencyMHz = setting("device.processor_mhz", readFrequencyMHz());
    facts.graphicsMemoryMB = setting("device.graphics_mb", 0);
    facts.daylightSavingSeconds = setting("device.daylight_seconds", readDaylightSeconds());
#ifndef NDEBUG
    facts.debugBuild = settings.getBool("device.debug", true);
#else
    facts.debugBuild = settings.getBool("device.debug", false);
#endif
    return facts;
}

DeviceFacts& storage() {
    static DeviceFacts facts = readFacts();
    // Starting over drops what callers set and reads the facts again on their next use, once the settings they
    // come from stand as at the start.
    static bool stale = false;
    static const bool named = onStartOver([] { stale = true; });
    (void)named;
    if (stale) {
        stale = false;
        facts = readFacts();
    }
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
