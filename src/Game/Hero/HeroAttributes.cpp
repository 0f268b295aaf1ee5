/*
 * Holds the attribute rules shared by lists, messages and talent texts. Numeric attribute types
 * index the name tables and the field tables alike, so their order must agree with the enums and
 * with the attr_type values in messages. HeroAttributeInfo moves between its fields and
 * MsgAttributeAll through those field tables, and derives fight_value from the fields only when
 * CalculateFightValue is called. AttributeParse reads one "kind:type:value" text, folds flat
 * minimum and maximum attack into one type, and writes it out for display.
 */
#include "Game/Hero/HeroAttributes.h"

#include <fmt/format.h>
#include <cmath>
#include <stdexcept>

#include "CommonProtocol.pb.h"
#include "engine/util/Number.h"
#include "framework/ui/text/Lang.h"
#include "protocol/GameUtils.h"

using ServerShared::AttributeFight;
using ServerShared::AttributeSpecial;

namespace {
constexpr float kPerMille = 1000.0f;
constexpr int32_t kFightShownFirstHidden = 13;
constexpr int32_t kSpecialShownFirstHidden = 18;

constexpr const char* kBaseNames[] = {"NONE", "STRENGTH", "AGILITY", "INTELLIGENCE", "STAMINA"};
// The position is the fight type's number, so a new name goes at the end; inserting one would
// shift every later name. The slots must also match those in fightField.
constexpr const char* kFightNames[] = {"NONE",
                                       "MAX_HP",
                                       "MAX_MP",
                                       "MIN_ATTACK",
                                       "MAX_ATTACK",
                                       "DEFEND",
                                       "PHYSC_DEF",
                                       "MAGIC_DEF",
                                       "HIT",
                                       "DEHIT",
                                       "CRIT",
                                       "DECRIT",
                                       "MP_RECOVER",
                                       "CUR_HP",
                                       "CUR_MP",
                                       "DAMAGE_ADD",
                                       "DAMAGE_MINUS",
                                       "DEFEND_IGNORE_LEVEL",
                                       "SPEED",
                                       "CRIT_PERMILLAGE",
                                       "DEHIT_PERMILLAGE",
                                       "DAMAGE_ADD_TARGET_WU_JIANG",
                                       "DAMAGE_ADD_TARGET_GONG_JIANG",
                                       "DAMAGE_ADD_TARGET_MOU_SHI",
                                       "DAMAGE_MINUS_TARGET_WU_JIANG",
                                       "DAMAGE_MINUS_TARGET_GONG_JIANG",
                                       "DAMAGE_MINUS_TARGET_MOU_SHI",
                                       "EFFECT_CHANCE_PERMILLAGE",
                                       "TRUE_DAMAGE_ADD",
                                       "TREAT_ADD",
                                       "DAMAGE_ADD_ARRAY",
                                       "DAMAGE_MINUS_ARRAY"};
// Indexed by special type, in step with specialField; the last slot is 22.
constexpr const char* kSpecialNames[] = {"NONE",
                                         "ATTACK_ADD",
                                         "HP_ADD",
                                         "HIT_ADD",
                                         "DEFEND_ADD",
                                         "DECRIT_ADD",
                                         "DEHIT_ADD",
                                         "CRIT_ADD",
                                         "CRIT_DAMAGE_ADD",
                                         "DRAIN_HP",
                                         "DEFEND_IGNORE",
                                         "PHYSC_DEF_IGNORE",
                                         "MAGIC_DEF_IGNORE",
                                         "PHYSC_DEF_ADD",
                                         "MAGIC_DEF_ADD",
                                         "DEBUFF_RESIST",
                                         "HP_RECOVER",
                                         "BOUNCE_RATE",
                                         "EXP_ADD",
                                         "COIN_ADD",
                                         "HIGH_QUALITY_RATE",
                                         "ALL_DEF_IGNORE",
                                         "CHARM_ADD"};

template <std::size_t N>
std::string nameOf(const char* const (&names)[N], int32_t type) {
    // Slot 0 is not used: type 0 gives the text key "0", as any number outside the table gives its
    // own digits. The sign test comes before the cast to an unsigned size, which would turn a
    // negative type into a huge one.
    if (type >= 1 && static_cast<std::size_t>(type) < N) return Lang::get(names[type]);
    return Lang::get(std::to_string(type));
}

int32_t scaled(int32_t fight, int32_t special) { return ServerShared::GameUtils::getFightAddSpecial(fight, special); }

// Drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
int32_t trunc32(float value) { return static_cast<int32_t>(std::trunc(value)); }

// One decimal digit, the integer part only when it is not 0: 12.5 gives "12.5", 0.5 gives ".5".
std::string oneDecimal(float value) {
    // The text is rounded first and then trimmed, so 0 becomes ".0" and -0.5 becomes "-.5".
    std::string text = fmt::format("{:.1f}", value);
    if (text.rfind("0.", 0) == 0) return text.substr(1);
    if (text.rfind("-0.", 0) == 0) return "-" + text.substr(2);
    return text;
}
}  // namespace

