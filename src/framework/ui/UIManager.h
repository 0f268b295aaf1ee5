#pragma once
// The only owner of screen instances: one per screen class. LoadUI makes a screen on first request from its
// registered template; RemoveUI hides it and parks it in a least-recently-used cache of closed screens, whose
// size the login flow sets with Initialize. Screens of classes pinned with AddCacheUI are never parked and never
// destroyed. Asking for a parked screen (LoadUI, GetUI, IsShow-style checks) takes it out of the cache.
//
// Screen classes register themselves from their own .cpp:
//   static const Tavrel::ScreenClass<MailUIDialog> kMail;                          // path from the file list
//   static const Tavrel::ScreenClass<LoginUIScene> kLogin{"Login/LoginUIScene"};   // path known before it
// Evicted screens are destroyed at the end of the frame, so closing one from inside its own click handler is safe;
// hold screens as engine::Ref.

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Factory.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "framework/ui/UITemplate.h"

namespace Tavrel {

class UIManager {
  public:
    // The registry's name for a template given by its relative path ("Login/LoginUIScene"): this folder plus
    // the relative path. Hosts map it to the packed template (PathUtils::getUITplPath of the relative path);
    // paths from the file list are packed paths already and stay as they are.
    static constexpr std::string_view kTemplateFolder = "Assets/GameRes/Prefabs/UI/";
    static std::string fullTemplatePath(std::string_view relativePath);
    // The packed template for a registry path.
    static std::string packedTemplatePath(const std::string& path);

    static UIManager& instance();

    // First call only: stores the cache size and binds every template of the file list to the class of the same
    // name ("Game." + name first, then the bare name).
    void Initialize(int lru_size);
    bool initialized() const { return _inited; }
    int lruSize() const { return _lru_size; }

    // The template file list (template name -> full path); by default the asset layer's file list.
    using FileList = std::vector<std::pair<std::string, std::string>>;
    static void setFileList(FileList list);

    static void ResetUIObjectTemplateFullPath(std::string_view className, std::string full_path);
    static void ResetUIObjectTemplateName(std::string_view className, std::string_view templateName);
    template <class T>
    static void ResetUIObjectTemplateName(std::string_view templateName) {
        ResetUIObjectTemplateName(screenClassName<T>(), templateName);
    }
    std::string GetUIPath(std::string_view className) const;
    // The registered class of that name (with or without namespace), or empty.
    std::string GetUITypeByName(std::string_view name) const;

    // A hero picture or a player face by name, for an owner key; in review mode the review variant first.
    static engine::Shared<engine::Sprite> GetPicTuresHero(const std::string& name, int code);
    static engine::Shared<engine::Sprite> GetPicTuresFace(const std::string& name, int code);
    UITemplate* LoadUI(std::string_view className);
    template <class T>
    T* LoadUI() {
        return dynamic_cast<T*>(LoadUI(screenClassName<T>()));
    }
    // The loaded instance, never loading it. A name that no screen class has is logged as an error.
    UITemplate* GetUI(std::string_view className);
    template <class T>
    T* GetUI() {
        return dynamic_cast<T*>(GetUI(screenClassName<T>()));
    }
    // The instance of that class when it is made and not parked, without touching the cache's order: for
    // questions that must not change what is cached (a test driver looking at the screen). Null otherwise.
    UITemplate* peekUI(std::string_view className) const;
    // The classes with an instance that is not parked.
    std::vector<std::string> unparkedClasses() const;
    void RemoveUI(UITemplate* ui);
    void RemoveUIByClass(std::string_view className);
    template <class T>
    void RemoveUI() {
        RemoveUIByClass(screenClassName<T>());
    }
    template <class T>
    void AddCacheUI() {
        cached_ui.insert(screenClassName<T>());
    }
    void AddCacheUI(std::string_view className) { cached_ui.insert(std::string(className)); }
    bool isPinned(std::string_view className) const { return cached_ui.count(std::string(className)) != 0; }

    // A preloaded template arrives: registered and parked (unless pinned), without an eviction check. A class
    // that has an instance already keeps it, and the arrival is destroyed.
    void OnAssetLoadReceive(std::string_view className, engine::Node* root);

    // Told just before an evicted screen is destroyed.
    void addBeforeUIDestroyed(engine::Callback<void(UITemplate*)> listener);
    void removeBeforeUIDestroyed(const engine::Callback<void(UITemplate*)>& listener);

    std::size_t parkedCount() const { return _least_recently_used_list.size(); }
    bool isParked(std::string_view className) const;
    // Made and not parked: the screen is open, or was made and not yet shown; unless pinned, it parks when it
    // closes.
    bool isOpen(std::string_view className) const;
    // The screens open that the cache does not pin: each takes a place in it when it closes.
    std::size_t openUnpinnedCount() const;
    bool isLoaded(std::string_view className) const { return _ui_saved.count(std::string(className)) != 0; }

    // Registration by class name; used by ScreenClass. A plain function, so that each screen class compiles no
    // std::function of its own.
    using Maker = std::unique_ptr<UITemplate> (*)();
    static void registerClass(std::string name, Maker maker);
    // Every registered class name, in name order.
    static std::vector<std::string> registeredClasses();

  private:
    struct UIInfo {
        std::list<std::string>::iterator node;
        bool parked = false;
        engine::Ref<UITemplate> ui;
        std::string type;
    };

    UIManager() = default;
    UITemplate* registerObject(const std::string& className, engine::Node* root);
    void park(UIInfo& info);
    void unpark(UIInfo& info);
    void checkEviction();
    std::string resolveClass(std::string_view name) const;

    std::map<std::string, std::string, std::less<>> _ui_resources_list;
    std::map<std::string, UIInfo, std::less<>> _ui_saved;
    std::set<std::string, std::less<>> cached_ui;
    int _lru_size = 0;
    bool _inited = false;
    std::map<std::string, std::string, std::less<>> _type_name_dic;
    std::vector<engine::Callback<void(UITemplate*)>> BeforeUIDestroyed;
    std::list<std::string> _least_recently_used_list;
};

// Registers a screen class by its bare class name, optionally with its template path (relative to the template
// folder), which makes it loadable before the file list is read.
template <class T>
struct ScreenClass {
    ScreenClass() { UIManager::registerClass(screenClassName<T>(), &make); }
    explicit ScreenClass(std::string relativePath) : ScreenClass() {
        UIManager::ResetUIObjectTemplateFullPath(screenClassName<T>(), UIManager::fullTemplatePath(relativePath));
    }

  private:
    static std::unique_ptr<UITemplate> make() { return std::make_unique<T>(); }
};

}  // namespace Tavrel
