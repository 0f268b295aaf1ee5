#pragma once
// The first game scene. Its push hook runs the way from a cold start to the login screen: region, publisher
// login, server status with the server's function switches, version check and patching, extra packs, a restart
// when patched code or content needs one, and the screen-cache sizes. Once the player has picked a server the
// login screen calls EnterLordingUIScene: the loading screen preloads the common module, then the login
// controller enters the server and finally replaces this scene with the lobby game scene.

#include "framework/core/GameScene.h"

class LoginGameScene : public Tavrel::GameSceneBase {
  public:
    static constexpr int kLargeMemoryMB = 1500;
    static constexpr int kSmallCache = 10;
    static constexpr int kLargeCache = 60;

    void OnCreate(const engine::Any& param) override;
    void OnPush(const engine::Any& param) override;
    bool isModuleLoaded() const override;

    static void EnterLordingUIScene();
    static void StartCommonModule();
    // Pops the game scenes back to this one when it is on the stack.
    static void PopBackToLogin();

    // The cache size used when the cache-size request fails.
    static int DefaultCacheSize(int memoryMB) { return memoryMB > kLargeMemoryMB ? kLargeCache : kSmallCache; }

  private:
    void chooseRegion();
    void sdkLogin();
    void checkServerStatus();
    void checkVersion();
    void requestExtraFiles();
    void checkExtraPacks();
    void RestartApplication();
    void _EnterLoginUIScene();
    void applyCacheSizes(int ui, int spine, int bg);

    bool need_restart = false;
};
