/*
 * Computes armor values, derived fight attributes, prices and name rules from plain integers and
 * UTF-8 text, with file-local helpers for saturating casts, wrapping arithmetic, splitting and
 * UTF-16 conversion. Armor illusion, sky tower cost and the name length limit also read config
 * through GameTables::current(), so a table object has to be installed before those paths run; the
 * installed pointer is the one piece of shared mutable state. List-like config strings go through
 * split and then parseDecimal, whose exceptions reach the caller. The name checks convert to
 * UTF-16 first and judge single code units, which is why a character outside the 16-bit range
 * counts as two.
 */
#include "protocol/GameUtils.h"

#include "engine/util/Codec.h"
#include "protocol/GameTables.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace ServerShared {
namespace {

// Not owned. It is null until install runs, and install(nullptr) brings that state back, after
// which current() throws.
const GameTables* g_tables = nullptr;

// An ordinary threshold to ifSkillOpen: an awake value of 99 or more still passes it.
constexpr int32_t kNeverOpen = 99;
constexpr int32_t kGoodsKindDivisor = 1000000;
constexpr int32_t kNormalSkillBase = 10000;
constexpr int32_t kMinStrengthenStep = 100;

// The range checks must precede the cast, because converting an out-of-range floating value to an
// integer is undefined. For float, the 32-bit maximum rounds up to 2147483648, so the comparison
// has to be >= for that value to saturate too.
template <typename F>
int32_t truncToInt(F value) {
    if (std::isnan(value)) return 0;
    if (value >= F(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (value <= F(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// Adds as unsigned because signed overflow is undefined in C++, while unsigned arithmetic wraps:
// 2147483647 + 1 gives -2147483648.
int32_t wrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int32_t wrapMul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

// Keeps empty pieces: "1||2" yields three and an empty text yields one empty piece, so the result
// is never empty. The pieces are views into the text, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char sep) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(sep, start);
        pieces.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return pieces;
        start = at + 1;
    }
}

// One decoded UTF-8 sequence: its code point (U+FFFD for a malformed byte) and its length in bytes.
struct CodePoint {
    char32_t value;
    size_t length;
};

// Needs i < s.size(). A bad lead byte, a missing continuation byte or a sequence cut off by the
// end consumes one byte, so callers' loops always advance and decoding resumes at the next byte.
CodePoint decodeAt(std::string_view s, size_t i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b0 = byte(i);
    size_t len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) return {U'\uFFFD', 1};
    char32_t cp = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (size_t k = 1; k < len; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return {U'\uFFFD', 1};
        // Each continuation byte adds six bits: E4 B8 AD starts as 0x4, becomes 0x138, then
        // 0x4E2D.
        cp = cp << 6 | (byte(i + k) & 0x3F);
    }
    return {cp, len};
}

// The UTF-16 code units of a UTF-8 text; a surrogate encoded on its own stays a stray unit.
std::u16string toUtf16(std::string_view s) {
    std::u16string out;
    for (size_t i = 0; i < s.size();) {
        CodePoint cp = decodeAt(s, i);
        i += cp.length;
        if (cp.value > 0xFFFF) {
            // Splits the value into a surrogate pair: U+1F600 leaves 0xF600, whose upper bits 0x3D
            // give D83D and whose low ten bits 0x200 give DE00.
            char32_t v = cp.value - 0x10000;
            out += static_cast<char16_t>(0xD800 + (v >> 10));
            out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp.value);
        }
    }
    return out;
}

bool isSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDFFF; }

// Ideographs, Hangul syllables and the kana range weigh 2. Surrogates weigh 1 each, so a character
// written as a pair also totals 2.
int32_t unitWeight(char16_t u) {
    bool wide = (u >= 0x4E00 && u <= 0x9FD5) || (u >= 0xAC00 && u <= 0xD7AF) || (u >= 0x3040 && u <= 0x31FF);
    return wide ? 2 : 1;
}

// The distinct characters of the servers' name filter list.
constexpr std::u16string_view kIllegalNameChars =
    u"!#$&'()*+,-./:;<=>?@[\\]^`{|}~\u2018\u2019\u2026\u3002\u3010\u3011\uFF01\uFF08\uFF09\uFF0C\uFF1B\uFFE5";

// The wide range ends just below the surrogates, so characters that need a pair fail, as does the
// U+FFFD that stands for malformed bytes. The range also covers punctuation such as U+2018, which
// is why CheckNameLegal consults kIllegalNameChars as well.
bool isLegalNameUnit(char16_t u) {
    if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')) return true;
    return u == '_' || u == ' ' || (u >= 0x0370 && u <= 0xD7AF);
}

}  // namespace

