/*
 * Reads, writes and formats JSON text, and looks up single keys. Reading turns failures into a log
 * entry and an empty result, while writing throws, so callers handle the two differently. The
 * formatter works on characters without parsing, and the key lookups share getJson.
 */
#include "framework/core/JsonUtils.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace Tavrel {
namespace JsonHelper {
namespace {
constexpr std::string_view kIndent = "    ";

void newLine(std::string& out, int depth) {
    out += '\n';
    for (int i = 0; i < depth; ++i) out += kIndent;
}
}  // namespace

void Writer(const std::string& fullName, const nlohmann::json& json) {
    // For "save/a/b.json" this creates "save/a". A bare file name, or one directly under "/", has
    // no folder to create.
    if (auto slash = fullName.rfind('/'); slash != std::string::npos && slash > 0)
        std::filesystem::create_directories(fullName.substr(0, slash));
    std::ofstream file(fullName, std::ios::binary | std::ios::trunc);
    if (!file) throw std::runtime_error("cannot write " + fullName);
    file << json.dump();
}

// A file containing just null gives a filled optional holding a JSON null, which differs from the
// empty result of a failure.
std::optional<nlohmann::json> Reader(const std::string& fullName) {
    std::ifstream file(fullName, std::ios::binary);
    if (!file) {
        engine::log::write(engine::LogLevel::Error, "[JsonHelper] cannot read " + fullName);
        return std::nullopt;
    }
    std::stringstream text;
    text << file.rdbuf();
    try {
        return nlohmann::json::parse(text.str());
    } catch (const std::exception& error) {
        logReadFailure(fullName, error);
        return std::nullopt;
    }
}

void logReadFailure(const std::string& fullName, const std::exception& error) {
    engine::log::write(engine::LogLevel::Error, "[JsonHelper] " + fullName + ": " + error.what());
}

// Turns {"a":1} into an opening brace, an indented line "a": 1 and a closing brace on its own
// line. The text is not validated, and whitespace outside strings is copied.
std::string FormatJson(std::string_view text) {
    std::string out;
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            // A quote after an odd number of backslashes is escaped and does not end the string;
            // after two, the backslashes escape each other and the quote does end it.
            std::size_t backslashes = 0;
            for (std::size_t j = i; j > 0 && text[j - 1] == '\\'; --j) ++backslashes;
            if (backslashes % 2 == 0) inString = !inString;
            out += c;
            continue;
        }
        if (inString) {
            out += c;
            continue;
        }
        switch (c) {
            case '{':
            case '[':
                out += c;
                newLine(out, ++depth);
                break;
            case '}':
            case ']':
                // Surplus closing brackets leave the depth at zero instead of making it negative.
                depth = depth > 0 ? depth - 1 : 0;
                newLine(out, depth);
                out += c;
                break;
            case ',':
                out += c;
                newLine(out, depth);
                break;
            case ':':
                out += ": ";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace JsonHelper

namespace JsonUtils {

// The number 5 gives "5" and a JSON null gives "null". A missing key and an empty string look the
// same here; getJson tells them apart.
std::string getJsonString(const nlohmann::json& json, const std::string& key) {
    const nlohmann::json* value = getJson(json, key);
    if (!value) return {};
    return value->is_string() ? value->get<std::string>() : value->dump();
}

// The pointer refers into the given document, so it must not outlive it. Arrays and plain values
// have no keys and give null.
const nlohmann::json* getJson(const nlohmann::json& json, const std::string& key) {
    if (!json.is_object()) return nullptr;
    auto found = json.find(key);
    return found == json.end() ? nullptr : &*found;
}

}  // namespace JsonUtils
}  // namespace Tavrel
