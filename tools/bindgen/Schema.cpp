/*
 * Fills a Schema from JSON text, either the widget kinds of a layout schema or the style and
 * colour names of a theme. The file loaders read the whole file and pass it to the text loaders,
 * with the path as the origin named in messages. Each call adds to the same Schema, so several
 * files can be loaded in turn, and a later entry replaces an earlier one of the same name.
 */
#include "Schema.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace bindgen {
namespace {

// Keeps an unreadable file apart from an empty one: the empty text goes on to the parser and is
// reported there as malformed.
std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

std::string loadSchemaText(Schema& schema, const std::string& text, const std::string& origin) {
    // With the last argument false, malformed text gives a discarded value and no exception, which
    // the next test turns into a message.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("kinds") || !j["kinds"].is_object())
        return origin + ": not a layout schema (needs an object \"kinds\")";
    for (auto& [name, k] : j["kinds"].items()) {
        // The null default lets one test cover both a missing type and one that is not a string.
        if (!k.is_object() || !k.value("type", nlohmann::json()).is_string())
            return origin + ": kind " + name + " needs a \"type\"";
        KindSchema kind;
        kind.name = name;
        kind.type = k["type"].get<std::string>();
        kind.header = k.value("header", "");
        kind.like = k.value("like", "");
        // An attribute whose type is not given as a string counts as "text", which accepts any
        // value.
        if (k.contains("attributes"))
            for (auto& [a, t] : k["attributes"].items())
                kind.attributes[a] = t.is_string() ? t.get<std::string>() : "text";
        if (k.contains("events")) {
            for (auto& e : k["events"]) {
                EventSchema ev;
                ev.member = e.value("member", "");
                ev.handler = e.value("handler", "");
                ev.pass = e.value("pass", true);
                ev.sound = e.value("sound", "");
                if (e.contains("args"))
                    for (auto& a : e["args"]) ev.args.push_back(a.get<std::string>());
                if (ev.member.empty() || ev.handler.empty())
                    return origin + ": an event of " + name + " needs \"member\" and \"handler\"";
                kind.events.push_back(std::move(ev));
            }
        }
        // Replaces a kind of the same name as a whole; attributes and events are not merged. Kinds
        // stored before a later one fails stay in the schema.
        schema.kinds[name] = std::move(kind);
    }
    return {};
}

std::string loadThemeText(Schema& schema, const std::string& text, const std::string& origin) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return origin + ": not a theme (malformed JSON)";
    // Only the names are kept, since the check asks no more than whether an "@" colour exists.
    if (j.contains("colors"))
        for (auto& [name, v] : j["colors"].items()) schema.colors.insert(name);
    if (j.contains("styles"))
        for (auto& [name, v] : j["styles"].items())
            schema.styles[name] = v.is_object() ? v.value("kind", "") : std::string();
    return {};
}

std::string loadSchemaFile(Schema& schema, const std::string& path) {
    auto text = readFile(path);
    if (!text) return path + ": cannot read the file";
    return loadSchemaText(schema, *text, path);
}

std::string loadThemeFile(Schema& schema, const std::string& path) {
    auto text = readFile(path);
    if (!text) return path + ": cannot read the file";
    return loadThemeText(schema, *text, path);
}

}  // namespace bindgen
