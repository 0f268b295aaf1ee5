/*
 * Adds a LayoutElement when the node lacks one and copies the current sizeDelta into it; a null
 * item is ignored.
 */
#include "Game/Hero/HeroLayout.h"

#include "engine/core/Node.h"
#include "engine/ui/LayoutElement.h"
#include "framework/core/SceneObjectEx.h"

void HeroLayout::keepOwnSize(engine::Node* item) {
    if (!item) return;
    auto* element = Tavrel::SceneObjectEx::AddComponentIfNeeded<engine::LayoutElement>(item);
    element->setPreferredWidth(item->sizeDelta().x);
    element->setPreferredHeight(item->sizeDelta().y);
}
