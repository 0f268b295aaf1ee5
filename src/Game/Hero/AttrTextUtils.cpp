/*
 * Builds the display text of an attribute by switching on its kind, leaving the wording of fight
 * and special values to AttributeShow. GetStrAttrShow() joins the name from getStrAttrType() to
 * the value from GetStrAttrValueShow(), which itself wraps GetAttrValueShow().
 */
#include "Game/Hero/AttrTextUtils.h"

#include "Game/Hero/HeroAttributes.h"
#include "framework/ui/text/Lang.h"

namespace Utils {

std::string getStrAttrType(int32_t attr_type_type, int32_t attr_type, bool merge_attack) {
    using ServerShared::AttributeFight;
    using ServerShared::AttributeType;
    switch (static_cast<AttributeType>(attr_type_type)) {
        case AttributeType::BASE:
            return AttributeShow::baseName(attr_type);
        case AttributeType::FIGHT: {
            auto fight = static_cast<AttributeFight>(attr_type);
            // Merging affects the name only: both attacks share one label but keep their own
            // values.
            bool attack = fight == AttributeFight::MIN_ATTACK || fight == AttributeFight::MAX_ATTACK;
            return attack && merge_attack ? Lang::get("ATTACK") : AttributeShow::fightName(attr_type);
        }
        case AttributeType::SPECIAL:
            return AttributeShow::specialName(attr_type);
        default:
            return {};
    }
}

std::string GetAttrValueShow(int32_t attr_type_type, int32_t attr_type, int32_t attr_value) {
    using ServerShared::AttributeType;
    switch (static_cast<AttributeType>(attr_type_type)) {
        case AttributeType::FIGHT:
            return AttributeShow::GetAttrFightValueShow(attr_type, attr_value);
        case AttributeType::SPECIAL:
            return AttributeShow::GetAttrSpecialValueShow(attr_type, attr_value);
        // Base attributes land here together with unknown kinds, so this function gives a number
        // even where the others give empty text.
        default:
            return std::to_string(attr_value);
    }
}

std::string GetStrAttrValueShow(int32_t attr_type_type, int32_t attr_type, int32_t attr_value, bool) {
    using ServerShared::AttributeType;
    switch (static_cast<AttributeType>(attr_type_type)) {
        case AttributeType::BASE:
        case AttributeType::FIGHT:
        case AttributeType::SPECIAL:
            // The prefix is fixed: a base value of 25 gives " + 25" and 0 gives " + 0", so the
            // result is never empty for a known kind.
            return " + " + GetAttrValueShow(attr_type_type, attr_type, attr_value);
        default:
            return {};
    }
}

std::string GetStrAttrShow(int32_t attr_type_type, int32_t attr_type, int32_t attr_value, bool merge_attack) {
    std::string value = GetStrAttrValueShow(attr_type_type, attr_type, attr_value, merge_attack);
    // Empty therefore means an unknown kind, not a value of 0, and no name is looked up.
    if (value.empty()) return {};
    return getStrAttrType(attr_type_type, attr_type, merge_attack) + value;
}

}  // namespace Utils
