#pragma once
// Calling conventions for JSON text and files. This header brings in the JSON library, so only code that reads
// or writes JSON includes it.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Tavrel {

namespace JsonHelper {

// Writes the document to the file, creating its folder; failures reach the caller.
void Writer(const std::string& fullName, const nlohmann::json& json);

// Writes the object's JSON text the same way.
template <class T>
void Writer(const std::string& fullName, const T& data) {
    Writer(fullName, nlohmann::json(data));
}

// The parsed file, or empty (logged) when it cannot be read or parsed.
std::optional<nlohmann::json> Reader(const std::string& fullName);

// Logs a file that could not be read, parsed or mapped.
void logReadFailure(const std::string& fullName, const std::exception& error);

// The file mapped into a T, or empty (logged) when it cannot be read, parsed or mapped.
template <class T>
std::optional<T> Reader(const std::string& fullName) {
    std::optional<nlohmann::json> json = Reader(fullName);
    if (!json) return std::nullopt;
    try {
        return json->get<T>();
    } catch (const std::exception& error) {
        logReadFailure(fullName, error);
        return std::nullopt;
    }
}

// JSON text mapped into a T; a text that does not parse or map reaches the caller as an error.
template <class T>
T ReaderFromMemory(std::string_view text) {
    return nlohmann::json::parse(text).get<T>();
}

// JSON text pretty-printed with four spaces per level, one member per line, a space after each colon; the text
// inside strings is copied unchanged.
std::string FormatJson(std::string_view text);

}  // namespace JsonHelper

namespace JsonUtils {

// The text of the key's value (a string unchanged, anything else as JSON); empty when the key is missing.
std::string getJsonString(const nlohmann::json& json, const std::string& key);
const nlohmann::json* getJson(const nlohmann::json& json, const std::string& key);

template <class T>
std::string SerializeObject(const T& value) {
    return nlohmann::json(value).dump();
}

// A T from JSON text; a text that does not parse or map reaches the caller as an error.
template <class T>
T DeserializeObject(std::string_view text) {
    return JsonHelper::ReaderFromMemory<T>(text);
}

}  // namespace JsonUtils
}  // namespace Tavrel
