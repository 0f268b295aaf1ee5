// corvala-bench: prints one "name value unit" line per figure of the client's speed and memory. Built with the
// release preset; not part of the tests (scripts/bench).
//
//   corvala-bench [--work DIR] [--gallery DIR] [--soak-seconds N] [--ui-only] [--check] [--only NAME...]
//                 [--screens SCREEN...] [--soak-screen SCREEN]
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>

#include "ClientSide.h"
#include "Figures.h"

namespace bench {

// Takes the nearest rank in a sorted copy: with 10 samples, q = 0.5 gives ceil(5) - 1 = index 4,
// the fifth smallest, and q = 0.99 gives ceil(9.9) - 1 = index 9, the largest. No samples give 0.
double quantile(std::vector<double> samples, double q) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    // Nothing is subtracted for q = 0, since the unsigned index would wrap below zero; the cap on
    // the next line keeps a q above 1 on the last sample.
    auto at = static_cast<size_t>(std::ceil(q * static_cast<double>(samples.size()))) - (q > 0 ? 1 : 0);
    return samples[std::min(at, samples.size() - 1)];
}

}  // namespace bench

namespace {

namespace fs = std::filesystem;

constexpr double kHourSeconds = 3600;

// The most each figure may be. A figure past its target is named at the end, and fails the run with --check.
const std::map<std::string, double, std::less<>> kTargets = {
    {"ui_build_us", 1600},        {"ui_idle_us", 100},         {"list_scroll_ratio", 1.05}, {"cold_start_ms", 150},
    {"battle_frame_p99_ms", 0.3}, {"screen_open_worst_ms", 8}, {"peak_rss_mb", 120},        {"soak_growth_mb", 0.5},
    {"long_text_ms", 50},         {"long_text_peak_mb", 50},   {"lobby_idle_us", 1000},     {"lobby_idle_cpu_pct", 6},
};

// Filled by print in the order the figures come and read by verdict, so verdict has to run after
// the last print.
std::vector<std::string> missed;

void print(const bench::Figure& f) {
    std::cout << f.name << " " << (std::round(f.value * 100) / 100) << " " << f.unit << std::endl;
    auto target = kTargets.find(f.name);
    // The unrounded value is compared: 1600.004 against a target of 1600 prints as 1600 and still
    // counts as missed. A value equal to its target passes, and a figure without a target is only
    // printed.
    if (target != kTargets.end() && f.value > target->second)
        missed.push_back(f.name + " (target " + fmt::format("{:g}", target->second) + ")");
}

int verdict(bool check) {
    if (missed.empty()) return 0;
    // Goes to the error stream so that it does not mix with the figure lines on standard output.
    std::cerr << "# past its target:";
    for (const std::string& m : missed) std::cerr << " " << m;
    std::cerr << "\n";
    return check ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Measures the client's speed and memory"};
    std::string work = "bench-out";
    double soakSeconds = kHourSeconds;
    bool uiOnly = false;
    bool check = false;
    bench::Wanted wanted;
    std::string gallery;
    app.add_option("--work", work, "Folder for the packed content and the clients' data")->capture_default_str();
    app.add_option("--soak-seconds", soakSeconds, "Game time of the soak")->capture_default_str();
    app.add_option("--gallery", gallery, "Screen pictures of a gallery run, read beside the packed pictures");
    app.add_flag("--ui-only", uiOnly, "Only the figures of the UI alone, without the client");
    app.add_flag("--check", check, "Fail when a figure is past its target");
    app.add_option("--only", wanted.names, "Take only these figures (to profile one)");
    app.add_option("--screens", wanted.screens, "Open only these screens for screen_open_worst_ms (to profile one)");
    app.add_option("--soak-screen", wanted.soakScreen, "Leave this screen open through the soak");
    CLI11_PARSE(app, argc, argv);
    try {
        for (const auto& f : bench::uiFigures(wanted)) print(f);
        if (uiOnly) return verdict(check);
        fs::path content = fs::absolute(work) / "content";
        // The picture, client and letter figures below all take this folder, so the packing has to
        // come before them.
        drive::packSampleContent(content);
        if (wanted("picture_read_ms"))
            for (const auto& f : bench::pictureFigures(content, gallery)) print(f);
        for (const auto& f : bench::clientFigures(content, fs::absolute(work), soakSeconds, wanted)) print(f);
        for (const auto& f : bench::letterFigures(content, fs::absolute(work), wanted)) print(f);
    } catch (const std::exception& e) {
        // Figures printed so far stay on the output; the run fails even without --check, and
        // targets missed until then are not listed.
        std::cerr << "corvala-bench: " << e.what() << "\n";
        return 1;
    }
    return verdict(check);
}
