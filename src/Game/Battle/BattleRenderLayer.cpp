/*
 * Holds the number of the current particle layer and tells registered listeners when it changes.
 * Number and list are function-local statics, built on first use, so other files' static
 * initialisers may call in.
 */
#include "Game/Battle/BattleRenderLayer.h"

#include <algorithm>
#include <vector>

#include "framework/ui/effects/UIParticleSystem.h"

namespace BattleRenderLayer {
namespace {

int& layer() {
    static int current = 0;
    return current;
}

std::vector<engine::Callback<void()>>& listeners() {
    static std::vector<engine::Callback<void()>> list;
    return list;
}

}  // namespace

int current() { return layer(); }

// The particle manager gets the value even when it equals the stored one; listeners do not.
void setCurrent(int value) {
    // The particle manager, when the client placed one, draws the same layer.
    if (auto* particles = Tavrel::UIParticleSystemManager::getInstance()) particles->setCurrentRenderLayer(value);
    if (layer() == value) return;
    layer() = value;
    // The walk uses a copy, so a listener may register or unregister during its call.
    auto copy = listeners();
    for (auto& listener : copy) listener();
}

void registRendererChangeCallBack(engine::Callback<void()> callback) {
    auto& list = listeners();
    if (std::find(list.begin(), list.end(), callback) == list.end()) list.push_back(std::move(callback));
}

void unregistRendererChangeCallBack(const engine::Callback<void()>& callback) {
    auto& list = listeners();
    list.erase(std::remove(list.begin(), list.end(), callback), list.end());
}

}  // namespace BattleRenderLayer
