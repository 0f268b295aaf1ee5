#pragma once
// While the lobby is on the scene stack, every level-up and every won campaign boss fight looks for extra
// resource packs that have come due, offering them in a dialog inside the lobby. A lost boss fight starts
// nothing.

#include "engine/core/Any.h"
#include "engine/core/Object.h"

class CommonNotifyListener : public engine::Object {
  public:
    static CommonNotifyListener& getInstance();

    // Tells the extra-pack check the player's level and furthest campaign stage.
    static void installProgress();
    // Attaches without an immediate check.
    void RegisterNotifies();
    void UnRegisterNotifies();

  private:
    void onLevelChange(const engine::Any&);
    void onBossFightResult(const engine::Any& result);
};