namespace ServerShared::AttributeExtensions {

bool CheckCanNotShow(AttributeFight type) {
    auto v = static_cast<int32_t>(type);
    return v >= kFightShownFirstHidden && type != AttributeFight::DEFEND_IGNORE_LEVEL && type != AttributeFight::SPEED;
}

bool CheckCanNotShow(AttributeSpecial type) {
    auto v = static_cast<int32_t>(type);
    // These two lie below the cut-off of 18 and so need their own test.
    if (type == AttributeSpecial::PHYSC_DEF_IGNORE || type == AttributeSpecial::MAGIC_DEF_IGNORE) return true;
    return v >= kSpecialShownFirstHidden && type != AttributeSpecial::ALL_DEF_IGNORE &&
           type != AttributeSpecial::CHARM_ADD;
}

// Both attack bounds are scaled by the one ATTACK_ADD, and a type without a partner gives NONE.
AttributeSpecial parseAttrSpecialType(AttributeFight type) {
    switch (type) {
        case AttributeFight::MAX_HP:
            return AttributeSpecial::HP_ADD;
        case AttributeFight::MIN_ATTACK:
        case AttributeFight::MAX_ATTACK:
            return AttributeSpecial::ATTACK_ADD;
        case AttributeFight::DEFEND:
            return AttributeSpecial::DEFEND_ADD;
        case AttributeFight::PHYSC_DEF:
            return AttributeSpecial::PHYSC_DEF_ADD;
        case AttributeFight::MAGIC_DEF:
            return AttributeSpecial::MAGIC_DEF_ADD;
        case AttributeFight::HIT:
            return AttributeSpecial::HIT_ADD;
        case AttributeFight::DEHIT:
            return AttributeSpecial::DEHIT_ADD;
        case AttributeFight::CRIT:
            return AttributeSpecial::CRIT_ADD;
        case AttributeFight::DECRIT:
            return AttributeSpecial::DECRIT_ADD;
        default:
            return AttributeSpecial::NONE;
    }
}

// Not a full inverse of parseAttrSpecialType: MAX_ATTACK maps to ATTACK_ADD, which maps back to
// MIN_ATTACK.
AttributeFight parseAttrFightType(AttributeSpecial type) {
    switch (type) {
        case AttributeSpecial::HP_ADD:
            return AttributeFight::MAX_HP;
        case AttributeSpecial::ATTACK_ADD:
            return AttributeFight::MIN_ATTACK;
        case AttributeSpecial::DEFEND_ADD:
            return AttributeFight::DEFEND;
        case AttributeSpecial::PHYSC_DEF_ADD:
            return AttributeFight::PHYSC_DEF;
        case AttributeSpecial::MAGIC_DEF_ADD:
            return AttributeFight::MAGIC_DEF;
        case AttributeSpecial::HIT_ADD:
            return AttributeFight::HIT;
        case AttributeSpecial::DEHIT_ADD:
            return AttributeFight::DEHIT;
        case AttributeSpecial::CRIT_ADD:
            return AttributeFight::CRIT;
        case AttributeSpecial::DECRIT_ADD:
            return AttributeFight::DECRIT;
        default:
            return AttributeFight::NONE;
    }
}

bool IsPercent(AttributeFight type) {
    auto v = static_cast<int32_t>(type);
    // Types 17 and 18 sit between the percentage ranges and stay whole numbers, as do 1 to 14. A
    // type above 31 is written as a whole number too.
    return v == 15 || v == 16 || (v >= 19 && v <= 31);
}

bool IsPercent(AttributeSpecial type) {
    switch (type) {
        case AttributeSpecial::DEFEND_IGNORE:
        case AttributeSpecial::PHYSC_DEF_IGNORE:
        case AttributeSpecial::MAGIC_DEF_IGNORE:
        case AttributeSpecial::ALL_DEF_IGNORE:
            return false;
        // Percent is the default here, so NONE and unknown special types are also written as
        // percentages, the reverse of the fight overload.
        default:
            return true;
    }
}

}  // namespace ServerShared::AttributeExtensions

