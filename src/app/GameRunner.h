#pragma once
// The start-up sequence: a persistent component that brings up every framework service in a fixed order,
// classifies the device, adds the frame pump, pushes the login game scene, then opens the client log file,
// reports the start to the log server and starts the platform bridge. When its per-frame life starts it applies
// the stored music and sound settings. Going to the background and coming back is passed on to the ad service.

#include <string>

#include "framework/core/SingletonBehaviour.h"

class GameRunner : public Tavrel::SingletonBehaviour<GameRunner> {
  public:
    bool close_update_patch = true;
    bool close_update_extra = true;
    bool openAssetManagerLog = false;
    bool openAssetBundleLoadManagerLog = false;
    bool openAssetsLoadManagerLog = false;
    bool openObjectTemplateLoadManagerLog = false;

    void Initialize() override;
    static void PushLoginSence();
    // The application went to the background (true) or came back (false).
    void OnApplicationPause(bool paused);

  protected:
    void start() override;
    void onDestroy() override;

  private:
    void GameEnter();
    void _InitFlyImage();
    void _InitTouchScreenback();
    void InitSDK();
    static void _InitBgmOff();
    static void _InitSfxOff();

    int pauseListener_ = 0;
};

// The client log file: every line the engine logs, with its stack text, appended to "outlog.txt" in the
// persistent data folder.
namespace Logger {
inline constexpr const char* BR_STRING = "\r\n";
const std::string& log_path();
void init();
}  // namespace Logger
