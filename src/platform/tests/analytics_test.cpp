#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Settings.h"
#include "engine/core/StartOver.h"
#include "platform/Analytics.h"

namespace {

TEST(Analytics, AnOlderClientSendsNothing) {
    engine::Settings::instance().set("app.version", "3.20.9.9");
    auto& thinking = ThinkingSDKManager::getInstance();
    thinking.Initialize();
    thinking.UploadEvent("patch_res", {{"step", "1"}});
    EXPECT_TRUE(platform::standinAnalytics()->events.empty());
    EXPECT_TRUE(platform::standinAnalytics()->started.empty());
    // The text is matched exactly as the manager hands it out when nothing has been started.
    EXPECT_EQ(thinking.GetApplyCustomId(), "erroe");
}

TEST(Analytics, EventsCarryTheSuperPropertiesInOrder) {
    engine::Settings::instance().set("app.version", "3.21.0.0");
    ThinkingSDKManager::setFacts({[] { return std::string("3.21.0.4"); }, [] { return 7; }});
    auto& thinking = ThinkingSDKManager::getInstance();
    thinking.Initialize();
    auto& events = platform::standinAnalytics()->events;
    // Initialize sends both events by itself; the case uploads nothing.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "device_active");
    EXPECT_EQ(events[1].name, "loading");
    // ordered_json keeps keys as they were written. The plain json type sorts them by name, and
    // the check on their order would then prove nothing.
    auto props = nlohmann::ordered_json::parse(events[1].properties);
    std::vector<std::string> keys;
    for (auto& [k, v] : props.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"client_time", "client_version", "package_version", "location",
                                              "#device_id", "Pelmora_id", "step_id"}));
    EXPECT_EQ(props["client_version"], "3.21.0.4");
    EXPECT_EQ(props["location"], 7);
    EXPECT_EQ(props["step_id"], "start");
}

// A service plugged in, what the stand-in heard and a fact plugged in after the start end with their start.
TEST(Analytics, StartingOverForgetsTheEventsTheServiceAndTheFactsOfTheEndedStart) {
    platform::standinAnalytics()->events.push_back({"heard"});
    platform::StandinAnalytics other;
    platform::setAnalytics(&other);
    ThinkingSDKManager::setFacts({[] { return std::string("9.9.9.9"); }, [] { return 5; }});
    engine::startOver();
    EXPECT_NE(platform::standinAnalytics(), &other);
    EXPECT_TRUE(platform::standinAnalytics()->events.empty());

    engine::Settings::instance().set("app.version", "3.21.0.0");
    ThinkingSDKManager::getInstance().Initialize();
    auto& events = platform::standinAnalytics()->events;
    ASSERT_EQ(events.size(), 2u);
    auto props = nlohmann::ordered_json::parse(events[1].properties);
    // Only the ended start's answers are ruled out, so the case does not depend on what the facts
    // fall back to.
    EXPECT_NE(props["client_version"], "9.9.9.9");
    EXPECT_NE(props["location"], 5);
}

}  // namespace
