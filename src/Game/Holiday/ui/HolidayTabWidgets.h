#pragma once
// Small helpers of the holiday tab screens: the event of a screen, a class put on a bound child (by its field or by
// a key that differs between the events), and turning a node about its horizontal axis.

#include "Game/Common/WidgetRefs.h"
#include "Game/Holiday/HolidayEvent.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/UIBinder.h"

namespace holidaytabs {

inline HolidayEvent& ev(HolidayEventId id) { return HolidayEvent::get(id); }

using WidgetRefs::attach;

// The bound child of a key, or null (also for no root).
inline Tavrel::UIBinder* boundChild(const engine::Ref<Tavrel::UIBinder>& root, const char* key) {
    return root ? root->GetUIComponent<Tavrel::UIBinder>(key) : nullptr;
}

template <class T>
T* attachKey(const engine::Ref<Tavrel::UIBinder>& root, const char* key) {
    auto* child = boundChild(root, key);
    return child ? Tavrel::SceneObjectEx::AddComponentIfNeeded<T>(child->node()) : nullptr;
}

// Makes the bound child of a key the template of a pool's rows; false when the layout has no such child.
template <class Pool>
bool useRowTemplate(Pool& pool, const engine::Ref<Tavrel::UIBinder>& root, const char* key) {
    auto* row = boundChild(root, key);
    if (row) pool.SetTemplateObjectTemplate(row->node());
    return row != nullptr;
}

// The rotation about x, in degrees; the other two axes stay.
inline void setTurn(engine::Node* node, float degrees) {
    if (!node) return;
    glm::vec3 euler = node->localEuler();
    node->setLocalEuler({degrees, euler.y, euler.z});
}

}  // namespace holidaytabs
