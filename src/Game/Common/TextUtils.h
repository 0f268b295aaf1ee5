#pragma once
// Text helpers shared by screens: widths and cuts over UTF-16 units.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/text/Lang.h"

namespace Utils {

// Takes UTF-16 units from the start while the running width is below `width`, ASCII letters and digits
// counting 1 and every other unit 2; the unit that reaches the width is still taken. A cut never ends inside
// a surrogate pair: a trailing half character is dropped, but a text's first character is always kept whole.
std::string GetSubStringByByteLength(std::string_view text, int width);

// "1h05m07s"-style durations with the words "TIME_HOUR", "TIME_MINUTE", "TIME_SECOND", or ":" without words
// (the seconds word stays).
std::string formatSecondsToHHNNSS(int64_t seconds, bool hasWord);
// Hours and minutes, two digits each.
std::string formatSecondsToHHNN(int64_t seconds, bool hasWord);
// The pieces between separators, empty ones kept ("1||2" gives three); an empty text gives none. The pieces
// point into `text`.
std::vector<std::string_view> splitPieces(std::string_view text, char separator);
// The language of a tag of a text in several languages: CN, KOR, FR, TC, SP, RU, DE and JP name theirs, every
// other tag is English.
LanguageType GetLanguageType(std::string_view title_type);
// A text in several languages ("<EN>Welcome^<JP>...") by language. Each piece between "^" holds a tag between its
// first "<" and its first ">" (line breaks and brackets in it dropped), then that language's text. Reading stops,
// keeping what it has, at an empty piece, a piece without both brackets in that order, an empty tag or a language
// met before. With replace_n every line break is removed from the text first.
std::map<LanguageType, std::string> SplitContents(std::string_view conent, bool replace_n);
// Roman numerals; 0 or less gives the empty text.
std::string parseRoman(int32_t number);
// The localised name of a quality grade (WHITE 1 to PINK 7) and of a job (WU_JIANG 1, GONG_JIANG 2, MOU_SHI 3),
// keyed by the member's name; a value without a member is keyed by its digits.
std::string getStrQuality(int32_t quality);
std::string getStrJob(int32_t job);
// The text key of a money type: its member name, or its decimal digits when it has none.
std::string moneyTypeName(int32_t money_type);
// The localised name of a money type, keyed as above.
std::string GetMoneyTypeLang(int32_t money_type);

// A player's name line, with the server in small full-width brackets when given.
std::string GetUserNameText(int32_t lv, const std::string& name, const std::string& server_name);
std::string GetZoneText(int32_t zone);
// A player's guild (the default text when none) and zone on one line.
std::string GetUserDescText(const std::string& guild_name, int32_t zone);
std::string GetGuildName(const std::string& guild_name);
std::string GetGreenText(const std::string& text);
std::string GetRedText(const std::string& text);
// What an activity screen's countdown reads: "Time left: " and the days, then hours:minutes:seconds.
std::string GetActivityTimeLeftText(int32_t seconds);
// How the rest of a day is written after its whole days: "05h 03m 09s", or as a clock, "05:03:09".
enum class DayRest { Units, Clock };
// A count-down of days (nothing left below 0): the format `key` ("Ends in {0}d {1}") filled with the whole days
// and the rest of the day written so, its numbers in `colour` when one is given ("#00FF00").
std::string GetDayCountDownText(std::string_view key, int32_t seconds, DayRest rest, std::string_view colour = {});
// A login-day record ("(3/5)" from "3/5") in the text green once reached, red before.
std::string GetDayRecordText(const std::string& record, bool reached);

}  // namespace Utils
