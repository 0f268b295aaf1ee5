#pragma once
// Turns the welfare centre's turntable to one of its eight slots as every prize wheel turns (Game/Common/WheelTurn.h).
//
//   TurntableActionUtil::Instance().Play(wheel, slot, {this, &X::_OnTurned});

#include "Game/Common/WheelTurn.h"
#include "engine/core/Callback.h"

namespace engine {
class Node;
}

class TurntableActionUtil {
  public:
    // The reason id of a turntable spin.
    static constexpr int kTurnTableReason = 139;

    static TurntableActionUtil& Instance();

    // The angle at which slot index comes to rest.
    static float targetAngle(int index) { return Utils::wheelRestAngle(index); }

    void Play(engine::Node* wheel, int index, engine::Callback<void()> callback);
    // The same turn with the wheel's sound; at the end of a turntable spin the host's input mask lifts and the
    // spin's reward (`TurntableProxy::thing`) shows in the reward dialog.
    void RunAction(engine::Node* wheel, int index, int reason);

    // Masks (true) or unmasks the input of the screen that hosts the turntable, while a spin runs; the welfare
    // centre installs it (Game/Activity/ui/WelfareCenterUIDialog.cpp). While none is installed a spin masks
    // nothing.
    using HostMask = void (*)(bool masked);
    static bool SetHostMask(HostMask mask);
    static void MaskHost(bool masked);
};
