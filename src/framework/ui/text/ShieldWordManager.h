#pragma once
// Checks player-written text against the banned words of the player's language before it goes to a server.
// Each table row names a text key, localised once on first read (a row may also hold the word itself). Words
// are indexed once per process by their first character; matching is exact and case-sensitive. Chat texts
// carrying an emoji tag are never filtered.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/assets/GameConfigManager.h"

namespace Tavrel {

struct ShieldWordConfigManager;

// One row of the banned-word table: its id and the word, given as a text key and shown in the player's language.
struct ShieldWordConfig : ConfigRow<ShieldWordConfig, ShieldWordConfigManager, std::int32_t> {
    std::int32_t id = 0;
    void FromRow(const DataRow& row) override { row.read(0, id, _name); }
    // The key's text, looked up on the first read; a key no text table holds is the word itself.
    const std::string& name();

  private:
    std::string _name;
    bool _name_lang = false;
};

struct ShieldWordConfigManager : GameConfigManager<std::int32_t, ShieldWordConfig> {
    ShieldWordConfigManager() : GameConfigManager("cfg/cfg_shield_word") {}
};

class ShieldWordManager {
  public:
    static constexpr std::string_view kEmojiTag = "btn_chat_biaoqing";

    // The "name" cells in table order, in place of the banned-word table; each is localised as the table's are.
    // A new source is indexed again at the next check.
    using Source = std::function<std::vector<std::string>()>;
    static void setSource(Source source);

    static ShieldWordManager& getInstance();

    void initialize();
    bool CheckStringValid(std::string_view content);
    std::string replaceSensitive(std::string_view content, std::string_view replace_str);
    // Invalid UTF-8 sequences become U+FFFD.
    static std::string GetUTF8String(std::string_view text);

  private:
    ShieldWordManager() = default;
    bool _init = false;
    std::map<std::string, std::vector<std::string>, std::less<>> _dic_shield_word;
};

}  // namespace Tavrel

extern template class Tavrel::ConfigSingleton<Tavrel::ShieldWordConfigManager>;
