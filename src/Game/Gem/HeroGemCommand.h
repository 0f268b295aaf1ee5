#pragma once
// The hero gem-slot requests and their reply handlers. Each posts one form with the common fields (the own
// fields in the order the server reads them) and rewrites the hero's slot map and the gem store from the reply;
// failures go to the request layer's usual handling. Which gems auto-equip sets, and what an in-slot upgrade
// costs, the server decides.
//
//   HeroGemCommand::requestAddGemToHero(hero->hid, slot_id, cfg_id);

#include <cstdint>
#include <string>

#include "engine/core/Object.h"

namespace ProtoMessage {
class MsgHeroGemSlotResult;
}

class HeroGemCommand {
  public:
    // The gem screens always pass use_gold false.
    static void requestAddGemSlot(const std::string& hid, int32_t slot_id, bool use_gold);
    static void requestUpdateGemInHero(const std::string& hid, int32_t slot_id, bool auto_buy);
    static void requestAddGemToHero(const std::string& hid, int32_t slot_id, int32_t cfg_id);
    static void requestRemoveGemFromHero(const std::string& hid, int32_t slot_id);
    static void requestAutoGemEquip(const std::string& hid, bool block_ui);
    static void requestUnEquipAll(const std::string& hid, bool block_ui);
};

class HeroGemProxy : public engine::Object {
  public:
    static HeroGemProxy& Instance();

    // Rewrites the hero's slots and the gem store, then UPDATE_HERO_GEM_INFO; a hero not held changes nothing.
    void onUpdateHeroGemResult(const ProtoMessage::MsgHeroGemSlotResult& reply);
    // The same, with the reply's gems replacing the whole store.
    void onUpgradeGemInHeroResult(const ProtoMessage::MsgHeroGemSlotResult& reply);
    // ADD_GEM_SLOT, the update, then the slot-opened guide trigger.
    void onAddGemSlot(const ProtoMessage::MsgHeroGemSlotResult& reply);
    // The update, the gem-set guide trigger, then ADD_GEM_TO_SLOT.
    void onAddGemToSlot(const ProtoMessage::MsgHeroGemSlotResult& reply);

  private:
    HeroGemProxy() = default;
    // Rewrites the slots of the reply's hero; false when the hero is not held.
    bool applySlots(const ProtoMessage::MsgHeroGemSlotResult& reply);
};