void GameTables::install(const GameTables* tables) { g_tables = tables; }

const GameTables& GameTables::current() {
    if (g_tables == nullptr) throw std::logic_error("game tables are not installed");
    return *g_tables;
}

int32_t GameConst::GetDefaultNormalSkill(int32_t entity_job) { return wrapAdd(kNormalSkillBase, entity_job); }

namespace GameUtils {

int32_t parseDecimal(std::string_view piece) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!piece.empty() && isSpace(piece.front())) piece.remove_prefix(1);
    while (!piece.empty() && isSpace(piece.back())) piece.remove_suffix(1);
    // std::from_chars accepts a minus sign but not a plus, so the plus is removed by hand.
    if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
    int32_t value = 0;
    auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (ec == std::errc::result_out_of_range) throw std::out_of_range("number outside the 32-bit range");
    // The end check rejects trailing text: "12a" parses as 12 but stops before the last character,
    // so it throws.
    if (piece.empty() || ec != std::errc() || end != piece.data() + piece.size())
        throw std::invalid_argument("not a decimal number: \"" + std::string(piece) + "\"");
    return value;
}

// A level below 1 returns before the tables are touched, and a missing row leaves the value
// unchanged. With value 500 and permillage 250 the bonus is 0.5 * 250 = 125, giving 625. Dividing
// before multiplying is deliberate order: swapping the steps can change the float rounding and so
// the truncated result.
int32_t CalculateArmorAttributeWithIllusion(int32_t dress_type, int32_t attr_value, int32_t illusion_level) {
    if (illusion_level < 1) return attr_value;
    auto permillage = GameTables::current().armorIllusionPermillage(dress_type, illusion_level);
    if (!permillage) return attr_value;
    float bonus = static_cast<float>(attr_value) / static_cast<float>(GameConst::PERMILLAGE_VALUE_MAX);
    bonus = bonus * static_cast<float>(*permillage);
    return wrapAdd(attr_value, truncToInt(bonus));
}

// Applies illusion first, then adds 3 percent of that value per strengthen level, with a floor of
// one point per level. For value 50 at level 3 the step is 150 and p is 450; 50 + 4 leaves a
// remainder of 50, so the result is rounded up to 55.
int32_t calculateArmorStrengthenAttribute(int32_t strengthen_level, int32_t attr_value, int32_t dress_type,
                                          int32_t illusion_level) {
    int32_t v = CalculateArmorAttributeWithIllusion(dress_type, attr_value, illusion_level);
    int32_t step = std::max(wrapMul(3, v), kMinStrengthenStep);
    int32_t p = wrapMul(strengthen_level, step);
    int32_t result = wrapAdd(v, p / GameConst::PERCENT_VALUE_MAX);
    return p % GameConst::PERCENT_VALUE_MAX != 0 ? wrapAdd(result, 1) : result;
}

// Star 1 is the base value itself; base 100, star 3 and upgrade 20 give 140.
int32_t calculateArmorSpecialStarValue(int32_t value_base, int32_t star, int32_t value_upgrade) {
    return wrapAdd(value_base, wrapMul(wrapAdd(star, -1), value_upgrade));
}

