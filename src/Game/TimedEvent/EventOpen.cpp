/*
 * Answers whether a timed event runs and opens the screen for an event id. Neither function calls
 * the other: ShowEvent goes by the id, and asks EventManager for state just in the case shared by
 * the goddess and the lucky place.
 */
#include "Game/TimedEvent/EventOpen.h"

#include "Game/Common/LinkUtils.h"
#include "Game/Common/PromptUtils.h"
#include "Game/TimedEvent/EventManager.h"
#include "Game/TimedEvent/TimedEventScreens.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace Utils {

bool CheckEventOpenAndPrompt(int32_t event_id, bool alert) {
    if (EventManager::Instance().IsEventOpen(event_id)) return true;
    if (alert) Prompt::autoAlert(Lang::get("Event not yet opened"));
    return false;
}

void ShowEvent(int32_t cfg_id) {
    using ServerShared::EventId;
    switch (static_cast<EventId>(cfg_id)) {
        case EventId::EVENT_HOLIDAY:
            LinkUtils::linkStart(kLinkOpenActivityHoliday, "-1");
            return;
        case EventId::EVENT_HOLIDAY_COPY:
            LinkUtils::linkStart(kLinkOpenActivityHolidayCopy, "-1");
            return;
        case EventId::EVENT_GOD:
        case EventId::EVENT_LUCKY_PLACE:
            // Counts active items, not the event's own times: these dialogs build one tab per
            // active item, so with a count of 0 there would be no tab to show.
            if (EventManager::Instance().ActiveItemCount(cfg_id) == 0) {
                Prompt::autoAlert(Lang::get("Event not yet opened"));
                return;
            }
            if (cfg_id == static_cast<int32_t>(EventId::EVENT_GOD))
                Tavrel::openScreen(EventGodScreen{});
            else
                Tavrel::openScreen(EventLuckyPlaceScreen{});
            return;
        case EventId::EVENT_AURIVEL:
            Tavrel::openScreen(EventAurivelScreen{});
            return;
        default:
            // An id without a rule, or a rule without a show hook such as LUCKY_CAT's, ends here
            // silently.
            if (const EventManager::Rule* rule = EventManager::RuleOf(static_cast<EventId>(cfg_id)))
                if (rule->show) rule->show();
            return;
    }
}

}  // namespace Utils
