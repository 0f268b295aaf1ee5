/*
 * Checks device tiers, memory and path helpers, the camera lookup by layer, and the stored ids.
 * Most cases write facts into the process-wide `engine::device()` and then ask the helpers. Some
 * answers are decided once and kept, so the order of writes and reads within a case is part of the
 * test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "framework/core/Constants.h"
#include "framework/core/GameHelper.h"
#include "framework/core/HardWareManager.h"
#include "framework/core/LocalData.h"
#include "framework/core/PathConst.h"
#include "framework/core/Platform.h"

using namespace Tavrel;

TEST(HardWareManager, TierRule) {
    // Memory in megabytes, core count, clock in megahertz, and the tier expected for them.
    struct Case {
        int memory, cores, mhz;
        DEVICE_TYPE tier;
    };
    using enum DEVICE_TYPE;
    // The rows sit on the limits. At 2000 MB even eight fast cores stay at the lowest tier. With
    // 3000 MB, four cores need more than 2100 MHz for the middle tier and six need more than 1800;
    // eight reach the top at 2500, and twelve do so even at 100.
    for (const auto& c : {Case{2000, 8, 3000, DEVICE_TYPE_MIN}, Case{3000, 4, 2100, DEVICE_TYPE_MIN},
                          Case{3000, 4, 2101, DEVICE_TYPE_MIDDLE}, Case{3000, 6, 1800, DEVICE_TYPE_MIN},
                          Case{3000, 6, 1801, DEVICE_TYPE_MIDDLE}, Case{3000, 8, 2499, DEVICE_TYPE_MIDDLE},
                          Case{3000, 8, 2500, DEVICE_TYPE_MAX}, Case{3000, 10, 2400, DEVICE_TYPE_MIDDLE},
                          Case{3000, 12, 100, DEVICE_TYPE_MAX}, Case{3000, 7, 3000, DEVICE_TYPE_MIDDLE}}) {
        EXPECT_EQ(HardWareManager::classify(c.memory, c.cores, c.mhz), c.tier)
            << c.memory << " " << c.cores << " " << c.mhz;
    }
}

TEST(HardWareManager, ClassifiesOnceFromTheDeviceAndSetsTheFrameRate) {
    auto& device = engine::device();
    device.systemMemoryMB = 6000, device.processorCount = 12, device.processorFrequencyMHz = 2000;
    auto& manager = Singleton<HardWareManager>::Instance();
    // The first call classifies: twelve cores give the top tier, so `SetFrame(true)` sets 60.
    EXPECT_EQ(manager.GetHardType(), DEVICE_TYPE::DEVICE_TYPE_MAX);
    GameHelper::SetFrame(true);
    EXPECT_EQ(device.targetFrameRate, 60);
    device.processorCount = 6;
    EXPECT_EQ(manager.GetHardType(), DEVICE_TYPE::DEVICE_TYPE_MAX) << "kept for the process";
    // `Init` classifies again: six cores at 2000 MHz are above 1800 and so in the middle tier.
    EXPECT_TRUE(manager.Init());
    EXPECT_EQ(manager.hard_type, DEVICE_TYPE::DEVICE_TYPE_MIDDLE);
    GameHelper::SetFrame(true);
    // `true` follows the tier, 45 for the middle one; `false` sets 60 on the same device.
    EXPECT_EQ(device.targetFrameRate, 45);
    GameHelper::SetFrame(false);
    EXPECT_EQ(device.targetFrameRate, 60);
}

TEST(Platform, FactsAndPaths) {
    engine::Settings::instance().set("device.memory_mb", 1499);
    // Reads the facts again, so that the memory setting above takes effect.
    engine::resetDeviceFacts();
    EXPECT_EQ(MemoryManager::GetTotalMemoryMB(), 1499);
    // This first answer is kept, so it must be asked for before the memory changes below.
    EXPECT_EQ(Platform::GetDeviceSide(), DeviceSide::DEVICE_SIDE_LOW);
    engine::device().systemMemoryMB = 1500;
    EXPECT_EQ(Platform::GetDeviceSide(), DeviceSide::DEVICE_SIDE_LOW) << "decided once";
    engine::device().usedMemoryKB = 2047;
    // Whole megabytes, rounded down: 2047 / 1024 gives 1.
    EXPECT_EQ(MemoryManager::GetUsedMemoryMB(), 1);
    EXPECT_EQ(PathUtils::getUITplPath("Login/LoginUIScene"),
              "Assets/GameRes/UIObjectTemplates/Login/LoginUIScene.objecttemplate");
    EXPECT_EQ(PathUtils::getBuffIconPath("b"), "Assets/Textures/UIResources/Common/~pictures/Buff/b.png");
    EXPECT_EQ(PathConst::PATH_ICON_DEBRIS, PathConst::PATH_ICON_FACE);
    EXPECT_EQ(PathConst::PATH_SPINE_HIGH, "Assets/GameRes/SpineObjectTemplates@/High/");
    EXPECT_FALSE(Common::hasChinese("abc123"));
    // One Chinese character after a plain letter is enough.
    EXPECT_TRUE(Common::hasChinese("a\xE4\xB8\xAD"));
    engine::device().reachability = engine::Reachability::Mobile;
    EXPECT_FALSE(Plantform::IsWifi());
}

TEST(Common, CameraForLayer) {
    auto* main = engine::Node::create("Main")->addComponent<engine::Camera>();
    main->setMain();
    // Bit n of the mask stands for layer n, so this camera draws layer 3.
    main->setCullingMask(1u << 3);
    auto* other = engine::Node::create("Other")->addComponent<engine::Camera>();
    other->setCullingMask(1u << 5);
    EXPECT_EQ(Common::FindCameraForLayer(3), main);
    // 37 - 32 = 5, the layer in the second camera's mask.
    EXPECT_EQ(Common::FindCameraForLayer(37), other) << "the layer number wraps at 32";
    // Neither mask has bit 4, and the main camera is not used as a substitute.
    EXPECT_EQ(Common::FindCameraForLayer(4), nullptr);
}

TEST(GameHelper, UuidAndDeviceIdFallBackAndPersist) {
    // The process id keeps runs at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("game_helper_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::paths::setPersistent(dir.string());
    engine::device().uniqueId = "device-1";

    EXPECT_EQ(GameHelper::GetTALogUUID(), "");
    EXPECT_EQ(LocalData::getInstance().getString("device_uuid"), "") << "the analytics key never makes one";
    // The empty id makes `GetUUID` fall back to the value stored below, while the sign is kept as
    // given.
    GameHelper::SetUUID("", "sign", "123");
    LocalData::getInstance().setString("device_uuid", "stored-uuid");
    EXPECT_EQ(GameHelper::GetUUID(), "stored-uuid");
    EXPECT_EQ(GameHelper::GetDeviceID(), "device-1");
    // Asking for the device id also stored it.
    EXPECT_EQ(LocalData::getInstance().getString("device_id"), "device-1");
    EXPECT_EQ(GameHelper::GetSign(), "sign");

    int loads = 0;
    // Counts its calls and reports success each time.
    GameHelper::setDebugConsoleLoader([&] { return ++loads > 0; });
    engine::device().debugBuild = false;
    GameHelper::setServerTypeProvider([] { return 2; });
    GameHelper::InitLogViewer();
    EXPECT_EQ(loads, 0) << "a release build on a review server shows no console";
    GameHelper::setServerTypeProvider([] { return 1; });
    GameHelper::InitLogViewer();
    // The console is already loaded, so the count stays at 1.
    GameHelper::InitLogViewer();
    EXPECT_EQ(loads, 1);
    std::filesystem::remove_all(dir);
}

TEST(Platform, PhoneFoldersAndBuiltInFaces) {
    engine::device().packageName = "com.example.game";
    // Both folders are built from the package name set above.
    EXPECT_EQ(Tavrel::Platform::getResFolder0(), "/sdcard/com.example.game/res");
    EXPECT_EQ(Tavrel::Plantform::getResFolder1(), "/data/data/com.example.game/res");
    // The faces are there on a machine with the build's fonts, and each is loaded once.
    ASSERT_TRUE(Tavrel::Common::GameUIFont());
    // Two calls must give the same face, not a second load.
    EXPECT_EQ(Tavrel::Common::GameUIFont(), Tavrel::Common::GameUIFont());
    EXPECT_TRUE(Tavrel::Common::GameBoldFont());
    EXPECT_TRUE(Tavrel::Common::GameSkillFont());
}
