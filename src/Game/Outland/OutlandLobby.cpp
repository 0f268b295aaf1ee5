// The lobby's outland button: the entrance's rewards first, then the outland once its level is reached.

#include "Game/Common/LevelOpenConfig.h"
#include "Game/Lobby/LobbyEntries.h"
#include "Game/Outland/OutlandEntranceProxy.h"
#include "Game/Outland/OutlandScreens.h"
#include "framework/ui/ScreenEntry.h"

namespace {
const lobby::Entry kOutland{"outland", {.open = [] {
                                if (!OutlandEntranceProxy::Instance().IsRewardAllRecevied())
                                    return Tavrel::openScreen(OutlandEntranceScreen{});
                                if (!LevelOpenConfig::CheckLevelOpenAndPrompt(ServerShared::LevelOpenID::OUTLAND))
                                    return;
                                Tavrel::openScreen(OutlandMainScreen{});
                            }}};
}  // namespace
