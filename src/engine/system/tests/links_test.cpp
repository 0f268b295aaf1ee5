/*
 * Runs open() over accepted and refused links with a recorder installed, so that no process
 * starts, and compares both the results and the number of links recorded.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/system/Links.h"

TEST(Links, OnlyWebAndStoreSchemesOpen) {
    std::vector<std::string> opened;
    engine::links::setRecorder([&](const std::string& url) { opened.push_back(url); });
    struct Case {
        const char* url;
        bool ok;
    };
    for (auto c :
         {Case{"https://example.org/a?b=1", true}, Case{"HTTP://example.org", true},
          Case{"market://details?id=x", true}, Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
          Case{"https://a\nb", false}, Case{"no-scheme", false}, Case{"; rm -rf /", false}}) {
        EXPECT_EQ(engine::links::open(c.url), c.ok) << c.url;
    }
    // The https, upper-case HTTP and market links; refused ones never reach the recorder.
    EXPECT_EQ(opened.size(), 3u);
}
