/*
 * Sends the gem-slot forms and applies what comes back. Each request names one HeroGemProxy
 * handler, and all the handlers take the same reply type. The shared update writes the reply's
 * slot text into the hero before it touches the gem store, so a listener to the store's own
 * GEM_CHANGE already finds the new slots. Client state changes only from a reply, never when a
 * request is sent.
 */
#include "Game/Gem/HeroGemCommand.h"

#include "Game/Common/GuideSignals.h"
#include "Game/Gem/GemManager.h"
#include "Game/Hero/Heroes.h"
#include "Game/Player/UserSession.h"
#include "HeroProtocol.pb.h"
#include "engine/core/StartOverInstance.h"
#include "framework/core/Observer.h"
#include "framework/net/GameService.h"

namespace {

using ProtoMessage::MsgHeroGemSlotResult;
using Handler = void (HeroGemProxy::*)(const MsgHeroGemSlotResult&);

// The handler is bound to the shared proxy, so the caller supplies no object. Only the auto-equip
// and unequip-all requests pass their own block_ui; the others keep true.
void post(const std::string& path, Tavrel::HttpForm fields, Handler handler, bool block_ui = true) {
    auto& proxy = HeroGemProxy::Instance();
    GameService::HttpPost<MsgHeroGemSlotResult>(path, UserSession::packHttpParam(std::move(fields)), {&proxy, handler},
                                                {}, block_ui, false, true);
}

void trigger(ServerShared::SpecialTriggerType type) { GuideSignals::trigger(type); }

}  // namespace

void HeroGemCommand::requestAddGemSlot(const std::string& hid, int32_t slot_id, bool use_gold) {
    post("lobby/out/add_gem_slot_in_hero", {{"slot_id", slot_id}, {"hid", hid}, {"use_gold", use_gold}},
         &HeroGemProxy::onAddGemSlot);
}

void HeroGemCommand::requestUpdateGemInHero(const std::string& hid, int32_t slot_id, bool auto_buy) {
    post("lobby/out/upgrade_gem_in_hero", {{"slot_id", slot_id}, {"hid", hid}, {"auto_buy", auto_buy}},
         &HeroGemProxy::onUpgradeGemInHeroResult);
}

void HeroGemCommand::requestAddGemToHero(const std::string& hid, int32_t slot_id, int32_t cfg_id) {
    post("lobby/out/add_gem_to_hero", {{"hid", hid}, {"slot_id", slot_id}, {"cfg_id", cfg_id}},
         &HeroGemProxy::onAddGemToSlot);
}

void HeroGemCommand::requestRemoveGemFromHero(const std::string& hid, int32_t slot_id) {
    post("lobby/out/remove_gem_from_hero", {{"slot_id", slot_id}, {"hid", hid}}, &HeroGemProxy::onUpdateHeroGemResult);
}

void HeroGemCommand::requestAutoGemEquip(const std::string& hid, bool block_ui) {
    post("lobby/out/add_gem_auto_equip", {{"hid", hid}}, &HeroGemProxy::onUpdateHeroGemResult, block_ui);
}

void HeroGemCommand::requestUnEquipAll(const std::string& hid, bool block_ui) {
    post("lobby/out/add_gem_unequip_all", {{"hid", hid}}, &HeroGemProxy::onUpdateHeroGemResult, block_ui);
}

HeroGemProxy& HeroGemProxy::Instance() {
    return engine::instanceUntilStartOver<HeroGemProxy>([] { return new HeroGemProxy; });
}

bool HeroGemProxy::applySlots(const MsgHeroGemSlotResult& reply) {
    // The hero is found by the reply's hid, so a hero gone since the request ends the handling
    // here.
    HeroRef hero = Heroes::find(reply.hero_info().hid());
    if (!hero) return false;
    hero->unpackGemInfo(reply.hero_info().gem_attr());
    return true;
}

void HeroGemProxy::onUpdateHeroGemResult(const MsgHeroGemSlotResult& reply) {
    if (!applySlots(reply)) return;
    GemManager::getInstance()._updateGems(&reply.gem_infos());
    Observer::getInstance().update(ObserverCode::UPDATE_HERO_GEM_INFO);
}

void HeroGemProxy::onUpgradeGemInHeroResult(const MsgHeroGemSlotResult& reply) {
    if (!applySlots(reply)) return;
    // A stack the reply does not list is dropped here, whereas _updateGems leaves unlisted stacks
    // alone.
    GemManager::getInstance().resetGems(&reply.gem_infos());
    Observer::getInstance().update(ObserverCode::UPDATE_HERO_GEM_INFO);
}

void HeroGemProxy::onAddGemSlot(const MsgHeroGemSlotResult& reply) {
    // Sent before the slots are rewritten, so listeners still see the old slot map, and sent even
    // when the hero is not held, since that check ends only the inner call.
    Observer::getInstance().update(ObserverCode::ADD_GEM_SLOT);
    onUpdateHeroGemResult(reply);
    trigger(ServerShared::SpecialTriggerType::GEM_SLOT_OPEN_SUC);
}

void HeroGemProxy::onAddGemToSlot(const MsgHeroGemSlotResult& reply) {
    onUpdateHeroGemResult(reply);
    trigger(ServerShared::SpecialTriggerType::GEM_SLOT_WEAR_SUC);
    Observer::getInstance().update(ObserverCode::ADD_GEM_TO_SLOT);
}
