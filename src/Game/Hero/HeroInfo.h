#pragma once
// The client's record of one hero: one of the player's own, kept by HeroProxy for the whole process, or a
// detached record built from another player's hero message (Heroes::record). Only server messages fill
// it. Records are shared by engine::Shared between the store's two maps, the shown hero and the screens.
//
// A message with cid 0 is a partial update: it changes only the state, position, attributes, fight value and gem
// slots. The attribute maps are never cleared (a type missing from a message keeps its value) and walk in
// insertion order; dic_attr_fight holds the shown value, raised by the matching special attribute.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game/Hero/HeroAwakeInfo.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroEnums.h"
#include "engine/core/Ref.h"
#include "engine/util/OrderedMap.h"
#include "framework/core/ObserverCode.h"

namespace ProtoMessage {
class MsgAttributeAll;
class MsgBattleEntityInfo;
class MsgHeroInfo;
}  // namespace ProtoMessage

class HeroInfo {
  public:
    using AttrMap = engine::OrderedMap<int32_t, int32_t>;
    // Codes a sync collects, each once, in the order first collected.
    using CodeSet = std::vector<ObserverCode>;

    HeroInfo() = default;
    explicit HeroInfo(std::string id) : hid(std::move(id)) {}

    std::string hid;
    int32_t cid = 0;
    int32_t level = 0;
    int32_t state = 0;  // HeroState bits
    int32_t position = 0;
    engine::Shared<HeroAwakeInfo> awake_info = engine::Shared<HeroAwakeInfo>::make();
    int64_t fight_value = 0;
    AttrMap dic_attr_base;
    AttrMap dic_attr_fight;
    AttrMap dic_attr_special;
    AttrMap dic_gem_slot;  // slot id -> gem config id, 0 for an empty slot
    engine::Ptr<HeroConfig> hero_config;
    int32_t job = 0;
    bool is_main_hero = false;
    bool if_advance = false;
    bool is_for_hero_legend = false;
    std::string private_name;
    bool vowed = false;
    int32_t skin_cid = 0;

    // For a stored hero: adds the codes the change calls for. Writes the default skin into msg when its skin is 0.
    void unpackHeroInfo(ProtoMessage::MsgHeroInfo& msg, CodeSet& codes);
    // For a detached record: no codes, no attribute alerts.
    void unpackHeroInfo(ProtoMessage::MsgHeroInfo& msg);
    void unpackAttributeInfo(const ProtoMessage::MsgAttributeAll& attribute_all, bool alert_attribute, bool is_self);
    // "slot:gem|slot:gem"; the map is cleared first. An entry without two integers is skipped and logged.
    void unpackGemInfo(const std::string& gem_text);
    int32_t _calculateFightValue(int32_t fight_type, int32_t server_value) const;

    // The player's name for the main hero, else the private name, else the table name.
    std::string name() const;
    // The name with " +N" from raise level 1 on; empty without a table row.
    std::string getNameShow() const;
    int32_t quality_level() const;
    int32_t quality() const;
    std::string GetVoiceActorName() const;
    bool IsInBattle() const;
    bool HasState(ServerShared::HeroState bits) const { return ServerShared::HeroStates::Has(state, bits); }
    void AddState(ServerShared::HeroState bits) { state = ServerShared::HeroStates::Add(state, bits); }
    void RemoveState(ServerShared::HeroState bits) { state = ServerShared::HeroStates::Remove(state, bits); }

    // -1 when this hero's fight value is higher, 1 when lower, 0 when equal: ascending puts the strongest first.
    int CompareTo(const HeroInfo& other) const;
    ProtoMessage::MsgBattleEntityInfo packMsgBattleEntityInfo() const;

  private:
    void apply(ProtoMessage::MsgHeroInfo& msg, CodeSet* codes);
};

using HeroRef = engine::Shared<HeroInfo>;

// Adds a code to a set unless it is there already.
void addCode(HeroInfo::CodeSet& codes, ObserverCode code);
