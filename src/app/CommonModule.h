#pragma once
// The module the login game scene loads once the player has chosen a server: it tells the screen manager which
// template each shared-template class uses and which screens stay cached, and preloads the screens the lobby
// shows first behind the loading screen (12 screens, 28 on devices with at least 1500 MB). A screen that is not
// registered or not packed is named in the log and not requested.

#include <string_view>
#include <vector>

#include "framework/core/GameScene.h"

class CommonModule : public Tavrel::ModuleBase {
  public:
    static constexpr int kLargeMemoryMB = 1500;

    static CommonModule& getInstance();
    // The screens asked for on a device with that much memory, in order.
    static std::vector<std::string_view> PreloadList(int memoryMB);
    // Of those, the screens worth building now: the pinned ones, and of the others as many as the screen cache
    // holds, the last in the list (the first close after the loading destroys the rest). All of them while the
    // cache has no size yet.
    static std::vector<std::string_view> KeptPreloads(std::vector<std::string_view> preloads);

  protected:
    void _OnLoadStart() override;
    void _OnLoading(float progress) override;
    void _OnLoadEnd() override;

  private:
    CommonModule();
    void addUIRes(std::string_view className);
};

// The lobby's module: nothing to preload, so its loading ends at once.
class LobbyModule : public Tavrel::ModuleBase {
  public:
    static LobbyModule& getInstance();
};
