#pragma once
// Facts about the device the client runs on, read from the system once and settable, so that a test or a
// journey can play a small phone, a slow network or a fresh install on any machine.
//
// `device()` is the process's one record. Values are read lazily from the system on first use; anything a
// caller sets stays until it sets it again. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class Reachability { None, Mobile, LocalNetwork };

struct DeviceFacts {
    std::string packageName;         // the installation's package identifier
    std::string model;               // device model text
    std::string uniqueId;            // stable identifier of this device
    std::string persistentDataPath;  // folder for files that survive restarts (no trailing "/")
    std::string systemLanguage;      // two-letter language code of the system, e.g. "en"
    int systemMemoryMB = 0;
    int processorCount = 0;
    int processorFrequencyMHz = 0;
    int graphicsMemoryMB = 0;
    std::int64_t usedMemoryKB = 0;  // set to fake the process's memory use; 0 reads it live
    Reachability reachability = Reachability::LocalNetwork;
    bool touchSupported = true;
    bool debugBuild = false;
    std::vector<std::string> arguments;  // the process's command line, program name first

    // What the client asked of the device.
    int targetFrameRate = 60;
    bool multiTouchEnabled = false;
    bool screenNeverSleeps = false;
    int restartRequests = 0;  // times the client asked the host to restart it
};

DeviceFacts& device();

// Re-reads every fact from the system, dropping what callers set.
void resetDeviceFacts();

// The memory the process uses now, in KB: `usedMemoryKB` when a caller set it, else the system's figure.
std::int64_t usedMemoryKB();

}  // namespace engine
