#pragma once
// The stack of full-screen pages. Only the top page is visible; pushing covers the page below, popping shows it
// again with its own entry's parameter. The stack holds page classes with their parameters, so one class can
// stand on it several times, all entries sharing the screen manager's single instance. popScene never pops the
// bottom page. A page that leaves the stack for good gets OnPop, loses its async assets and is parked in the
// screen cache. Listeners of OnSceneChanged are told after every push, pop and pop-all.

#include <string>
#include <vector>

#include "engine/core/Any.h"
#include "engine/core/Callback.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIScene.h"

namespace Tavrel {

class SceneManager {
  public:
    struct Data {
        std::string type;
        engine::Any param;
        // The registered instance; also takes it out of the screen cache.
        UIScene* scene() const;
    };

    static SceneManager& instance();

    int SceneCount() const { return static_cast<int>(_scene_stack.size()); }
    void pushScene(UIScene* scene, engine::Any param = {}, bool do_on_show = false);
    void pushScene(std::string_view className, engine::Any param = {}, bool do_on_show = false);
    template <class T>
    void pushScene(engine::Any param = {}, bool do_on_show = false) {
        pushScene(dynamic_cast<UIScene*>(UIManager::instance().LoadUI<T>()), std::move(param), do_on_show);
    }
    void popScene();
    void popAllScene();
    void PopToScene(UIScene* scene);
    template <class T>
    void PopToScene() {
        PopToScene(UIManager::instance().GetUI<T>());
    }
    UIScene* PeekScene() const;
    // The class name of the top page, or empty.
    std::string PeekSceneName() const { return _scene_stack.empty() ? std::string() : _scene_stack.back().type; }

    // Whether a page of that class stands anywhere on the stack.
    bool HoldsScene(const std::string& type) const { return onStack(type); }

    void addSceneChanged(engine::Callback<void()> listener) { OnSceneChanged.push_back(std::move(listener)); }

  private:
    SceneManager() = default;
    bool onStack(const std::string& type) const;
    int findFromTop(const UIScene* scene) const;
    void release(UIScene* scene);
    void notify();

    std::vector<engine::Callback<void()>> OnSceneChanged;
    std::vector<Data> _scene_stack;
};

}  // namespace Tavrel
