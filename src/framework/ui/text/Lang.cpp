/*
 * Resolves the game's language, loads its text tables and turns keys into displayed text. One
 * LangState for the process holds the language, the font, the table reader and a generation
 * counter, while each holder keeps two dictionaries of its own, one for the current language and
 * one for the default. Tables load lazily: a lookup calls initialize when the holder has none or
 * its noted generation is out of date. It then tries the current table, the default table and last
 * the key itself. Setting a reader or starting over raises the generation, so holders reload at
 * their next lookup.
 */
#include "framework/ui/text/Lang.h"

#include <array>
#include <cctype>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StartOver.h"
#include "framework/assets/CSVService.h"
#include "framework/core/StringUtil.h"
#include "framework/ui/UIHost.h"

namespace {

// Both arrays are indexed by LanguageType, and checkLanguageType casts an index back to the type,
// so their order must match the enum and each other. An entry left out would compile and become an
// empty name at the end.
constexpr std::array<std::string_view, kLanguageCount> kNames = {"CN", "KOR", "EN", "TH", "VN", "FR", "PT",
                                                                 "ID", "TC",  "SP", "RU", "DE", "JP"};
constexpr std::array<std::string_view, kLanguageCount> kTags = {"zh-CN", "ko",    "en", "th", "vi", "fr", "pt",
                                                                "id",    "zh-TW", "es", "ru", "de", "ja"};

struct LangState {
    bool resolved = false;
    LanguageType type = LanguageType::EN;
    std::string font;
    LangBase::TableReader reader;
    // Raised by each new reader; each text holder notes the one it read its tables with, and reads them again
    // when it has changed.
    int generation = 0;
    std::vector<std::pair<const LangBase*, int>> read_with;
};

// Starting over puts the language, its font and the table reader back as the process first started over with
// them, and every text holder reads its tables again.
LangState& state() {
    static LangState s;
    static const bool madeAfterStart = engine::startedOver();  // then it started as a fresh state
    // The initialiser runs once, so the handler is registered once, on the first call of state().
    static const bool named = engine::onStartOver([] {
        // Fixed at the first start over: a copy of the state at that moment, or a fresh one if the
        // state was first made after a start over. Later start overs reuse the same copy.
        static const LangState start = madeAfterStart ? LangState{} : s;
        // The counter must go on rising instead of returning to its old value; otherwise a holder
        // that noted that value would take its old tables for current ones. The holders' notes are
        // carried across the reset as well.
        const int generation = s.generation + 1;
        auto readWith = std::move(s.read_with);
        s = start;
        s.generation = generation;
        s.read_with = std::move(readWith);
    });
    (void)named;
    return s;
}

// A holder not seen before is entered with -1, which no generation equals, so its first check
// fails and it loads. Use the returned reference at once: a later call may add an entry and move
// the vector's storage.
int& readWith(const LangBase* holder) {
    auto& read = state().read_with;
    for (auto& [who, generation] : read)
        if (who == holder) return generation;
    return read.emplace_back(holder, -1).second;
}

std::string lower(std::string_view s) {
    std::string out(s);
    // std::tolower is undefined for negative values other than EOF, hence the cast through
    // unsigned char.
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Each in one pass: a value replaced in place moved the rest of it once for each match.
void replaceAll(std::string& s, std::string_view from, std::string_view to) {
    s = Tavrel::StringUtil::ReplaceAll(s, from, to);
}

// The packed text tables, through the config-table service.
LangBase::Rows readPackedTable(const std::string& table) {
    LangBase::Rows rows;
    Tavrel::DataTable data = Tavrel::CSVService::getInstance().fetchRows(table, "");
    for (const auto& row : data.rows()) rows.emplace_back(row.getString("name"), row.getString("value"));
    return rows;
}

// One CSV record; quoted cells may hold commas, doubled quotes and line breaks.
std::vector<std::string> nextRecord(std::string_view csv, std::size_t& at) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (; at < csv.size(); ++at) {
        char c = csv[at];
        if (quoted) {
            if (c == '"' && at + 1 < csv.size() && csv[at + 1] == '"') {
                cells.back() += '"';
                ++at;
            } else if (c == '"') {
                quoted = false;
            } else {
                cells.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            cells.emplace_back();
        } else if (c == '\n') {
            ++at;
            break;
        } else if (c != '\r') {
            cells.back() += c;
        }
    }
    return cells;
}

}  // namespace

// A value outside the enum's range falls back to the English name, so table and font paths can
// still be built.
std::string_view languageName(LanguageType type) {
    int i = static_cast<int>(type);
    return i >= 0 && i < kLanguageCount ? kNames[i] : kNames[static_cast<int>(LanguageType::EN)];
}

// A reader set later starts afresh: the language choice and every table are read again, through it.
void LangBase::setTableReader(TableReader reader) {
    auto& s = state();
    s.reader = std::move(reader);
    s.resolved = false;
    ++s.generation;
}

LangBase::Rows LangBase::readCsvRows(std::string_view csv) {
    // A UTF-8 byte order mark would otherwise become part of the first header cell, and that
    // column would not be recognised.
    if (csv.starts_with("\xEF\xBB\xBF")) csv.remove_prefix(3);
    std::size_t at = 0;
    auto header = nextRecord(csv, at);
    // Columns are found by their header, so their order is free and others are ignored. A missing
    // column stays at -1, and its cells then read as empty, as do those of a row that is too
    // short.
    int nameCol = -1, valueCol = -1;
    for (int i = 0; i < static_cast<int>(header.size()); ++i) {
        if (header[i] == "name") nameCol = i;
        if (header[i] == "value") valueCol = i;
    }
    Rows rows;
    while (at < csv.size()) {
        auto cells = nextRecord(csv, at);
        // A blank line comes back as one empty cell and makes no row.
        if (cells.size() == 1 && cells[0].empty()) continue;
        auto cell = [&](int col) { return col >= 0 && col < static_cast<int>(cells.size()) ? cells[col] : ""; };
        rows.emplace_back(cell(nameCol), cell(valueCol));
    }
    return rows;
}

// The answer is kept while resolved is set, so a change to the stored setting is not noticed until
// setTableReader or a start over replaces that state. The system setting gives JP here without
// asking the host for its language.
LanguageType LangBase::getLangType() {
    auto& s = state();
    if (s.resolved) return s.type;
    s.resolved = true;
    std::string set = getLangSet();
    s.type = set != LANG_SYSTEM ? checkLanguageType(set) : LanguageType::JP;
    return s.type;
}

std::string LangBase::getLangSet() {
    std::string set = Tavrel::uiHost().localString(std::string(LANG_KEY));
    return set.empty() ? std::string(LANG_SYSTEM) : set;
}

// The match is exact and case-sensitive: "KOR" is found, while "kor" or an unknown name gives EN.
LanguageType LangBase::checkLanguageType(std::string_view name) {
    for (int i = 0; i < kLanguageCount; ++i)
        if (kNames[i] == name) return static_cast<LanguageType>(i);
    return LanguageType::EN;
}

std::string LangBase::getLocalLang() { return Tavrel::uiHost().systemLanguage(); }

// An explicit choice counts as defined without being checked. Only under the system setting is the
// host's language name compared, and those names are spelled differently from the ones in kNames.
bool LangBase::ifLocalLuanguageInDefineLanguage() {
    if (getLangSet() != LANG_SYSTEM) return true;
    static const std::array<std::string_view, 14> kKnown = {"Chinese",
                                                            "ChineseSimplified",
                                                            "ChineseTraditional",
                                                            "English",
                                                            "French",
                                                            "German",
                                                            "Indonesian",
                                                            "Japanese",
                                                            "Korean",
                                                            "Portuguese",
                                                            "Russian",
                                                            "Spanish",
                                                            "Thai",
                                                            "Vietnamese"};
    std::string local = getLocalLang();
    for (auto known : kKnown)
        if (known == local) return true;
    return false;
}

// The index needs no range check, since getLangType yields only JP, EN or a position found in
// kNames.
std::string LangBase::GetTranslationLanguageType() { return std::string(kTags[static_cast<int>(getLangType())]); }

// The lowercased name goes into the path, so "KOR" loads LangFont_kor.ttf. What loadFont returns
// is kept in the shared state, where GetLangFont finds it for every holder.
std::string LangBase::SetLangFont(LanguageType type) {
    state().font = Tavrel::uiHost().loadFont("Assets/GameRes/Font@/LangFont_" + lower(languageName(type)) + ".ttf");
    return state().font;
}

std::string LangBase::GetLangFont() { return state().font; }

// A name that appears twice keeps its last value. Written-out \n pairs become line breaks here,
// once, so lookups return finished text.
void LangBase::readTable(Dict& dict, LanguageType type) {
    std::string table = std::string(CSV_PATH()) + lower(languageName(type));
    Rows rows = state().reader ? state().reader(table) : readPackedTable(table);
    for (auto& [name, value] : rows) {
        if (value.find("\\n") != std::string::npos) replaceAll(value, "\\n", "\n");
        dict[name] = std::move(value);
    }
}

void LangBase::initialize() {
    // Noted before the tables are read, so a generation raised during the reading still leaves
    // this holder out of date and it loads again.
    readWith(this) = state().generation;
    LanguageType type = getLangType();
    _dic_lang.clear();
    _dic_lang_default.clear();
    // The default language's table is the fallback of every other: for the default language itself the two
    // would be the same table, so it is read once, as the fallback, and its own stays empty.
    if (type != LanguageType::EN) readTable(_dic_lang, type);
    readTable(_dic_lang_default, LanguageType::EN);
}

// Decodes text marked with a leading "%0": "%0Hi%1 50%2" becomes "Hi, 50%". Text without the mark,
// or of four characters or fewer, is returned unchanged.
std::string LangBase::langStringDecode(std::string_view text) {
    if (text.size() <= 4 || !text.starts_with("%0")) return std::string(text);
    std::string out(text);
    // Commas must be decoded before percent signs. "%21" stands for "%1" written literally; in the
    // other order it would turn into "%1" and then into a comma.
    replaceAll(out, "%1", ",");
    replaceAll(out, "%2", "%");
    return out.substr(2);
}

// Fills {0}, {1} and so on: "Day {0}/{1}" with 3 and 7 gives "Day 3/7". Doubled braces give a
// single one. A lone closing brace, an empty or unclosed placeholder, a non-digit inside it or an
// index without an argument fails the whole text. Unused arguments are fine, and braces inside an
// argument are not read again.
std::optional<std::string> LangBase::formatNumbered(std::string_view text, const std::vector<std::string>& args) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '}') {
            if (i + 1 < text.size() && text[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            return std::nullopt;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        auto close = text.find('}', i);
        if (close == std::string_view::npos || close == i + 1) return std::nullopt;
        std::size_t index = 0;
        for (std::size_t d = i + 1; d < close; ++d) {
            if (!std::isdigit(static_cast<unsigned char>(text[d]))) return std::nullopt;
            index = index * 10 + static_cast<std::size_t>(text[d] - '0');
            // Stopping as soon as the index exceeds the argument count keeps a long run of digits
            // from overflowing. An index equal to the count is refused after the loop.
            if (index > args.size()) return std::nullopt;
        }
        if (index >= args.size()) return std::nullopt;
        out += args[index];
        i = close;
    }
    return out;
}

// For a format key the first character is dropped and the rest split at commas, the first part
// naming the text and the others its arguments. If that name is not in the table, the whole key is
// looked up as it stands.
std::optional<std::string> LangBase::lookup(const Dict& dict, std::string_view key) const {
    if (IsFormat(key)) {
        std::vector<std::string> parts;
        std::string_view body = key.substr(1);
        for (std::size_t start = 0;;) {
            auto comma = body.find(',', start);
            parts.emplace_back(body.substr(start, comma == std::string_view::npos ? body.npos : comma - start));
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
        auto it = dict.find(langStringDecode(parts[0]));
        if (it != dict.end()) {
            std::vector<std::string> args;
            for (std::size_t i = 1; i < parts.size(); ++i) {
                std::string arg = parts[i];
                // Decoding comes after the split, so an encoded comma stays inside its argument:
                // "%0#K%15" becomes "#K,5", which is then translated as a key with an argument of
                // its own. Arguments under three characters are used as written.
                if (arg.size() >= 3) {
                    arg = langStringDecode(arg);
                    if (arg.starts_with("#")) arg = Lang::get(arg);
                }
                args.push_back(std::move(arg));
            }
            // A failed format yields no text rather than the raw template, so withFallback goes on
            // to the next table.
            if (auto formatted = formatNumbered(it->second, args)) return formatted;
            engine::log::info("format key {} failed to format", key);
            return std::nullopt;
        }
    }
    auto it = dict.find(key);
    if (it == dict.end()) return std::nullopt;
    return it->second;
}

// Searches the values, not the keys, by walking both tables entry by entry, so the cost grows with
// their size.
bool LangBase::holdsText(std::string_view text) {
    if (text.empty()) return false;
    if (!IsInitialized() || readWith(this) != state().generation) initialize();
    for (const Dict* dict : {&_dic_lang, &_dic_lang_default})
        for (const auto& [key, value] : *dict)
            if (value == text) return true;
    return false;
}

template <class F, class K>
std::string LangBase::withFallback(std::string_view key, F&& get, K&& ofKey) {
    // An empty key returns before any table is loaded.
    if (key.empty()) return {};
    if (!IsInitialized() || readWith(this) != state().generation) initialize();
    // An entry that exists but is empty counts as missing, so an untranslated row shows the
    // default language's text. get can therefore run twice, once for each table.
    if (auto text = get(_dic_lang); text && !text->empty()) return *text;
    if (auto text = get(_dic_lang_default); text && !text->empty()) return *text;
    return ofKey();
}

template <class F>
std::string LangBase::withFallback(std::string_view key, F&& get) {
    return withFallback(key, std::forward<F>(get), [key] { return std::string(key); });
}

std::string LangBase::getProtected(std::string_view key) {
    return withFallback(key, [&](const Dict& d) { return lookup(d, key); });
}

// args holds pairs of search text and replacement; an unpaired last one is ignored, and so is a
// pair with an empty search. Pairs apply in order to the result so far: A to B followed by B to C
// turns "A" into "C".
std::string LangBase::getProtected(std::string_view key, const std::vector<std::string>& args) {
    return withFallback(key, [&](const Dict& d) -> std::optional<std::string> {
        auto it = d.find(key);
        if (it == d.end()) return std::nullopt;
        std::string text = it->second;
        for (std::size_t i = 0; i + 1 < args.size(); i += 2)
            if (!args[i].empty()) replaceAll(text, args[i], args[i + 1]);
        return text;
    });
}

// A translation whose placeholders do not fit the arguments is logged and passed over, so the
// default language's text gets its turn before the key does.
std::string LangBase::formatProtected(std::string_view key, const std::vector<std::string>& args) {
    return withFallback(
        key,
        [&](const Dict& d) -> std::optional<std::string> {
            auto it = d.find(key);
            if (it == d.end()) return std::nullopt;
            auto formatted = formatNumbered(it->second, args);
            if (!formatted) engine::log::info("cannot format {}: bad placeholder", key);
            return formatted;
        },
        [&] {
            // The key stands for its text, placeholders and all: a player reads "Day 3/7", not "Day {0}/{1}". A key
            // whose placeholders the arguments do not fill stays as it is.
            return formatNumbered(key, args).value_or(std::string(key));
        });
}

Lang& Lang::Instance() {
    // Built on the first call and shared from then on; C++ guarantees that a local static is
    // initialised once, even with several threads.
    static Lang lang;
    return lang;
}
