#pragma once
// The player-preference store: small text, integer and float values by key, kept in "prefs.json" in the
// persistent data folder. Separate from the game's own local key/value file. Writes reach the disk on save(), and
// at once when autosave is on (the default).

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
  public:
    static bool hasKey(std::string_view key);
    static void deleteKey(std::string_view key);
    static void deleteAll();

    static std::string getString(std::string_view key, std::string_view fallback = {});
    static std::int64_t getInt(std::string_view key, std::int64_t fallback = 0);
    static double getFloat(std::string_view key, double fallback = 0);
    static void setString(std::string_view key, std::string_view value);
    static void setInt(std::string_view key, std::int64_t value);
    static void setFloat(std::string_view key, double value);

    static void save();
    static void setAutosave(bool on);
    // Forgets what is in memory and reads the file again (after the data folder changed).
    static void reload();
};

}  // namespace engine
