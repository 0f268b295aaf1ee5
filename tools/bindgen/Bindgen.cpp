/*
 * Turns a parsed layout into the text of a C++ header in two stages. First a Checker walks the
 * element tree, tests attributes, styles and keys against the schema, and collects bindings and
 * faults side by side. Then generate writes a class from those bindings; it tests nothing itself,
 * so it relies on a document that passed the check without errors. Both stages form field names
 * through lower, which is why keys that differ only in case are refused. Writing to disk is a
 * separate last step that leaves an identical file alone.
 */
#include "Bindgen.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace bindgen {
namespace {

using engine::layout::Document;
using engine::layout::Element;
using engine::layout::Error;

// checkAttributes tests these names with checkCommon before it looks at the kind, so a type that a
// schema gives to one of them is not consulted there.
const std::set<std::string> kCommon = {"key",   "name",   "style", "size",   "pos",   "anchor",
                                       "pivot", "margin", "grow",  "active", "layer", "tag"};
const std::set<std::string> kAnchors = {"center",       "top",      "bottom",    "left",
                                        "right",        "top-left", "top-right", "bottom-left",
                                        "bottom-right", "stretch",  "stretch-h", "stretch-v"};
// Root elements also take the attributes of a column: they stack their children.
constexpr const char* kRootLayoutKind = "Column";

std::string lower(std::string s) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool validColor(const std::string& v, const Schema& schema) {
    // Theme colours are matched by exact name, without the "@"; the built-in names further down
    // ignore case.
    if (!v.empty() && v[0] == '@') return schema.colors.count(v.substr(1)) > 0;
    // The "#" is optional: "#FF8800" and "FF8800" both leave six hex digits and pass, while "#FFF"
    // has three and fails. An empty value falls through to the names and is refused.
    std::string hex = !v.empty() && v[0] == '#' ? v.substr(1) : v;
    bool isHex = (hex.size() == 6 || hex.size() == 8) && std::all_of(hex.begin(), hex.end(), [](char c) {
                     return std::isxdigit(static_cast<unsigned char>(c));
                 });
    if (isHex) return true;
    static const std::set<std::string> kNames = {"white", "black",   "red",  "green", "blue",  "yellow",
                                                 "cyan",  "magenta", "grey", "gray",  "clear", "orange"};
    return kNames.count(lower(v)) > 0;
}

// Empty when the value fits the type, else what was expected.
std::string checkValue(const std::string& type, const std::string& v, const Schema& schema) {
    using namespace engine::layout;
    if (type == "number") return parseNumber(v) ? "" : "a number";
    if (type == "bool") return parseBool(v) ? "" : "true or false";
    if (type == "pair") return parsePair(v) ? "" : "two numbers x,y";
    if (type == "padding") return parseList(v, 1) || parseList(v, 4) ? "" : "one number or four l,b,r,t";
    if (type == "color") return validColor(v, schema) ? "" : "a colour (#RRGGBB, #RRGGBBAA, a name or @theme)";
    // For "enum:none|tint|sprite" the options start after the five characters of "enum:" and are
    // split at each bar. The match is exact, so "tint" passes and "Tint" is answered with "one of
    // none|tint|sprite".
    if (type.rfind("enum:", 0) == 0) {
        std::string opts = type.substr(5);
        std::stringstream ss(opts);
        for (std::string o; std::getline(ss, o, '|');)
            if (o == v) return "";
        return "one of " + opts;
    }
    // Text and list take any value, and so does a type name that none of the branches above knows.
    return "";
}

std::string checkCommon(const std::string& name, const std::string& v) {
    using namespace engine::layout;
    if (name == "size" || name == "pos" || name == "pivot") return parsePair(v) ? "" : "two numbers x,y";
    if (name == "margin") return parseList(v, 4) ? "" : "four numbers l,b,r,t";
    if (name == "grow") return parseNumber(v) ? "" : "a number";
    if (name == "active") return parseBool(v) ? "" : "true or false";
    if (name == "layer") {
        auto n = parseNumber(v);
        // The range is tested before the cast, so only a number from 0 to 31 is converted to int.
        // 3.5 fails because it differs from its truncated 3.
        return n && *n >= 0 && *n <= 31 && *n == static_cast<int>(*n) ? "" : "a layer 0-31";
    }
    if (name == "anchor") return kAnchors.count(v) || parseList(v, 4) ? "" : "an anchor name or minx,miny,maxx,maxy";
    return "";
}

// Serves a single run: the result is moved out at the end, and the document and schema are held by
// reference, so both must outlive the checker.
class Checker {
  public:
    Checker(const Document& doc, const Schema& schema) : doc_(doc), schema_(schema) {}

