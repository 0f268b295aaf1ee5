/*
 * Checks a link's scheme and characters, then passes it to the recorder if one is set, or else to
 * an xdg-open child process. open() remembers each child it starts, and each later start collects
 * those that have exited, without waiting for the rest.
 */
#include "engine/system/Links.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "engine/core/Log.h"

extern char** environ;

namespace engine::links {
namespace {

constexpr std::array<std::string_view, 5> kSchemes{"http", "https", "market", "appmarket", "itms-apps"};

std::vector<pid_t>& openers() {
    static std::vector<pid_t> pids;
    return pids;
}

// Reaps openers that have exited, so none stays behind as a zombie.
void reap() {
    // With WNOHANG, 0 means the child still runs and stays listed; its pid (now collected) or -1
    // (no such child) drops it.
    std::erase_if(openers(), [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

std::function<void(const std::string&)>& recorder() {
    static std::function<void(const std::string&)> r;
    return r;
}

}  // namespace

bool allowed(std::string_view url) {
    auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    std::string scheme(url.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    if (std::find(kSchemes.begin(), kSchemes.end(), scheme) == kSchemes.end()) return false;
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

bool open(std::string_view url) {
    if (!allowed(url)) {
        log::warn("refused to open link with an unsupported scheme");
        return false;
    }
    std::string text(url);
    if (recorder()) {
        recorder()(text);
        return true;
    }
    // The link is a single argument, and having passed allowed() it begins with a scheme's letter,
    // so it cannot be taken for an option.
    const char* argv[] = {"xdg-open", text.c_str(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ);
    if (rc != 0) {
        log::warn("no link opener on this desktop");
        return false;
    }
    reap();
    openers().push_back(pid);
    return true;
}

void setRecorder(std::function<void(const std::string&)> r) { recorder() = std::move(r); }

}  // namespace engine::links
