/*
 * Keeps the page stack and runs each page's hooks as pages are covered, shown again or released.
 * An entry stores a class name, not a pointer, so the instance is looked up through UIManager at
 * each use and may come back null. OnPush and OnPop frame a class's whole stay on the stack,
 * however many entries it has, while the show, hide and top hooks run on each change of the top
 * page.
 */
#include "framework/ui/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/StartOverInstance.h"
#include "framework/ui/UIHost.h"

namespace Tavrel {

UIScene* SceneManager::Data::scene() const { return dynamic_cast<UIScene*>(UIManager::instance().GetUI(type)); }

SceneManager& SceneManager::instance() {
    return engine::instanceUntilStartOver<SceneManager>([] { return new SceneManager; });
}

bool SceneManager::onStack(const std::string& type) const {
    for (auto& entry : _scene_stack)
        if (entry.type == type) return true;
    return false;
}

void SceneManager::notify() {
    // Works on a copy, because a listener may add another one and so move the vector's storage;
    // the newcomer is first told at the next change.
    auto listeners = OnSceneChanged;
    for (auto& listener : listeners) listener();
}

void SceneManager::pushScene(std::string_view className, engine::Any param, bool do_on_show) {
    pushScene(dynamic_cast<UIScene*>(UIManager::instance().LoadUI(className)), std::move(param), do_on_show);
}

// do_on_show matters only when the class is already on top: with a non-empty param the page is
// shown again, otherwise the call changes nothing. No second entry is made in either case.
void SceneManager::pushScene(UIScene* scene, engine::Any param, bool do_on_show) {
    if (!scene) {
        engine::log::error("[SceneManager] pushScene: scene is null !");
        return;
    }
    std::string type = scene->className();
    if (!_scene_stack.empty() && _scene_stack.back().type == type) {
        if (!param.empty() && do_on_show) {
            scene->SetShowParam(param);
            scene->SetVisible(true);
            scene->OnShowScene(param);
        }
        return;
    }
    if (!_scene_stack.empty()) {
        if (UIScene* top = _scene_stack.back().scene()) {
            top->OnLeaveTop();
            top->OnHideScene();
            top->SetVisible(false);
        }
    }
    // Must be asked before the push_back below, which would make onStack true for every class.
    if (!onStack(type)) scene->OnPush(param);
    // The entry goes on before the show hooks run, so a hook that asks for the top page already
    // gets this one.
    _scene_stack.push_back({type, param});
    scene->SetShowParam(param);
    engine::Ref<UIScene> keep = scene;
    engine::guarded("pushScene " + type, [&] {
        keep->SetVisible(true);
        keep->OnShowScene(param);
        keep->OnTop();
        notify();
    });
}

void SceneManager::release(UIScene* scene) {
    scene->OnPop();
    uiHost().unloadAsync(scene->ownerKey());
    UIManager::instance().RemoveUI(scene);
}

void SceneManager::popScene() {
    if (_scene_stack.size() < 2) return;
    Data popped = _scene_stack.back();
    _scene_stack.pop_back();
    if (UIScene* page = popped.scene()) {
        page->OnHideScene();
        page->SetVisible(false);
        page->OnLeaveTop();
        // The entry is already off, so onStack sees just the remaining ones. With A, B, A on the
        // stack, popping the upper A keeps its instance, since the lower entry still needs it.
        if (!onStack(popped.type)) release(page);
    }
    const Data& top = _scene_stack.back();
    if (UIScene* page = top.scene()) {
        page->SetShowParam(top.param);
        page->SetVisible(true);
        page->OnShowScene(top.param);
        page->OnTop();
    }
    notify();
}

void SceneManager::popAllScene() {
    if (_scene_stack.empty()) return;
    if (UIScene* top = _scene_stack.back().scene()) {
        top->OnHideScene();
        top->SetVisible(false);
        top->OnLeaveTop();
    }
    while (!_scene_stack.empty()) {
        Data popped = _scene_stack.back();
        _scene_stack.pop_back();
        // A class is released at its lowest entry: for A, B, A the upper A is skipped, then B and
        // the last A are released.
        if (onStack(popped.type)) continue;
        if (UIScene* page = popped.scene()) release(page);
    }
    notify();
}

// Gives the distance from the top to the nearest entry of that class, 0 being the top, or -1. In
// A, B, C, page B gives 1.
int SceneManager::findFromTop(const UIScene* scene) const {
    if (!scene) return -1;
    std::string type = scene->className();
    for (int i = static_cast<int>(_scene_stack.size()) - 1; i >= 0; --i)
        if (_scene_stack[i].type == type) return static_cast<int>(_scene_stack.size()) - 1 - i;
    return -1;
}

void SceneManager::PopToScene(UIScene* scene) {
    // Without this test a page that is not on the stack would cost every page above the bottom
    // one.
    if (findFromTop(scene) < 0) return;
    engine::Ref<UIScene> target = scene;
    while (_scene_stack.size() >= 2 && target && _scene_stack.back().scene() != target.get()) popScene();
}

UIScene* SceneManager::PeekScene() const { return _scene_stack.empty() ? nullptr : _scene_stack.back().scene(); }

}  // namespace Tavrel