namespace AttributeShow {

std::string percentText(int32_t per_mille) {
    float percent = static_cast<float>(per_mille) / kPerMille * 100.0f;
    // Seven significant digits hide single-precision noise, and the general format drops trailing
    // zeros: 200 gives "20%", 5 gives "0.5%".
    return fmt::format("{:.7g}%", percent);
}

std::string GetAttrFightValueShow(int32_t type, int32_t value) {
    return ServerShared::AttributeExtensions::IsPercent(static_cast<AttributeFight>(type)) ? percentText(value)
                                                                                           : std::to_string(value);
}

std::string GetAttrSpecialValueShow(int32_t type, int32_t value) {
    return ServerShared::AttributeExtensions::IsPercent(static_cast<AttributeSpecial>(type)) ? percentText(value)
                                                                                             : std::to_string(value);
}

std::string baseName(int32_t type) { return nameOf(kBaseNames, type); }
std::string fightName(int32_t type) { return nameOf(kFightNames, type); }
std::string specialName(int32_t type) { return nameOf(kSpecialNames, type); }

namespace {
template <std::size_t N>
std::string keyOf(const char* const (&names)[N], int32_t type) {
    // Same bounds as nameOf, but the raw name is returned without going through Lang, so the
    // result does not depend on the language.
    return type >= 1 && type < static_cast<int32_t>(N) ? names[type] : std::to_string(type);
}
}  // namespace

std::string baseKey(int32_t type) { return keyOf(kBaseNames, type); }
std::string fightKey(int32_t type) { return keyOf(kFightNames, type); }
std::string specialKey(int32_t type) { return keyOf(kSpecialNames, type); }

}  // namespace AttributeShow

