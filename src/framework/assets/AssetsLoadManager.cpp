/*
 * Shares loaded assets by path and counts their holders. A load looks in _loaded_list, then in
 * _loading_list, and only then asks the back end; a finished record passes through
 * _DoAssetCallback, which files it as loaded and runs the waiting callbacks. Unload only lowers
 * the count and queues the record, and Update does the real release. Update must therefore keep
 * running, or async loads stay unfinished and nothing is given back. The tables are keyed by the
 * case-folded path, while the record keeps the spelling of its first caller.
 */
#include "framework/assets/AssetsLoadManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/AssetPath.h"
#include "engine/core/StartOverInstance.h"
#include "framework/assets/AssetBundleLoadManager.h"
#include "framework/assets/AssetsLog.h"
#include "framework/assets/EditorAssetLoadManager.h"
#include "framework/core/Global.h"

namespace Tavrel {

namespace {

constexpr const char* kPrefix = "[Assets] [LoadManager] ";

// Lowers the flag on any way out of the scope, an exception included, so that LoadAsync does not
// go on deferring loads after the sweep is over.
struct FlagGuard {
    bool& flag;
    explicit FlagGuard(bool& f) : flag(f) { flag = true; }
    ~FlagGuard() { flag = false; }
};

// A folder alone: the name of an icon or a picture that a reply or a row left empty. It names nothing to load, so
// there is none, as there is no item to show, and nothing failed.
bool namesNoFile(const std::string& path) { return path.empty() || path.back() == '/'; }

}  // namespace

AssetsLoadManager& AssetsLoadManager::Instance() {
    return engine::instanceUntilStartOver<AssetsLoadManager>([] { return new AssetsLoadManager; });
}

// The frame pass runs in the pump's update list.
AssetsLoadManager::AssetsLoadManager() {
    // Without a pump nothing is registered, and Update has to be called by hand.
    if (Global* pump = Global::Instance()) pump->registerUpdate({this, &AssetsLoadManager::Update});
}

// Any other mode leaves the current back end as it was.
void AssetsLoadManager::Initialize(int mode) {
    if (mode == static_cast<int>(AssetMode::ASSET_DATABASE))
        _implement = &EditorAssetLoadManager::Instance();
    else if (mode == static_cast<int>(AssetMode::ASSET_BUNDLE))
        _implement = &AssetBundleLoadManager::Instance();
}

// True means the load must stop. The missing back end is tested first, so code after a false
// answer can use _implement without a null check.
bool AssetsLoadManager::_Refuse(const std::string& path) const {
    if (!_implement) {
        AssetsLog::error(std::string(kPrefix) + "no asset back end chosen: " + path);
        return true;
    }
    if (engine::isContainedRelativePath(path)) return false;
    AssetsLog::error(std::string(kPrefix) + "Refused asset path: [" + path + "]");
    return true;
}

void AssetsLoadManager::_AddRef(const Record& rec) {
    ++rec->ref_count;
    if (log)
        AssetsLog::info(fmt::format("{}Ref Count Increase To [{}]: [{}]", kPrefix, rec->ref_count, rec->asset_name));
}

engine::AssetPtr AssetsLoadManager::LoadSync(const std::string& raw_name, AssetType type) {
    std::string path = engine::normaliseSlashes(raw_name);
    if (namesNoFile(path)) return nullptr;
    if (_Refuse(path)) return nullptr;
    if (auto* found = _loaded_list.find(engine::foldCase(path))) {
        Record rec = *found;
        _AddRef(rec);
        return rec->asset;
    }
    if (auto* found = _loading_list.find(engine::foldCase(path))) {
        // Takes its own share of the record, because the callbacks run below may change the
        // tables.
        Record rec = *found;
        _AddRef(rec);
        if (rec->request) {
            rec->asset = rec->request->asset();
        } else {
            // The async load has not delivered its request yet, so the back end is now asked twice
            // for one path. UnloadAsync gives one of the two back, since DoUnload will later give
            // back only one.
            rec->asset = _implement->LoadSync(path, type);
            _implement->UnloadAsync(path);
        }
        // Async waiters are served here, inside the sync call. The record stays in _loading_list
        // until the next Update removes it.
        _DoAssetCallback(rec);
        return rec->asset;
    }
    auto rec = std::make_shared<AssetObject>();
    rec->asset_name = path;
    rec->asset = _implement->LoadSync(path, type);
    rec->ref_count = 1;
    _DoAssetCallback(rec);
    return rec->asset;
}

void AssetsLoadManager::LoadAsync(const std::string& raw_name, AssetType asset_type, AssetsLoadCallback call_back) {
    std::string path = engine::normaliseSlashes(raw_name);
    if (namesNoFile(path)) {
        if (call_back) call_back(path, nullptr);
        return;
    }
    if (_Refuse(path)) return;
    if (auto* found = _loaded_list.find(engine::foldCase(path))) {
        Record rec = *found;
        _AddRef(rec);
        if (call_back) call_back(path, rec->asset);
        return;
    }
    if (auto* found = _loading_list.find(engine::foldCase(path))) {
        Record rec = *found;
        // Each call counts as a holder: three calls for one path before it finishes make one
        // back-end load, a count of 3 and three callbacks, and need three Unload calls.
        _AddRef(rec);
        rec->callback_list.push_back(std::move(call_back));
        return;
    }
    // No new record enters _loading_list while Update sweeps it. A callback that asks for a new
    // path there has its call repeated at the start of the next pass, when the flag is down again.
    if (_handling_loading_list) {
        nextFrame([this, path, asset_type, cb = std::move(call_back)]() mutable { LoadAsync(path, asset_type, cb); });
        return;
    }
    auto rec = std::make_shared<AssetObject>();
    rec->asset_name = path;
    rec->callback_list.push_back(std::move(call_back));
    rec->ref_count = 1;
    _loading_list.insert(engine::foldCase(path), rec);
    // The back end's callback holds the record weakly, so a late request neither keeps a dropped
    // record alive nor writes into a dead one.
    std::weak_ptr<AssetObject> weak = rec;
    _implement->LoadAsync(path, asset_type, [weak](std::shared_ptr<IAssetRequest> request) {
        if (auto self = weak.lock()) self->request = std::move(request);
    });
}

void AssetsLoadManager::_DoAssetCallback(const Record& rec) {
    if (rec->loaded) {
        AssetsLog::error(std::string(kPrefix) + "Asset has been loaded! " + rec->asset_name);
    } else {
        // Marked and filed before the callbacks run, so a callback that loads the same path again
        // finds it in _loaded_list and is answered at once.
        rec->loaded = true;
        _loaded_list.insert(engine::foldCase(rec->asset_name), rec);
        if (log) AssetsLog::info(std::string(kPrefix) + "Loaded: [" + rec->asset_name + "]");
        // Named once: a path that failed answers every later load with none at once, and says nothing more.
        if (!rec->asset)
            AssetsLog::error(std::string(kPrefix) + "Asset is null: " + rec->asset_name);
        else
            _go_instance_id_list[rec->asset->id()] = rec;
    }
    // Callbacks may add callbacks; those run too.
    for (std::size_t i = 0; i < rec->callback_list.size(); ++i) {
        // Copied, and reached by index, because a push_back during the call may move the vector's
        // storage.
        AssetsLoadCallback cb = rec->callback_list[i];
        if (!cb) continue;
        try {
            cb(rec->asset_name, rec->asset);
        } catch (const std::exception& e) {
            AssetsLog::error(std::string(kPrefix) +
                             "DoAssetCallback Catch Exception When Execute CallBack: " + e.what());
        }
    }
    rec->callback_list.clear();
}

void AssetsLoadManager::Unload(const engine::AssetPtr& obj) {
    if (!obj) return;
    // Found by asset id, not by path, so only an asset that came through this manager and is still
    // recorded can be let go.
    auto it = _go_instance_id_list.find(obj->id());
    if (it == _go_instance_id_list.end()) {
        AssetsLog::error(std::string(kPrefix) + "Try Unload Invalid Asset: [" + obj->name() + "]");
        return;
    }
    Record rec = it->second;
    --rec->ref_count;
    if (log)
        AssetsLog::info(fmt::format("{}Ref Count Decrease To [{}]: [{}]", kPrefix, rec->ref_count, rec->asset_name));
    // Queued once, not freed yet. With a count of 2, two Unload calls bring it to 0 and queue it;
    // a load before the next Update makes it 1 again, and Update then drops it from the queue with
    // the asset kept.
    if (rec->ref_count <= 0 && std::find(_unload_list.begin(), _unload_list.end(), rec) == _unload_list.end())
        _unload_list.push_back(rec);
}

void AssetsLoadManager::Update() {
    // Moved out first, so a call that queues another through nextFrame leaves it for the next pass
    // instead of growing this loop.
    auto calls = std::move(_next_frame);
    _next_frame.clear();
    for (auto& call : calls) call();

    {
        FlagGuard guard(_handling_loading_list);
        if (!_loading_list.empty()) {
            _temp_list.clear();
            for (const Record& rec : _loading_list.snapshot()) {
                // LoadSync finished this one and already ran its callbacks; only its entry in the
                // list is left to remove.
                if (rec->loaded) {
                    _temp_list.push_back(rec);
                } else if (rec->request && rec->request->is_done()) {
                    _temp_list.push_back(rec);
                    rec->asset = rec->request->asset();
                    _DoAssetCallback(rec);
                }
            }
            for (const auto& rec : _temp_list) _loading_list.erase(engine::foldCase(rec->asset_name));
            _temp_list.clear();
        }
    }

    if (!_unload_list.empty()) {
        _temp_list.clear();
        for (const Record& rec : std::vector<Record>(_unload_list)) {
            if (rec->ref_count > 0) {
                _temp_list.push_back(rec);
            } else if (rec->callback_list.empty()) {
                // Erases the entry only if it is still this very record, so a newer record under
                // the same path would stay.
                if (auto* current = _loaded_list.find(engine::foldCase(rec->asset_name)); current && *current == rec)
                    _loaded_list.erase(engine::foldCase(rec->asset_name));
                DoUnload(rec);
                _temp_list.push_back(rec);
            }
        }
        for (const auto& rec : _temp_list) _unload_list.erase(std::find(_unload_list.begin(), _unload_list.end(), rec));
        _temp_list.clear();
    }

    // Runs last, so a request that completes in here is picked up by the sweep of the next pass.
    if (_implement) _implement->Update();
}

void AssetsLoadManager::DoUnload(const Record& rec) {
    if (log) AssetsLog::info(std::string(kPrefix) + "Unload: [" + rec->asset_name + "]");
    _implement->UnloadAsync(rec->asset_name);
    if (rec->asset) {
        // The id has to be read before the pointer is cleared on the next line.
        _go_instance_id_list.erase(rec->asset->id());
        rec->asset = nullptr;
    }
}

// A record whose count fell to 0 still answers 0 until Update releases it; only then does the
// answer become -1.
int AssetsLoadManager::refCount(const std::string& asset_name) const {
    auto& self = const_cast<AssetsLoadManager&>(*this);
    std::string path = engine::normaliseSlashes(asset_name);
    if (auto* rec = self._loaded_list.find(engine::foldCase(path))) return (*rec)->ref_count;
    if (auto* rec = self._loading_list.find(engine::foldCase(path))) return (*rec)->ref_count;
    return -1;
}

}  // namespace Tavrel
