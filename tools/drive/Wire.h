#pragma once
// The line protocol between the driver and its client process: one JSON object per line over a pair of pipes.
// The driver sends {"op": ..., arguments}; the client answers each with {"value": ...} or {"error": "..."}.

#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

namespace drive::wire {

inline bool writeLine(int fd, std::string line) {
    line += '\n';
    size_t done = 0;
    while (done < line.size()) {
        ssize_t n = ::write(fd, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// The next line (without its end), or none when the other side closed the pipe. `buffer` keeps what was read
// past the line.
inline std::optional<std::string> readLine(int fd, std::string& buffer) {
    for (;;) {
        if (size_t end = buffer.find('\n'); end != std::string::npos) {
            std::string line = buffer.substr(0, end);
            buffer.erase(0, end + 1);
            return line;
        }
        char chunk[4096];
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::nullopt;
        buffer.append(chunk, static_cast<size_t>(n));
    }
}

}  // namespace drive::wire
