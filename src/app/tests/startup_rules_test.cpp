// The start-up's numbers: default cache sizes, the preload list by memory, and the loading bar's texts; and that
// the whole client plugs in every step the login's list names and registers every screen it preloads.

#include <gtest/gtest.h>

#include "Game/Login/LoginStartup.h"
#include "app/AppHosts.h"
#include "app/CommonModule.h"
#include "app/LoadingScene.h"
#include "app/LoginGameScene.h"
#include "framework/ui/UIManager.h"

TEST(StartupRules, CacheSizesPreloadsAndLoadingTexts) {
    EXPECT_EQ(LoginGameScene::DefaultCacheSize(1500), 10);
    EXPECT_EQ(LoginGameScene::DefaultCacheSize(1501), 60);
    EXPECT_EQ(CommonModule::PreloadList(1499).size(), 12u);
    EXPECT_EQ(CommonModule::PreloadList(1500).size(), 28u);
    EXPECT_EQ(CommonModule::PreloadList(1500).front(), "UIThing");
    EXPECT_EQ(LoadingBar::ProgressText(0.421f), "43%");
    EXPECT_EQ(LoadingBar::ProgressText(1.0f), "100%");
    EXPECT_EQ(LoadingScene::StateIndex(1.0f, 4), 3u);
    EXPECT_EQ(LoadingScene::StateIndex(0.5f, 4), 2u);
    EXPECT_EQ(LoadingScene::StateIndex(0.5f, 0), 0u);
}

TEST(StartupRules, EveryLoginStepIsPluggedAndEveryPreloadedScreenRegistered) {
    app::installHosts();  // the client plugs its own steps in as it starts
    for (const std::string& name : LoginStartup::names()) EXPECT_TRUE(LoginStartup::isPlugged(name)) << name;
    for (std::string_view name : CommonModule::PreloadList(CommonModule::kLargeMemoryMB))
        EXPECT_FALSE(Tavrel::UIManager::instance().GetUITypeByName(name).empty()) << name;
}

// Once the screen cache has its size, the preload builds the pinned screens and, of the others, only the last ones
// in the list that the cache holds beside the loading screen, which parks after them when it closes: the closes
// after the loading would destroy those before them unseen.
TEST(StartupRules, ThePreloadLeavesOutTheScreensTheCacheWouldDestroyUnseen) {
    using List = std::vector<std::string_view>;
    auto& ui = Tavrel::UIManager::instance();
    const List all = CommonModule::PreloadList(CommonModule::kLargeMemoryMB);
    EXPECT_EQ(CommonModule::KeptPreloads(all), all) << "before the cache has a size";
    ui.AddCacheUI("PinnedA");
    ui.AddCacheUI("PinnedB");
    ui.Initialize(3);
    EXPECT_EQ(CommonModule::KeptPreloads({"PinnedA", "a", "b", "PinnedB", "c", "d"}),
              (List{"PinnedA", "PinnedB", "c", "d"}));
    EXPECT_EQ(CommonModule::KeptPreloads({"a", "PinnedA", "b"}), (List{"a", "PinnedA", "b"}));
    EXPECT_EQ(CommonModule::KeptPreloads({"PinnedB"}), (List{"PinnedB"}));
}
