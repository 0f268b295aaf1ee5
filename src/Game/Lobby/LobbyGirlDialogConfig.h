#pragma once
// The lobby hero's short conversations ("cfg/cfg_lobby_girl_dialog"): per skin, a badge state, an opening
// line, two answers with their replies and voices, and the favorability the answer shows. Texts are keys,
// localised on first read.

#include <map>
#include <string>
#include <vector>

#include "framework/assets/GameConfigManager.h"
#include "framework/ui/text/LocalisedText.h"

struct LobbyGirlDialogConfigManager;

struct LobbyGirlDialogConfig : Tavrel::ConfigRow<LobbyGirlDialogConfig, LobbyGirlDialogConfigManager, int> {
    int idx = 0;  // sent to the server as the conversation's id
    int skin_id = 0;
    int state = 0;                                                // badge state, 1 to 5
    std::string sound, sound_after_switch1, sound_after_switch2;  // voice files without extension
    std::string award;
    int favorability = 0;

    void FromRow(const Tavrel::DataRow& row) override;
    const std::string& girl_dialog() { return _girl_dialog.get(); }
    const std::string& switch_1() { return _switch_1.get(); }
    const std::string& switch_2() { return _switch_2.get(); }
    const std::string& girl_dialog_after_switch1() { return _after_1.get(); }
    const std::string& girl_dialog_after_switch2() { return _after_2.get(); }

  private:
    Tavrel::LocalisedText _girl_dialog, _switch_1, _switch_2, _after_1, _after_2;
};

struct LobbyGirlDialogConfigManager : Tavrel::GameConfigManager<int, LobbyGirlDialogConfig> {
    LobbyGirlDialogConfigManager() : GameConfigManager("cfg/cfg_lobby_girl_dialog") {}
    // The rows of a skin in file order; null when it has none.
    const std::vector<LobbyGirlDialogConfig*>* Get(int skin_id) const;

  protected:
    void OnConfigLoaded(const int& key, LobbyGirlDialogConfig& config) override {
        _by_skin[config.skin_id].push_back(&config);
    }

  private:
    std::map<int, std::vector<LobbyGirlDialogConfig*>> _by_skin;
};

extern template class Tavrel::ConfigSingleton<LobbyGirlDialogConfigManager>;
