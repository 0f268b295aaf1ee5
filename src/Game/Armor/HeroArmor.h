#pragma once
// One armor piece the player owns, as the server's MsgArmorInfo gives it and completed from the armor table
// (part, level, job, icon, name and main attributes). The armor store owns every piece; screens hold the same
// shared record. A change from the server builds a new record, so a screen holding the old one keeps what it
// showed.
//
//   HeroArmorPtr armor = HeroArmorPtr::make();
//   armor->unpack(message);             // a cfg_id without a table row leaves part, level, icon and name empty

#include <cstdint>
#include <string>
#include <vector>

#include "CommonProtocol.pb.h"
#include "engine/core/Ref.h"

struct ArmorConfig;
namespace ProtoMessage {
class MsgArmorInfo;
}  // namespace ProtoMessage

namespace ArmorConst {
// Codes of the armor store's own bus, apart from the global ObserverCode numbers.
inline constexpr int OBSERVER_ARMOR_CHANGE = 1;
inline constexpr int OBSERVER_ARMOR_FUSION = 2;
inline constexpr int OBSERVER_ARMOR_XILIAN = 3;
inline constexpr int OBSERVER_ARMOR_MAKE = 4;
}  // namespace ArmorConst

namespace ArmorNames {
// Member names, which are also the text keys of their display names; the digits for an unknown value.
std::string partKey(int32_t armor_part);
std::string qualityKey(int32_t quality);
}  // namespace ArmorNames

class HeroArmor {
  public:
    using Attr = ProtoMessage::MsgAttributeSingle;

    std::string armor_id;
    int32_t cfg_id = 0;
    bool is_dressed = false;
    std::string dressed_hero_id;
    int32_t armor_part = 0;
    int32_t quality = 0;
    std::string icon;
    std::string name;
    int32_t score = 0;
    int32_t job_need = 0;
    int32_t level = 0;
    int32_t strengthen_level = 0;
    std::vector<Attr> main_attr;
    std::vector<Attr> secondary_attr;
    std::vector<Attr> gem_attr;
    int32_t gem_slot_count = 0;
    int32_t illusion_level = 0;
    bool show_illusion_icon = false;
    // The localised quality name as coloured rich text.
    std::string str_quality;
    // The comparison score for the job of the last resetRecommendScore; 0 until first computed.
    int32_t recommend_score = 0;

    void unpack(const ProtoMessage::MsgArmorInfo& armor_info);
    void setConfg(const engine::Ptr<ArmorConfig>& cfg);
    // Sets the quality only; str_quality keeps its text.
    void setQuality(int32_t type) { quality = type; }
    void resetRecommendScore(int32_t job);

    // Attribute texts: one line per attribute, main values raised by strengthening and illusion.
    std::string makeBaseAttrString(bool need_title) const;
    std::string makeSecondaryString(bool need_title) const;
    std::string makeAttrString() const;

    // Orders two attributes by type, ascending.
    static bool AttrCompartor(const Attr& x, const Attr& y) { return x.attr_type() < y.attr_type(); }
};

using HeroArmorPtr = engine::Shared<HeroArmor>;
