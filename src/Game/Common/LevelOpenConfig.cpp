/*
 * Compares a level with the one a feature's row asks for, and can phrase or toast the refusal. The
 * forms without a level argument read the player's level through Utils::playerLevel.
 */
#include "Game/Common/LevelOpenConfig.h"

#include "Game/Common/GateUtils.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

void LevelOpenConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, id, level, need_level_desc_lang); }

int LevelOpenConfig::RequiredLevel(ServerShared::LevelOpenID id) {
    auto row = Get(id);
    return row ? row->level : kMissingRowLevel;
}

bool LevelOpenConfig::CheckLevelOpen(ServerShared::LevelOpenID id, std::string& text) {
    auto row = Get(id);
    int needed = row ? row->level : kMissingRowLevel;
    std::string key = row && !row->need_level_desc_lang.empty() ? row->need_level_desc_lang : kDefaultTextKey;
    if (Utils::playerLevel() < needed) {
        text = Lang::format(key, needed);
        return false;
    }
    // Emptied on success so that a reused string keeps no earlier refusal.
    text.clear();
    return true;
}

bool LevelOpenConfig::CheckLevelOpen(ServerShared::LevelOpenID id) { return CheckLevelOpen(id, Utils::playerLevel()); }

bool LevelOpenConfig::CheckLevelOpen(ServerShared::LevelOpenID id, int level) {
    auto row = Get(id);
    // The row's own level passes: with 30 in the row, 30 is open and 29 is refused.
    return row && level >= row->level;
}

bool LevelOpenConfig::CheckLevelOpenAndPrompt(ServerShared::LevelOpenID id, bool alert) {
    std::string text;
    if (CheckLevelOpen(id, text)) return true;
    if (alert && !text.empty()) Prompt::autoAlert(text);
    return false;
}

// The header declares this instantiation extern, so the program needs this one definition to link.
template class Tavrel::ConfigSingleton<LevelOpenConfigManager>;
