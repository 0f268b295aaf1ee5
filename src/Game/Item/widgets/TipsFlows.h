#pragma once
// What the three floating tips (item, relic, job) share: each is one screen on the tips layer, loaded or taken
// from the screen manager when it opens, with its close check on the Global update list until it closes. The
// check closes the tip when a single touch begins in a later frame, so the touch that opened it does not.
// The item and relic tips open at a point their icon gives and are kept whole inside the tips layer, wherever
// the icon sits.

#include <algorithm>

#include "engine/core/Node.h"
#include "framework/core/Global.h"
#include "framework/core/InputManager.h"
#include "framework/ui/UIManager.h"

namespace TipsFlows {

// The open tip of that class, loaded when needed, with its close check registered (once).
template <class Tip>
Tip* open() {
    Tip* tip = Tavrel::UIManager::instance().LoadUI<Tip>();
    if (tip) Tavrel::Global::Instance()->registerUpdate({tip, &Tip::_CheckClose});
    return tip;
}

// Hands the tip back to the screen manager and stops its close check.
template <class Tip>
void close(Tip* tip) {
    Tavrel::Global::Instance()->unregisterUpdate({tip, &Tip::_CheckClose});
    Tavrel::UIManager::instance().RemoveUI(tip);
}

// Puts the tip's pivot at that point of its layer, moved as little as needed for the whole tip to stay inside the
// layer (centred on an axis where the layer is the smaller).
inline void place(engine::Node* tip, glm::vec2 at) {
    const engine::Node* layer = tip->parent();
    if (!layer) return tip->setLocalPosition(at);
    const engine::Rect own = tip->rect();
    const engine::Rect room = layer->rect();
    const glm::vec2 scale{tip->localScale()};
    auto keep = [](float at, float lowest, float highest) {
        return lowest <= highest ? std::clamp(at, lowest, highest) : (lowest + highest) / 2;
    };
    tip->setLocalPosition({keep(at.x, room.x - own.x * scale.x, room.xMax() - own.xMax() * scale.x),
                           keep(at.y, room.y - own.y * scale.y, room.yMax() - own.yMax() * scale.y)});
}

inline bool touchBegan() { return Tavrel::InputManager::getTouchDown(); }

}  // namespace TipsFlows
