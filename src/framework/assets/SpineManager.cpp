/*
 * Loads hero figures and canvas backgrounds from object templates and parks them by key on
 * release. Both managers follow the same path: load a new instance, set it up, then destroy any
 * parked copy with the same key. Releasing goes the other way, handing a component of the instance
 * to the cache. The caches are static and exist only after Initialize, so the code that uses them
 * checks for null first.
 */
#include "framework/assets/SpineManager.h"

#include <fmt/format.h>

#include "engine/core/Factory.h"
#include "engine/core/StartOverInstance.h"
#include "framework/assets/AssetsHost.h"
#include "framework/assets/AssetsLog.h"
#include "framework/assets/FileLists.h"
#include "framework/assets/ObjectTemplateLoadManager.h"

namespace Tavrel {

namespace {

const engine::Registered<engine::Component, AnimatorList> kAnimatorList{"AnimatorList"};

// Searches by dynamic_cast because ISpineHero is not an engine component type. The first match
// that is not being destroyed wins; a null node or no match gives null.
ISpineHero* heroOf(engine::Node* node) {
    if (!node) return nullptr;
    for (std::size_t i = 0; i < node->componentCount(); ++i)
        if (auto* hero = dynamic_cast<ISpineHero*>(node->component(i)); hero && !node->component(i)->destroying())
            return hero;
    return nullptr;
}

// A cross-cast from the interface to the component that implements it; a null hero gives null.
engine::Node* nodeOf(ISpineHero* hero) {
    auto* component = dynamic_cast<engine::Component*>(hero);
    return component ? component->node() : nullptr;
}

// A new instance of a parked key takes its place: the parked one is destroyed, so hidden copies never pile up.
void dropParked(ParkedViews* cache, const std::string& key) {
    if (!cache) return;
    // Fetched before Remove, since the key is the only way here to reach the parked component.
    engine::Component* parked = cache->Get(key);
    cache->Remove(key);
    if (parked && !parked->node()->destroying()) parked->node()->destroy();
}

}  // namespace

SpineManager& SpineManager::getInstance() {
    return engine::instanceUntilStartOver<SpineManager>([] { return new SpineManager; });
}

void SpineManager::Initialize(std::size_t lru_size) {
    // A second call replaces the cache object, and the entries of the old one go with it.
    _lru_list = std::make_unique<ParkedViews>(static_cast<int>(lru_size));
}

// The key follows the quality asked for, not the folder that served it: "lxf0" with low_quality
// gives "low_lxf0" even if the high model was loaded.
std::string SpineManager::cacheKey(const std::string& spine_name, bool low_quality) {
    return low_quality ? "low_" + spine_name : spine_name;
}

std::string SpineManager::figureFile(const std::string& spine_name) {
    return "Spine_" + spine_name + ".objecttemplate";
}

ISpineHero* SpineManager::getSpine(const std::string& spine_name, engine::Node* parent, bool play_idle,
                                   SpineMaterialType type, bool low_quality) {
    // An empty name is a hero or skin that no row names: there is no figure to draw, not a figure whose model is
    // missing, so it gets none (the default figure would stand in for somebody) and nothing failed.
    if (spine_name.empty()) return nullptr;
    const std::string file = figureFile(spine_name);
    auto& templates = ObjectTemplateLoadManager::Instance();
    engine::Node* loaded = nullptr;
    if (AssetsHost::isReview())
        loaded = templates.LoadSync(kTeenFolder + file, parent);
    else if (low_quality && SpineFileList::Instance().Contains(file))
        loaded = templates.LoadSync(kLowFolder + file, parent);
    // Also reached when a low figure was asked for but is not in the file list, or when the review
    // or low load gave nothing.
    if (!loaded) loaded = templates.LoadSync(kHighFolder + file, parent);
    if (!loaded) loaded = templates.LoadSync(kFallback, parent);
    if (!loaded) return nullptr;
    ISpineHero* hero = _OnLoadEnd({}, spine_name, parent, loaded, play_idle, type, low_quality);
    // Runs after the load, so a request for which nothing loads returns earlier and leaves the
    // parked copy in place.
    dropParked(_lru_list.get(), cacheKey(spine_name, low_quality));
    return hero;
}

ISpineHero* SpineManager::_OnLoadEnd(const LoadEnd& load_end, const std::string& spine_name, engine::Node* parent,
                                     engine::Node* spine_tpl, bool play_idle, SpineMaterialType type,
                                     bool low_quality) {
    ISpineHero* hero = heroOf(spine_tpl);
    if (!hero) {
        AssetsLog::error(fmt::format("Load Spine[{}] Error!!!", spine_name));
    } else {
        engine::Node* node = nodeOf(hero);
        node->setParent(parent, false);
        node->setActive(true);
        hero->setMaterial(type);
        // destroySpine rebuilds the cache key from these two fields, so they hold the requested
        // name and quality even on the fallback model.
        hero->spine_name = spine_name;
        hero->low_quality = low_quality;
        if (play_idle) hero->playIdle();
    }
    // Called on failure too, then with a null hero.
    if (load_end) load_end(spine_name, hero);
    return hero;
}

// Parks the figure when there is a cache, otherwise destroys its node. Clearing the caller's
// pointer makes a second call do nothing.
void SpineManager::destroySpine(ISpineHero*& spine) {
    if (!spine) return;
    if (_lru_list)
        _lru_list->AddToLru(cacheKey(spine->spine_name, spine->low_quality), dynamic_cast<engine::Component*>(spine));
    else if (engine::Node* node = nodeOf(spine))
        node->destroy();
    spine = nullptr;
}

void AnimatorList::awake() {
    if (list.empty())
        for (auto* player : node()->getComponentsInChildren<engine::ClipPlayer>(true)) list.emplace_back(player);
}

void AnimatorList::stop() {
    for (auto& a : list)
        if (a) a->setSpeed(0);
}

void AnimatorList::resume() {
    // Sets speed 1 whatever the speed was before stop.
    for (auto& a : list)
        if (a) a->setSpeed(1);
}

void DynamicBackgroundManager::Initialize(std::size_t lru_size) {
    _lru_list = std::make_unique<ParkedViews>(static_cast<int>(lru_size));
}

bool DynamicBackgroundManager::SetBg(const std::string& bg_name, engine::Node* cav, bool stop_anim,
                                     AnimatorList** anim_list) {
    // Comes before the name check, so an empty name or a failed load leaves the canvas with no
    // recorded background.
    ClearBg(cav);
    if (bg_name.empty()) return false;
    engine::Node* bg = ObjectTemplateLoadManager::Instance().LoadSync(kFolder + bg_name + ".objecttemplate", cav);
    if (!bg) return false;
    AnimatorList* animators = bg->getComponent<AnimatorList>().get();
    if (anim_list) *anim_list = animators;
    if (stop_anim && animators) animators->stop();
    _name[cav->id()] = {bg_name, bg};
    // Showing the same background again parks the old instance in ClearBg and destroys it here,
    // once the new one is up.
    dropParked(_lru_list.get(), bg_name);
    return true;
}

void DynamicBackgroundManager::ClearBg(engine::Node* cav) {
    if (!cav) return;
    auto it = _name.find(cav->id());
    if (it == _name.end()) return;
    // Copied because erasing the entry destroys the original, and both the name and the node are
    // needed afterwards.
    Info info = it->second;
    _name.erase(it);
    if (_lru_list) _lru_list->AddToLru(info.bg_name, parkingHandle(info.transfrom.get()));
}

engine::Component* DynamicBackgroundManager::parkingHandle(engine::Node* bg) {
    return bg ? bg->getComponent<ObjectTemplateAutoDestory>().get() : nullptr;
}

engine::Node* DynamicBackgroundManager::shown(engine::Node* cav) {
    // A null canvas is treated like one with no entry, so both give null.
    auto it = cav ? _name.find(cav->id()) : _name.end();
    return it == _name.end() ? nullptr : it->second.transfrom.get();
}

}  // namespace Tavrel
