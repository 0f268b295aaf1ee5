/*
 * Reads the theme's colours, type sizes and styles from JSON into name tables that layouts query
 * while they are built. The shared theme loads its file on first use; loading again replaces all
 * three tables together.
 */
#include "engine/layout/Theme.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine::layout {

Theme& Theme::shared() {
    static Theme* theme = [] {
        auto* t = new Theme;
        return t;
    }();
    // The flag is set before the attempt, so a failed load is not repeated at each lookup.
    if (!theme->loaded_) {
        theme->loaded_ = true;  // one attempt; a missing file leaves the layouts unstyled
        theme->loadFile(std::string(CORVALA_SOURCE_DIR) + "/content/theme/theme.json");
    }
    return *theme;
}

bool Theme::loadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log::warn("theme {} cannot be read; layouts go unstyled", path);
        return false;
    }
    std::stringstream s;
    s << in.rdbuf();
    return loadText(s.str(), path);
}

bool Theme::loadText(std::string_view text, const std::string& origin) {
    // The last argument turns exceptions off, so bad text comes back as a discarded value. The
    // tables are cleared after this check, and a malformed theme thus leaves the previous one in
    // force.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        log::error("theme {}: malformed JSON", origin);
        return false;
    }
    loaded_ = true;
    colors_.clear();
    typeSizes_.clear();
    styles_.clear();
    if (auto it = j.find("colors"); it != j.end() && it->is_object())
        for (auto& [name, v] : it->items()) {
            // A bad entry is logged and left out while the rest still load.
            auto c = v.is_string() ? Color::parse(v.get<std::string>()) : std::nullopt;
            if (c)
                colors_[name] = *c;
            else
                log::error("theme {}: colour {} is not a colour", origin, name);
        }
    if (auto it = j.find("typeSizes"); it != j.end() && it->is_object())
        for (auto& [name, v] : it->items())
            if (v.is_number()) typeSizes_[name] = v.get<int>();
    if (auto it = j.find("styles"); it != j.end() && it->is_object())
        for (auto& [name, v] : it->items()) {
            if (!v.is_object()) continue;
            Style style;
            for (auto& [attr, value] : v.items()) {
                if (attr == "kind") {
                    style.kind = value.get<std::string>();
                    continue;
                }
                // Attributes are kept as text, as in a layout file: the number 12 becomes "12" and
                // true becomes "true", ready for the same parsers.
                style.attributes.push_back({attr, value.is_string() ? value.get<std::string>() : value.dump()});
            }
            styles_[name] = std::move(style);
        }
    return true;
}

// The pointer leads into the table and is valid until the next successful load.
const Style* Theme::style(std::string_view name) const {
    auto it = styles_.find(name);
    return it == styles_.end() ? nullptr : &it->second;
}

std::optional<Color> Theme::color(std::string_view name) const {
    auto it = colors_.find(name);
    if (it == colors_.end()) return std::nullopt;
    return it->second;
}

// "@gold" looks up the theme colour "gold" and yields nothing if there is none; other text goes to
// Color::parse.
std::optional<Color> Theme::parseColor(std::string_view value) const {
    if (!value.empty() && value[0] == '@') return color(value.substr(1));
    return Color::parse(value);
}

int Theme::typeSize(std::string_view name, int fallback) const {
    auto it = typeSizes_.find(name);
    return it == typeSizes_.end() ? fallback : it->second;
}

}  // namespace engine::layout
