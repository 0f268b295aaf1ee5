/*
 * Stores settings in one flat map from dotted key to JSON text. Loading parses a whole object and
 * flattens it into the map, and the setters write single values in the same encoded form. Each
 * typed getter parses the stored text again on every call and converts it by its own rules, giving
 * the fallback when the key is missing. The map has no lock.
 */
#include "engine/core/Settings.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "engine/core/StartOver.h"

namespace engine {
namespace {

using nlohmann::json;

// {"server":{"port":80}} is stored as "server.port" with the text 80. Arrays are not descended
// into but kept whole as JSON text, and an empty nested object leaves no key.
void flatten(const json& value, const std::string& prefix, std::map<std::string, std::string, std::less<>>& out) {
    if (value.is_object()) {
        for (auto& [k, v] : value.items()) flatten(v, prefix.empty() ? k : prefix + "." + k, out);
        return;
    }
    out[prefix] = value.dump();
}

std::optional<json> parsed(const std::map<std::string, std::string, std::less<>>& values, std::string_view key) {
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    json j = json::parse(it->second, nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

}  // namespace

// Starting over puts every setting back as it stood when the process first started over (the options and
// settings file of the start), forgetting what was set since.
Settings& Settings::instance() {
    static Settings s;
    // Read once, when the instance is first made, since startedOver() stays true after the first
    // start over.
    static const bool madeAfterStart = startedOver();  // then it started empty
    static const bool named = onStartOver([] {
        // Captured on the first start over, before anything is put back, and reused by later ones;
        // settings loaded before that moment therefore survive.
        static const auto start = madeAfterStart ? decltype(s.values_){} : s.values_;
        s.values_ = start;
    });
    (void)named;
    return s;
}

std::string Settings::loadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) return "cannot read settings file " + path;
    std::stringstream text;
    text << in.rdbuf();
    std::string error = loadText(text.str());
    return error.empty() ? error : path + ": " + error;
}

std::string Settings::loadText(std::string_view text) {
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) return "settings are not valid JSON";
    if (!j.is_object()) return "settings must be a JSON object";
    // Reached only once the text has parsed as an object, so a failed load leaves the map
    // untouched.
    flatten(j, "", values_);
    return {};
}

bool Settings::has(std::string_view key) const { return values_.find(key) != values_.end(); }

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    auto j = parsed(values_, key);
    if (!j) return std::string(fallback);
    if (j->is_string()) return j->get<std::string>();
    // Other types come back as their JSON text, such as 42 or true.
    return j->dump();
}

std::int64_t Settings::getInt(std::string_view key, std::int64_t fallback) const {
    auto j = parsed(values_, key);
    if (!j) return fallback;
    if (j->is_number()) return j->get<std::int64_t>();
    if (j->is_boolean()) return j->get<bool>() ? 1 : 0;
    if (j->is_string()) {
        try {
            // stoll reads leading digits, so "42px" gives 42; text with no number or one out of
            // range throws and gives the fallback.
            return std::stoll(j->get<std::string>());
        } catch (...) {
            return fallback;
        }
    }
    return fallback;
}

double Settings::getDouble(std::string_view key, double fallback) const {
    auto j = parsed(values_, key);
    if (!j || !j->is_number()) return fallback;
    return j->get<double>();
}

bool Settings::getBool(std::string_view key, bool fallback) const {
    auto j = parsed(values_, key);
    if (!j) return fallback;
    if (j->is_boolean()) return j->get<bool>();
    if (j->is_number()) return j->get<double>() != 0;
    // Any other string, "yes" included, reads as false rather than as the fallback.
    if (j->is_string()) return j->get<std::string>() == "true" || j->get<std::string>() == "1";
    return fallback;
}

// Encoding adds the quotes that make a string valid JSON; bare text such as abc would fail to
// parse in the getters.
void Settings::set(std::string_view key, std::string_view value) { values_[std::string(key)] = json(value).dump(); }
void Settings::set(std::string_view key, std::int64_t value) { values_[std::string(key)] = json(value).dump(); }
void Settings::set(std::string_view key, double value) { values_[std::string(key)] = json(value).dump(); }
void Settings::set(std::string_view key, bool value) { values_[std::string(key)] = json(value).dump(); }

std::vector<std::string> Settings::keys() const {
    std::vector<std::string> out;
    for (auto& [k, v] : values_) out.push_back(k);
    return out;
}

}  // namespace engine