    Checked run() {
        checkRoot(doc_.root);
        // The root is handled by checkRoot alone and never gets a binding; the walk that binds
        // keys starts at its children.
        for (const Element& c : doc_.root.children) visit(c);
        return std::move(out_);
    }

  private:
    void fail(int line, std::string message) { out_.errors.push_back({doc_.file, line, std::move(message)}); }

    void checkStyle(const Element& e, const KindSchema* kind) {
        const std::string* style = e.find("style");
        if (!style) return;
        auto it = schema_.styles.find(*style);
        if (it == schema_.styles.end()) {
            fail(e.line, "unknown style " + *style + " on " + e.kind);
            return;
        }
        // A style made for a kind fits that kind and a kind that names it as its like: a Button
        // style passes on ButtonEx, a Text style does not. A style with an empty kind fits
        // everything.
        if (!it->second.empty() && it->second != e.kind && (!kind || it->second != kind->like))
            fail(e.line, "style " + *style + " is for " + it->second + ", not " + e.kind);
    }

    // The attribute's type on the kind, or on the kind it is like.
    const std::string* attributeType(const KindSchema* kind, const std::string& name) const {
        // At most four kinds are looked at, which also ends the search when the like entries form
        // a circle. The kind itself comes first, so its own type for an attribute wins over one it
        // takes from another kind.
        for (int hops = 0; kind && hops < 4; ++hops) {
            if (auto it = kind->attributes.find(name); it != kind->attributes.end()) return &it->second;
            auto like = kind->like.empty() ? schema_.kinds.end() : schema_.kinds.find(kind->like);
            // A like that names no known kind ends the search in the same way as an empty one.
            kind = like == schema_.kinds.end() ? nullptr : &like->second;
        }
        return nullptr;
    }

    void checkAttributes(const Element& e, const KindSchema* kind, const std::set<std::string>& extra) {
        for (const auto& a : e.attributes) {
            // Names in extra pass with any value; the caller tests them itself where it needs to,
            // as checkRoot does with the name and visit with the layout.
            if (extra.count(a.name)) continue;
            if (kCommon.count(a.name)) {
                if (auto want = checkCommon(a.name, a.value); !want.empty())
                    fail(e.line, "bad value \"" + a.value + "\" for " + a.name + " (expected " + want + ")");
                continue;
            }
            // With a null kind, as for Include, nothing is found here, so just the common and
            // extra names are accepted.
            const std::string* type = attributeType(kind, a.name);
            if (!type) {
                fail(e.line, "unknown attribute " + a.name + " on " + e.kind);
                continue;
            }
            if (auto want = checkValue(*type, a.value, schema_); !want.empty())
                fail(e.line, "bad value \"" + a.value + "\" for " + a.name + " (expected " + want + ")");
        }
        // Runs after the loop, so an element's attribute faults are listed before its style fault.
        checkStyle(e, kind);
    }

    void checkRoot(const Element& root) {
        auto column = schema_.kinds.find(kRootLayoutKind);
        // When no loaded schema defines Column, the root is left with the common attributes plus
        // name and path.
        checkAttributes(root, column == schema_.kinds.end() ? nullptr : &column->second, {"name", "path"});
        if (root.has("key")) fail(root.line, "the root element takes no key");
        std::string stem = std::filesystem::path(doc_.file).stem().string();
        std::string name = root.get("name");
        // "ui/MailUIDialog.xml" has the stem "MailUIDialog", which must equal the root's name
        // exactly. A document without a file name has an empty stem and skips the test.
        if (!stem.empty() && stem != name)
            fail(root.line, "class " + name + " must be in a file named " + name + ".xml");
    }

    // Records an element for the generated class. One without a key is no fault: it gets no field,
    // and its events get no handlers.
    void bind(const Element& e, const std::string& type, const std::string& header,
              const std::vector<EventSchema>& events) {
        const std::string* key = e.find("key");
        if (!key) return;
        if (key->empty()) {
            fail(e.line, "empty key");
            return;
        }
        // emplace keeps the entry already there, so the message can name the line where the key
        // was first used.
        auto [it, fresh] = keys_.emplace(*key, e.line);
        if (!fresh) {
            fail(e.line, "duplicate key " + *key + " (first at line " + std::to_string(it->second) + ")");
            return;
        }
        // "Ab" and "aB" are different keys but would both become the field c_ab, and the generated
        // class would not compile. An exact duplicate has already been reported above and does not
        // get here.
        auto [lit, freshField] = fields_.emplace(lower(*key), *key);
        if (!freshField) {
            fail(e.line, "key " + *key + " gives the same field as " + lit->second);
            return;
        }
        out_.bindings.push_back({*key, type, header, events, e.line});
    }

