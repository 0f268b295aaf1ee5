/*
 * Loads JSON text into the shared settings store, reads it back through dotted keys such as
 * server.port, and checks that text or files holding no JSON object are refused.
 */
#include <gtest/gtest.h>

#include "engine/core/Settings.h"

using engine::Settings;

TEST(Settings, FlattensNestedObjectsAndReadsTypes) {
    auto& s = Settings::instance();
    ASSERT_EQ(s.loadText(R"({"server": {"version_url": "http://127.0.0.1:1/", "port": 80},
                             "device": {"memory_mb": "3000", "debug": true}})"),
              "");
    EXPECT_EQ(s.getString("server.version_url"), "http://127.0.0.1:1/");
    EXPECT_EQ(s.getInt("server.port"), 80);
    EXPECT_EQ(s.getInt("device.memory_mb"), 3000) << "numbers written as text still read";
    EXPECT_TRUE(s.getBool("device.debug"));
    EXPECT_EQ(s.getInt("missing", 7), 7);
    // Replaces the loaded text 3000 under the same key.
    s.set("device.memory_mb", 1500);
    EXPECT_EQ(s.getInt("device.memory_mb"), 1500);
}

TEST(Settings, RejectsWhatIsNotAnObject) {
    auto& s = Settings::instance();
    // Valid JSON, but an array has no keys to flatten.
    EXPECT_NE(s.loadText("[1,2]"), "");
    EXPECT_NE(s.loadText("{broken"), "");
    EXPECT_NE(s.loadFile("/nonexistent/settings.json"), "");
}
