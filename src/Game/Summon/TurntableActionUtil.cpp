/*
 * Starts wheel turns and finishes a turntable spin. RunAction posts the sound and hands the turn
 * to Utils::turnWheel; for kTurnTableReason the turn carries SpinEnd::done, which unmasks the host
 * and shows the reward waiting in TurntableProxy::thing. The mask callback sits in one
 * function-local static that SetHostMask writes and MaskHost reads.
 */
#include "Game/Summon/TurntableActionUtil.h"

#include "Game/Item/ThingManager.h"
#include "Game/Summon/TurntableProxy.h"
#include "engine/core/Node.h"
#include "engine/core/StartOverInstance.h"
#include "framework/ui/UIHost.h"

namespace {

TurntableActionUtil::HostMask& hostMask() {
    static TurntableActionUtil::HostMask mask = nullptr;
    return mask;
}

// A turntable spin's end: the host takes input again and the reward the spin's push brought shows,
// once, now that the wheel has stopped on it.
struct SpinEnd : engine::Object {
    void done() {
        TurntableActionUtil::MaskHost(false);
        // Taken out of the shared field before the dialog opens, so a later spin's end cannot show
        // it again; Clear makes sure the moved-from field is empty.
        auto reward = std::move(TurntableProxy::thing);
        TurntableProxy::thing.Clear();
        if (!reward.empty()) ThingManager::ShowThingsInDialog(reward);
    }
};
SpinEnd& spinEnd() {
    static SpinEnd owner;
    return owner;
}
}  // namespace

TurntableActionUtil& TurntableActionUtil::Instance() {
    return engine::instanceUntilStartOver<TurntableActionUtil>([] { return new TurntableActionUtil; });
}

bool TurntableActionUtil::SetHostMask(HostMask mask) {
    hostMask() = mask;
    return true;
}

void TurntableActionUtil::MaskHost(bool masked) {
    if (hostMask()) hostMask()(masked);
}

void TurntableActionUtil::Play(engine::Node* wheel, int index, engine::Callback<void()> callback) {
    Utils::turnWheel(wheel, index, std::move(callback));
}

void TurntableActionUtil::RunAction(engine::Node* wheel, int index, int reason) {
    if (!wheel) return;
    Tavrel::uiHost().postSound("fuli_zhuanpan", wheel);
    engine::Callback<void()> done;
    // For other reasons done stays empty, so the wheel turns without unmasking or a dialog.
    if (reason == kTurnTableReason) done = {&spinEnd(), &SpinEnd::done};
    Utils::turnWheel(wheel, index, std::move(done));
}