    void visit(const Element& e) {
        if (e.kind == "Include") {
            checkAttributes(e, nullptr, {"layout"});
            if (e.get("layout").empty()) fail(e.line, "Include needs a layout");
            if (!e.children.empty()) fail(e.line, "Include takes no children");
            // An included layout is bound through its binder whatever its own root is, so the key
            // ItemIconUITpl becomes an engine::Ref<Tavrel::UIBinder> named c_itemiconuitpl.
            bind(e, "Tavrel::UIBinder", "framework/ui/UIBinder.h", {});
            return;
        }
        if (e.kind == "Component") {
            std::string type = e.get("type");
            auto it = schema_.kinds.find(type);
            if (type.empty() || it == schema_.kinds.end()) {
                fail(e.line, type.empty() ? "Component needs a type" : "unknown component type " + type);
                return;
            }
            // A component takes just type, key and the attributes its kind lists; common ones such
            // as size are refused unless the schema lists them too.
            for (const auto& a : e.attributes)
                if (a.name != "type" && a.name != "key" && !it->second.attributes.count(a.name))
                    fail(e.line, "unknown attribute " + a.name + " on Component " + type);
            bind(e, it->second.type, it->second.header, it->second.events);
            return;
        }
        auto it = schema_.kinds.find(e.kind);
        if (it == schema_.kinds.end()) {
            // Returning here skips the children, so a misspelt container gives one fault and not
            // further ones from its subtree.
            fail(e.line, "unknown element " + e.kind);
            return;
        }
        checkAttributes(e, &it->second, {});
        // The element is bound before its children, which keeps the bindings in file order and
        // makes the earlier of two equal keys the "first".
        bind(e, it->second.type, it->second.header, it->second.events);
        for (const Element& c : e.children) visit(c);
    }

    const Document& doc_;
    const Schema& schema_;
    Checked out_;
    // Key as written to its line, for the duplicate message; fields_ maps the lower-case key to
    // the key that claimed it.
    std::map<std::string, int> keys_;
    std::map<std::string, std::string> fields_;
};

struct RootInfo {
    const char* base;
    const char* header;
};

RootInfo rootInfo(const std::string& kind) {
    if (kind == "Scene") return {"Tavrel::UIScene", "framework/ui/UIScene.h"};
    if (kind == "Dialog") return {"Tavrel::UIDialog", "framework/ui/UIDialog.h"};
    return {"Tavrel::UITemplate", "framework/ui/UITemplate.h"};
}

// "_OnClick{key}" with the key Button_close gives "_OnClickButton_close". The 5 is the length of
// "{key}"; the key keeps its case here, unlike in the field name.
std::string handlerName(const EventSchema& ev, const std::string& key) {
    std::string out = ev.handler;
    auto at = out.find("{key}");
    if (at != std::string::npos) out.replace(at, 5, key);
    return out;
}

// For {"int", "float"} this gives "int a0, float a1" when named, for a handler's signature, and
// "int, float" otherwise, for a lambda that ignores its arguments.
std::string joinArgs(const std::vector<std::string>& args, bool named) {
    std::string out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i) out += ", ";
        out += args[i];
        if (named) out += " a" + std::to_string(i);
    }
    return out;
}

std::string escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

}  // namespace

Checked check(const Document& doc, const Schema& schema) { return Checker(doc, schema).run(); }

