/*
 * Shapes the text that screens show: cuts by width, durations, Roman numerals, names of coded
 * values, coloured lines and texts in several languages. Words are looked up through Lang, and a
 * code without a name is looked up by its digits instead. SplitContents cuts a text with
 * splitPieces and sorts each piece by GetLanguageType. The functions keep no state between calls
 * beyond constant tables.
 */
#include "Game/Common/TextUtils.h"

#include <algorithm>
#include <array>

#include "engine/util/Utf8.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/TextSplit.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/text/Lang.h"

namespace Utils {

namespace {
bool isAsciiAlnum(char16_t unit) {
    return (unit >= u'0' && unit <= u'9') || (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
}
// The first unit of a surrogate pair; a cut right behind it would leave half a character.
bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
}  // namespace

std::string GetSubStringByByteLength(std::string_view text, int width) {
    std::u16string units = engine::toUtf16(text);
    std::size_t taken = 0;
    int running = 0;
    // The width is tested before a unit is added, so the result may exceed it by one: for "ab中中"
    // and width 3 the sum runs 1, 2, 4, and "ab中" is kept.
    while (taken < units.size() && running < width) {
        running += isAsciiAlnum(units[taken]) ? 1 : 2;
        ++taken;
    }
    // A width of 0 or less never enters the loop, yet a text that is not empty still gives its
    // first character.
    if (taken == 0 && !units.empty()) taken = 1;
    // A cut inside a pair drops the half character, unless it is the only one: the whole of it is kept.
    if (taken > 0 && taken < units.size() && isHighSurrogate(units[taken - 1])) taken = taken == 1 ? 2 : taken - 1;
    return engine::fromUtf16(std::u16string_view(units).substr(0, taken));
}

namespace {
constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 3600;
// Runs in step with kRoman, from the largest value down. Pairs such as 900 and 4 are entries of
// their own, and parseRoman relies on that order to write CM rather than DCCCC.
constexpr std::array<int32_t, 13> kNumberBase = {1000, 900, 500, 400, 100, 90, 50, 40, 10, 9, 5, 4, 1};
constexpr std::array<const char*, 13> kRoman = {"M", "CM", "D", "CD", "C", "XC", "L", "XL", "X", "IX", "V", "IV", "I"};

std::string twoDigits(int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }
}  // namespace

std::string formatSecondsToHHNNSS(int64_t seconds, bool hasWord) {
    uint64_t s = static_cast<uint64_t>(seconds);
    // Below a minute the seconds stand alone and without padding: 7 gives "7" and the seconds
    // word.
    if (s < kMinute) return std::to_string(s) + Lang::get("TIME_SECOND");
    std::string out;
    if (s >= kHour) {
        out += std::to_string(s / kHour) + (hasWord ? Lang::get("TIME_HOUR") : ":");
        // Minutes are padded only behind an hour. 3907 seconds leave 307 after the hour, less than
        // 600, so the result is "1:05:07" and the seconds word; 125 seconds give "2:05" and the
        // word.
        if (s % kHour < 10 * kMinute) out += "0";
    }
    uint64_t rest = s % kMinute;
    out += std::to_string((s % kHour) / kMinute) + (hasWord ? Lang::get("TIME_MINUTE") : ":");
    if (rest < 10) out += "0";
    return out + std::to_string(rest) + Lang::get("TIME_SECOND");
}

std::string formatSecondsToHHNN(int64_t seconds, bool hasWord) {
    std::string hours = twoDigits(seconds / kHour);
    std::string minutes = twoDigits((seconds % kHour) / kMinute);
    if (!hasWord) return hours + ":" + minutes;
    // With words, empty leading parts are left out: 3900 seconds show 01 hours and 05 minutes, 300
    // only 05 minutes, and 59 give the empty text. Without words 59 reads "00:00".
    if (hours != "00") return hours + Lang::get("TIME_HOUR") + minutes + Lang::get("TIME_MINUTE");
    return minutes == "00" ? std::string() : minutes + Lang::get("TIME_MINUTE");
}

std::string parseRoman(int32_t number) {
    std::string out;
    for (size_t i = 0; i < kNumberBase.size(); ++i) {
        // Takes the largest value that still fits, again and again: 1994 loses 1000, 900, 90 and
        // 4, giving MCMXCIV. Zero and negative numbers never enter the loop.
        while (number >= kNumberBase[i]) {
            out += kRoman[i];
            number -= kNumberBase[i];
        }
    }
    return out;
}

std::string getStrQuality(int32_t quality) {
    static constexpr const char* kNames[] = {"WHITE", "GREEN", "BLUE", "PURPLE", "ORANGE", "RED", "PINK"};
    // Grades start at 1 and the table at 0: grade 4 reads entry 3, PURPLE, while 0 or 8 is looked
    // up by its digits.
    const bool named = quality >= 1 && quality <= static_cast<int32_t>(std::size(kNames));
    return Lang::get(named ? kNames[quality - 1] : std::to_string(quality));
}

std::string getStrJob(int32_t job) {
    static constexpr const char* kNames[] = {"WU_JIANG", "GONG_JIANG", "MOU_SHI"};
    const bool named = job >= 1 && job <= static_cast<int32_t>(std::size(kNames));
    return Lang::get(named ? kNames[job - 1] : std::to_string(job));
}

std::string moneyTypeName(int32_t money_type) {
    // The position is the money type itself, so order matters. The null at 20 holds the place of a
    // type without a name and keeps ACTIVITY_HOLIDAY_COPY_COIN at 21.
    static const std::array<const char*, 22> names = {"UNKNOWN",
                                                      "COIN",
                                                      "GOLD",
                                                      "FUSION",
                                                      "ESSENCE",
                                                      "GEM_TICKET",
                                                      "PRESTIGE",
                                                      "DEBRIS",
                                                      "SUMMON_SCORE",
                                                      "MEDAL",
                                                      "HONOR",
                                                      "TREASURE_MAP",
                                                      "STAR_STONE",
                                                      "GUILD_CONTRIBUTION",
                                                      "HERO_EXP",
                                                      "ABYSS",
                                                      "GUILD_APPLE_COIN",
                                                      "ACTIVITY_HOLIDAY_COIN",
                                                      "COUNTRY_WAR_COIN",
                                                      "OUTLAND_SPAR",
                                                      nullptr,
                                                      "ACTIVITY_HOLIDAY_COPY_COIN"};
    // The null test comes last, after the range check, and is needed because a string cannot be
    // built from a null pointer; type 20 therefore gives "20".
    if (money_type >= 0 && money_type < static_cast<int>(names.size()) && names[money_type]) return names[money_type];
    return std::to_string(money_type);
}

std::string GetMoneyTypeLang(int32_t money_type) { return Lang::get(moneyTypeName(money_type)); }

std::string GetUserNameText(int32_t lv, const std::string& name, const std::string& server_name) {
    std::string line = "Lv." + std::to_string(lv) + " " + name;
    return server_name.empty() ? line : line + "<size=16>（" + server_name + "）</size>";
}

std::string GetZoneText(int32_t zone) {
    // The label is itself the language key, so changing its wording changes which entry is looked
    // up.
    return Lang::get("战区:") + " <color=white>" + std::to_string(zone) + "</color>";
}

std::string GetUserDescText(const std::string& guild_name, int32_t zone) {
    const std::string guild = guild_name.empty() ? Lang::get("USER_GUILD_NAME_DEFAULT") : guild_name;
    return Lang::get("公会:") + " <color=#F9AD81>" + guild + "</color>  " + Lang::get("战区:") + std::to_string(zone);
}

std::string GetGuildName(const std::string& guild_name) {
    // Only the default text gets brackets; a real guild name comes back unchanged.
    return guild_name.empty() ? "(" + Lang::get("USER_GUILD_NAME_DEFAULT") + ")" : guild_name;
}

std::string GetGreenText(const std::string& text) { return "<color=#00ff00>" + text + "</color>"; }
std::string GetRedText(const std::string& text) { return "<color=#ff0000>" + text + "</color>"; }

std::string GetActivityTimeLeftText(int32_t seconds) {
    return Lang::get("活动剩余时间：") +
           Tavrel::TimeUtil::GetTimeStrDDHHMMSS(seconds, Lang::get("TIME_UNIT_DAY"), ":", ":", "");
}

std::string GetDayCountDownText(std::string_view key, int32_t seconds, DayRest rest, std::string_view colour) {
    // Clamped before the split, so neither the days nor the rest can turn negative. With 86400
    // seconds to a day, 90061 splits into 1 day and 3661 seconds, which is an hour, a minute and a
    // second.
    seconds = std::max(0, seconds);
    const int32_t inDay = seconds % Tavrel::TimeUtil::DAY_SECONDS;
    const std::string clock = rest == DayRest::Units
                                  ? Tavrel::TimeUtil::GetTimeStrHHMMSS(inDay, "h ", "m ", "s", false, false, colour)
                                  : Tavrel::TimeUtil::GetTimeStrHHMMSS(inDay, ":", ":", "", false, false, colour);
    // The argument order is fixed by the language texts: {0} is the days and {1} the rest.
    return Lang::format(std::string(key), seconds / Tavrel::TimeUtil::DAY_SECONDS, clock);
}

std::string GetDayRecordText(const std::string& record, bool reached) {
    return Tavrel::ColorUtil::makeRichTextColor(Lang::format("ACTIVITY_HOLIDAY_LOGIN_DAY_RECORD", record),
                                                reached ? Tavrel::ColorUtil::TEXT_GREEN : Tavrel::ColorUtil::TEXT_RED);
}

std::vector<std::string_view> splitPieces(std::string_view text, char separator) {
    if (text.empty()) return {};
    return Tavrel::splitViews(text, separator);
}

LanguageType GetLanguageType(std::string_view title_type) {
    static constexpr std::array<LanguageType, 8> kTagged = {LanguageType::CN, LanguageType::KOR, LanguageType::FR,
                                                            LanguageType::TC, LanguageType::SP,  LanguageType::RU,
                                                            LanguageType::DE, LanguageType::JP};
    for (LanguageType type : kTagged)
        if (languageName(type) == title_type) return type;
    // An unknown tag is not reported but counts as English, so in SplitContents "<XX>a^<EN>b"
    // holds one language twice and keeps only "a".
    return LanguageType::EN;
}

std::map<LanguageType, std::string> SplitContents(std::string_view conent, bool replace_n) {
    std::map<LanguageType, std::string> out;
    // A copy of its own, since dropAll edits in place. The pieces below point into it, so it must
    // stay unchanged while the loop runs.
    std::string text(conent);
    auto dropAll = [](std::string& from, std::string_view chars) {
        std::erase_if(from, [chars](char c) { return chars.find(c) != std::string_view::npos; });
    };
    // Done before the empty test, so a text of nothing but line breaks also gives an empty map.
    if (replace_n) dropAll(text, "\r\n");
    if (text.empty()) return out;
    for (std::string_view part : splitPieces(text, '^')) {
        const auto open = part.find('<');
        const auto close = part.find('>');
        // Both searches start at the front of the piece, so a stray ">" before the first "<" ends
        // the reading too. A closing "^" leaves an empty last piece, which stops the loop with
        // everything before it kept.
        if (part.empty() || open == std::string_view::npos || close == std::string_view::npos || close < open) break;
        std::string tag(part.substr(open + 1, close - open - 1));
        // Still needed when replace_n is off, as a tag may then hold a line break; "<<EN>" also
        // comes out as EN.
        dropAll(tag, "\r\n<>");
        if (tag.empty()) break;
        // emplace does not overwrite, so the first text of a language stands:
        // "<EN>Hi^<JP>Yo^<EN>Hey^<KOR>Bye" keeps Hi and Yo, and the Korean piece is not reached.
        if (!out.emplace(GetLanguageType(tag), std::string(part.substr(close + 1))).second) break;
    }
    return out;
}

}  // namespace Utils
