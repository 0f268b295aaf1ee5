#pragma once
// The shared look of every layout: named colours, type sizes and styles. A style is a set of attribute
// values that an element names with style="..."; the element's own attributes override it. Colour values
// may name a theme colour as "@name".
//
// The theme is one JSON file (content/theme/theme.json):
//   { "colors": { "accent": "#F2A93B" }, "typeSizes": { "body": 26 },
//     "styles": { "primary": { "kind": "Button", "size": "260,84", "color": "@accent" } } }

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/LayoutDocument.h"
#include "engine/render/Color.h"

namespace engine::layout {

struct Style {
    std::string kind;  // the element kind it is for; empty: any
    std::vector<Attribute> attributes;
};

class Theme {
  public:
    // The theme layouts use. Loaded on first use from the source tree's theme file unless loaded before.
    static Theme& shared();

    bool loadText(std::string_view json, const std::string& origin);
    bool loadFile(const std::string& path);
    bool loaded() const { return loaded_; }

    const Style* style(std::string_view name) const;
    std::optional<Color> color(std::string_view name) const;
    // A colour value: "@name", "#RRGGBB[AA]" or a colour name.
    std::optional<Color> parseColor(std::string_view value) const;
    int typeSize(std::string_view name, int fallback) const;

  private:
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, int, std::less<>> typeSizes_;
    std::map<std::string, Style, std::less<>> styles_;
    bool loaded_ = false;
};

}  // namespace engine::layout
