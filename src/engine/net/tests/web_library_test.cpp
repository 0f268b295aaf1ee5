// The web library opened beside the start: callers on other threads that come while it is being opened wait for
// it and get the same, working calls.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/net/WebLibrary.h"

TEST(WebLibrary, CallersWhileItOpensBesideGetOneWorkingLibrary) {
    engine::openWebLibraryBeside();
    engine::openWebLibraryBeside();  // a second start does nothing
    std::vector<const engine::WebLibrary*> seen(4);
    std::vector<std::thread> callers;
    for (auto& slot : seen) callers.emplace_back([&slot] { slot = &engine::webLibrary(); });
    for (auto& caller : callers) caller.join();
    for (const auto* library : seen) EXPECT_EQ(library, &engine::webLibrary());
    const engine::WebLibrary& web = engine::webLibrary();
    CURL* easy = web.easy_init();
    ASSERT_NE(easy, nullptr);
    EXPECT_EQ(web.easy_setopt(easy, CURLOPT_URL, "http://127.0.0.1:9/"), CURLE_OK);
    EXPECT_STREQ(web.easy_strerror(CURLE_OK), "No error");
    web.easy_cleanup(easy);
}