namespace ServerShared {

namespace {
void add(ProtoMessage::MsgAttributeAll& msg, google::protobuf::RepeatedPtrField<ProtoMessage::MsgAttributeSingle>* list,
         int32_t type, int32_t value) {
    auto* single = list->Add();
    single->set_attr_type(type);
    single->set_attr_value(value);
}
}  // namespace

// Maps a fight type to the address of its field in this object, so callers can read or write
// through it. Types 0, 13 and 14 have no field and give null, like any type out of range; check
// for null before use.
int32_t* HeroAttributeInfo::fightField(int32_t type) {
    int32_t* fields[] = {nullptr,
                         &max_hp,
                         &max_mp,
                         &min_attack,
                         &max_attack,
                         &defend,
                         &physc_def,
                         &magic_def,
                         &hit,
                         &dehit,
                         &crit,
                         &decrit,
                         &mp_recover,
                         nullptr,
                         nullptr,
                         &damage_add,
                         &damage_minus,
                         &defend_ignore_level,
                         &speed,
                         &crit_permillage,
                         &dehit_permillage,
                         &damage_add_target_wu_jiang,
                         &damage_add_target_gong_jiang,
                         &damage_add_target_mou_shi,
                         &damage_minus_target_wu_jiang,
                         &damage_minus_target_gong_jiang,
                         &damage_minus_target_mou_shi,
                         &effect_chance_permillage,
                         &true_damage_add,
                         &treat_add,
                         &damage_add_array,
                         &damage_minus_array};
    constexpr int32_t count = static_cast<int32_t>(std::size(fields));
    return type >= 0 && type < count ? fields[type] : nullptr;
}

// Same scheme as fightField, with only type 0 empty; types 1 to 22 each have a field.
int32_t* HeroAttributeInfo::specialField(int32_t type) {
    int32_t* fields[] = {nullptr,           &attack_add,    &hp_add,
                         &hit_add,          &defend_add,    &decrit_add,
                         &dehit_add,        &crit_add,      &crit_damage_add,
                         &drain_hp,         &defend_ignore, &physc_def_ignore,
                         &magic_def_ignore, &physc_def_add, &magic_def_add,
                         &debuff_resist,    &hp_recover,    &bounce_rate,
                         &exp_add,          &coin_add,      &high_quality_rate,
                         &all_def_ignore,   &charm};
    constexpr int32_t count = static_cast<int32_t>(std::size(fields));
    return type >= 0 && type < count ? fields[type] : nullptr;
}

ProtoMessage::MsgAttributeAll HeroAttributeInfo::PackMsg(bool use_in_fight) const {
    ProtoMessage::MsgAttributeAll msg;
    // The field lookups are not const because FromProto writes through them; here the pointers are
    // only read, so the object stays unchanged.
    auto& self = const_cast<HeroAttributeInfo&>(*this);
    add(msg, msg.mutable_attr_base(), 1, strength);
    add(msg, msg.mutable_attr_base(), 2, agility);
    add(msg, msg.mutable_attr_base(), 3, intelligence);
    add(msg, msg.mutable_attr_base(), 4, stamina);
    // For a fight the message carries HP already scaled by hp_add; otherwise it carries the plain
    // field. No other attribute is scaled here.
    int32_t hp = use_in_fight ? scaled(max_hp, hp_add) : max_hp;
    // Lists each type from 1 to 31 once, with 15 and 16 ahead of 13 and 14. The entries are added
    // to the message in this order.
    const int32_t order[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 15, 16, 13, 14,
                             17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
    for (int32_t type : order) {
        // Types 13 and 14 must be caught before the dereference, since fightField gives null for
        // them. They are filled from HP and max_mp, so a packed hero starts at full health and
        // mana.
        int32_t value = type == 1 || type == 13 ? hp : type == 14 ? max_mp : *self.fightField(type);
        add(msg, msg.mutable_attr_fight(), type, value);
    }
    // The bound must not pass the last slot of specialField, as its result is dereferenced
    // unchecked.
    for (int32_t type = 1; type <= 22; ++type) add(msg, msg.mutable_attr_special(), type, *self.specialField(type));
    msg.set_fight_value(fight_value);
    return msg;
}

// Overwrites only the attributes that the message lists: absent ones keep their old value, and of
// duplicates the last wins. Unknown types are dropped, as are 13 and 14, which have no field. A
// message packed for a fight leaves the scaled HP in max_hp. The ids are not touched.
void HeroAttributeInfo::FromProto(const ProtoMessage::MsgAttributeAll& msg) {
    int32_t* base[] = {nullptr, &strength, &agility, &intelligence, &stamina};
    for (const auto& single : msg.attr_base())
        if (single.attr_type() >= 1 && single.attr_type() <= 4) *base[single.attr_type()] = single.attr_value();
    for (const auto& single : msg.attr_fight())
        if (int32_t* field = fightField(single.attr_type())) *field = single.attr_value();
    for (const auto& single : msg.attr_special())
        if (int32_t* field = specialField(single.attr_type())) *field = single.attr_value();
    fight_value = msg.fight_value();
}

// Sums nine terms, each cut to a whole number before it is added, so merging or reordering terms
// can change the result by small amounts. Flat values are first scaled by their paired special
// attribute. Base attributes, speed and mp_recover do not enter.
void HeroAttributeInfo::CalculateFightValue(int32_t level, float skill_factor) {
    const float P = kPerMille;
    auto f = [](int32_t v) { return static_cast<float>(v); };
    int64_t sum = 0;

    int32_t A = scaled(max_attack, attack_add) + scaled(min_attack, attack_add);
    int32_t S = damage_add_target_wu_jiang + damage_add_target_mou_shi + damage_add_target_gong_jiang;
    // Level 70 doubles the attack sum, since (70 + 70) / 70 is 2. With A at 300 and no other
    // bonuses this gives 300 * 2 * 3 = 1800, and the division by 3 below brings it to 600. That 3
    // stands for the three target kinds, whose bonuses are added to it and so averaged.
    float attack = (f(drain_hp) / P + 1) * f(A) * f(level + 70) / 70.0f * (f(S) / P + 3);
    sum += trunc32((f(damage_add) / P + 1) * (attack / 3.0f));

    int32_t H = scaled(max_hp, hp_add);
    // A tenth of the HP counts, raised by dodge and healing. With H at 1000, dehit_permillage at
    // 500 and treat_add at 1500, it is 100 * 1.5 * 1.5 = 225.
    float hp = (f(H) / 10.0f * (f(dehit_permillage) / P + 1)) * (f(treat_add) / P / 3.0f + 1);
    sum += trunc32((f(damage_minus) / P + 1) * hp);
    // Integer arithmetic, multiplied before dividing: 100 mana at level 10 gives 1000 / 60 = 16.
    sum += (max_mp * level) / 60;

    int32_t D = scaled(defend, defend_add);
    // The two rates use different scales: an effect chance of 250 or a debuff_resist of 25 each
    // adds 0.25, which times 4 doubles the term.
    sum += trunc32(((f(effect_chance_permillage) / P + f(debuff_resist) / 100.0f) * 4.0f + 1) *
                   f(D + defend_ignore_level));

    int32_t Q = scaled(physc_def, physc_def_add);
    // An hp_recover of 250 doubles the term, as 250 * 40 / 10000 is 1.
    sum += trunc32((f(true_damage_add) / P + 1) * ((f(hp_recover) * 40.0f / 10000.0f + 1) * f(Q)));

    int32_t M = scaled(magic_def, magic_def_add);
    // An all_def_ignore of 500 doubles this term and also the dodge term below, so a change to it
    // moves the total in two places.
    sum += trunc32((f(all_def_ignore) / 500.0f + 1) * f(M));

    int32_t T = scaled(hit, hit_add);
    // A defend_ignore of 200 doubles the term.
    sum += trunc32((f(defend_ignore) / 200.0f + 1) * f(T));

    int32_t E = scaled(dehit, dehit_add);
    // Dodge counts fivefold: E at 20 with all_def_ignore at 250 gives 100 * 1.5 = 150.
    sum += trunc32((f(all_def_ignore) / 500.0f + 1) * f(5 * E));

    int32_t C = scaled(crit, crit_add);
    // A crit_damage_add of 100 doubles the term, so C at 100 with crit_permillage at 500 gives 200
    // * 1.5 = 300.
    sum += trunc32((f(crit_permillage) / P + 1) * ((f(crit_damage_add) / P * 10.0f + 1) * f(C)));

    int32_t R = scaled(decrit, decrit_add);
    // A bounce_rate of 25 doubles the term.
    sum += trunc32((f(bounce_rate) / P * 40.0f + 1) * f(R));

    // The skill factor applies to the whole sum. The product passes through trunc32, so it must
    // fit 32 bits although the field has 64.
    fight_value = trunc32(static_cast<float>(sum) * skill_factor);
}

AttributeParse::AttributeParse(const std::string& text, bool is_rate) : _is_rate(is_rate) {
    std::string parts[3];
    std::string::size_type start = 0;
    for (int i = 0; i < 3; ++i) {
        // Only the first two colons split the text; the third part takes all the rest, further
        // colons included.
        auto end = i < 2 ? text.find(':', start) : std::string::npos;
        // After the last part, start is set one past the text's size, and this test then yields
        // empty parts instead of letting substr throw. "5:7" gives "5", "7" and an empty value,
        // which falls back to 0.
        parts[i] = start <= text.size() ? text.substr(start, end == std::string::npos ? std::string::npos : end - start)
                                        : std::string();
        start = end == std::string::npos ? text.size() + 1 : end + 1;
    }
    _big_type = static_cast<AttributeType>(engine::parseLenient<int32_t>(parts[0], 0));
    _small_type = engine::parseLenient<int32_t>(parts[1], 0);
    _value = engine::parseLenient<int32_t>(parts[2], 0);
    // Must come after the kind and type are set, because the merge decides by them and by
    // _is_rate.
    mergeFlatAttack();
}

// Builds a flat attribute: _is_rate keeps its default of false, so an attack bound is always
// merged here.
AttributeParse::AttributeParse(AttributeType kind, int32_t type, int32_t value)
    : _big_type(kind), _small_type(type), _value(value) {
    mergeFlatAttack();
}

void AttributeParse::mergeFlatAttack() {
    // Flat minimum and maximum attack both become MAX_ATTACK, so the two can be matched and shown
    // as one attack line. Rates keep their own type.
    if (IsMinAttackOrMaxAttack()) _small_type = static_cast<int32_t>(AttributeFight::MAX_ATTACK);
}

bool AttributeParse::IsMinAttackOrMaxAttack() const {
    return !_is_rate && _big_type == AttributeType::FIGHT &&
           (_small_type == static_cast<int32_t>(AttributeFight::MIN_ATTACK) ||
            _small_type == static_cast<int32_t>(AttributeFight::MAX_ATTACK));
}

void AttributeParse::CombineAttack(const AttributeParse& other) {
    // Adds only when both sides are flat attack: 30 combined with 20 becomes 50. In other cases
    // nothing changes, and the other object is left as it was.
    if (IsMinAttackOrMaxAttack() && other.IsMinAttackOrMaxAttack()) _value += other._value;
}

std::string AttributeParse::SmallType2Lang() const {
    switch (_big_type) {
        case AttributeType::BASE:
            return AttributeShow::baseName(_small_type);
        case AttributeType::FIGHT:
            // Rates are not merged, so type 3 can still arrive here; both bounds share one name.
            if (_small_type == 3 || _small_type == 4) return Lang::get("ATTACK");
            return AttributeShow::fightName(_small_type);
        case AttributeType::SPECIAL:
            return AttributeShow::specialName(_small_type);
        default:
            throw std::out_of_range("attribute kind " + std::to_string(static_cast<int32_t>(_big_type)));
    }
}

std::string AttributeParse::Value2String() const {
    // Negative values are shown as zero, too.
    if (_value < 1) return _is_rate ? "+0%" : "+0";
    // Tenths are always written and a leading zero is dropped: 125 gives "+12.5%", 100 gives
    // "+10.0%" and 5 gives "+.5%".
    if (_is_rate) return "+" + oneDecimal(static_cast<float>(_value) / 10.0f) + "%";
    return "+" + std::to_string(_value);
}

std::string AttributeParse::Value2AddString(int32_t add) const {
    // No gain gives an empty text, so the result can be appended without a test.
    if (add < 1) return {};
    if (_is_rate) return "(+" + oneDecimal(static_cast<float>(add) / 10.0f) + "%)";
    return "(+" + std::to_string(add) + ")";
}

}  // namespace ServerShared
