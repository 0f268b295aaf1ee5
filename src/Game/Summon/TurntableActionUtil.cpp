#include "Game/Summon/TurntableActionUtil.h"

#include "Game/Activity/WelfareCenter.h"
#include "Game/Item/ThingManager.h"
#include "Game/Summon/TurntableProxy.h"
#include "engine/core/Node.h"
#include "framework/ui/UIHost.h"

namespace {

// A turntable spin's end: the welfare centre takes input again and the reward the spin's push brought shows,
// once, now that the wheel has stopped on it.
struct SpinEnd : engine::Object {
    void done() {
        WelfareCenter::setInputMask(false);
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
    static TurntableActionUtil util;
    return util;
}

void TurntableActionUtil::Play(engine::Node* wheel, int index, engine::Callback<void()> callback) {
    Utils::turnWheel(wheel, index, std::move(callback));
}

void TurntableActionUtil::RunAction(engine::Node* wheel, int index, int reason) {
    if (!wheel) return;
    Tavrel::uiHost().postSound("fuli_zhuanpan", wheel);
    engine::Callback<void()> done;
    if (reason == kTurnTableReason) done = {&spinEnd(), &SpinEnd::done};
    Utils::turnWheel(wheel, index, std::move(done));
}
