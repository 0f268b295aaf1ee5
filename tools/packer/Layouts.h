#pragma once
// Screen layouts (ui/*.xml) seen as object templates: every element becomes a node whose one component is the
// element's tag with its attributes as stored fields; the node is named by its "name", else its "key", else its
// tag. The root's "path" attribute places the template below "Assets/GameRes/UIObjectTemplates/".

#include <filesystem>
#include <string>
#include <vector>

#include "Problems.h"
#include "engine/assets/Asset.h"

namespace pack {

struct TextKeyUse {
    std::string key;
    int line = 0;
};

struct Layout {
    std::filesystem::path file;
    std::string assetPath;  // "Assets/GameRes/UIObjectTemplates/<path>.objecttemplate"
    engine::TemplateNode root;
    std::vector<TextKeyUse> textKeys;
};

bool readLayout(const std::filesystem::path& file, Layout& out, Problems& problems);

inline constexpr const char* kTemplateRoot = "Assets/GameRes/UIObjectTemplates/";

}  // namespace pack
