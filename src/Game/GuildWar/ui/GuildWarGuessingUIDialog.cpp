/*
 * Registers the guessing dialog and its row with their prefab paths, and gives the shared dialog
 * base the guild war's manager as its data source.
 */
#include "Game/GuildWar/ui/GuildWarGuessingUIDialog.h"

#include "Game/GuildWar/GuildWarMananger.h"
#include "framework/ui/UIManager.h"

namespace {
const Tavrel::ScreenClass<GuildWarGuessingUIDialog> kDialog{GuildWarGuessingUIDialog::PREFAB_PATH};
const Tavrel::ScreenClass<GuildWarGuessItemUITpl> kRow{"GuildWar/Tpl/GuildWarGuessItemUITpl"};
}  // namespace

GuildBattle::Source& GuildWarGuessingUIDialog::source() { return GuildWarMananger::getInstance(); }
