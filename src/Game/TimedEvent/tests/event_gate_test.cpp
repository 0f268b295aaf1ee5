// The timed-event gate in front of an event's screens: a running event passes, a closed one refuses and says so
// only when asked to.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/TimedEvent/EventManager.h"
#include "Game/TimedEvent/EventOpen.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/tests/PushTestKit.h"
#include "framework/net/tests/TextMessage.h"
#include "framework/ui/tests/UITestKit.h"
#include "framework/ui/text/Prompt.h"

namespace {

// The offset is in seconds from now: -60 is a minute ago and 0 is this very second.
std::string at(int offset) { return std::to_string(Tavrel::TimeUtil::now() + offset); }

// The switch is fixed to on, so the times alone tell the events of this test apart.
std::string event(int id, int start, int end) {
    return "event_config_list { cfg_id: " + std::to_string(id) + " sort_id: 1 is_open: true start_time: " + at(start) +
           " end_time: " + at(end) + " }";
}

TEST(EventGate, ARunningEventPassesAndAClosedOneToastsOnlyWhenAsked) {
    // The translation differs from its key, so the toast expected below also proves that the text
    // went through Lang::get.
    uitest::setUp({{"Event not yet opened", "The event has not started."}});
    uitest::addPromptTemplates();
    pushkit::useSteppedClock();
    std::vector<std::string> toasts;
    Prompt::observeToasts([&](const std::string& text) { toasts.push_back(text); });
    // Event 1 is in the middle of its times, while event 3 ends exactly now, which already counts
    // as closed.
    EventManager::Instance()._OnEventGetAll(textmessage::parsed<ProtoMessage::MsgEventAllResult>(
        "config_info { " + event(1, -60, 60) + event(3, -60, 0) + " }"));

    EXPECT_TRUE(Utils::CheckEventOpenAndPrompt(1, true));
    EXPECT_FALSE(Utils::CheckEventOpenAndPrompt(3, false));
    EXPECT_FALSE(Utils::CheckEventOpenAndPrompt(99, false)) << "an event the server never named";
    EXPECT_TRUE(toasts.empty());
    EXPECT_FALSE(Utils::CheckEventOpenAndPrompt(3, true));
    EXPECT_EQ(toasts, std::vector<std::string>{"The event has not started."});
    // The observer holds a reference to the local toasts, so it is replaced before that vector
    // goes away.
    Prompt::observeToasts({});
}

}  // namespace
