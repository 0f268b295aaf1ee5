// Opening a screen by name: the entry its feature registers gets the typed argument; a screen with no entry
// answers with the unbuilt-feature notice.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/NotBuiltYet.h"
#include "framework/ui/ScreenEntry.h"

namespace {

struct GiftScreen {
    static constexpr std::string_view kClass = "GiftSampleUIDialog";
    std::string tab = "0";
};
struct ComingScreen {
    static constexpr std::string_view kClass = "ComingSampleUIScene";
    static constexpr std::string_view kFeature = "coming feature";
};
struct OtherArgs {
    static constexpr std::string_view kClass = "GiftSampleUIDialog";
    int tab = 0;
};

std::vector<std::string> opened;
const Tavrel::ScreenEntry<GiftScreen> kGift{[](const GiftScreen& s) { opened.push_back("gift " + s.tab); }};

TEST(ScreenEntries, OpenWithTheTypedArgumentOrTheNotice) {
    std::vector<std::string> notices;
    engine::setNotBuiltYetToast([&](std::string_view feature) { notices.emplace_back(feature); });
    opened.clear();

    Tavrel::openScreen(GiftScreen{"3"});
    EXPECT_TRUE(Tavrel::openScreenByClass("GiftSampleUIDialog"));
    Tavrel::openScreen(ComingScreen{});
    EXPECT_FALSE(Tavrel::openScreenByClass("ComingSampleUIScene"));
    Tavrel::openScreen(OtherArgs{2});  // the wrong argument opens nothing

    EXPECT_EQ(opened, (std::vector<std::string>{"gift 3", "gift 0"}));
    EXPECT_EQ(notices, std::vector<std::string>{"coming feature"});
    EXPECT_TRUE(Tavrel::hasScreenEntry("GiftSampleUIDialog"));
    EXPECT_FALSE(Tavrel::hasScreenEntry("ComingSampleUIScene"));
}

TEST(ScreenEntries, ASecondEntryForOneClassLeavesTheFirst) {
    opened.clear();
    const Tavrel::ScreenEntry<GiftScreen> again{[](const GiftScreen&) { opened.push_back("second"); }};
    Tavrel::openScreen(GiftScreen{"1"});
    EXPECT_EQ(opened, std::vector<std::string>{"gift 1"});
}

}  // namespace
