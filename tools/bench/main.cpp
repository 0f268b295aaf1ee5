// corvala-bench: prints one "name value unit" line per figure of the client's speed and memory. Built with the
// release preset; not part of the tests (scripts/bench).
//
//   corvala-bench [--work DIR] [--soak-seconds N] [--ui-only]
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "ClientSide.h"
#include "Figures.h"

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

constexpr double kHourSeconds = 3600;

void print(const bench::Figure& f) {
    std::cout << f.name << " " << (std::round(f.value * 100) / 100) << " " << f.unit << std::endl;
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
        drive::packSampleContent(content);
        for (const auto& f : bench::clientFigures(content, fs::absolute(work), soakSeconds)) print(f);
    } catch (const std::exception& e) {
        std::cerr << "corvala-bench: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
