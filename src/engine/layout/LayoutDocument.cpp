/*
 * Turns the XML text of a layout into a tree of Elements, or into an error with file and line.
 * parseFile() loads the text and hands it to parse(), which lets pugixml read it, copies the nodes
 * with read() and then checks the root's kind and name. Lines translates pugixml's offsets into
 * line numbers for elements and errors alike. The functions at the end turn attribute strings into
 * numbers, flags and lists, giving nothing on malformed input.
 */
#include "engine/layout/LayoutDocument.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace engine::layout {
namespace {

// Line numbers by offset, from one pass over the text.
class Lines {
  public:
    // Offsets are stored in rising order, which the binary search in at() needs.
    explicit Lines(std::string_view text) {
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\n') breaks_.push_back(static_cast<std::ptrdiff_t>(i));
    }
    int at(std::ptrdiff_t offset) const {
        if (offset < 0) return 0;
        return 1 + static_cast<int>(std::lower_bound(breaks_.begin(), breaks_.end(), offset) - breaks_.begin());
    }

  private:
    std::vector<std::ptrdiff_t> breaks_;
};

// Copies everything into strings, so the tree outlives the pugixml document. Text and comments
// between elements are dropped.
Element read(const pugi::xml_node& node, const Lines& lines) {
    Element e;
    e.kind = node.name();
    e.line = lines.at(node.offset_debug());
    for (const pugi::xml_attribute& a : node.attributes()) e.attributes.push_back({a.name(), a.value()});
    for (const pugi::xml_node& child : node.children())
        if (child.type() == pugi::node_element) e.children.push_back(read(child, lines));
    return e;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

// Null means absent, while an empty value gives a pointer to an empty string. The pointer lasts
// until the attributes change.
const std::string* Element::find(std::string_view name) const {
    for (const Attribute& a : attributes)
        if (a.name == name) return &a.value;
    return nullptr;
}

std::string Element::get(std::string_view name, std::string_view fallback) const {
    const std::string* v = find(name);
    return v ? *v : std::string(fallback);
}

std::string Error::text() const { return file + ":" + std::to_string(line) + ": " + message; }

bool isRootKind(std::string_view kind) { return kind == "Scene" || kind == "Dialog" || kind == "Template"; }

ParseResult parse(std::string_view text, std::string file) {
    ParseResult out;
    out.error.file = file;
    pugi::xml_document xml;
    pugi::xml_parse_result r = xml.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    Lines lines(text);
    if (!r) {
        out.error.line = lines.at(r.offset);
        out.error.message = std::string("malformed XML: ") + r.description();
        return out;
    }
    pugi::xml_node root = xml.document_element();
    if (!root) {
        out.error.line = 1;
        out.error.message = "no root element";
        return out;
    }
    Element e = read(root, lines);
    if (!isRootKind(e.kind)) {
        out.error.line = e.line;
        out.error.message = "root element must be Scene, Dialog or Template, not " + e.kind;
        return out;
    }
    // Catches both a missing name and an empty one.
    if (e.get("name").empty()) {
        out.error.line = e.line;
        out.error.message = "root element needs a name";
        return out;
    }
    out.document = Document{std::move(file), std::move(e)};
    return out;
}

ParseResult parseFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ParseResult out;
        out.error = {path, 0, "cannot read the file"};
        return out;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return parse(buffer.str(), path);
}

std::optional<float> parseNumber(std::string_view text) {
    text = trim(text);
    if (text.empty()) return std::nullopt;
    // from_chars() takes a minus sign but no plus.
    if (text.front() == '+') text.remove_prefix(1);
    float v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be a number: "12px" stops early and is refused, as is a value out of
    // float's range.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

std::optional<bool> parseBool(std::string_view text) {
    text = trim(text);
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

// Each part may have blanks around it, so "1, 2" is fine for a count of 2; "1,,2" and "1,2," fail
// on the empty part.
std::optional<std::vector<float>> parseList(std::string_view text, std::size_t count) {
    std::vector<float> out;
    while (true) {
        auto comma = text.find(',');
        auto v = parseNumber(text.substr(0, comma));
        if (!v) return std::nullopt;
        out.push_back(*v);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    if (out.size() != count) return std::nullopt;
    return out;
}

std::optional<std::pair<float, float>> parsePair(std::string_view text) {
    auto v = parseList(text, 2);
    if (!v) return std::nullopt;
    return std::pair{(*v)[0], (*v)[1]};
}

}  // namespace engine::layout
