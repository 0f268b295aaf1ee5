#pragma once
// The stack of game scenes above the UI's own scene stack (login, lobby), and the modules that preload a
// scene's screens behind the loading screen.
//
//   GameSceneManager::Instance()->Push<LoginGameScene>();
//   GameSceneManager::Instance()->ReplaceScene<LobbyGameScene>(param);
//
// A game scene is a component on the manager's node, one per class, made on first push and kept when popped.
// Pushing the scene that is already on top is refused (logged). Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Any.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "framework/core/SingletonBehaviour.h"

namespace Tavrel {

class GameSceneBase : public engine::Component {
  public:
    virtual void OnPush(const engine::Any& param) {}
    virtual void OnPushEnd(const engine::Any& param) {}
    // The base closes every open pop-up.
    virtual void OnPop();
    virtual void OnPopEnd() {}
    virtual void OnBecameBack() {}
    virtual void OnBecameFront(const engine::Any& param) {}
    virtual void OnCreate(const engine::Any& param) {}
    virtual bool isModuleLoaded() const = 0;
};

class GameSceneManager : public SingletonBehaviour<GameSceneManager> {
  public:
    struct Data {
        engine::Ref<GameSceneBase> scene;
        engine::Any param;
    };

    template <class T>
    void Push(const engine::Any& param = {}) {
        prevGameScene = Peek();
        T* existing = node()->getComponent<T>().get();
        if (existing && existing == prevGameScene.get()) {
            engine::log::error("previous gamescene == current so return");
            return;
        }
        if (GameSceneBase* back = prevGameScene.get()) back->OnBecameBack();
        T* scene = findOrAdd<T>(param);
        curGameScene = scene;
        sceneStack_.push_back({scene, param});
        scene->OnPush(param);
        scene->OnPushEnd(param);
    }

    template <class T>
    void ReplaceScene(const engine::Any& param = {}) {
        popTop();
        T* scene = findOrAdd<T>(param);
        prevGameScene = curGameScene;
        curGameScene = scene;
        sceneStack_.push_back({scene, param});
        scene->OnPush(param);
        scene->OnPushEnd(param);
    }

    void Pop();
    // The top scene, or null.
    GameSceneBase* Peek() const;
    std::size_t depth() const { return sceneStack_.size(); }

    engine::Ref<GameSceneBase> curGameScene;
    engine::Ref<GameSceneBase> prevGameScene;

  private:
    template <class T>
    T* findOrAdd(const engine::Any& param) {
        if (T* existing = node()->getComponent<T>().get()) return existing;
        T* made = node()->addComponent<T>();
        made->OnCreate(param);
        return made;
    }
    // Pops the top entry and runs its pop hooks; false when the stack is empty.
    bool popTop();

    std::vector<Data> sceneStack_;
};

// One preload request of a module: an object template to instantiate under the hidden layer, and who receives
// it when the module has finished.
struct AssetLoadInfo {
    std::string assetPath;
    std::function<void(const AssetLoadInfo&)> receiver;  // may be empty
    engine::Ref<engine::Node> asset;                     // the loaded instance, or none when it failed
};

// A list of screens to load ahead of time, with progress hooks for the loading screen. It loads at most once;
// later `Init` calls are answered at once. While a load runs only the latest completion is kept.
class ModuleBase {
  public:
    using TemplateLoader = std::function<void(const std::string& path, std::function<void(engine::Node*)> done)>;
    using EffectPreloader = std::function<void(const std::string& path)>;

    virtual ~ModuleBase() = default;

    void Init(std::function<void()> onLoadFinish);
    void addRequest(std::string assetPath, std::function<void(const AssetLoadInfo&)> receiver = {});
    bool is_loaded() const { return isLoaded_; }
    const std::vector<AssetLoadInfo>& requests() const { return loadInfoList_; }

    // The asset layer plugs in its asynchronous template loader (instantiating under the hidden layer) and a
    // synchronous effect load; until then requests fail (logged, still counted).
    static void setTemplateLoader(TemplateLoader loader);
    static void setEffectPreloader(EffectPreloader preload);

  protected:
    virtual void _OnLoadStart() {}
    virtual void _OnLoading(float progress) {}
    // The base hands each preloaded asset to its receiver.
    virtual void _OnLoadEnd();

  private:
    void onLoad(std::size_t index, engine::Node* asset);
    void finish();

    std::function<void()> onLoadFinished_;
    std::vector<AssetLoadInfo> loadInfoList_;
    int loadedAssetCount_ = 0;
    bool isLoading_ = false;
    bool isLoaded_ = false;
};

}  // namespace Tavrel
