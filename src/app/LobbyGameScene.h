#pragma once
// The game scene the player spends the game in. Its push hook starts the lobby-wide services and opens the
// campaign screen first; its pop hook stops them.

#include "framework/core/GameScene.h"

class LobbyGameScene : public Tavrel::GameSceneBase {
  public:
    void OnPush(const engine::Any& param) override;
    void OnPop() override;
    bool isModuleLoaded() const override;

  private:
    void onModuleLoaded();
};
