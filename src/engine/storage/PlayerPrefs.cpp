/*
 * Holds the preferences as one JSON object in memory, loaded from disk on first access and written
 * back whole. Getters, setters and deletes all go through values(), which does the lazy load; the
 * ones that change something then call changed(), which saves while autosave is on. save() writes
 * a side file and renames it over the real one. All of this shares one process-wide store without
 * a lock, so calls must not overlap across threads.
 */
#include "engine/storage/PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace engine {
namespace {

using nlohmann::json;

struct Store {
    json values = json::object();
    bool loaded = false;
    bool autosave = true;
};

Store& store() {
    static Store s;
    return s;
}

std::string filePath() { return paths::persistent() + "/prefs.json"; }

json& values() {
    Store& s = store();
    if (!s.loaded) {
        // Set before the read, so a missing or damaged file is tried once and not again on each
        // access, until reload().
        s.loaded = true;
        std::ifstream in(filePath());
        if (in) {
            // With exceptions turned off a syntax error gives a discarded value. That is no
            // object, so it ends in the same branch as valid JSON of another type, such as an
            // array.
            json j = json::parse(in, nullptr, false);
            if (j.is_object())
                s.values = std::move(j);
            else
                log::warn("preference file {} is damaged; starting empty", filePath());
        }
    }
    return s.values;
}

void changed() {
    if (store().autosave) PlayerPrefs::save();
}

}  // namespace

bool PlayerPrefs::hasKey(std::string_view key) { return values().contains(std::string(key)); }

void PlayerPrefs::deleteKey(std::string_view key) {
    values().erase(std::string(key));
    changed();
}

void PlayerPrefs::deleteAll() {
    values() = json::object();
    changed();
}

std::string PlayerPrefs::getString(std::string_view key, std::string_view fallback) {
    auto& v = values();
    auto it = v.find(std::string(key));
    if (it == v.end() || !it->is_string()) return std::string(fallback);
    return it->get<std::string>();
}

std::int64_t PlayerPrefs::getInt(std::string_view key, std::int64_t fallback) {
    auto& v = values();
    auto it = v.find(std::string(key));
    // A number stored by setFloat stays a float even when it is whole: after 3.0, getInt returns
    // the fallback, while getFloat accepts both kinds.
    if (it == v.end() || !it->is_number_integer()) return fallback;
    return it->get<std::int64_t>();
}

double PlayerPrefs::getFloat(std::string_view key, double fallback) {
    auto& v = values();
    auto it = v.find(std::string(key));
    if (it == v.end() || !it->is_number()) return fallback;
    return it->get<double>();
}

void PlayerPrefs::setString(std::string_view key, std::string_view value) {
    values()[std::string(key)] = std::string(value);
    changed();
}

void PlayerPrefs::setInt(std::string_view key, std::int64_t value) {
    values()[std::string(key)] = value;
    changed();
}

void PlayerPrefs::setFloat(std::string_view key, double value) {
    values()[std::string(key)] = value;
    changed();
}

void PlayerPrefs::save() {
    std::string path = filePath();
    std::string tmp = path + ".tmp";
    std::error_code ec;
    {
        std::ofstream out(tmp, std::ios::trunc);
        if (!out) {
            log::error("cannot write preferences to {}", path);
            return;
        }
        // values() loads the file first if nothing has touched the store yet, so an early save
        // keeps what was there.
        out << values().dump();
        // Closing flushes the buffer, so a write error on a small store may show only in the check
        // after it.
        out.close();
        if (!out) {
            // A full disk: the half-written copy must not replace the store.
            log::error("cannot write preferences to {}", path);
            std::filesystem::remove(tmp, ec);
            return;
        }
    }
    std::filesystem::rename(tmp, path, ec);  // whole file or none: a crash never leaves half a store
    if (ec) log::error("cannot replace {}: {}", path, ec.message());
}

void PlayerPrefs::setAutosave(bool on) { store().autosave = on; }

void PlayerPrefs::reload() {
    // Changes not yet saved are dropped; the next access loads the file. The autosave setting
    // stays.
    store().loaded = false;
    store().values = json::object();
}

}  // namespace engine
