#pragma once

// The small formulas and rules that client and game servers share, so that a screen shows the number the
// server will compute. Precision and order of every step are part of the contract: integer inputs are
// converted to the named float type first, every step runs in that type, and the result is truncated
// toward zero (saturating at the 32-bit range; NaN gives 0). 32-bit sums and products wrap.
//
// Names are weighed per UTF-16 code unit; strings are UTF-8 in and out.

#include "protocol/ServerShared.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ServerShared {

namespace GameConst {
inline constexpr int32_t PERCENT_VALUE_MAX = 100;
inline constexpr int32_t PERMILLAGE_VALUE_MAX = 1000;
inline constexpr int32_t TEN_THOUSAND_VALUE = 10000;
// The normal-attack skill of a job: 10001, 10002 or 10003.
int32_t GetDefaultNormalSkill(int32_t entity_job);
}  // namespace GameConst

// A failure that the server would report with a result code.
class ResultCodeError : public std::runtime_error {
  public:
    explicit ResultCodeError(uint32_t code) : std::runtime_error("result code " + std::to_string(code)), code_(code) {}
    uint32_t code() const { return code_; }

  private:
    uint32_t code_;
};

inline constexpr uint32_t ARMOR_SPECIAL_CAN_NOT_SELL = 34;

// Derived fight attributes in insertion order; the hero attribute display relies on that order.
using FightByBase = std::vector<std::pair<AttributeFight, int32_t>>;

namespace GameUtils {

// Armor
int32_t CalculateArmorAttributeWithIllusion(int32_t dress_type, int32_t attr_value, int32_t illusion_level);
int32_t calculateArmorStrengthenAttribute(int32_t strengthen_level, int32_t attr_value, int32_t dress_type,
                                          int32_t illusion_level);
int32_t calculateArmorSpecialStarValue(int32_t value_base, int32_t star, int32_t value_upgrade);
bool canInheritFrom(int32_t strengthen_level, int32_t quality, bool have_gem, int32_t illusion_level);
bool ifArmorCanWear(int32_t armor_level, int32_t user_level);
int32_t getArmorQuality(int32_t secondary_attr_count);
// Throws ResultCodeError(ARMOR_SPECIAL_CAN_NOT_SELL) for red (special) armor.
int32_t getArmorSellPrice(int32_t level, int32_t quality);
bool ifGemCanAdd(std::string_view gem_part, int32_t armor_part);

// Attributes and fight value
int32_t getAttributeFeelingPremillage(int32_t attr_type, int32_t star);
FightByBase calculateFightByBase(int32_t attr_type, int32_t attr_value, bool is_main_attr);
int32_t getFightAddSpecial(int32_t value_fight, int32_t value_special);
int32_t GetRelicAttrValue(int32_t attr_value, int32_t attr_param);
int32_t GetDressAttrValue(int32_t attr_value, int32_t level);
int32_t calculateDropArmorCount(int32_t fight_count, int32_t armor_drop_rate_when_offline_fight, float armor_addon);
int32_t ZSZZScore2Gold(int32_t score);

// Costs, tasks, skills, goods
int32_t getSkyTowerBuyCost(int32_t count, int32_t stone_count_buy);
// Throws std::out_of_range when a purchase reaches past the price list; no partial sum is returned.
int32_t GetWarcraftCityBuyCost(int32_t count, int32_t buy_count, std::string_view count_cost_need);
struct Cost {
    int32_t money_type = 0;  // a MoneyType value, or whatever integer the text held
    int32_t money_num = 0;
};
Cost parseCost(const std::string* single_cost_desc);
bool ifTaskActiveRewardGet(int32_t active_cfg_id, std::string_view str_reward_record);
bool checkTaskConditionEnough(int32_t condition_id, int64_t task_condition_value, int64_t task_value);
bool ifSkillOpen(int32_t awake, int32_t skill_type, int32_t skill_index);
int32_t getGoodsType(int32_t cfg_id);

// Names and emoji
int32_t GetNameLength(std::string_view name);
bool CheckUserNameLength(std::string_view name);
bool CheckNameLegal(std::string_view inputValue);
bool ContainEmoji(std::string_view input);
std::string FilterEmoji(std::string_view input);

// Compressed text: Base64 of one gzip member of the UTF-8 text. Decompression throws std::runtime_error on
// bad Base64, a damaged gzip stream or a text past `maxBytes` (engine::codec::TooLarge, before more is inflated).
std::string CompressString(std::string_view str);
std::string DecompressString(std::string_view str, size_t maxBytes);

// Parses a 32-bit decimal with optional surrounding white space and sign; throws std::invalid_argument or
// std::out_of_range.
int32_t parseDecimal(std::string_view piece);

}  // namespace GameUtils
}  // namespace ServerShared
