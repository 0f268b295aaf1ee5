/*
 * Makes live nodes from template assets and counts them on one record per asset name. A
 * synchronous load files its record straight into _loaded_list; an asynchronous one waits in
 * _loading_list until _OnObjectTemplateLoaded moves it over and serves the queued callbacks. The
 * count rises in _AddRef, for a further request or a clone, and falls when
 * ObjectTemplateAutoDestory reports a destroyed node. However high the count, the record keeps a
 * single reference on AssetsLoadManager, given back when the count runs out.
 */
#include "framework/assets/ObjectTemplateLoadManager.h"

#include <fmt/format.h>

#include "engine/assets/TemplateInstance.h"
#include "engine/core/Factory.h"
#include "engine/core/Log.h"
#include "engine/core/StartOverInstance.h"
#include "framework/assets/AssetsLoadManager.h"
#include "framework/assets/AssetsLog.h"

namespace Tavrel {

namespace {

constexpr const char* kPrefix = "[ObjectTemplate] [LoadManager] ";
const engine::Registered<engine::Component, ObjectTemplateAutoDestory> kAutoDestroy{"ObjectTemplateAutoDestory"};

}  // namespace

void ObjectTemplateAutoDestory::awake() {
    // The hooks stay empty until the manager's constructor sets them, and calling an empty
    // std::function throws.
    if (on_awake) on_awake(asset_name, node()->id());
}

void ObjectTemplateAutoDestory::onDestroy() {
    if (on_destroy) on_destroy(asset_name, node()->id());
}

ObjectTemplateLoadManager& ObjectTemplateLoadManager::Instance() {
    return engine::instanceUntilStartOver<ObjectTemplateLoadManager>([] { return new ObjectTemplateLoadManager; });
}

ObjectTemplateLoadManager::ObjectTemplateLoadManager() {
    ObjectTemplateAutoDestory::on_awake = [this](const std::string& name, engine::ObjectId id) {
        OnObjectTemplateClone(name, id);
    };
    ObjectTemplateAutoDestory::on_destroy = [this](const std::string& name, engine::ObjectId id) {
        OnObjectTemplateDestory(name, id);
    };
}

engine::Node* ObjectTemplateLoadManager::defaultParent() {
    if (!_default_transfrom_parent) {
        engine::Node* node = engine::Node::create("ObjectTemplateLoadManager");
        node->setPersistent(true);
        _default_transfrom_parent = node;
    }
    return _default_transfrom_parent.get();
}

std::shared_ptr<engine::TemplateAsset> ObjectTemplateLoadManager::asTemplate(const engine::AssetPtr& asset) {
    return std::dynamic_pointer_cast<engine::TemplateAsset>(asset);
}

void ObjectTemplateLoadManager::_AddRef(const Record& rec) {
    ++rec->ref_count;
    if (log)
        AssetsLog::info(fmt::format("{}Ref Count Increase To [{}]: [{}]", kPrefix, rec->ref_count, rec->asset_name));
}

engine::Node* ObjectTemplateLoadManager::LoadSync(const std::string& asset_name, engine::Node* tf_parent) {
    Record rec;
    if (auto it = _loaded_list.find(asset_name); it != _loaded_list.end()) {
        rec = it->second;
        _AddRef(rec);
    } else if (auto pending = _loading_list.find(asset_name); pending != _loading_list.end()) {
        rec = pending->second;
        _AddRef(rec);
        // The pending load brings its own reference on the asset, so the one taken here goes
        // straight back through Unload; the last destroyed node gives back only one. The pending
        // callback still files the record: LoadAsync set the count to 1, this request makes it 2,
        // and the record enters _loaded_list with 2.
        auto asset = AssetsLoadManager::Instance().LoadSync(asset_name);
        rec->asset = asTemplate(asset);
        AssetsLoadManager::Instance().Unload(asset);
    } else {
        rec = std::make_shared<ObjectTemplateObject>();
        rec->asset_name = asset_name;
        rec->ref_count = 1;
        rec->asset = asTemplate(AssetsLoadManager::Instance().LoadSync(asset_name));
        _OnObjectTemplateLoaded(rec);
    }
    return _InstanceAsset(rec, tf_parent);
}

void ObjectTemplateLoadManager::LoadAsync(const std::string& asset_name, ObjectTemplateLoadCallback callback,
                                          engine::Node* tf_parent) {
    if (auto it = _loaded_list.find(asset_name); it != _loaded_list.end()) {
        Record rec = it->second;
        _AddRef(rec);
        engine::Node* instance = _InstanceAsset(rec, tf_parent);
        if (callback) callback(asset_name, instance);
        return;
    }
    if (auto pending = _loading_list.find(asset_name); pending != _loading_list.end()) {
        _AddRef(pending->second);
        pending->second->callback_list.emplace_back(std::move(callback), tf_parent);
        return;
    }
    auto rec = std::make_shared<ObjectTemplateObject>();
    rec->asset_name = asset_name;
    rec->ref_count = 1;
    rec->callback_list.emplace_back(std::move(callback), tf_parent);
    // Filed before the load starts, because the completion callback erases this entry. Filed
    // afterwards, a callback that ran before LoadAsync returned would leave a finished record
    // listed as loading.
    _loading_list[asset_name] = rec;
    AssetsLoadManager::Instance().LoadAsync(asset_name, std::nullopt,
                                            [this, rec](const std::string&, engine::AssetPtr asset) {
                                                rec->asset = asTemplate(asset);
                                                _loading_list.erase(rec->asset_name);
                                                _OnObjectTemplateLoaded(rec);
                                            });
}

void ObjectTemplateLoadManager::_OnObjectTemplateLoaded(const Record& rec) {
    // A second completion is reported and not filed again, but requests still in its queue are
    // served below.
    if (rec->loaded) {
        AssetsLog::error(std::string(kPrefix) + "Asset has been loaded! " + rec->asset_name);
    } else {
        rec->loaded = true;
        _loaded_list[rec->asset_name] = rec;
        if (log) AssetsLog::info(std::string(kPrefix) + "Loaded: [" + rec->asset_name + "]");
        if (!rec->asset) AssetsLog::error(std::string(kPrefix) + "Asset is null: " + rec->asset_name);
    }
    // The queue is moved out before the walk, so a callback that makes new requests cannot change
    // the list being iterated. The record is already in _loaded_list, so a new request for the
    // same name gets its instance at once.
    auto waiting = std::move(rec->callback_list);
    rec->callback_list.clear();
    for (auto& [callback, parent] : waiting) {
        engine::Node* instance = _InstanceAsset(rec, parent.get());
        engine::guarded("object template callback", [&] {
            if (callback) callback(rec->asset_name, instance);
        });
    }
}

engine::Node* ObjectTemplateLoadManager::_InstanceAsset(const Record& rec, engine::Node* parent) {
    if (!rec->asset || rec->asset->destroyed()) return nullptr;
    engine::Node* instance = engine::instantiateTemplate(rec->asset->root(), parent);
    _go_instance_id_list[instance->id()] = rec;
    auto* notice = instance->addComponent<ObjectTemplateAutoDestory>();
    // Without an active parent the instance is activated under the manager's own persistent node,
    // and moves to the requested parent only at the end.
    if (!parent || !parent->activeInHierarchy()) instance->setParent(defaultParent());
    instance->setActive(true);
    // The name is set only after activation. An awake that runs before this reports an empty name,
    // which OnObjectTemplateClone ignores, since the request has already counted this instance. A
    // later clone carries the name and is counted.
    notice->asset_name = rec->asset_name;
    instance->setParent(parent);
    return instance;
}

void ObjectTemplateLoadManager::OnObjectTemplateClone(const std::string& asset_name, engine::ObjectId instance_id) {
    if (asset_name.empty()) return;
    auto it = _loaded_list.find(asset_name);
    if (it == _loaded_list.end()) {
        AssetsLog::error(std::string(kPrefix) + "OnObjectTemplateClone Error, AssetName: " + asset_name);
        return;
    }
    // No request counted the clone, so it adds its own reference: one loaded instance cloned once
    // gives a count of 2, and both must be destroyed before the asset is unloaded.
    _AddRef(it->second);
    if (!_go_instance_id_list.emplace(instance_id, it->second).second)
        AssetsLog::error(std::string(kPrefix) + "Already Contains InstanceId, AssetName: " + asset_name);
}

void ObjectTemplateLoadManager::OnObjectTemplateDestory(const std::string& asset_name, engine::ObjectId instance_id) {
    auto it = _loaded_list.find(asset_name);
    if (it == _loaded_list.end()) {
        AssetsLog::error(std::string(kPrefix) + "OnObjectTemplateDestory Error, AssetName: " + asset_name);
        return;
    }
    // This copy keeps the record alive after the erase below drops the map's pointer. With a count
    // of 2, the first destruction leaves 1 and returns; the second reaches 0 and goes on to
    // unload.
    Record rec = it->second;
    --rec->ref_count;
    if (log)
        AssetsLog::info(fmt::format("{}Ref Count Decrease To [{}]: [{}]", kPrefix, rec->ref_count, rec->asset_name));
    _go_instance_id_list.erase(instance_id);
    if (rec->ref_count > 0) return;
    // A negative count is logged, and the record is still dropped and unloaded.
    if (rec->ref_count < 0) AssetsLog::error(std::string(kPrefix) + "Destroy RefCount Error, AssetName: " + asset_name);
    if (log) AssetsLog::info(std::string(kPrefix) + "Unload: [" + asset_name + "]");
    _loaded_list.erase(it);
    AssetsLoadManager::Instance().Unload(rec->asset);
    rec->asset = nullptr;
}

int ObjectTemplateLoadManager::refCount(const std::string& asset_name) const {
    if (auto it = _loaded_list.find(asset_name); it != _loaded_list.end()) return it->second->ref_count;
    if (auto it = _loading_list.find(asset_name); it != _loading_list.end()) return it->second->ref_count;
    return -1;
}

}  // namespace Tavrel
