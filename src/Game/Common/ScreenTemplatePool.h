#pragma once
// A pool of copies of a screen template, for the rows and icons of lists: the template is the one the UI manager
// knows for T's class, loaded on first need. The despawn hook clears a copy as it goes back.
//
//   ScreenTemplatePool<GemSelectUITpl> pool{&clearRow};
//   GemSelectUITpl* row = pool.Spawn(c_content->node(), static_cast<int>(id()));

#include "framework/core/SceneObjectPool.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"

template <class T>
class ScreenTemplatePool : public Tavrel::SceneObjectPoolAutoSetTemplate<T> {
  public:
    using Hook = typename Tavrel::SceneObjectPool<T>::Hook;

    explicit ScreenTemplatePool(Hook onDespawn = {})
        : Tavrel::SceneObjectPoolAutoSetTemplate<T>(&load, {}, {}, {}, std::move(onDespawn)) {}

  private:
    static engine::Node* load() {
        auto path = Tavrel::UIManager::instance().GetUIPath(Tavrel::screenClassName<T>());
        return Tavrel::uiHost().instantiateTemplate(path);
    }
};
