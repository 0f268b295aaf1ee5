#pragma once
// The benchmark's figures: each measures one thing and prints "name value unit" lines. The UI figures run the
// engine alone in this process; the client figures run the whole client as a process of its own, against a
// stand-in on loopback, in stepped time.

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

struct Figure {
    std::string name;
    double value = 0;
    std::string unit;
};

// The figures to take: all of them when `names` is empty (a figure taken with another, such as peak_rss_mb with
// screen_open_worst_ms, comes with it).
struct Wanted {
    std::vector<std::string> names;
    // The screens that screen_open_worst_ms opens: all of them when empty.
    std::vector<std::string> screens;
    // A screen left open over the campaign page through the soak (opened with its gallery sample): none when empty.
    std::string soakScreen;
    bool operator()(std::string_view name) const {
        return names.empty() || std::find(names.begin(), names.end(), name) != names.end();
    }
};

// ui_build_us, ui_idle_us, list_scroll_ratio.
std::vector<Figure> uiFigures(const Wanted& wanted);
// cold_start_ms, cold_start_cpu_ms, battle_frame_p99_ms, lobby_idle_us, lobby_idle_cpu_pct, screen_open_worst_ms,
// peak_rss_mb, soak_growth_mb. `content` is packed content, `work` a folder for the client's data; `soakSeconds`
// of game time for the soak.
std::vector<Figure> clientFigures(const std::filesystem::path& content, const std::filesystem::path& work,
                                  double soakSeconds, const Wanted& wanted);

// long_text_ms, long_text_peak_mb and long_text_scroll_ms for a letter of 100 KB opened from the mailbox, and the
// same three for letters of 56 KB and 1 MB and for 56 KB with one huge size tag (long_text_56k_ms ...).
std::vector<Figure> letterFigures(const std::filesystem::path& content, const std::filesystem::path& work,
                                  const Wanted& wanted);

// picture_read_ms and picture_read_spng_ms: the game's PNG reader and libspng on the pictures of the packed
// `content` and the screen pictures in `gallery`.
std::vector<Figure> pictureFigures(const std::filesystem::path& content, const std::filesystem::path& gallery);

// The value at share `q` (0 to 1) of the sorted samples.
double quantile(std::vector<double> samples, double q);

}  // namespace bench