bool canInheritFrom(int32_t strengthen_level, int32_t quality, bool have_gem, int32_t illusion_level) {
    return strengthen_level > 0 || quality > static_cast<int32_t>(QualityType::ORANGE) || have_gem ||
           illusion_level > 0;
}

bool ifArmorCanWear(int32_t, int32_t) { return true; }

// One to three secondary attributes map to GREEN, BLUE and PURPLE through the + 1, so this depends
// on QualityType staying consecutive.
int32_t getArmorQuality(int32_t secondary_attr_count) {
    if (secondary_attr_count <= 0) return static_cast<int32_t>(QualityType::WHITE);
    if (secondary_attr_count >= 4) return static_cast<int32_t>(QualityType::ORANGE);
    return secondary_attr_count + 1;
}

// WHITE, PINK and unknown qualities keep the 50 per level set here. A purple armor of level 30
// sells for 7500.
int32_t getArmorSellPrice(int32_t level, int32_t quality) {
    int32_t perLevel = 50;
    switch (static_cast<QualityType>(quality)) {
        case QualityType::GREEN:
            perLevel = 100;
            break;
        case QualityType::BLUE:
            perLevel = 150;
            break;
        case QualityType::PURPLE:
            perLevel = 250;
            break;
        case QualityType::ORANGE:
            perLevel = 500;
            break;
        case QualityType::RED:
            throw ResultCodeError(ARMOR_SPECIAL_CAN_NOT_SELL);
        default:
            break;
    }
    return wrapMul(level, perLevel);
}

// Stops at the first match, so later pieces are not parsed. An empty list holds one empty piece,
// on which parseDecimal throws.
bool ifGemCanAdd(std::string_view gem_part, int32_t armor_part) {
    for (std::string_view piece : split(gem_part, '|'))
        if (parseDecimal(piece) == armor_part) return true;
    return false;
}

int32_t getAttributeFeelingPremillage(int32_t attr_type, int32_t star) {
    switch (static_cast<AttributeFight>(attr_type)) {
        case AttributeFight::MAX_HP:
        case AttributeFight::DEFEND:
        case AttributeFight::PHYSC_DEF:
        case AttributeFight::MAGIC_DEF:
        case AttributeFight::DECRIT:
        case AttributeFight::DEFEND_IGNORE_LEVEL:
            return wrapMul(10, star);
        case AttributeFight::MIN_ATTACK:
        case AttributeFight::MAX_ATTACK:
            return wrapMul(5, star);
        case AttributeFight::CRIT:
            return wrapMul(2, star);
        default:
            return 0;
    }
}

// Each known base attribute yields two pairs, and a main attribute appends the attack pair last.
// Strength 7 as main gives PHYSC_DEF 7, HIT 4 (from 4.2), MIN_ATTACK 3 and MAX_ATTACK 7. An
// unknown type adds nothing of its own but still gets the attack pair.
FightByBase calculateFightByBase(int32_t attr_type, int32_t attr_value, bool is_main_attr) {
    FightByBase out;
    double v = static_cast<double>(attr_value);
    switch (static_cast<AttributeBase>(attr_type)) {
        case AttributeBase::STRENGTH:
            out.emplace_back(AttributeFight::PHYSC_DEF, attr_value);
            out.emplace_back(AttributeFight::HIT, truncToInt(v * 0.6));
            break;
        case AttributeBase::AGILITY:
            out.emplace_back(AttributeFight::CRIT, attr_value);
            out.emplace_back(AttributeFight::DEHIT, truncToInt(v * 0.2));
            break;
        case AttributeBase::INTELLIGENCE:
            out.emplace_back(AttributeFight::MAGIC_DEF, attr_value);
            // A negative value makes the square root NaN, which truncToInt turns into 0.
            out.emplace_back(AttributeFight::MP_RECOVER, truncToInt(std::sqrt(v)));
            break;
        case AttributeBase::STAMINA:
            out.emplace_back(AttributeFight::MAX_HP, wrapMul(10, attr_value));
            out.emplace_back(AttributeFight::DECRIT, attr_value);
            break;
        default:
            break;
    }
    if (is_main_attr) {
        out.emplace_back(AttributeFight::MIN_ATTACK, attr_value / 2);
        out.emplace_back(AttributeFight::MAX_ATTACK, attr_value);
    }
    return out;
}

