// Opening a screen by name: the entry its feature registers gets the typed argument; a screen with no entry
// opens nothing and is named in the log.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/ui/ScreenEntry.h"

namespace {

// An opening by class name alone has no argument to pass, so the entry gets a default-made one;
// that is where "gift 0" comes from.
struct GiftScreen {
    static constexpr std::string_view kClass = "GiftSampleUIDialog";
    std::string tab = "0";
};
struct MissingScreen {
    static constexpr std::string_view kClass = "MissingSampleUIScene";
};
// Shares its class name with GiftScreen but is another type, so the entry is found by name and
// then refuses the argument.
struct OtherArgs {
    static constexpr std::string_view kClass = "GiftSampleUIDialog";
    int tab = 0;
};

std::vector<std::string> opened;
// Constructing the entry registers it, before any test runs. Its function touches the list only
// when a screen is opened.
const Tavrel::ScreenEntry<GiftScreen> kGift{[](const GiftScreen& s) { opened.push_back("gift " + s.tab); }};

TEST(ScreenEntries, OpenWithTheTypedArgumentOrNameWhatHasNoEntry) {
    std::vector<std::string> errors;
    // The listener writes to a local vector, so it must be unsubscribed before the test returns.
    const int listener = engine::log::subscribe([&](engine::LogLevel level, std::string_view line, std::string_view) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    opened.clear();

    Tavrel::openScreen(GiftScreen{"3"});
    EXPECT_TRUE(Tavrel::openScreenByClass("GiftSampleUIDialog"));
    Tavrel::openScreen(MissingScreen{});
    EXPECT_FALSE(Tavrel::openScreenByClass("MissingSampleUIScene"));
    Tavrel::openScreen(OtherArgs{2});  // the wrong argument opens nothing
    engine::log::unsubscribe(listener);

    EXPECT_EQ(opened, (std::vector<std::string>{"gift 3", "gift 0"}));
    // Three calls open nothing, yet there are two errors: the two tries at the missing screen give
    // one between them, and the mismatched argument gives the other.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("MissingSampleUIScene"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("another argument"), std::string::npos) << errors[1];
    EXPECT_TRUE(Tavrel::hasScreenEntry("GiftSampleUIDialog"));
    EXPECT_FALSE(Tavrel::hasScreenEntry("MissingSampleUIScene"));
}

TEST(ScreenEntries, ASecondEntryForOneClassLeavesTheFirst) {
    opened.clear();
    // The first entry, made at start-up, keeps the class, so this one's function is never called.
    const Tavrel::ScreenEntry<GiftScreen> again{[](const GiftScreen&) { opened.push_back("second"); }};
    Tavrel::openScreen(GiftScreen{"1"});
    EXPECT_EQ(opened, std::vector<std::string>{"gift 1"});
}

}  // namespace
