#pragma once
// Small helpers of the holiday tab screens: the event of a screen, a class put on a bound child (by its field or by
// a key that differs between the events), and turning a node about its horizontal axis.

#include "Game/Holiday/HolidayEvent.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/UIBinder.h"

namespace holidaytabs {

inline HolidayEvent& ev(HolidayEventId id) { return HolidayEvent::get(id); }

template <class T, class Binder>
T* attach(const engine::Ref<Binder>& binder) {
    return binder ? Tavrel::SceneObjectEx::AddComponentIfNeeded<T>(binder->node()) : nullptr;
}

template <class T>
T* attachKey(const engine::Ref<Tavrel::UIBinder>& root, const char* key) {
    if (!root) return nullptr;
    auto child = root->GetUIComponent<Tavrel::UIBinder>(key);
    return child ? Tavrel::SceneObjectEx::AddComponentIfNeeded<T>(child->node()) : nullptr;
}

// The rotation about x, in degrees; the other two axes stay.
inline void setTurn(engine::Node* node, float degrees) {
    if (!node) return;
    glm::vec3 euler = node->localEuler();
    node->setLocalEuler({degrees, euler.y, euler.z});
}

}  // namespace holidaytabs
