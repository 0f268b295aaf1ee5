#pragma once
// The player's dresses: every owned dress by id, the dress each hero wears in each of the six parts, and the
// unworn dresses of each part in the order they were filed. The user data fills it; every dress reply and every
// sync block that carries dresses hands it a change list, which it applies in place, so a screen that keeps a
// dress sees its new state. DressRedDotManager posts, for each lineup hero and part, whether a better unworn
// dress waits.
//
//   for (const HeroDressPtr& dress : HeroDressProxy::getInstance().GetDressedDress(hero->hid)) ...
//   HeroDressPtr best = HeroDressProxy::getInstance().GetUndressedPowerfulDress(DressPartType::TOU_SHI);

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "ArmorProtocol.pb.h"
#include "Game/Skin/DressConfig.h"
#include "engine/core/Any.h"
#include "engine/core/Object.h"
#include "engine/util/OrderedMap.h"

namespace ProtoMessage {
class MsgLobbyUserInfoResult;
}  // namespace ProtoMessage

enum class DressPartType : int32_t {
    TOU_SHI = 1,
    SHANG_ZHUANG = 2,
    XIA_ZHUANG = 3,
    TUI_SHI = 4,
    SHOU_SHI = 5,
    TE_SHU = 6
};

namespace DressParts {
// The six parts in ascending order: every walk over parts follows it.
inline constexpr std::array<DressPartType, 6> kAll = {DressPartType::TOU_SHI,    DressPartType::SHANG_ZHUANG,
                                                      DressPartType::XIA_ZHUANG, DressPartType::TUI_SHI,
                                                      DressPartType::SHOU_SHI,   DressPartType::TE_SHU};
// The enumerator name: the part's text key and its red-dot sub type. Empty for a value outside the six.
std::string_view Name(DressPartType part);
// The quality's enumerator name ("ORANGE"), its text key. Empty for an unknown quality.
std::string_view QualityName(int32_t quality);
}  // namespace DressParts

// One owned dress. The store owns it and writes changes into it in place.
class HeroDress {
  public:
    std::string dress_id;
    int32_t cfg_id = 0, level = 0, exp = 0;
    std::string dressed_hero_id;
    engine::Ptr<DressConfig> config;
    // The running total at which the next level is reached; at the highest level, the current level's total.
    int32_t exp_max = 0;
    bool if_level_max = false;
    engine::Ptr<DressLevelConfig> config_level;

    bool is_dressed() const { return !dressed_hero_id.empty(); }
    DressPartType dress_part() const { return static_cast<DressPartType>(config ? config->part : 0); }
    int32_t quality() const { return config ? config->quality : 0; }
    std::string icon_path() const;
    void Unpack(const ProtoMessage::MsgDressInfo& message);
    // Whether `other` beats this dress: a higher quality, or the same quality and a higher level.
    bool IfBetter(const HeroDress& other) const;
};

using HeroDressPtr = std::shared_ptr<HeroDress>;

class HeroDressProxy : public engine::Object {
  public:
    static HeroDressProxy& getInstance();

    void OnUserInfoResult(const ProtoMessage::MsgLobbyUserInfoResult& result);
    // A change list: new, then deleted, then every changed dress unfiled, then every changed dress refiled; fires
    // DRESS_INFO and the fight-value effect. Null does nothing.
    void OnDressInfo(const ProtoMessage::MsgDressListResult* result);

    HeroDressPtr GetDress(const std::string& dress_id) const;
    std::vector<HeroDressPtr> GetDressedDress(const std::string& hid) const;
    HeroDressPtr GetDressedDress(const std::string& hid, DressPartType part) const;
    std::vector<HeroDressPtr> GetUndressedDress() const;
    // The store's own list of the part (a caller that sorts it reorders the store); null before the first user
    // data.
    std::vector<HeroDressPtr>* GetUndressedDress(DressPartType part);
    // The best unworn dress of the part (the first filed among equals), or null.
    HeroDressPtr GetUndressedPowerfulDress(DressPartType part) const;
    int GetUndressedDressCount() const;

  private:
    HeroDressProxy();
    void _Reset();
    void _InsertDress(const ProtoMessage::MsgDressInfo& message);
    void _RemoveDress(const std::string& dress_id);
    void _InsertDressedDress(const HeroDressPtr& dress);
    void _RemoveDressedDress(const HeroDressPtr& dress);

    engine::OrderedMap<std::string, HeroDressPtr> _dic_dress;
    std::map<DressPartType, std::map<std::string, HeroDressPtr>> _dic___part___hid__dressed_dress;
    std::map<DressPartType, std::vector<HeroDressPtr>> _dic__part__lst_undressed_dress;
};

// The dress slot red dots of the lineup heroes: a part is marked where a better unworn dress waits (or the hero
// wears nothing there and an unworn one exists), while the dress feature is open.
class DressRedDotManager : public engine::Object {
  public:
    static DressRedDotManager& Instance();
    // Once: recomputes on every dress change, lineup change and user data load.
    void Initialize();
    void _Handle(const engine::Any& = {});
    bool _IfNeedRedPoint(const std::string& hid, DressPartType part) const;

  private:
    void _CheckRedDot();
    std::map<std::string, std::unordered_set<int32_t>> _dic__hid__hash_set_part;
    bool _init = false;
};
