// The update notice's entry in the lobby's top bar: it shows while a version's notice runs, counting down the day.

#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/Guide/GuideScreens.h"
#include "Game/Guide/GuideUpdateProxy.h"
#include "Game/Lobby/LobbyEntries.h"
#include "framework/ui/ScreenEntry.h"

namespace {
const lobby::Entry kEntry{"update_notice",
                          {.shown =
                               [] {
                                   // Both must hold: a version with an end time, and the feature's
                                   // gate open. The end time is asked for first, so without one
                                   // the gate is not checked.
                                   return GuideUpdateProxy::getInstance().MaxVersionEndTime().has_value() &&
                                          Utils::CheckFunctionOpen(ServerShared::FunctionName::UPDATE_GUIDE);
                               },
                           .ends = []() -> std::optional<std::int64_t> {
                               // The end time is read from the proxy on each call, not kept here.
                               // Without one the entry gets nullopt, so there is no end to count
                               // down to.
                               auto end = GuideUpdateProxy::getInstance().MaxVersionEndTime();
                               if (!end) return std::nullopt;
                               return static_cast<std::int64_t>(*end);
                           },
                           .open = [] { Tavrel::openScreen(UpdateNoticeScreen{}); },
                           .codes = {ObserverCode::UPDATE_GUIDE_UPDATE_INFO}}};
}  // namespace
