/*
 * Turns one screen layout file into a template tree. readLayout parses the text, settles and
 * checks the asset path, and only then lets toNode walk the elements from the root down. The walk
 * also gathers the text keys it meets into the same Layout, so the caller can look them up once
 * all texts are known.
 */
#include "Layouts.h"

#include <pugixml.hpp>

namespace pack {

namespace {

engine::TemplateNode toNode(const pugi::xml_node& element, const std::string& text, Layout& layout) {
    engine::TemplateNode node;
    engine::TemplateComponent component{element.name(), {}};
    for (const auto& attr : element.attributes()) {
        component.fields.emplace_back(attr.name(), attr.value());
        // An empty text attribute leaves no key to look up. The line recorded is where the element
        // starts, not the attribute.
        if (std::string(attr.name()) == "text" && attr.value()[0] != '\0')
            layout.textKeys.push_back({attr.value(), lineAt(text, static_cast<std::size_t>(element.offset_debug()))});
    }
    const char* name = element.attribute("name").value();
    if (!*name) name = element.attribute("key").value();
    node.name = *name ? name : element.name();
    node.components.push_back(std::move(component));
    // Text between tags is a child node as well, so only elements are followed.
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element) node.children.push_back(toNode(child, text, layout));
    return node;
}

}  // namespace

bool readLayout(const std::filesystem::path& file, Layout& out, Problems& problems) {
    bool ok = false;
    std::string text = readFile(file, ok);
    if (!ok) return problems.add(file, "cannot read"), false;
    pugi::xml_document doc;
    auto result = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        problems.add(file, lineAt(text, static_cast<std::size_t>(result.offset)), result.description());
        return false;
    }
    pugi::xml_node root = doc.document_element();
    out.file = file;
    std::string path = root.attribute("path").value();
    if (path.empty()) {
        // Without a path the template sits in a folder named after the feature that holds the ui/ folder.
        path = file.parent_path().parent_path().filename().string() + "/" + file.stem().string();
    }
    // "Shop/Main" passes; "Main", "/Shop/Main" and "../Shop/Main" do not. The path is not empty
    // here, since the fallback above puts in a slash, so front() has a character to read.
    if (path.find("..") != std::string::npos || path.front() == '/' || path.find('/') == std::string::npos) {
        problems.add(file, lineAt(text, static_cast<std::size_t>(root.offset_debug())),
                     "path \"" + path + "\" must be <Folder>/<Name>");
        return false;
    }
    out.assetPath = std::string(kTemplateRoot) + path + ".objecttemplate";
    out.root = toNode(root, text, out);
    return true;
}

}  // namespace pack