int32_t getFightAddSpecial(int32_t value_fight, int32_t value_special) {
    double factor = static_cast<double>(value_special) / static_cast<double>(GameConst::PERMILLAGE_VALUE_MAX) + 1.0;
    return truncToInt(factor * static_cast<double>(value_fight));
}

int32_t GetRelicAttrValue(int32_t attr_value, int32_t attr_param) {
    double factor = static_cast<double>(attr_param) * 0.05 + 1.0;
    return truncToInt(factor * static_cast<double>(attr_value));
}

int32_t GetDressAttrValue(int32_t attr_value, int32_t level) { return wrapMul(attr_value, level); }

// Truncates once, at the end: rate 500, 7 fights and addon 1.5 go through 3.5 to 5.25 and give 5.
// Truncating earlier would lose drops.
int32_t calculateDropArmorCount(int32_t fight_count, int32_t armor_drop_rate_when_offline_fight, float armor_addon) {
    float count =
        static_cast<float>(armor_drop_rate_when_offline_fight) / static_cast<float>(GameConst::PERMILLAGE_VALUE_MAX);
    count = count * static_cast<float>(fight_count);
    count = count * armor_addon;
    return truncToInt(count);
}

int32_t ZSZZScore2Gold(int32_t score) { return score / 2; }

// Here count is the number to buy and stone_count_buy the number already bought. With prices 10,
// 20, 30, buying 4 after 1 costs 20 + 30 * 3 = 110.
int32_t getSkyTowerBuyCost(int32_t count, int32_t stone_count_buy) {
    // Catches a count of zero or less, and a total that wraps, before the tables are needed.
    if (wrapAdd(count, stone_count_buy) <= stone_count_buy) return 0;
    std::span<const int32_t> prices = GameTables::current().skyStonePrices();
    if (prices.empty()) throw std::out_of_range("SKY_STONE_PRICES is empty");
    if (stone_count_buy < 0) throw std::out_of_range("negative purchase number");
    const int64_t last = static_cast<int64_t>(prices.size()) - 1;
    uint32_t sum = 0;
    int32_t n = stone_count_buy;
    int32_t left = count;
    for (; left > 0 && n < last; --left, ++n) sum += static_cast<uint32_t>(prices[static_cast<size_t>(n)]);
    // Whatever is left after the loop costs the last price, so one multiplication replaces a loop
    // over a possibly huge count.
    sum += static_cast<uint32_t>(left) * static_cast<uint32_t>(prices.back());
    return static_cast<int32_t>(sum);
}

// The roles are the reverse of getSkyTowerBuyCost: count is already bought and buy_count is
// wanted. For "10:20:30", count 1 and buy_count 2 cost 20 + 30 = 50.
int32_t GetWarcraftCityBuyCost(int32_t count, int32_t buy_count, std::string_view count_cost_need) {
    std::vector<std::string_view> pieces = split(count_cost_need, ':');
    if (wrapAdd(count, buy_count) <= count) return 0;
    // The sum is widened to 64 bits so the bound check itself cannot overflow; once it passes, the
    // loop's indexes are valid.
    if (count < 0 || static_cast<int64_t>(count) + buy_count > static_cast<int64_t>(pieces.size()))
        throw std::out_of_range("purchase number past the end of the price list");
    uint32_t sum = 0;
    for (int32_t i = count; i < count + buy_count; ++i)
        sum += static_cast<uint32_t>(parseDecimal(pieces[static_cast<size_t>(i)]));
    return static_cast<int32_t>(sum);
}

