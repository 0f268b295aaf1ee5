// The timed events' state holder: storing the get-all reply, what counts as open and listed, the countdowns
// and the summon red dots.

#include <gtest/gtest.h>

#include "Game/Player/User.h"
#include "Game/TimedEvent/EventManager.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/tests/PushTestKit.h"
#include "framework/net/tests/TextMessage.h"

namespace {

using ProtoMessage::MsgEventAllResult;

// Times are written relative to the clock at the moment the text is built, so the clock has to be
// set up before a reply is composed.
std::string at(int offset) { return std::to_string(Tavrel::TimeUtil::now() + offset); }

MsgEventAllResult reply(const std::string& text) { return textmessage::parsed<MsgEventAllResult>(text); }

// Start and end are offsets in seconds from now. With open false the event is switched off
// whatever its times say, which lets a case test the switch apart from the times.
std::string event(int id, int sort, int start, int end, bool open = true) {
    return "event_config_list { cfg_id: " + std::to_string(id) + " sort_id: " + std::to_string(sort) +
           " is_open: " + (open ? "true" : "false") + " start_time: " + at(start) + " end_time: " + at(end) + " }";
}

// By default an item began a minute ago and has an hour left, so cases about grouping or order
// need to give just its type and sort number.
std::string item(int type, int sort, int start = -60, int end = 3600) {
    return "event_item_config_list { event_type: " + std::to_string(type) + " sort_id: " + std::to_string(sort) +
           " is_open: true start_time: " + at(start) + " end_time: " + at(end) +
           " name: \"TAB\" icon_none: \"tab.png\" }";
}

class Events : public ::testing::Test {
  protected:
    void SetUp() override {
        // The cases at the edge of an event's times need the clock read by at() and the one
        // EventManager compares with to agree; a second passing in between would turn "starting
        // now" into "started".
        pushkit::useSteppedClock();
        // An account a month old, so the goddess and the lucky place are past their first week.
        User::create_day = Tavrel::TimeUtil::timestampToDateTime(Tavrel::TimeUtil::now() - 30 * 86400);
        codes.clear();  // the codes an earlier case heard
    }
    EventManager& events = EventManager::Instance();
    // Static, because handlers attached by one case stay on the EventManager singleton after that
    // case's fixture is gone; they may still write here during later cases.
    static inline std::vector<int> codes;
    static void heard(int code) { codes.push_back(code); }
};

// The handlers are attached in the order 7, 68 but must be heard as 68, 7, so the expected order
// comes from the reply's handling and not from the order of attaching.
TEST_F(Events, AReplyReplacesTheMapsKeepingFirstPlacesAndFiresItsCodesInOrder) {
    events.observer.attach(EventManager::UPDATE_INFO_ALL, {[](const engine::Any&) { heard(7); }}, false);
    events.observer.attach(EventManager::UPDATE_SUMMON_GIFT_INFO, {[](const engine::Any&) { heard(68); }}, false);
    // Event 5 comes twice, with sort numbers 1 and 9: the map must hold two entries, with 5 still
    // in front of 6 and carrying the 9.
    events._OnEventGetAll(reply("config_info { " + event(5, 1, -60, 60) + event(6, 2, -60, 60) +
                                "event_config_list { cfg_id: 5 sort_id: 9 } } "
                                "summon_gift_info { limit_gift_buy_str: \"3:1|7:2\" day_gift_buy_str: \"\" }"));
    // An assertion that stops the case, because the next lines dereference begin() and find(5).
    ASSERT_EQ(events.EventConfigMaps.size(), 2u);
    EXPECT_EQ(events.EventConfigMaps.begin()->first, 5) << "a repeated key keeps its first place";
    EXPECT_EQ(events.EventConfigMaps.find(5)->sort_id(), 9) << "and the later value";
    EXPECT_EQ(events.dic_limit_gift_buy, (std::map<int32_t, int32_t>{{3, 1}, {7, 2}}));
    EXPECT_TRUE(events.dic_day_gift_buy.empty());
    EXPECT_EQ(codes, (std::vector<int>{68, 7}));
    EXPECT_TRUE(events.loaded());

    // A reply without configuration leaves the maps as they were.
    events._OnEventGetAll(reply(""));
    EXPECT_EQ(events.EventConfigMaps.size(), 2u);
}

// Both ends are exclusive: event 5 starts at this second and event 6 ends at it, and neither is
// open. Of the two that run, 11 has sort number 1 and 4567 has 3, so the list is 11, 4567 although
// the reply names them the other way round.
TEST_F(Events, AnEventRunsStrictlyBetweenItsTimesAndListsBySortOrder) {
    events._OnEventGetAll(reply("config_info { " + event(4567, 3, -60, 60) + event(5, 1, 0, 60) + event(6, 1, -60, 0) +
                                event(11, 1, -60, 60) + event(50001, 3, -60, 60, false) + " }"));
    EXPECT_TRUE(events.IsEventOpen(4567));
    EXPECT_FALSE(events.IsEventOpen(5)) << "starting now";
    EXPECT_FALSE(events.IsEventOpen(6)) << "ending now";
    EXPECT_FALSE(events.IsEventOpen(50001)) << "switched off";
    EXPECT_FALSE(events.IsEventOpen(99)) << "not configured";
    std::vector<int> open;
    for (const auto& config : events.GetEventActiveList()) open.push_back(config.cfg_id());
    EXPECT_EQ(open, (std::vector<int>{11, 4567}));
    EXPECT_EQ(events.GetEventActiveCount(), 2);
}

// Whole calendar days count, not hours since creation, so both creation times are measured from
// today's midnight. Six days back is still closed and seven days back is open, whatever the time
// of day the test runs at.
TEST_F(Events, TheGoddessOpensOnTheSeventhDayAfterTheAccountsCreationDay) {
    events._OnEventGetAll(reply("config_info { " + event(1, 1, -60, 60) + item(2, 1) + " }"));
    const int32_t now = Tavrel::TimeUtil::now();
    const auto today = Tavrel::TimeUtil::timestampToDateTime(now);
    engine::CivilTime midnight{today.year, today.month, today.day};
    User::create_day =
        Tavrel::TimeUtil::timestampToDateTime(Tavrel::TimeUtil::dateTimeParseUnixTimestamp(midnight) - 6 * 86400);
    EXPECT_FALSE(events.IsEventOpen(1));
    // The item itself is switched on and within its times; the account's age alone keeps it off
    // the list.
    EXPECT_TRUE(events.GetEventItemActiveList(1).empty()) << "its items stay unlisted too";
    User::create_day =
        Tavrel::TimeUtil::timestampToDateTime(Tavrel::TimeUtil::dateTimeParseUnixTimestamp(midnight) - 7 * 86400);
    EXPECT_TRUE(events.IsEventOpen(1));
    EXPECT_EQ(events.GetEventItemActiveList(1).size(), 1u);
}

// The tens of an item type name its event, so 51, 52 and 57 belong to 5 and 73 to 7, while a type
// below ten such as 3 belongs to event 1. Within an event the sort number decides: the reply sends
// 52 before 51, and the list has 51 first.
TEST_F(Events, ItemsAreListedUnderTheirOwnEvent) {
    events._OnEventGetAll(reply("config_info { " + item(52, 2) + item(51, 1) + item(57, 3) + item(73, 1) +
                                item(4444, 1) + item(3, 1) + item(32, 1) + " }"));
    auto types = [&](int event_id) {
        std::vector<int> listed;
        for (const auto& config : events.GetEventItemActiveList(event_id)) listed.push_back(config.event_type());
        return listed;
    };
    EXPECT_EQ(types(5), (std::vector<int>{51, 52, 57}));
    EXPECT_EQ(types(7), (std::vector<int>{73}));
    EXPECT_EQ(types(3), (std::vector<int>{32}));
    EXPECT_EQ(types(1), (std::vector<int>{3}));
    EXPECT_EQ(types(44), (std::vector<int>{})) << "type 4444 belongs to no event";
}

TEST_F(Events, TheSummonGiftTabCountsToTheLatestSummonItemAndItsDotFollowsTheFreeGifts) {
    events._OnEventGetAll(reply("config_info { " + item(51, 1, -60, 500) + item(52, 2, -60, 900) +
                                item(73, 1, -60, 99999) +
                                " day_gift_list { gift_id: 1 charge_cfg_id: 8 buy_count: 5 }"
                                " day_gift_list { gift_id: 2 buy_count: 1 } }"
                                " summon_gift_info { day_gift_buy_str: \"2:1\" }"));
    // Item 73 itself has 99999 seconds left, but its countdown takes the later end of the summon
    // items 51 (500) and 52 (900), hence 900.
    EXPECT_EQ(events.GetEventItemCountDownText(73).second, 900);
    // Gift 1 has a charge id and five purchases left, yet raises no dot. Gift 2 has no charge id
    // and allows one purchase, which the record "2:1" has used.
    EXPECT_FALSE(events.GetEventItemRedDot(73)) << "the paid gift never counts; the free one is used up";
    // No config_info comes with this reply, so the gift list from the first one stays in force and
    // just the purchase record changes.
    events._OnEventGetAll(reply("summon_gift_info { day_gift_buy_str: \"\" }"));
    EXPECT_TRUE(events.GetEventItemRedDot(73)) << "a free gift without a record counts";
}

TEST_F(Events, ASeenSummonTabStaysSeenAcrossReplies) {
    const std::string summons =
        "config_info { event_item_config_list { event_type: 51 sort_id: 1 is_open: true "
        "start_time: " +
        at(-60) + " end_time: " + at(600) + " activity_summon_place_id: 301 } }";
    // The marks live in the singleton and survive replies, so one left by an earlier case would
    // break the check that 51 has none.
    events.event_summon_redpoint_has_show.clear();
    events._OnEventGetAll(reply(summons));
    // No summon place 301 is configured here, so the item gets no mark and shows no dot.
    EXPECT_FALSE(events.event_summon_redpoint_has_show.contains(51));
    EXPECT_FALSE(events.GetEventItemRedDot(51));
    // Sets the seen mark by hand, as no summon place is there to create one; the same reply sent
    // again must leave it true.
    events.event_summon_redpoint_has_show[51] = true;
    events._OnEventGetAll(reply(summons));
    EXPECT_TRUE(events.event_summon_redpoint_has_show.at(51));
    EXPECT_FALSE(events.GetEventRedDot(ServerShared::EventId::EVENT_SUMMON));
}

// A gift can be received once the conditions of the gifts below it plus the progress reach its own
// condition. For gift 3 the lower ones add up to 10 + 15 = 25: progress 0 gives 25, enough for 20,
// while -6 gives 19, which is not. Gift 1 has none below it, so it needs the full 10. Gift 4 has
// no row and cannot be received at any progress tried here.
TEST_F(Events, TheWheelGiftBarCountsTheLowerGiftsConditionsAndTheWheelShowsTheRowsOfTheLevel) {
    events._OnEventGetAll(
        reply("config_info { lucky_place_wheel_gift_config_list { cfg_id: 1 condition: 10 }"
              " lucky_place_wheel_gift_config_list { cfg_id: 2 condition: 15 }"
              " lucky_place_wheel_gift_config_list { cfg_id: 3 condition: 20 }"
              " lucky_place_wheel_config_list { cfg_id: 7 position: 2 user_level_limits: 1 user_level_limits: 20 }"
              " lucky_place_wheel_config_list { cfg_id: 8 position: 1 user_level_limits: 30 user_level_limits: 99 }"
              " lucky_place_wheel_config_list { cfg_id: 9 position: 1 }"
              " lucky_place_wheel_config_list { cfg_id: 5 position: 2 } }"));
    struct Case {
        int32_t gift, progress;
        bool can;
    } cases[] = {{3, 0, true}, {3, -6, false}, {1, 9, false}, {1, 10, true}, {4, 99, false}};
    for (const auto& c : cases) {
        events.LuckyPlaceWheelGiftId = c.gift;
        events.LuckyPlaceWheelGiftProgress = c.progress;
        EXPECT_EQ(events.LuckyPlaceWheelGiftCanReceive(), c.can) << c.gift << " " << c.progress;
    }
    events.LuckyPlaceWheelGiftId = 3;
    // The sum leaves out gift 3's own condition: 10 + 15, without the 20.
    EXPECT_EQ(events.GetAlreadyCondition(), 25);

    auto ids = [](const auto& rows) {
        std::vector<int> out;
        for (const auto& row : rows) out.push_back(row.cfg_id());
        return out;
    };
    // Rows 5 and 9 carry no level limits and fit both levels. Level 12 adds row 7 (1 to 20) and
    // level 30 adds row 8, whose lower limit of 30 is included. Rows are ordered by position, and
    // rows sharing a position keep the reply's order, which is why 7 stands before 5 and 8 before
    // 9.
    EXPECT_EQ(ids(events.GetLuckyPlaceWheelList(12)), (std::vector<int>{9, 7, 5}));
    EXPECT_EQ(ids(events.GetLuckyPlaceWheelList(30)), (std::vector<int>{8, 9, 5}));
}

// The strings are checked when the reply is stored. A row with an unreadable string stays in its
// map with the text emptied, so rows 3 and 4 can still be found and read just like row 2, which
// never had one.
TEST_F(Events, TheLuckyPlacesItemStringsThatCannotBeShownReadAsAbsent) {
    events._OnEventGetAll(
        reply("config_info {"
              " lucky_place_wheel_config_list { cfg_id: 1 thing_des: \"1:1:100\" }"
              " lucky_place_wheel_config_list { cfg_id: 2 }"
              " lucky_place_wheel_config_list { cfg_id: 3 thing_des: \"x:y:z\" }"
              " lucky_place_wheel_config_list { cfg_id: 4 thing_des: \"1:1:\" }"
              " lucky_place_wheel_gift_config_list { cfg_id: 1 reward_str: \"1:1:5|1:2:x\" }"
              " lucky_place_gift_config_list { cfg_id: 1 thing_des: \"1:2:20|1:1:300\" } }"));
    const auto& wheel = events.LuckyPlaceWheelConfigMaps;
    EXPECT_EQ(wheel.find(1)->thing_des(), "1:1:100");
    EXPECT_EQ(wheel.find(2)->thing_des(), "");
    EXPECT_EQ(wheel.find(3)->thing_des(), "") << "a field that is not a number";
    EXPECT_EQ(wheel.find(4)->thing_des(), "") << "a count left out";
    // The string is split at the bars and judged entry by entry: "1:2:x" is dropped and "1:1:5"
    // before it is kept.
    EXPECT_EQ(events.LuckyPlaceWheelGiftConfigMaps.find(1)->reward_str(), "1:1:5")
        << "a bad item leaves only itself out";
    EXPECT_EQ(events.LuckyPlaceGiftConfigMaps.find(1)->thing_des(), "1:2:20|1:1:300");
}

// Pins which hooks each registered rule fills in; an empty hook is null, and callers such as
// Utils::ShowEvent test for that. The two holidays have no show hook because ShowEvent opens them
// through its own switch cases.
TEST_F(Events, TheFeaturesThatHoldAnEventsStateAnswerForIt) {
    using ServerShared::EventId;
    using Rule = EventManager::Rule;
    struct Case {
        EventId event;
        bool gate, switched_on, seconds_left, red, show;
    } cases[] = {
        {EventId::EVENT_KFHD, true, false, true, true, true},
        {EventId::EVENT_HOT_ACTIVITY, false, true, false, true, true},
        {EventId::EVENT_SUMMON, false, false, false, false, true},
        {EventId::EVENT_NOVICE_1, false, false, false, false, true},
        {EventId::EVENT_NOVICE_2, false, false, false, false, true},
        {EventId::LUCKY_CAT, false, false, false, true, false},
        {EventId::EVENT_HOLIDAY, false, false, false, true, false},
        {EventId::EVENT_HOLIDAY_COPY, false, false, false, true, false},
    };
    for (const auto& c : cases) {
        const Rule* rule = EventManager::RuleOf(c.event);
        // Stops the whole case on a missing rule, since the lines below dereference it.
        ASSERT_NE(rule, nullptr) << static_cast<int>(c.event);
        EXPECT_EQ(rule->gate != nullptr, c.gate) << static_cast<int>(c.event);
        EXPECT_EQ(rule->switched_on != nullptr, c.switched_on) << static_cast<int>(c.event);
        EXPECT_EQ(rule->seconds_left != nullptr, c.seconds_left) << static_cast<int>(c.event);
        EXPECT_EQ(rule->red != nullptr, c.red) << static_cast<int>(c.event);
        EXPECT_EQ(rule->show != nullptr, c.show) << static_cast<int>(c.event);
    }
    EXPECT_EQ(EventManager::RuleOf(EventId::EVENT_GOD), nullptr) << "the goddess is the events' own";
    // Without a server-opening tab running, or a hot activity, neither event opens.
    events._OnEventGetAll(reply("config_info { " + event(12, 1, -60, 600) + event(6, 2, -60, 600) + " }"));
    // Both events are switched on and ten minutes from their end, so the refusal comes from the
    // features' rules and not from the configuration.
    EXPECT_FALSE(events.IsTimeOpen(12));
    EXPECT_FALSE(events.IsFunctionOpen(6));
    EXPECT_TRUE(events.GetEventActiveList().empty());
}

// A repeated id takes its last count, so 3:1 followed by 3:4 leaves 4. A broken entry costs just
// itself: an empty one, an id that is not a number and an entry without a count are passed over,
// and reading goes on, as 4:2 at the end of the last string shows.
TEST(EventBuyStrings, EntriesAreIdsAndCountsAndABrokenOneIsSkipped) {
    EXPECT_EQ(EventManager::ParseBuyString("3:1|7:2|3:4"), (std::map<int32_t, int32_t>{{3, 4}, {7, 2}}));
    EXPECT_TRUE(EventManager::ParseBuyString("").empty());
    EXPECT_EQ(EventManager::ParseBuyString("5:2||x:1|9"), (std::map<int32_t, int32_t>{{5, 2}}));
    // 99999999999 does not fit the int32_t count, whose largest value is 2147483647, so the entry
    // is dropped and not stored cut short.
    EXPECT_EQ(EventManager::ParseBuyString("1:-5|2:99999999999|3:x|:|4:2"), (std::map<int32_t, int32_t>{{4, 2}}))
        << "a count below none, too large or not a number";
}

}  // namespace
