#pragma once
// The bag's screens, headless, over the packed sample content with a small stock of goods and shards. Needs the
// packed content: CORVALA_CONTENT (corvala-pack --out DIR), or the sample content as the test run packed it, or
// packed once per process. Layouts come from the checkout, so a changed layout needs no new pack.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "DebrisProtocol.pb.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Item/DebrisProxy.h"
#include "Game/Item/GoodsManager.h"
#include "GoodsProtocol.pb.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/Window.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/AssetsLoadManager.h"
#include "framework/assets/FilePathHelper.h"
#include "framework/assets/tests/TestContent.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UITemplateSource.h"
#include "framework/ui/tests/ShotKit.h"

namespace fs = std::filesystem;

inline const char* kLayouts[][2] = {
    {"BagUIDialog", "Bag/BagUIDialog"},
    {"UIThingUITpl", "Common/Tpl/UIThingUITpl"},
    {"BagPropsDetailUIDialog", "Bag/BagPropsDetailUIDialog"},
    {"DialogBagSellGoods", "Bag/DialogBagSellGoods"},
    {"CustomBoxUIDialog", "Bag/CustomBoxUIDialog"},
    {"ItemBagCustomBoxUITpl", "Bag/Tpl/ItemBagCustomBoxTpl"},
    {"DebrisSellUIDialog", "Bag/DebrisSellUIDialog"},
    {"ItemDebrisSellUITpl", "Bag/Tpl/ItemDebrisSellUITpl"},
    {"ThingCountSelectUIDialog", "Common/ThingCountSelectUIDialog"},
    {"CountSelectUIDialog", "Common/CountSelectUIDialog"},
    {"BagPatchDetailUIDialog", "Bag/BagPatchDetailUIDialog"},
    {"BagSaleUIDialog", "Bag/BagSaleUIDialog"},
    {"RewardUIDialog", "Common/RewardUIDialog"},
    {"BuyDebrisUIDialog", "Event/BuyDebrisUIDialog"},
    {"ConfirmDialog", "Prompt/ConfirmUIDialog"},
    {"TipsUIFlow", "Common/TipsUIFlow"},
    {"TipsRelicUIFlow", "Common/TipsRelicUIFlow"},
    {"TipsJobUIFlow", "Common/TipsJobUIFlow"},
};

inline constexpr int kLoadPauseMs = 3;
// A toast lasts 1.2 s.
inline constexpr int kTimedPlayFrames = 90;
// Some fixed moment: 2026-12-28 12:00 UTC.
inline constexpr double kWallStart = 1798459200;

// The packed content: CORVALA_CONTENT when set, else the checkout's sample content as the test run packed it, or
// packed once per process when the program runs on its own (removed when the process ends).
inline std::string packedContent() {
    if (const char* given = std::getenv("CORVALA_CONTENT")) return given;
    static const fs::path out = fs::temp_directory_path() / ("corvala_item_content_" + std::to_string(::getpid()));
    static const std::string packed = shotkit::packedSampleContent(shotkit::packer(), out).string();
    static const testcontent::ProcessFolder cleanup{out};
    return packed;
}

class BagShots : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string content = packedContent();
        ASSERT_FALSE(content.empty()) << "the sample content did not pack";
        data = fs::temp_directory_path() / ("corvala_item_shots_" + std::to_string(::getpid()));
        fs::create_directories(data);
        // Frames of a sixtieth of a second each, so that timers see time pass.
        engine::Clock::instance().useSteps(1.0 / 60, kWallStart);
        Tavrel::FilePathHelper::setFolders(data.string(), content);
        Tavrel::AssetsLoadManager::Instance().Initialize(static_cast<int>(Tavrel::AssetMode::ASSET_BUNDLE));
        window = engine::Window::open({.width = 720, .height = 1280, .headless = true, .installHooks = false});
        ASSERT_TRUE(window);
        // This feature's layouts, the bag tabs of the features that hold their kinds, then those of the reward
        // dialog, the shard offers and the confirmations.
        shotkit::findLayoutsIn({"src/Game/Item/ui", "src/Game/Armor/ui", "src/Game/Gem/ui", "src/Game/SpecialArmor/ui",
                                "src/Game/Relic/ui", "src/Game/Hero/ui", "src/Game/Lobby/ui",
                                "src/Game/HeroPractice/ui", "src/framework/ui/text/ui"});
        engine::layout::setSpriteResolver(
            [](std::string_view name) { return Utils::loadSprite(std::string(name), Tavrel::AssetManager::kNoOwner); });
        for (auto& [name, path] : kLayouts) {
            std::string layout = name;
            Tavrel::UITemplateSource::add(Tavrel::UIManager::fullTemplatePath(path),
                                          [layout] { return engine::layout::instantiate(layout, nullptr); });
        }
        fillStores();
    }
    void TearDown() override {
        // Toasts and other timed plays end before the process does.
        if (window) frames(kTimedPlayFrames);
        if (window) engine::Window::close();
        fs::remove_all(data);
    }

    static void fillStores() {
        ProtoMessage::MsgCoreGoodsChangedResult goods;
        for (auto [id, count] : {std::pair{10001, 12},
                                 {10002, 5},
                                 {10003, 3},
                                 {10004, 1},
                                 {20001, 15},
                                 {20002, 2},
                                 {30001, 4},
                                 {30002, 120},
                                 {40001, 3},
                                 {50001, 8},
                                 {10009, 1}}) {
            auto* info = goods.add_goods_infos();
            info->set_cfg_id(id);
            info->set_count(count);
        }
        GoodsManager::getInstance().SyncGoods(&goods);
        ProtoMessage::MsgDebrisChangedResult debris;
        for (auto [id, count] : {std::pair{1001, 34}, {1002, 12}, {1003, 7}, {1004, 2}}) {
            auto* info = debris.add_debris_infos();
            info->set_cfg_id(id);
            info->set_count(count);
        }
        DebrisProxy::getInstance().SyncData(&debris);
    }

    // Pictures load on a worker thread, which the stepped frames do not wait for: give it a moment each frame.
    static void frames(int count = 12) {
        for (int i = 0; i < count; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kLoadPauseMs));
            engine::World::instance().frame();
        }
    }

    void shot(const std::string& name) {
        frames();
        EXPECT_TRUE(shotkit::save(window, name));
    }

    fs::path data;
    engine::Window* window = nullptr;
};
