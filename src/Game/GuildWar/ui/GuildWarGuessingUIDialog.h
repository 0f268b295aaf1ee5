#pragma once
// The guild war's guessing dialog: the match of the current knockout step with a pick for each guild, and the
// settled guesses below. Opened from the knockout panel.

#include "Game/GuildBattle/widgets/GuessingDialog.h"
#include "GuildWarGuessItemUITplGen.h"
#include "GuildWarGuessingUIDialogGen.h"

class GuildWarGuessItemUITpl
    : public engine::FreshCloneable<GuildWarGuessItemUITpl,
                                    GuildBattle::GuessRowBase<UICodeGenerate::GuildWarGuessItemUITplGen>> {};

class GuildWarGuessingUIDialog
    : public GuildBattle::GuessingDialogBase<UICodeGenerate::GuildWarGuessingUIDialogGen, GuildWarGuessItemUITpl> {
  public:
    static constexpr const char* PREFAB_PATH = "GuildWar/GuildWarGuessingUIDialog";
    GuildBattle::Source& source() override;
};
