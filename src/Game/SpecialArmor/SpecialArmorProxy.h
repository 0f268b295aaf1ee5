#pragma once
// The player's special armors: one slot per part type (1 to SPECIAL_ARMOR_DRESS_MAX) on every hero. The server
// decides every change; the store is filled by the login user info and then follows the change lists of the
// dress replies, the change push and the sync block, announcing UPDATE_SPECIAL_ARMOR on the global bus.
//
// A change replaces the armor's object: the old one keeps its old values, so a screen that keeps an armor across
// a change looks it up again by its id.
//
//   auto worn = SpecialArmorProxy::getInstance().GetDressedArmorByHeroId(hero->hid);
//   if (auto armor = SpecialArmorProxy::getInstance().GetArmor(id)) SpecialArmorInfoUIDialog::Open(armor);

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ArmorProtocol.pb.h"
#include "Game/SpecialArmor/SpecialArmorConfig.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/util/OrderedMap.h"

namespace ProtoMessage {
class MsgLobbyUserInfoResult;
}
class HeroInfo;

class SpecialArmor {
  public:
    std::string armor_id;
    int32_t type = 0;  // the part, its table row and its thing id
    bool is_dressed = false;
    std::string dressed_hero_id;  // meaningful only while worn
    int32_t star = 0;
    int32_t exp = 0;                         // gathered towards the next star
    engine::Ptr<ArmorSpecialConfig> config;  // null when the table has no row for the type

    void Unpack(const ProtoMessage::MsgSpecialArmor& msg);
    // More stars first, then more exp: other.star - star when the stars differ, else other.exp - exp.
    int CompareTo(const SpecialArmor& other) const;
    // Both attributes at the armor's star, after the optional title line.
    std::string makeSpecialAttrString(bool need_title) const;
};
using SpecialArmorPtr = engine::Shared<SpecialArmor>;

class SpecialArmorProxy : public engine::Object {
  public:
    static constexpr const char* kSlotRedDot = "HERO__SPECIAL_ARMOR_SLOT";

    static SpecialArmorProxy& getInstance();

    // Replaces the whole store; announces nothing.
    void OnUserInfoResult(const ProtoMessage::MsgLobbyUserInfoResult& result);
    // New armors, then deleted ids, then changed armors; then UPDATE_SPECIAL_ARMOR and the red dots. A null list
    // does nothing.
    void SyncArmor(const ProtoMessage::MsgSpecialArmorListResult* result);
    void SyncArmor(const ProtoMessage::MsgSpecialArmorListResult& result) { SyncArmor(&result); }
    // Posts, for every hero and part, whether a fighting hero could wear a better armor there.
    void CheckRedDot();

    SpecialArmorPtr GetArmor(const std::string& armor_id) const;
    // The unworn armors of part type 1, then of type 2, and so on, each in its stored order.
    std::vector<SpecialArmorPtr> GetUndressedArmorAll() const;
    // Sorts the part's unworn list by the natural order and returns it; a part without entries gives an empty
    // list.
    const std::vector<SpecialArmorPtr>& GetUndressedArmorByPart(int32_t part);
    // The first unworn armor of the part in its present order, without sorting.
    SpecialArmorPtr GetUndressedPowerfulArmor(int32_t part) const;
    std::vector<SpecialArmorPtr> GetDressedArmorByHeroId(const std::string& hero_id) const;
    SpecialArmorPtr GetArmorDressed(const std::string& hero_id, int32_t part) const;
    // An unworn armor of the part has more stars than what the hero wears there (or the slot is empty); false
    // while the feature's level gate is closed. Experience does not count.
    bool IfHasBetterSpecalArmorToHeroPart(const HeroInfo& hero, int32_t part) const;
    bool IfHasBetterSpecalArmorToHero(const HeroInfo& hero) const;
    // The unworn armors of a part: the owned count of a special-armor item.
    int64_t undressedCount(int32_t part) const;

    static int32_t dressMax();

  private:
    SpecialArmorProxy();
    void _Reset();
    void _InsertArmor(const ProtoMessage::MsgSpecialArmor& msg);
    void _InsertArmor(const SpecialArmorPtr& armor);
    void _RemoveArmor(const std::string& armor_id);
    void _ChangeArmor(const ProtoMessage::MsgSpecialArmor& msg);
    void _RemoveDressedArmorFromDic(const SpecialArmor& armor);
    void _RemoveUndressedArmorFromScoreDic(const SpecialArmor& armor);
    void _InsertUndressedArmorToScoreDic(const SpecialArmorPtr& armor);

    engine::OrderedMap<std::string, SpecialArmorPtr> _dic_armor;
    // Walked in part order; armors of a part outside 1..SPECIAL_ARMOR_DRESS_MAX get an entry of their own.
    std::map<int32_t, engine::OrderedMap<std::string, SpecialArmorPtr>> _dic___type___hid__dressed_armor;
    std::map<int32_t, std::vector<SpecialArmorPtr>> _dic__type__lst_undressed_armor;
};
