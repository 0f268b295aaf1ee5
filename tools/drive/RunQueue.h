#pragma once
// The time the calling thread has spent ready to run while the machine ran other programs, from the scheduler's
// count for it: a benchmark on a shared machine leaves it out of what it times, as it is not the program's.
// Zero where the count cannot be read.

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace drive {

inline std::chrono::steady_clock::duration timeKeptFromRunning() {
    // "/proc/thread-self/schedstat": time on a processor, time waiting in the run queue (both in nanoseconds),
    // turns.
    static thread_local int stats = ::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
    char line[96] = {};
    if (stats < 0 || ::pread(stats, line, sizeof line - 1, 0) <= 0) return {};
    unsigned long long ran = 0, queued = 0;
    if (std::sscanf(line, "%llu %llu", &ran, &queued) != 2) return {};
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::nanoseconds(queued));
}

}  // namespace drive
