#pragma once
// Facts about the device the client runs on, settable, so that a test or a journey can play a small phone, a
// slow network or a fresh install on any machine.
//
// `device()` is the process's one record, read on first use: each fact from the settings key named beside it
// when that is set ("device.memory_mb"), else from the system. Anything a caller sets stays until it sets it
// again. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class Reachability { None, Mobile, LocalNetwork };

struct DeviceFacts {
    std::string packageName;        // device.package: the installation's package identifier
    std::string model;              // device.model
    std::string uniqueId;           // device.id: stable identifier of this device
    std::string systemLanguage;     // device.language: two-letter code of the system language, e.g. "en"
    int systemMemoryMB = 0;         // device.memory_mb
    int processorCount = 0;         // device.processor_count
    int processorFrequencyMHz = 0;  // device.processor_mhz
    int graphicsMemoryMB = 0;       // device.graphics_mb
    int daylightSavingSeconds = 0;  // device.daylight_seconds: the part of the zone offset that is summer time
    std::int64_t usedMemoryKB = 0;  // set to fake the process's memory use; 0 reads it live
    Reachability reachability = Reachability::LocalNetwork;
    bool touchSupported = true;
    bool debugBuild = false;             // device.debug
    std::vector<std::string> arguments;  // the process's command line, program name first

    // What the client asked of the device.
    int targetFrameRate = 60;
    int qualityLevel = 0;  // the renderer's quality setting
    bool screenNeverSleeps = false;
    int restartRequests = 0;  // times the client asked the host to restart it
};

DeviceFacts& device();

// Re-reads every fact from the system, dropping what callers set.
void resetDeviceFacts();

// The memory the process uses now, in KB: `usedMemoryKB` when a caller set it, else the system's figure.
std::int64_t usedMemoryKB();

}  // namespace engine