// The output depends only on the document and bindings, in a fixed order, so an unchanged layout
// gives the same text again and writeIfChanged can leave the header alone.
std::string generate(const Document& doc, const std::vector<Binding>& bindings) {
    // Keys compared without regard to case; equal ones keep file order (the index breaks ties).
    std::vector<std::pair<std::string, std::size_t>> order;
    for (std::size_t i = 0; i < bindings.size(); ++i) order.emplace_back(lower(bindings[i].key), i);
    std::sort(order.begin(), order.end());
    std::vector<const Binding*> sorted;
    for (auto& [k, i] : order) sorted.push_back(&bindings[i]);

    std::string cls = doc.className() + "Gen";
    RootInfo root = rootInfo(doc.rootKind());
    bool sound = false;
    // A set drops the repeats when several widgets share a header and gives the includes a stable
    // order.
    std::set<std::string> headers{root.header, "framework/ui/UIBinder.h"};
    for (const Binding* b : sorted) {
        if (!b->header.empty()) headers.insert(b->header);
        for (const EventSchema& ev : b->events) sound = sound || !ev.sound.empty();
    }
    // Handler bodies name Tavrel::uiHost() only when an event has a sound, so the include is added
    // just for those classes.
    if (sound) headers.insert("framework/ui/UIHost.h");

    std::ostringstream o;
    // Only the file name is written, so the text does not vary with the folder the layout was read
    // from.
    o << "#pragma once\n// Generated from " << std::filesystem::path(doc.file).filename().string()
      << " by corvala-bindgen; edit the layout, not this file.\n\n";
    for (const std::string& h : headers) o << "#include \"" << h << "\"\n";
    o << "\nnamespace UICodeGenerate {\n\nclass " << cls << " : public " << root.base << " {\n  public:\n";
    o << "    static constexpr const char* OBJECT_TEMPLATE_PATH = \"" << escape(doc.path()) << "\";\n\n  protected:\n";
    o << "    engine::Ref<Tavrel::UIBinder> _ui_binder;\n";

    // Groups come out by type name, and within a group the fields keep the sorted key order
    // because sorted is walked in turn.
    std::map<std::string, std::vector<const Binding*>> byType;
    for (const Binding* b : sorted) byType[b->type].push_back(b);
    for (auto& [type, group] : byType)
        for (const Binding* b : group) o << "    engine::Ref<" << type << "> c_" << lower(b->key) << ";\n";

    // Bound as soon as the class is put on its template, so a row under a hidden pane can be filled at once.
    o << "\n    void OnBind() override {\n        " << root.base << "::OnBind();\n";
    o << "        _ui_binder = node()->getComponent<Tavrel::UIBinder>().get();\n";
    o << "        if (!_ui_binder) return;\n";
    for (const Binding* b : sorted)
        o << "        _ui_binder->fillField(c_" << lower(b->key) << ", \"" << escape(b->key) << "\");\n";
    for (const Binding* b : sorted) {
        for (const EventSchema& ev : b->events) {
            std::string field = "c_" + lower(b->key);
            std::string handler = handlerName(ev, b->key);
            // The handler's address can be handed over directly when its parameters match the
            // event's. An event with arguments but pass = false has a handler without parameters,
            // so a lambda below takes the arguments and drops them.
            if (ev.pass || ev.args.empty()) {
                o << "        Tavrel::listenTo(" << field << ", &" << b->type << "::" << ev.member << ", this, &" << cls
                  << "::" << handler << ");\n";
                continue;
            }
            // The generated code tests the field first because it calls through it with ->, and a
            // reference that was not filled would be null.
            o << "        if (" << field << ") " << field << "->" << ev.member << ".add({this, [this]("
              << joinArgs(ev.args, false) << ") { " << handler << "(); }});\n";
        }
    }
    o << "    }\n";
    // A clone's copied fields still point into the original's subtree until they are re-pointed here.
    o << "\n    void remapRefs(const engine::CloneMap& map) override {\n        " << root.base
      << "::remapRefs(map);\n        map.remap(_ui_binder);\n";
    for (const Binding* b : sorted) o << "        map.remap(c_" << lower(b->key) << ");\n";
    o << "    }\n";
    for (const Binding* b : sorted) {
        for (const EventSchema& ev : b->events) {
            // Parameters appear only with pass, which must agree with the choice of subscription
            // made in OnBind.
            o << "\n    virtual void " << handlerName(ev, b->key) << "(" << (ev.pass ? joinArgs(ev.args, true) : "")
              << ") {";
            // The sound is posted from the virtual body, so an override that does not call the
            // base handler is silent.
            if (!ev.sound.empty()) o << " Tavrel::uiHost().postSound(\"" << escape(ev.sound) << "\", node()); ";
            o << "}\n";
        }
    }
    o << "};\n\n}  // namespace UICodeGenerate\n";
    return o.str();
}

bool writeIfChanged(const std::string& path, const std::string& text, bool* written) {
    if (written) *written = false;
    {
        // Binary mode compares the exact bytes, and the enclosing block closes the reader before
        // the file is replaced.
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::stringstream s;
            s << in.rdbuf();
            if (s.str() == text) return true;
        }
    }
    std::filesystem::path p(path);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
    // The text goes to a file beside the target and is renamed over it, so a failed write leaves
    // the old header in place.
    std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << text;
        if (!out) return false;
    }
    std::error_code ec;
    // The error_code form reports a failed rename as a return of false and does not throw.
    std::filesystem::rename(tmp, path, ec);
    if (ec) return false;
    if (written) *written = true;
    return true;
}

}  // namespace bindgen
