#pragma once
// Turns a prize wheel to one of its eight slots: ten full turns and the slot's 45 degrees, in six seconds with an
// in-out cubic ease. Each turn starts from the wheel's angle within one turn, so a second spin travels as far as
// the first.
//
//   TurntableActionUtil::Instance().Play(wheel, slot, {this, &X::_OnTurned});

#include "engine/core/Callback.h"

namespace engine {
class Node;
}

class TurntableActionUtil {
  public:
    static constexpr float runtime = 6.0f;
    static constexpr float oldvalue = 3600.0f;
    static constexpr float kSlotDegrees = 45.0f;
    // The reason id of a turntable spin.
    static constexpr int kTurnTableReason = 139;

    static TurntableActionUtil& Instance();

    // The angle at which slot index comes to rest.
    static float targetAngle(int index) { return -(oldvalue + kSlotDegrees * index); }

    void Play(engine::Node* wheel, int index, engine::Callback<void()> callback);
    // The same turn with the wheel's sound; at the end of a turntable spin the welfare centre's input mask lifts
    // and the spin's reward (`TurntableProxy::thing`) shows in the reward dialog.
    void RunAction(engine::Node* wheel, int index, int reason);

  private:
    void _Turn(engine::Node* wheel, int index, engine::Callback<void()> callback);
};
