// Starting over: the ways back run the one named last first, and a registry reached after the process began goes
// back to empty.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/StartOver.h"

TEST(StartOver, TheLastNamedGoesBackFirstAndOneNamedMeanwhileWaitsForTheNextTime) {
    // The ways named here outlive the case: they note only while this run of it lasts.
    std::vector<std::string> order;
    static std::vector<std::string>* log = nullptr;
    static int current = 0;
    log = &order;
    auto note = [run = ++current](const char* what) {
        if (log && run == current) log->push_back(what);
    };
    engine::onStartOver([note] { note("below"); });
    engine::onStartOver([note, meanwhile = std::make_shared<bool>(false)] {
        note("above");
        if (*meanwhile) return;
        *meanwhile = true;
        engine::onStartOver([note] { note("named meanwhile"); });
    });
    engine::startOver();
    EXPECT_EQ(order, (std::vector<std::string>{"above", "below"}));
    order.clear();
    engine::startOver();
    EXPECT_EQ(order, (std::vector<std::string>{"named meanwhile", "above", "below"}));
    log = nullptr;
    EXPECT_TRUE(engine::startedOver());
}

TEST(StartOver, ARegistryReachedAfterTheStartGoesBackToEmpty) {
    static std::map<std::string, int> registry;
    static const bool named = engine::backToItsStart(registry);
    (void)named;
    registry["added by a case"] = 1;
    engine::startOver();
    EXPECT_TRUE(registry.empty());
    registry["added by the next"] = 2;
    engine::startOver();
    EXPECT_TRUE(registry.empty());
}

// Marks kept once are put back as often as asked, each holder's as it stood when they were kept.
TEST(StartOver, KeptMarksGoBackEachTimeAsTheyWereKept) {
    static std::vector<std::string> seen;
    static int tab = 0;
    static const bool held = engine::holdsMarks([] { return [kept = seen] { seen = kept; }; }) &&
                             engine::holdsMarks([] { return [kept = tab] { tab = kept; }; });
    (void)held;
    seen = {"summon"};
    tab = 2;
    const engine::KeptMarks kept = engine::keepMarks();
    for (int time = 0; time < 2; ++time) {
        seen.push_back("shop");
        tab = 5;
        kept.putBack();
        EXPECT_EQ(seen, (std::vector<std::string>{"summon"}));
        EXPECT_EQ(tab, 2);
    }
}
