#include "Game/Lobby/LobbyGirlDialogConfig.h"

#include "Game/Item/LocalisedText.h"

void LobbyGirlDialogConfig::FromRow(const Tavrel::DataRow& row) {
    idx = row.getInt32(0);
    skin_id = row.getInt32(1);
    state = row.getInt32(2);
    _girl_dialog = row.getString(3);
    _switch_1 = row.getString(4);
    _switch_2 = row.getString(5);
    _after_1 = row.getString(6);
    _after_2 = row.getString(7);
    sound = row.getString(8);
    sound_after_switch1 = row.getString(9);
    sound_after_switch2 = row.getString(10);
    award = row.getString(11);
    favorability = row.getInt32(12);
}

const std::string& LobbyGirlDialogConfig::girl_dialog() { return localisedOnce(_girl_dialog, _girl_dialog_lang); }
const std::string& LobbyGirlDialogConfig::switch_1() { return localisedOnce(_switch_1, _switch_1_lang); }
const std::string& LobbyGirlDialogConfig::switch_2() { return localisedOnce(_switch_2, _switch_2_lang); }
const std::string& LobbyGirlDialogConfig::girl_dialog_after_switch1() { return localisedOnce(_after_1, _after_1_lang); }
const std::string& LobbyGirlDialogConfig::girl_dialog_after_switch2() { return localisedOnce(_after_2, _after_2_lang); }

const std::vector<LobbyGirlDialogConfig*>* LobbyGirlDialogConfigManager::Get(int skin_id) const {
    auto found = _by_skin.find(skin_id);
    return found == _by_skin.end() ? nullptr : &found->second;
}
