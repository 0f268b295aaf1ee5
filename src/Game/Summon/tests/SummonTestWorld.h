/*
 * Gives the summon tests a gtest fixture whose tables are read through the asset manager and not
 * straight from the source folders. SetUp works in a fixed order: the tables are copied into the
 * test content and written, the asset manager is started on them, and then the UI host, the alert
 * layout and the toast observer follow. Toast texts collect in a vector that a test can read.
 * TearDown runs frames before it takes the observer away, so a late toast still reaches a living
 * fixture.
 */
#pragma once
// The sample tables the summon tests read (goods, heroes, fragments, summon gifts), packed from the checkout's
// content folders into real packages, with the toasts recorded.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Game/Lobby/tests/LobbyKit.h"
#include "framework/assets/AssetsLoadManager.h"
#include "framework/assets/tests/TestContent.h"
#include "framework/net/tests/TextMessage.h"
#include "framework/ui/text/Prompt.h"

namespace summontest {

namespace fs = std::filesystem;

using textmessage::parsed;

// A path that cannot be opened gives an empty string and no error, so a mistyped table name shows
// up later as a table without rows.
inline std::string readSource(const std::string& relative) {
    std::ifstream in(fs::path(CORVALA_SOURCE_DIR) / relative);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

inline void packSampleTables(testcontent::Content& content) {
    const std::pair<const char*, const char*> tables[] = {
        {"src/Game/Item/content/tables/", "cfg/goods/cfg_goods_cost"},
        {"src/Game/Item/content/tables/", "cfg/goods/cfg_goods_gift"},
        {"src/Game/Item/content/tables/", "cfg/goods/cfg_goods_functional"},
        {"src/Game/Item/content/tables/", "cfg/goods/cfg_goods_treasure_box"},
        {"src/Game/Item/content/tables/", "cfg/goods/cfg_goods_skin"},
        {"src/Game/Item/content/tables/", "cfg/goods/cfg_goods_custom_box"},
        {"src/Game/Item/content/tables/", "cfg/goods/cfg_goods_hero_gift"},
        {"src/Game/Item/content/tables/", "cfg/cfg_debris"},
        {"src/Game/Hero/content/tables/", "cfg/hero/cfg_hero"},
        {"src/Game/Hero/content/tables/", "cfg/hero/cfg_hero_awake"},
        {"src/Game/Summon/content/tables/", "cfg/activity/cfg_summon_gift"},
        {"src/Game/Relic/content/tables/", "cfg/relic/cfg_relic"},
    };
    // The same relative name serves both sides: cfg/cfg_debris is read from the Item tables folder
    // and lands at Assets/GameRes/Dat/cfg/cfg_debris.csv.
    for (auto [folder, table] : tables)
        content.text(std::string("Assets/GameRes/Dat/") + table + ".csv",
                     readSource(std::string(folder) + table + ".csv"));
    // The packages must be on disk before the asset manager is initialised in bundle mode.
    content.write();
    Tavrel::AssetsLoadManager::Instance().Initialize(Tavrel::AssetMode::ASSET_BUNDLE);
}

class SummonWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        packSampleTables(content);
        uitest::setUp(shotkit::allEnglishTexts());
        lobbytest::addLayout("src/framework/ui/text/ui/AutoAlert.xml", "Common/AutoAlertUIFlow");
        Prompt::observeToasts([this](const std::string& text) { toasts.push_back(text); });
    }
    // Lets the toasts' one-shot timers run out before the process ends.
    void TearDown() override {
        uitest::frames(kSettleFrames);
        // The observer captured this fixture, so it is replaced with an empty one before the
        // fixture is destroyed.
        Prompt::observeToasts({});
    }
    static constexpr int kSettleFrames = 150;

    testcontent::Content content;
    std::vector<std::string> toasts;
};

}  // namespace summontest
