#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Settings.h"
#include "platform/Analytics.h"

namespace {

TEST(Analytics, AnOlderClientSendsNothing) {
    engine::Settings::instance().set("app.version", "3.20.9.9");
    auto& thinking = ThinkingSDKManager::getInstance();
    thinking.Initialize();
    thinking.UploadEvent("patch_res", {{"step", "1"}});
    EXPECT_TRUE(platform::standinAnalytics()->events.empty());
    EXPECT_TRUE(platform::standinAnalytics()->started.empty());
    EXPECT_EQ(thinking.GetApplyCustomId(), "erroe");
}

TEST(Analytics, EventsCarryTheSuperPropertiesInOrder) {
    engine::Settings::instance().set("app.version", "3.21.0.0");
    ThinkingSDKManager::setFacts({[] { return std::string("3.21.0.4"); }, [] { return 7; }});
    auto& thinking = ThinkingSDKManager::getInstance();
    thinking.Initialize();
    auto& events = platform::standinAnalytics()->events;
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "device_active");
    EXPECT_EQ(events[1].name, "loading");
    auto props = nlohmann::ordered_json::parse(events[1].properties);
    std::vector<std::string> keys;
    for (auto& [k, v] : props.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"client_time", "client_version", "package_version", "location",
                                              "#device_id", "Pelmora_id", "step_id"}));
    EXPECT_EQ(props["client_version"], "3.21.0.4");
    EXPECT_EQ(props["location"], 7);
    EXPECT_EQ(props["step_id"], "start");
}

}  // namespace
