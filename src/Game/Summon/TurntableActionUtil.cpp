#include "Game/Summon/TurntableActionUtil.h"

#include <cmath>

#include "Game/Activity/WelfareCenter.h"
#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/UIHost.h"

namespace {
constexpr float kFullTurn = 360.0f;

struct MaskLift : engine::Object {
    void lift() { WelfareCenter::setInputMask(false); }
};
MaskLift& maskLift() {
    static MaskLift owner;
    return owner;
}
}  // namespace

TurntableActionUtil& TurntableActionUtil::Instance() {
    static TurntableActionUtil util;
    return util;
}

void TurntableActionUtil::_Turn(engine::Node* wheel, int index, engine::Callback<void()> callback) {
    if (!wheel) return;
    wheel->setLocalRotationZ(std::fmod(wheel->localEuler().z, kFullTurn));
    engine::tween::rotateZ(wheel, targetAngle(index), runtime)
        .setEase(engine::Ease::InOutCubic)
        .onComplete(std::move(callback));
}

void TurntableActionUtil::Play(engine::Node* wheel, int index, engine::Callback<void()> callback) {
    _Turn(wheel, index, std::move(callback));
}

void TurntableActionUtil::RunAction(engine::Node* wheel, int index, int reason) {
    if (!wheel) return;
    Tavrel::uiHost().postSound("fuli_zhuanpan", wheel);
    engine::Callback<void()> done;
    if (reason == kTurnTableReason) done = {&maskLift(), &MaskLift::lift};
    _Turn(wheel, index, std::move(done));
}
