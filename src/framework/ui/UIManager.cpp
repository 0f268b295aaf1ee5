/*
 * Turns a screen class name into that class's single live screen. A load finds the class's
 * template path, has the host instantiate it, and registerObject then finds or adds the screen
 * component, puts it on its layer and leaves it inactive. Closing puts the class name at the front
 * of a list of parked screens, and checkEviction destroys screens from the back while the list is
 * longer than the cache size. Each saved entry holds a parked flag and an iterator into that list,
 * and the two have to change together. A class needs a registered path before LoadUI can make it.
 */
#include "framework/ui/UIManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/StartOver.h"
#include "framework/assets/FileLists.h"
#include "framework/core/Constants.h"
#include "framework/core/PathConst.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/ScreenLoads.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UITemplateSource.h"

namespace Tavrel {

namespace {
// The flag, not an empty list, says whether the list was filled, so a list that is really empty is
// not read again at each request.
struct FileListSlot {
    bool set = false;
    UIManager::FileList list;
};
FileListSlot& fileListSlot() {
    static FileListSlot slot;
    return slot;
}
const UIManager::FileList& fileList() {
    auto& slot = fileListSlot();
    if (!slot.set) {
        // Filled on first use from the asset layer, unless setFileList supplied a list before.
        slot.set = true;
        UIObjectTemplateFileList::Instance().ForEach(
            [&](const std::string& name, const std::string& path) { slot.list.emplace_back(name, path); });
    }
    return slot.list;
}

using Makers = engine::Factory<UITemplate>;

std::function<void(std::string_view)>& screenLoadListener() {
    static std::function<void(std::string_view)> listener;
    return listener;
}

// Clears UITemplate::Active for the set-up of one screen and sets it again on every exit.
struct InactiveScope {
    // The destructor sets true rather than the earlier value, so these scopes must not be nested:
    // the inner one would end the outer one's effect early.
    InactiveScope() { UITemplate::Active = false; }
    ~InactiveScope() { UITemplate::Active = true; }
};
}  // namespace

UIManager& UIManager::instance() {
    static UIManager* manager = new UIManager;
    // The screen classes, their paths and the screens kept cached are registered by static initialisers: starting
    // over puts them back as the process first started over with them, forgets every screen made since, and
    // reads the file list from the content again.
    static const bool named = engine::onStartOver([] {
        struct Start {
            std::map<std::string, std::string, std::less<>> paths, types;
            std::set<std::string, std::less<>> cached;
            int lruSize = 0;
            bool inited = false;
            std::function<void(std::string_view)> loadListener;
        };
        // A local static is initialised once, so the first start-over takes this snapshot and
        // later ones reuse it. It has to stay ahead of the resets below, which would otherwise be
        // what it records.
        static const Start start{manager->_ui_resources_list, manager->_type_name_dic, manager->cached_ui,
                                 manager->_lru_size,          manager->_inited,        screenLoadListener()};
        fileListSlot() = {};  // read from the content again when next asked
        screenLoadListener() = start.loadListener;
        // The nodes are destroyed while the map still leads to them; clearing it first would leave
        // the screens in the scene with no entry.
        for (auto& [name, info] : manager->_ui_saved)
            if (info.ui) info.ui->node()->destroy();
        manager->_ui_saved.clear();
        // Cleared along with the saved entries, whose iterators point into this list.
        manager->_least_recently_used_list.clear();
        manager->_ui_resources_list = start.paths;
        manager->_type_name_dic = start.types;
        manager->cached_ui = start.cached;
        manager->_lru_size = start.lruSize;
        manager->_inited = start.inited;
    });
    (void)named;
    return *manager;
}

void setScreenLoadListener(std::function<void(std::string_view className)> listener) {
    screenLoadListener() = std::move(listener);
}

// Initialize binds templates to classes once, so a list meant for that binding has to be set
// before it runs.
void UIManager::setFileList(FileList list) { fileListSlot() = {true, std::move(list)}; }

std::string UIManager::fullTemplatePath(std::string_view relativePath) {
    return std::string(kTemplateFolder) + std::string(relativePath);
}

std::string UIManager::packedTemplatePath(const std::string& path) {
    // Searching backwards from position 0 tests for a prefix.
    // "Assets/GameRes/Prefabs/UI/Login/LoginUIScene" loses its 26-character folder and
    // "Login/LoginUIScene" is mapped to the packed path; a path without the folder is returned
    // unchanged.
    if (path.rfind(kTemplateFolder, 0) != 0) return path;
    return PathUtils::getUITplPath(path.substr(kTemplateFolder.size()));
}

void UIManager::registerClass(std::string name, Maker maker) { Makers::instance().add(std::move(name), maker); }

std::vector<std::string> UIManager::registeredClasses() { return Makers::instance().names(); }

void UIManager::Initialize(int lru_size) {
    // Later calls change nothing, not even the cache size.
    if (_inited) return;
    _lru_size = lru_size;
    _inited = true;
    for (auto& [name, path] : fileList()) {
        std::string cls = Makers::instance().has("Game." + name) ? resolveClass("Game." + name) : resolveClass(name);
        // A template whose name has no registered class is skipped. For a class that registered a
        // path earlier, the file list's path replaces it.
        if (!cls.empty()) ResetUIObjectTemplateFullPath(cls, path);
    }
}

// Empty when no maker is registered under exactly this name; otherwise the bare name, which is the
// key the other tables use.
std::string UIManager::resolveClass(std::string_view name) const {
    if (!Makers::instance().has(name)) return {};
    return bareClassName(name);
}

void UIManager::ResetUIObjectTemplateFullPath(std::string_view className, std::string full_path) {
    // Goes through instance(), which makes the manager on demand, so static ScreenClass objects
    // can register paths before anything else has used it.
    auto& self = instance();
    std::string bare = bareClassName(className);
    self._type_name_dic[bare] = bare;
    self._ui_resources_list[bare] = std::move(full_path);
}

void UIManager::ResetUIObjectTemplateName(std::string_view className, std::string_view templateName) {
    for (auto& [name, path] : fileList()) {
        // An empty template name matches nothing and ends in the error below; among equal names
        // the first in the list wins.
        if (!templateName.empty() && name == templateName) {
            ResetUIObjectTemplateFullPath(className, path);
            return;
        }
    }
    engine::log::error("[UIManager]: template {} not found for {}", templateName, className);
}

std::string UIManager::GetUIPath(std::string_view className) const {
    auto it = _ui_resources_list.find(bareClassName(className));
    return it == _ui_resources_list.end() ? std::string() : it->second;
}

std::string UIManager::GetUITypeByName(std::string_view name) const {
    auto it = _type_name_dic.find(bareClassName(name));
    return it == _type_name_dic.end() ? std::string() : it->second;
}

// Looks the name up as given, so it takes the bare class name; isOpen does the same.
bool UIManager::isParked(std::string_view className) const {
    auto it = _ui_saved.find(className);
    return it != _ui_saved.end() && it->second.parked;
}

bool UIManager::isOpen(std::string_view className) const {
    auto it = _ui_saved.find(className);
    // An entry can exist without a screen, after a failed load or once its screen was destroyed,
    // and does not count as open.
    return it != _ui_saved.end() && it->second.ui && !it->second.parked;
}

std::size_t UIManager::openUnpinnedCount() const {
    return static_cast<std::size_t>(std::ranges::count_if(_ui_saved, [this](const auto& entry) {
        const UIInfo& info = entry.second;
        return info.ui && !info.parked && !isPinned(info.type);
    }));
}

void UIManager::unpark(UIInfo& info) {
    if (!info.parked) return;
    // Uses the stored iterator, which stays valid while other names come and go, so the list is
    // not searched. It may be used only while the flag is set.
    _least_recently_used_list.erase(info.node);
    info.parked = false;
}

void UIManager::park(UIInfo& info) {
    // Parking twice would list the name twice, with only the newer place remembered. A screen that
    // is already parked keeps its place.
    if (info.parked) return;
    _least_recently_used_list.push_front(info.type);
    info.node = _least_recently_used_list.begin();
    info.parked = true;
}

UITemplate* UIManager::GetUI(std::string_view className) {
    if (className.empty()) return nullptr;
    std::string cls = bareClassName(className);
    auto it = _ui_saved.find(cls);
    if (it == _ui_saved.end()) {
        // A name that no screen class answers to is a mistake of the caller (a guide step, a link), not a
        // screen that is merely not loaded yet.
        if (GetUITypeByName(cls).empty() && !Makers::instance().has(cls))
            engine::log::error("[UIManager]: GetUI type param is null, type_name: {}", className);
        return nullptr;
    }
    // Merely asking takes the screen out of the cache, and it stays out until it is closed again;
    // peekUI asks without this effect.
    unpark(it->second);
    return it->second.ui.get();
}

UITemplate* UIManager::peekUI(std::string_view className) const {
    auto it = _ui_saved.find(bareClassName(className));
    if (it == _ui_saved.end() || it->second.parked) return nullptr;
    return it->second.ui.get();
}

std::vector<std::string> UIManager::unparkedClasses() const {
    std::vector<std::string> out;
    for (const auto& [name, info] : _ui_saved)
        if (!info.parked && info.ui) out.push_back(name);
    return out;
}

namespace {
engine::Shared<engine::Sprite> reviewFirst(const std::string& review, const std::string& normal, int code) {
    if (uiHost().isReview())
        if (auto sprite = uiHost().loadSprite(review, code)) return sprite;
    return uiHost().loadSprite(normal, code);
}
}  // namespace

engine::Shared<engine::Sprite> UIManager::GetPicTuresHero(const std::string& name, int code) {
    return reviewFirst(std::string(PathConst::PATH_PICTURE_TEEN_HERO) + name,
                       std::string(PathConst::PATH_PICTURE_HERO) + name, code);
}

engine::Shared<engine::Sprite> UIManager::GetPicTuresFace(const std::string& name, int code) {
    return reviewFirst(std::string(PathConst::PATH_ICON_TEEN_FACE) + name,
                       std::string(PathConst::PATH_ICON_FACE) + name, code);
}

UITemplate* UIManager::LoadUI(std::string_view className) {
    if (className.empty()) return nullptr;
    std::string cls = bareClassName(className);
    // Told of each request with a name, before the lookup, so it also hears of screens that are
    // already made and of loads that then fail.
    if (screenLoadListener()) screenLoadListener()(cls);
    if (auto it = _ui_saved.find(cls); it != _ui_saved.end()) {
        // Comes before the erase below as well: erasing a parked entry would leave its name behind
        // in the list.
        unpark(it->second);
        if (it->second.ui) return it->second.ui.get();
        // A failed or destroyed instance is made again.
        _ui_saved.erase(it);
    }
    std::string path = GetUIPath(cls);
    if (path.empty()) {
        engine::log::error("[UIManager]: asset path is null, type:{}", cls);
        return nullptr;
    }
    engine::Node* root = uiHost().instantiateTemplate(path);
    // Nothing is saved in this case, so the next request tries the template again.
    if (!root) return nullptr;
    // Red-dot paths and the guide find screens by this name.
    root->setName(UITemplateSource::cloneName(path));
    return registerObject(cls, root);
}

// Makes the saved entry for a class out of a template instance. The entry is written even when no
// screen could be made; its null screen makes LoadUI try again.
UITemplate* UIManager::registerObject(const std::string& className, engine::Node* root) {
    InactiveScope inactive;
    UITemplate* ui = nullptr;
    if (!root) {
        engine::log::error("UITemplate _initUI[{}] is null!", className);
    } else {
        // A template may already carry the component; it is then used as it is, so the object does
        // not get a second one. Only components on the root itself are looked at.
        for (std::size_t i = 0; i < root->componentCount() && !ui; ++i) {
            auto* found = dynamic_cast<UITemplate*>(root->component(i));
            if (found && found->className() == className) ui = found;
        }
        if (ui) {
            ui->setEnabled(true);
            engine::log::warn("[UIManager]: {} already carries {}", root->name(), className);
        } else if (auto made = Makers::instance().make(className)) {
            ui = static_cast<UITemplate*>(root->addComponent(std::move(made)));
        } else {
            engine::log::error("[UIManager]: Invalid type :{}", className);
        }
        // Follows the component, since the screen itself names its layer.
        if (ui) LayerManager::instance().addToLayer(ui, ui->GetLayer());
        root->setActive(false);
        // Without a screen component the instance is of no use and would otherwise remain in the
        // scene.
        if (!ui) root->destroy();
    }
    auto& info = _ui_saved[className];
    // Starts from a blank entry, so a new screen begins unparked.
    info = UIInfo{};
    info.ui = ui;
    info.type = className;
    return ui;
}

void UIManager::RemoveUI(UITemplate* ui) {
    if (!ui) return;
    std::string cls = ui->className();
    // A pinned screen is left untouched here, still active if it was; RemoveUIByClass deactivates
    // it but does not park it.
    if (isPinned(cls)) return;
    auto it = _ui_saved.find(cls);
    if (it == _ui_saved.end()) return;
    if (it->second.ui.get() != ui) engine::log::error("[UIManager] Try remove ui which is not cached!");
    RemoveUIByClass(cls);
}

void UIManager::RemoveUIByClass(std::string_view className) {
    auto it = _ui_saved.find(bareClassName(className));
    if (it == _ui_saved.end()) return;
    UIInfo& info = it->second;
    // Deactivated before parking because the eviction check may pick this very screen: with a
    // cache size of 0 it is destroyed within the same call.
    if (info.ui && info.ui->node()) info.ui->node()->setActive(false);
    if (isPinned(info.type)) return;
    park(info);
    checkEviction();
}

void UIManager::OnAssetLoadReceive(std::string_view className, engine::Node* root) {
    std::string cls = bareClassName(className);
    // A screen made meanwhile stays the class's one instance (it may be open); the late copy is not kept.
    if (auto it = _ui_saved.find(cls); it != _ui_saved.end() && it->second.ui) {
        engine::log::warn("[UIManager]: {} was made before its preload arrived", cls);
        if (root) root->destroy();
        return;
    }
    // Named as LoadUI names what it makes: red-dot paths and the guide find screens by this name.
    if (root) root->setName(UITemplateSource::cloneName(GetUIPath(cls)));
    registerObject(cls, root);
    // Parked without a check, the list may stay over its size until the next close. With size 5
    // and 8 parked preloads, closing one more screen makes 9, and the 4 parked longest ago are
    // evicted. A null arrival parks an entry that has no screen.
    if (!isPinned(cls)) park(_ui_saved[cls]);
}

void UIManager::checkEviction() {
    engine::log::info("[UIManager]: cur LRU list size: {}, max size:{}", _least_recently_used_list.size(), _lru_size);
    // New names enter at the front, so the back holds the one parked longest ago. With size 2 and
    // C, B, A from front to back, A is destroyed and the loop stops.
    while (static_cast<int>(_least_recently_used_list.size()) > _lru_size) {
        std::string cls = _least_recently_used_list.back();
        _least_recently_used_list.pop_back();
        auto it = _ui_saved.find(cls);
        if (it == _ui_saved.end()) continue;
        it->second.parked = false;
        // Copied out because erasing the entry destroys its own reference. The entry goes before
        // the listeners run, so a listener that asks for this class no longer finds the screen on
        // its way out.
        engine::Ref<UITemplate> ui = it->second.ui;
        _ui_saved.erase(it);
        // An entry without a screen, such as a failed preload, only gives up its place.
        if (!ui) continue;
        engine::log::info("[UIManager]: ui destory: {}", cls);
        // A copy is walked, so a listener may add or remove listeners during its call without
        // upsetting the loop.
        auto listeners = BeforeUIDestroyed;
        for (auto& listener : listeners) engine::guarded("BeforeUIDestroyed", [&] { listener(ui.get()); });
        // Checked again, since a listener may have destroyed the screen itself.
        if (ui && ui->node()) ui->node()->destroy();
    }
}

void UIManager::addBeforeUIDestroyed(engine::Callback<void(UITemplate*)> listener) {
    BeforeUIDestroyed.push_back(std::move(listener));
}

void UIManager::removeBeforeUIDestroyed(const engine::Callback<void(UITemplate*)>& listener) {
    // Removes each entry equal to the listener, so one that was added twice is gone after a single
    // call.
    std::erase(BeforeUIDestroyed, listener);
}

}  // namespace Tavrel
