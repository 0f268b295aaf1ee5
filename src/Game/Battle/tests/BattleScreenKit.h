/*
 * Gives each screen test a stepped clock, a UI host, the mounted sample content and a 720 by 1280
 * window that is closed again afterwards. SetUp works in that order, and once the window is open
 * it registers the layouts and sprite resolver and sees that the UI layers exist. Host and window
 * are kept as raw pointers for the tests to use.
 */
#pragma once
// The packed sample content, the checkout's layouts, a headless window and the UI layers, for tests that put
// battle screens and fighter widgets on screen and write screenshots under build/shots.

#include <google/protobuf/text_format.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Game/Battle/tests/BattleKit.h"
#include "Game/Battle/tests/BattleLayouts.h"
#include "Game/Common/PictureUtils.h"
#include "engine/platform/Window.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/SpineManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/tests/ShotKit.h"

namespace battletest {

// The sample arena report of the battle content: rounds, skills, buffs, healing, a death and a reserve.
inline MsgLobbyBattleReport sampleReport() {
    std::ifstream in(playertest::sourceDir() /
                     "src/Game/Battle/content/assets/GameRes/BattleReports/sample_arena.txtpb");
    std::stringstream text;
    text << in.rdbuf();
    MsgLobbyBattleReport report;
    google::protobuf::TextFormat::ParseFromString(text.str(), &report);
    return report;
}

class BattleScreenTest : public ::testing::Test {
  protected:
    static constexpr int kCacheSize = 8;

    void SetUp() override {
        engine::Clock::instance().useSteps(1.0 / 60, 1.8e9);
        auto made = std::make_unique<playertest::TestHost>();
        // The host is handed over by move on the next line, so its address must be taken first.
        host = made.get();
        Tavrel::setUIHost(std::move(made));
        ASSERT_TRUE(playertest::mountSampleContent());
        // Every table name gets the same English texts, so no text depends on which table is asked
        // for.
        LangBase::setTableReader([texts = shotkit::allEnglishTexts()](const std::string&) { return texts; });
        window = engine::Window::open({.width = 720, .height = 1280, .headless = true, .installHooks = false});
        ASSERT_NE(window, nullptr);
        useCheckoutLayouts();
        engine::layout::setSpriteResolver(
            [](std::string_view name) { return Utils::loadSprite(std::string(name), Tavrel::AssetManager::kNoOwner); });
        // Layers that are already built are kept as they are.
        if (!Tavrel::LayerManager::instance().built()) Tavrel::LayerManager::instance().resetLayers();
        Tavrel::SpineManager::Initialize(kCacheSize);
        auto& global = Tavrel::CommonGlobalConfig::Instance();
        // The config is shared by the whole process and TearDown leaves it alone, so these values
        // last until something sets them again.
        global.BATTLE_ACTIVE_COUNT = 3;
        global.BATTLE_TEAM_HERO_COUNT_MAX = 6;
        global.SKILL_NORMAL_ATTACK_ROUND = 3;
        global.SPINE_HERO_ANIMATION_ACTION = "attack";
    }
    void TearDown() override {
        // The frames run while the window is still open, so that pending work can end before it
        // closes.
        selectRenderLayer(0);
        frames(3);
        engine::Window::close();
    }

    engine::Node* uiLayer() const { return Tavrel::LayerManager::instance().getLayer(Tavrel::LayerType::UI); }
    bool shot(const std::string& name) { return shotkit::save(window, name); }

    playertest::TestHost* host = nullptr;
    engine::Window* window = nullptr;
};

}  // namespace battletest
