#pragma once
// One attribute as text: its localised name, and " + " with its value written the way that kind of attribute
// is written (whole numbers for base attributes, per mille as a percentage where the fight or special type is
// a rate).

#include <cstdint>
#include <string>

namespace Utils {

// Kinds 1 (base), 2 (fight) and 3 (special); any other kind gives the empty text. With merge_attack the
// minimum and maximum attack are both named "ATTACK".
std::string getStrAttrType(int32_t attr_type_type, int32_t attr_type, bool merge_attack);
// The value alone, written the way its kind writes it; any kind but fight and special writes it whole.
std::string GetAttrValueShow(int32_t attr_type_type, int32_t attr_type, int32_t attr_value);
// " + " and the value; the empty text for any other kind.
std::string GetStrAttrValueShow(int32_t attr_type_type, int32_t attr_type, int32_t attr_value, bool merge_attack);
// The name followed by the value.
std::string GetStrAttrShow(int32_t attr_type_type, int32_t attr_type, int32_t attr_value, bool merge_attack);

}  // namespace Utils
