#pragma once
// The player's armors: every owned piece by id, the worn pieces by part and wearer, the unworn pieces by part
// and job (best score first), the illusion-stone counts and the last armor-making info. It is rebuilt from the
// user-data reply at login and kept current by every armor change result (replies, push 100001 and the sync
// block). After each applied change result it fires ArmorConst::OBSERVER_ARMOR_CHANGE on its own bus:
//
//   ArmorProxy::getInstance().observer.attach(ArmorConst::OBSERVER_ARMOR_CHANGE, {this, &MyPanel::refresh});
//
// Queries return the store's live records; lists are new lists. A change replaces a record rather than
// updating it, so a screen can tell a changed piece by its object.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ArmorProtocol.pb.h"
#include "Game/Armor/HeroArmor.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/StartOverInstance.h"
#include "engine/util/OrderedMap.h"
#include "framework/core/CallbackList.h"
#include "framework/core/Observer.h"

namespace ProtoMessage {
class MsgLobbyUserInfoResult;
class MsgRewardAndSyncResult;
class MsgUserSyncData;
}  // namespace ProtoMessage

namespace Game {
class UIThingSelectable;
}

class ArmorProxy : public engine::Object {
  public:
    // Kept for the bag, which listens under this name.
    static constexpr int ARMOR_CHANGE = ArmorConst::OBSERVER_ARMOR_CHANGE;
    using ArmorMap = engine::OrderedMap<std::string, HeroArmorPtr>;
    using HeroArmorCallback = std::function<void(const HeroArmorPtr&)>;

    static ArmorProxy& getInstance() {
        return engine::instanceUntilStartOver<ArmorProxy>([] { return new ArmorProxy; });
    }

    Observer observer;
    // Illusion-stone count by stone id.
    engine::OrderedMap<int32_t, int32_t> dic_illusion_stone;
    std::optional<ProtoMessage::MsgArmorMakeInfo> armor_make_info;
    bool in_make_scene = false;
    // The piece the illusion panel works on.
    std::string armor_id_illusion;
    // The stone picked for the wishing fountain's stone exchange; empty until a pick is confirmed.
    engine::Ref<Game::UIThingSelectable> current_select;
    // Run after a strengthening reply was applied; the armor tab and the strengthening scene add themselves.
    Tavrel::CallbackList OnStrengthenArmorSucc{"armor strengthened"};
    // Run after a making-info reply succeeded; the making panel adds itself while shown.
    Tavrel::CallbackList OnArmorMakeInfoLoad{"armor making info"};

    // Applying server data.
    void onUserInfoResult(const ProtoMessage::MsgLobbyUserInfoResult& user_info);
    void SyncArmor(const ProtoMessage::MsgArmorChangedResult* armor_changed_result);
    void SyncArmorIllusionStone(
        const google::protobuf::RepeatedPtrField<ProtoMessage::MsgArmorIllusionStoneInfo>& rf_stone);
    void OnStrengthenArmor(const ProtoMessage::MsgUserSyncData& result);
    void onFusionArmor(const ProtoMessage::MsgRewardAndSyncResult& result);
    void onXilianArmor(const ProtoMessage::MsgUserSyncData& result);
    void onArmorMakeInfoLoad(const ProtoMessage::MsgArmorMakeInfoResult& result);
    void OnArmorMake(const ProtoMessage::MsgArmorMakeInfoResult& result);

    // Queries.
    HeroArmorPtr getArmor(const std::string& armor_id) const;
    const ArmorMap& GetAllArmors() const { return _dic_armor; }
    std::size_t getArmorCount() const { return _dic_armor.size(); }
    void foreachArmor(const HeroArmorCallback& func) const;
    std::vector<HeroArmorPtr> getUndressedArmors() const;
    std::size_t undressedArmorCount() const;
    std::vector<HeroArmorPtr> getUndressedArmorByPart(int32_t type, int32_t job, bool only_undressed_armor) const;
    // Unworn, quality at most red and without gems; list is cleared first.
    void getArmorCanFusion(std::vector<HeroArmorPtr>& list) const;
    std::vector<HeroArmorPtr> getDressedArmorByHeroId(const std::string& hero_id) const;
    HeroArmorPtr getArmorDressed(const std::string& hero_id, int32_t armor_part_type) const;
    int32_t getArmorScoreDressed(const std::string& hero_id, int32_t armor_part_type) const;
    // Illusion level (1 and up) to how many of the hero's worn pieces have it.
    engine::OrderedMap<int32_t, int32_t> GetDressedArmorIllusionCount(const std::string& hid) const;
    int32_t getStrengthenLevelMinByHeroId(const std::string& hero_id) const;
    // 0 for an empty list or one shorter than a full set.
    int32_t getStrengthenLevelMin(const std::vector<HeroArmorPtr>& lst_armors) const;
    // The best unworn piece of the part for a hero of that job; on a full tie the job's own piece wins.
    HeroArmorPtr getUndressedPowerfulArmor(int32_t armor_part, int32_t job);
    // The better-armor rule of the red dots and auto-dress: the best unworn piece of the part when the hero wears
    // nothing there, or when what the hero wears scores lower for the job, or the same with less strengthening;
    // otherwise null. Recomputes the worn piece's recommend score for the job.
    HeroArmorPtr GetBetterUndressedArmor(const std::string& hero_id, int32_t armor_part, int32_t job);
    // The fusion red dot: more than twenty unworn pieces and no lineup hero with a better piece waiting.
    bool IfInBattleHerosNotHavePowerfulArmorAndUnDressArmorMoreThanTwenty() const;
    int32_t GetArmorIllusionStoneCount(int32_t cfg_id) const;
    int32_t GetAddIllusionStoneCfgId(
        const google::protobuf::RepeatedPtrField<ProtoMessage::MsgArmorIllusionStoneInfo>& rf_stone) const;
    int32_t armor_make_exp() const { return armor_make_info ? armor_make_info->make_exp() : 0; }
    bool in_make_scene_and_double_reward() const;

  private:
    using Worn = engine::OrderedMap<int32_t, engine::OrderedMap<std::string, HeroArmorPtr>>;
    using Unworn = engine::OrderedMap<int32_t, engine::OrderedMap<int32_t, std::vector<HeroArmorPtr>>>;

    void _reset();
    void _insertArmor(const ProtoMessage::MsgArmorInfo& message);
    void _removeArmor(const std::string& armor_id);
    void _changeArmor(const ProtoMessage::MsgArmorInfo& message);
    std::vector<HeroArmorPtr>* unwornList(int32_t part, int32_t job);
    HeroArmorPtr _getUndressedPowerfulArmor(int32_t armor_part, int32_t job_need, int32_t hero_job, int32_t level);

    ArmorMap _dic_armor;
    Worn _armor_part____hid__dressed_armor__dic____dic;
    Unworn _armor_part____job__unweared_armor_array__dic____dic;
};
