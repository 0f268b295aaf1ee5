// Gallery samples of the guild league's screens over the sample world's season: the knockout after the round of
// 32, the player's guild Dawnguard in it with two teams entered.
#include "Game/GuildLeague/GuildASPLManager.h"
#include "Game/GuildLeague/GuildASPLScreens.h"
#include "Game/GuildLeague/ui/GuildASPLDialogs.h"
#include "Game/GuildLeague/ui/GuildASPLUIScene.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/PopUpManager.h"

namespace {
void overLeague() { Tavrel::openScreen(GuildASPLScreen{}); }

template <class Dialog>
void popUp() {
    overLeague();
    Tavrel::PopUpManager::instance().AddPopUp<Dialog>();
}
}  // namespace

GALLERY_SAMPLE(GuildASPLUIScene) { overLeague(); }
GALLERY_SAMPLE(GuildASPLTeamSelectUIDialog) { popUp<GuildASPLTeamSelectUIDialog>(); }
GALLERY_SAMPLE(GuildASPLPKUIDialog) { popUp<GuildASPLPKUIDialog>(); }
GALLERY_SAMPLE(GuildASPLRankRewardUIDialog) { popUp<GuildASPLRankRewardUIDialog>(); }
GALLERY_SAMPLE(GuildASPLGuessingUIDialog) { popUp<GuildASPLGuessingUIDialog>(); }
