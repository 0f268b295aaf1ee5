#pragma once
// A layout file read into a tree of elements, each with its line number, so that both the runtime loader and
// the binding generator can say "file:line: what is wrong". The format is described in docs/layouts.md.
// This file depends on nothing but pugixml, so build tools compile it on its own.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::layout {

struct Attribute {
    std::string name;
    std::string value;
};

struct Element {
    std::string kind;  // the element name: "Dialog", "Button", "Include", "Component"...
    int line = 0;
    std::vector<Attribute> attributes;  // in file order
    std::vector<Element> children;

    const std::string* find(std::string_view name) const;
    std::string get(std::string_view name, std::string_view fallback = {}) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }
};

struct Document {
    std::string file;  // as given to parse(), used in messages
    Element root;

    // "Scene", "Dialog" or "Template".
    const std::string& rootKind() const { return root.kind; }
    std::string className() const { return root.get("name"); }
    std::string path() const { return root.get("path"); }
};

struct Error {
    std::string file;
    int line = 0;
    std::string message;
    // "file:line: message".
    std::string text() const;
};

// Root kinds and what they are bound to.
bool isRootKind(std::string_view kind);

// Reads a layout. Fails on malformed XML, a root that is not Scene, Dialog or Template, or a root without
// name. A failure carries the line of the fault.
struct ParseResult {
    std::optional<Document> document;
    Error error;
    explicit operator bool() const { return document.has_value(); }
};
ParseResult parse(std::string_view text, std::string file);
ParseResult parseFile(const std::string& path);

// Attribute values shared by the loader and the generator. Each returns nothing when the text is malformed.
std::optional<float> parseNumber(std::string_view text);
std::optional<bool> parseBool(std::string_view text);
// "x,y" (spaces allowed).
std::optional<std::pair<float, float>> parsePair(std::string_view text);
// "a,b,c,d".
std::optional<std::vector<float>> parseList(std::string_view text, std::size_t count);

}  // namespace engine::layout
