#pragma once
// The relic calls to the game server. Every reply that changes relics goes to RelicProxy::OnUpdateInfo; a
// refusal takes the usual result-code toast and changes nothing.
//
//   RelicCommand::DressRelic(hero->hid, relic->relic_id);

#include <cstdint>
#include <string>

namespace RelicCommand {

// The whole relic list, after login.
void RequestInfo();
void DressRelic(const std::string& hid, const std::string& relic_id);
void UndressRelic(const std::string& relic_id);
// Sends nothing when the player has no such target; on success shows the target before and after.
void StrengthenRelic(const std::string& relic_id_to, const std::string& relic_ids_from);
// Groups of a target and its materials joined by ",", the groups joined by "|"; ends with a toast.
void StrengthenRelics(const std::string& relic_ids);
void RequestUserRelicResetData();
// Rolls new random attributes, not yet saved; the store's bus tells RESET_OPERATE_SUCCESS with the rolled ids.
void RequestRelicResetOperate(const std::string& relic_id);
void RequestRelicResetSave(const std::string& relic_id);
// Replaces the random attribute at attr_index by the row attr_id; the store's bus then tells
// SET_OPTIONAL_ATTR_SUCCESS with the index.
void RequestRelicSetOptionalAttr(const std::string& relic_id, int32_t attr_index, int32_t attr_id);

}  // namespace RelicCommand
