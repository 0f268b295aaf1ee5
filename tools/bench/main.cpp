// corvala-bench: prints one "name value unit" line per figure of the client's speed and memory. Built with the
// release preset; not part of the tests (scripts/bench).
//
//   corvala-bench [--work DIR] [--soak-seconds N] [--ui-only]
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "Figures.h"

extern char** environ;

namespace bench {

double quantile(std::vector<double> samples, double q) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    auto at = static_cast<size_t>(std::ceil(q * static_cast<double>(samples.size()))) - (q > 0 ? 1 : 0);
    return samples[std::min(at, samples.size() - 1)];
}

}  // namespace bench

namespace {

namespace fs = std::filesystem;

const char* const kSourceDir = CORVALA_SOURCE_DIR;
constexpr double kHourSeconds = 3600;

void print(const bench::Figure& f) {
    std::cout << f.name << " " << (std::round(f.value * 100) / 100) << " " << f.unit << std::endl;
}

// Packs the sample content with corvala-pack, beside this program.
bool pack(const fs::path& out) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    std::string packer = ((ec ? fs::current_path() : self.parent_path()) / "corvala-pack").string();
    std::vector<std::string> args = {packer, "--source", kSourceDir, "--out", out.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // Its report would mix with the figures.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Measures the client's speed and memory"};
    std::string work = "bench-out";
    double soakSeconds = kHourSeconds;
    bool uiOnly = false;
    app.add_option("--work", work, "Folder for the packed content and the clients' data")->capture_default_str();
    app.add_option("--soak-seconds", soakSeconds, "Game time of the soak")->capture_default_str();
    app.add_flag("--ui-only", uiOnly, "Only the figures of the UI alone, without the client");
    CLI11_PARSE(app, argc, argv);
    try {
        for (const auto& f : bench::uiFigures()) print(f);
        if (uiOnly) return 0;
        fs::path content = fs::absolute(work) / "content";
        if (!pack(content)) {
            std::cerr << "packing the sample content into " << content.string() << " failed\n";
            return 1;
        }
        for (const auto& f : bench::clientFigures(content, fs::absolute(work), soakSeconds)) print(f);
    } catch (const std::exception& e) {
        std::cerr << "corvala-bench: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
