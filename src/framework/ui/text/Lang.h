#pragma once
// Localised texts. Every user-visible text comes from Lang::get (current language, then English, then the key
// itself) or Lang::format (numbered placeholders "{0}", "{1}", doubled braces for literal ones; with the same
// fallbacks, so a key that no table holds has its own placeholders filled, or stays as it is). Servers send
// format keys: "#KEY,arg0,arg1", where an argument that must hold commas starts with "%0" and writes a comma as
// "%1" and a percent sign as "%2"; an argument that decodes to another format key expands too.
//
// The language is resolved once per process from the local setting "Lang" (a LanguageType member name; nothing
// saved means JP). A change of language is saved and the application restarts; tables never reload in place.

#include <fmt/format.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Values are shared with the servers.
enum class LanguageType {
    CN = 0,
    KOR = 1,
    EN = 2,
    TH = 3,
    VN = 4,
    FR = 5,
    PT = 6,
    ID = 7,
    TC = 8,
    SP = 9,
    RU = 10,
    DE = 11,
    JP = 12
};

constexpr int kLanguageCount = 13;
// The member name, which is also the saved setting, the file suffix (in lower case) and a text key.
std::string_view languageName(LanguageType type);

// The text forms of placeholder arguments.
template <class T>
std::string langArg(const T& value) {
    if constexpr (std::is_convertible_v<T, std::string_view>)
        return std::string(std::string_view(value));
    else
        return fmt::format("{}", value);
}

class LangBase {
  public:
    static constexpr std::string_view LANG_KEY = "Lang";
    static constexpr std::string_view LANG_SYSTEM = "LANG_SYSTEM";
    static constexpr LanguageType language_type_default = LanguageType::EN;

    using Rows = std::vector<std::pair<std::string, std::string>>;
    // Reads a text table by name ("cfg/lang/cfg_lang_jp") as (name, value) rows; empty when missing. By default
    // the config-table service reads the packed tables.
    using TableReader = std::function<Rows(const std::string& table)>;
    static void setTableReader(TableReader reader);
    static Rows readCsvRows(std::string_view csv);

    virtual ~LangBase() = default;
    virtual std::string_view CSV_PATH() const = 0;

    std::string getProtected(std::string_view key);
    std::string getProtected(std::string_view key, const std::vector<std::string>& args);
    std::string formatProtected(std::string_view key, const std::vector<std::string>& args);
    bool IsInitialized() const { return !_dic_lang_default.empty(); }
    // Whether the tables hold `text` as a text, as it stands, in the current language or the default one.
    bool holdsText(std::string_view text);

    static LanguageType getLangType();
    static std::string getLangSet();
    static LanguageType checkLanguageType(std::string_view name);
    static bool ifLocalLuanguageInDefineLanguage();
    static std::string GetTranslationLanguageType();
    static std::string getLocalLang();
    static bool IsFormat(std::string_view key) { return key.size() >= 3 && key[0] == '#'; }
    // Loads the language font ("Assets/GameRes/Font@/LangFont_<lang>.ttf") and keeps it; empty when missing.
    static std::string SetLangFont(LanguageType type);
    static std::string GetLangFont();

    // Numbered placeholders; nullopt on a placeholder without argument or a malformed brace.
    static std::optional<std::string> formatNumbered(std::string_view text, const std::vector<std::string>& args);
    static std::string langStringDecode(std::string_view text);

  private:
    using Dict = std::map<std::string, std::string, std::less<>>;
    void initialize();
    void readTable(Dict& dict, LanguageType type);
    std::optional<std::string> lookup(const Dict& dict, std::string_view key) const;
    template <class F>
    std::string withFallback(std::string_view key, F&& get);
    // As above; `ofKey` gives the text when no table holds one.
    template <class F, class K>
    std::string withFallback(std::string_view key, F&& get, K&& ofKey);

    Dict _dic_lang;
    Dict _dic_lang_default;
};

class Lang : public LangBase {
  public:
    static Lang& Instance();
    std::string_view CSV_PATH() const override { return "cfg/lang/cfg_lang_"; }

    static std::string get(std::string_view key) { return Instance().getProtected(key); }
    static bool holds(std::string_view text) { return Instance().holdsText(text); }
    // Named placeholders replaced pairwise: get("LV", {"{lv}", "3"}).
    static std::string get(std::string_view key, const std::vector<std::string>& args) {
        return Instance().getProtected(key, args);
    }
    template <class... A>
    static std::string format(std::string_view key, const A&... args) {
        return Instance().formatProtected(key, {langArg(args)...});
    }
    static std::string formatList(std::string_view key, const std::vector<std::string>& args) {
        return Instance().formatProtected(key, args);
    }
};
