#pragma once
// Checks player-written text against the banned words of the player's language before it goes to a server.
// Each table row names a text key, localised once on first read (a row may also hold the word itself). Words
// are indexed once per process by their first character; matching is exact and case-sensitive. Chat texts
// carrying an emoji tag are never filtered.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrel {

class ShieldWordManager {
  public:
    static constexpr std::string_view kTable = "cfg/cfg_shield_word";
    static constexpr std::string_view kEmojiTag = "btn_chat_biaoqing";

    // The "name" cells of the table, in file order.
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