// A null pointer or a text without ':' gives a zero Cost instead of an error, while non-numeric
// pieces throw. "2:500" gives type 2 and amount 500; further pieces are ignored.
Cost parseCost(const std::string* single_cost_desc) {
    if (single_cost_desc == nullptr) return {};
    std::vector<std::string_view> pieces = split(*single_cost_desc, ':');
    if (pieces.size() < 2) return {};
    return {parseDecimal(pieces[0]), parseDecimal(pieces[1])};
}

bool ifTaskActiveRewardGet(int32_t active_cfg_id, std::string_view str_reward_record) {
    // Empty pieces are skipped, so an empty record means nothing was collected rather than a parse
    // error.
    for (std::string_view piece : split(str_reward_record, '|'))
        if (!piece.empty() && parseDecimal(piece) == active_cfg_id) return true;
    return false;
}

bool checkTaskConditionEnough(int32_t condition_id, int64_t task_condition_value, int64_t task_value) {
    auto condition = static_cast<TaskCondition>(condition_id);
    // For ranks the comparison flips: progress 5 meets a target of 10, but progress 0 does not,
    // since it means no rank.
    if (condition == TaskCondition::CHALLENGE_RANK_MAX || condition == TaskCondition::DUNGEON_BOSS_RANK_MAX)
        return task_condition_value > 0 && task_condition_value <= task_value;
    return task_condition_value >= task_value;
}

// An index outside 0 to 2 needs the kNeverOpen threshold, and the check guards the array access.
// Any type other than ACTIVE uses the second row, so index 1 opens at awake 2 for active skills
// and at 3 for the rest.
bool ifSkillOpen(int32_t awake, int32_t skill_type, int32_t skill_index) {
    static constexpr int32_t kActive[] = {0, 2, kNeverOpen};
    static constexpr int32_t kOther[] = {1, 3, 4};
    if (skill_index < 0 || skill_index > 2) return awake >= kNeverOpen;
    bool active = skill_type == static_cast<int32_t>(SkillType::ACTIVE);
    return awake >= (active ? kActive : kOther)[skill_index];
}

// Integer division keeps the millions: 5000123 gives 5.
int32_t getGoodsType(int32_t cfg_id) { return cfg_id / kGoodsKindDivisor; }

int32_t GetNameLength(std::string_view name) {
    int32_t length = 0;
    for (char16_t u : toUtf16(name)) length += unitWeight(u);
    return length;
}

// The limit is inclusive and an empty name passes here; CheckNameLegal is what rejects it.
bool CheckUserNameLength(std::string_view name) {
    return GetNameLength(name) <= GameTables::current().userNameLengthMax();
}

bool CheckNameLegal(std::string_view inputValue) {
    std::u16string units = toUtf16(inputValue);
    if (units.empty()) return false;
    for (char16_t u : units)
        if (kIllegalNameChars.find(u) != std::u16string_view::npos || !isLegalNameUnit(u)) return false;
    return true;
}

bool ContainEmoji(std::string_view input) {
    std::u16string units = toUtf16(input);
    return std::any_of(units.begin(), units.end(), isSurrogate);
}

// Copies the original bytes instead of re-encoding, so malformed bytes, which decode to U+FFFD,
// are kept as they were.
std::string FilterEmoji(std::string_view input) {
    std::string out;
    for (size_t i = 0; i < input.size();) {
        CodePoint cp = decodeAt(input, i);
        bool drop = cp.value > 0xFFFF || (cp.value >= 0xD800 && cp.value <= 0xDFFF);
        if (!drop) out.append(input.substr(i, cp.length));
        i += cp.length;
    }
    return out;
}

std::string CompressString(std::string_view str) {
    // Gzip output is binary, so Base64 comes last to make it text; DecompressString undoes the
    // steps in reverse order.
    return engine::codec::base64Encode(engine::codec::gzipCompress(str));
}

std::string DecompressString(std::string_view str, size_t maxBytes) {
    return engine::codec::gzipDecompress(engine::codec::base64Decode(str), maxBytes);
}

}  // namespace GameUtils
}  // namespace ServerShared
