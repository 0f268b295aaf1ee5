// The link that leads into a timed event's dialog. The parameter names an item: below ten an item of the god
// event, otherwise the event is the tens (31 is the lucky place's first item). Only the god and lucky place
// events have a dialog to link to; an event that is closed or has no item on says so.

#include "Game/Common/FunctionName.h"
#include "Game/Common/FunctionProxy.h"
#include "Game/Common/LinkUtils.h"
#include "Game/TimedEvent/EventManager.h"
#include "Game/TimedEvent/EventOpen.h"
#include "Game/TimedEvent/TimedEventScreens.h"
#include "engine/util/Number.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

constexpr int kEventGod = 1;
constexpr int kEventLuckyPlace = 3;
constexpr int kItemsPerEvent = 10;

void openEvent(const std::string& param) {
    if (!FunctionProxy::Instance().IsFunctionOpen(ServerShared::FunctionName::ACTIVITY_CENTER)) return;
    int item = engine::tryParseNumber<int>(param).value_or(0);
    int event = item < kItemsPerEvent ? kEventGod : item / kItemsPerEvent;
    auto& events = EventManager::Instance();
    if (!Utils::CheckEventOpenAndPrompt(event, true)) return;
    if (event != kEventGod && event != kEventLuckyPlace) return;
    if (events.ActiveItemCount(event) == 0) {
        Prompt::autoAlert(Lang::get("Event not yet opened"));
        return;
    }
    if (event == kEventLuckyPlace)
        Tavrel::openScreen(EventLuckyPlaceScreen{std::to_string(item)});
    else
        Tavrel::openScreen(EventGodScreen{std::to_string(item)});
}

const LinkUtils::Route kEvent{LinkType::OPEN_EVENT, &openEvent};

}  // namespace
