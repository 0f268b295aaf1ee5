#pragma once
// A headless client for the lobby's screens: their layouts and the framework's toast built from the source
// files, the lobby's sample tables packed into a real content folder, the English texts, and a window to draw.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Game/Guide/GuideManager.h"
#include "engine/layout/LayoutKeys.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/Window.h"
#include "framework/assets/AssetsLoadManager.h"
#include "framework/assets/tests/TestContent.h"
#include "framework/core/LocalData.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UITemplateSource.h"
#include "framework/ui/tests/ShotKit.h"
#include "framework/ui/tests/UITestKit.h"

namespace lobbytest {

namespace fs = std::filesystem;

using shotkit::readText;

inline fs::path source(const std::string& relative) { return fs::path(CORVALA_SOURCE_DIR) / relative; }

// Registers a layout file as the template at its asset path, bound the way the screen framework binds.
inline void addLayout(const std::string& relativeXml, const std::string& templatePath) {
    std::string file = source(relativeXml).string();
    Tavrel::UITemplateSource::add(std::string(Tavrel::UIManager::kTemplateFolder) + templatePath, [file] {
        engine::Node* root = engine::layout::loadFile(file, nullptr);
        if (!root) return root;
        auto* binder = root->getOrAddComponent<Tavrel::UIBinder>();
        if (auto keys = root->getComponent<engine::LayoutKeys>())
            for (const auto& [key, component] : keys->entries()) binder->bind(key, component.get());
        return root;
    });
}

// Every text shown under a node, active ones only.
inline std::vector<std::string> textsUnder(engine::Node* node) {
    std::vector<std::string> out;
    if (!node) return out;
    for (auto* text : node->getComponentsInChildren<engine::Text>()) out.push_back(text->text());
    return out;
}

class LobbyKit : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* table : {"cfg/cfg_level_open", "cfg/main_icon_sort/cfg_main_icon_sort",
                                  "cfg/main_icon_sort/cfg_main_icon_position", "cfg/cfg_main_bg"})
            content.text(std::string("Assets/GameRes/Dat/") + table + ".csv",
                         readText(source(std::string("src/Game/Lobby/content/tables/") + table + ".csv")));
        content.write();
        Tavrel::AssetsLoadManager::Instance().Initialize(Tavrel::AssetMode::ASSET_BUNDLE);
        window = engine::Window::open({.width = 720, .height = 1280, .headless = true, .installHooks = false});
        ASSERT_NE(window, nullptr);
        host = uitest::setUp(shotkit::allEnglishTexts());
        Tavrel::LocalData::getInstance().clearData();  // the device store lives in a file; start each test afresh
        Tavrel::UIManager::instance().Initialize(cacheSize);
        shotkit::findLayoutsAnywhere();
        // The sample player is past the new-player guide.
        GuideManager::Instance()->SetCurrentNewbieGuideStep(GuideManager::kNewbieGuideEnd);
        addLayout("src/framework/ui/text/ui/AutoAlert.xml", "Common/AutoAlertUIFlow");
        addLayout("src/Game/Lobby/ui/MainMenuUITpl.xml", "Common/Tpl/MainMenuUITpl");
        addLayout("src/Game/Lobby/ui/LobbyUIScene.xml", "Main/LobbyUIScene");
        addLayout("src/Game/Lobby/ui/UserCommonInfoTopPlusUITpl.xml", "Main/TopInfo/UserCommonInfoTopPlusUITpl");
        addLayout("src/Game/Lobby/ui/LevelUpUIDialog.xml", "Common/LevelUpUIDialog");
        addLayout("src/Game/Lobby/ui/FaqUIDialog.xml", "Faq/FaqUIDialog");
        addLayout("src/Game/Lobby/ui/ChangeBgUIDialog.xml", "Main/Lobby/ChangeBgUIDialog");
        addLayout("src/Game/Lobby/ui/MainBgUITpl.xml", "Main/Lobby/MainBgUITpl");
        addLayout("src/Game/Lobby/ui/RewardUIDialog.xml", "Common/RewardUIDialog");
        addLayout("src/Game/Item/ui/UIThingUITpl.xml", "Common/Tpl/UIThingUITpl");
    }
    // Lets one-shot timers (the waiting indicator, the level-up hint) run out before the process ends.
    void TearDown() override {
        uitest::frames(kSettleFrames);
        engine::Window::close();
    }
    // A little over the waiting indicator's half second and its ten-second safety timer.
    static constexpr int kSettleFrames = 60 * 11;

    // The texts of the toasts now on screen.
    std::vector<std::string> toasts() const {
        return textsUnder(Tavrel::LayerManager::instance().getLayer(Tavrel::LayerType::TIPS));
    }
    void shot(const std::string& name) {
        uitest::frames(3);
        EXPECT_TRUE(shotkit::save(window, name));
    }

    // Screens kept parked; 0 destroys a screen as soon as it is removed.
    int cacheSize = 8;
    testcontent::Content content;
    engine::Window* window = nullptr;
    uitest::RecordingHost* host = nullptr;
};

}  // namespace lobbytest
