// The top bar's rank button opens the rank page at its first panel.

#include "Game/Common/LinkUtils.h"
#include "Game/Lobby/LobbyEntries.h"
#include "Game/Rank/RankScreens.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/ScreenEntry.h"

namespace {
const lobby::Entry kEntry{"rank", {.open = [] {
                              Tavrel::openScreen(RankScreen{});
                              // The link only turns the rank page to its first panel; with no rank page on top
                              // it would open it twice.
                              if (Tavrel::SceneManager::instance().PeekSceneName() == RankScreen::kClass)
                                  LinkUtils::linkStart(LinkType::GOTO_RANK, "");
                          }}};
}  // namespace
