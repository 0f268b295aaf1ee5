#pragma once
// The process's settings: addresses, ids, keys and device facts, read from one JSON object at start and settable
// by tests and the journey driver. Values are kept as JSON text so any layer can read them without a JSON header.
// Keys are dotted names ("server.version_url", "device.memory_mb").

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Settings {
  public:
    static Settings& instance();

    // Replaces nothing that is not in the file. Returns an error text (empty on success); nested objects flatten to
    // dotted keys.
    std::string loadFile(const std::string& path);
    std::string loadText(std::string_view json);

    bool has(std::string_view key) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    std::int64_t getInt(std::string_view key, std::int64_t fallback = 0) const;
    double getDouble(std::string_view key, double fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;

    void set(std::string_view key, std::string_view value);
    void set(std::string_view key, const char* value) { set(key, std::string_view(value)); }
    void set(std::string_view key, std::int64_t value);
    void set(std::string_view key, int value) { set(key, static_cast<std::int64_t>(value)); }
    void set(std::string_view key, double value);
    void set(std::string_view key, bool value);

    std::vector<std::string> keys() const;

  private:
    Settings() = default;
    std::map<std::string, std::string, std::less<>> values_;  // raw JSON values
};

}  // namespace engine
