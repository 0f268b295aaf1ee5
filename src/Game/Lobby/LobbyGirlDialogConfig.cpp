/*
 * Loads the conversation rows and looks them up by skin; the returned list belongs to the manager,
 * and a skin without rows gives null, not an empty list.
 */
#include "Game/Lobby/LobbyGirlDialogConfig.h"

void LobbyGirlDialogConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, idx, skin_id, state, _girl_dialog, _switch_1, _switch_2, _after_1, _after_2, sound, sound_after_switch1,
             sound_after_switch2, award, favorability);
}

const std::vector<LobbyGirlDialogConfig*>* LobbyGirlDialogConfigManager::Get(int skin_id) const {
    auto found = _by_skin.find(skin_id);
    return found == _by_skin.end() ? nullptr : &found->second;
}

template class Tavrel::ConfigSingleton<LobbyGirlDialogConfigManager>;
