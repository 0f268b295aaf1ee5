#pragma once
// Builds a list item from its own screen template under a parent, with its class on the root.

#include "engine/core/Node.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"

template <class T>
T* spawnItem(engine::Node* parent) {
    engine::Node* root =
        Tavrel::uiHost().instantiateTemplate(std::string(Tavrel::UIManager::kTemplateFolder) + T::OBJECT_TEMPLATE_PATH);
    if (!root) return nullptr;
    root->setParent(parent, false);
    root->setLocalScale(1.0f);
    return root->addComponent<T>();
}
