#pragma once
// The attribute model: which attributes lists show, how a value is written, the pairing of a fight attribute
// with the special attribute that scales it, attribute display names, the full attribute record with its
// message form and fight-value formula, and the attribute texts of the talent tables.
//
// Percent values are per mille: 125 is written "12.5%" (single precision, no trailing zeros).

#include <cstdint>
#include <string>

#include "Game/Hero/HeroEnums.h"
#include "engine/util/EnumNames.h"

namespace ProtoMessage {
class MsgAttributeAll;
}  // namespace ProtoMessage

namespace ServerShared::AttributeExtensions {
// Fight types 13 and up, except 17 and 18, are never listed.
bool CheckCanNotShow(AttributeFight type);
// Special types 18 and up except 21 and 22, and 11 and 12, are never listed.
bool CheckCanNotShow(AttributeSpecial type);
AttributeSpecial parseAttrSpecialType(AttributeFight type);
AttributeFight parseAttrFightType(AttributeSpecial type);
bool IsPercent(AttributeFight type);
bool IsPercent(AttributeSpecial type);
}  // namespace ServerShared::AttributeExtensions

namespace AttributeShow {
// The value as lists write it: whole numbers, or per mille as a percentage.
std::string GetAttrFightValueShow(int32_t type, int32_t value);
std::string GetAttrSpecialValueShow(int32_t type, int32_t value);
// Per mille as a percentage in the general format: 125 gives "12.5%".
std::string percentText(int32_t per_mille);
// The localised name: the member's name as the text key, or the value's digits.
std::string baseName(int32_t type);
std::string fightName(int32_t type);
std::string specialName(int32_t type);
// The member's name, or the value's digits.
std::string baseKey(int32_t type);
std::string fightKey(int32_t type);
std::string specialKey(int32_t type);
}  // namespace AttributeShow

namespace ServerShared {

// Every attribute of one hero, as the server's formulas see it.
struct HeroAttributeInfo {
    std::string uid, hid;
    int64_t fight_value = 0;
    int32_t strength = 0, agility = 0, intelligence = 0, stamina = 0;
    int32_t max_hp = 0, max_mp = 0, min_attack = 0, max_attack = 0, defend = 0, physc_def = 0, magic_def = 0, hit = 0,
            dehit = 0, crit = 0, decrit = 0, mp_recover = 0, damage_add = 0, damage_minus = 0, defend_ignore_level = 0,
            speed = 0, crit_permillage = 0, dehit_permillage = 0, damage_add_target_wu_jiang = 0,
            damage_add_target_gong_jiang = 0, damage_add_target_mou_shi = 0, damage_minus_target_wu_jiang = 0,
            damage_minus_target_gong_jiang = 0, damage_minus_target_mou_shi = 0, effect_chance_permillage = 0,
            true_damage_add = 0, treat_add = 0, damage_add_array = 0, damage_minus_array = 0;
    int32_t attack_add = 0, hp_add = 0, hit_add = 0, defend_add = 0, decrit_add = 0, dehit_add = 0, crit_add = 0,
            crit_damage_add = 0, drain_hp = 0, defend_ignore = 0, physc_def_ignore = 0, magic_def_ignore = 0,
            physc_def_add = 0, magic_def_add = 0, debuff_resist = 0, hp_recover = 0, bounce_rate = 0, exp_add = 0,
            coin_add = 0, high_quality_rate = 0, all_def_ignore = 0, charm = 0;

    ProtoMessage::MsgAttributeAll PackMsg(bool use_in_fight) const;
    void FromProto(const ProtoMessage::MsgAttributeAll& msg);
    void CalculateFightValue(int32_t level, float skill_factor);

  private:
    int32_t* fightField(int32_t type);
    int32_t* specialField(int32_t type);
};

// One attribute of a talent row: "kind:type:value", flat or per-mille rate.
class AttributeParse {
  public:
    AttributeParse(const std::string& text, bool is_rate);
    AttributeParse(AttributeType kind, int32_t type, int32_t value);

    AttributeType big_type() const { return _big_type; }
    int32_t small_type() const { return _small_type; }
    int32_t value() const { return _value; }
    void set_value(int32_t v) { _value = v; }
    bool is_rate() const { return _is_rate; }

    bool IsMinAttackOrMaxAttack() const;
    void CombineAttack(const AttributeParse& other);
    // Throws std::out_of_range for a kind other than base, fight or special.
    std::string SmallType2Lang() const;
    std::string Value2String() const;
    std::string Value2AddString(int32_t add) const;

  private:
    void mergeFlatAttack();

    AttributeType _big_type = AttributeType::NONE;
    int32_t _small_type = 0;
    int32_t _value = 0;
    bool _is_rate = false;
};

}  // namespace ServerShared
