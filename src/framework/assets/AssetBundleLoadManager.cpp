/*
 * Turns asset names into package names, opens those packages with their dependencies and counts
 * their users. Each package has a shared record that passes through _waiting_list, _loading_list
 * and _loaded_list, though a synchronous load can skip stages. Update must run regularly: it
 * finishes background opens, starts queued ones and closes released packages. Callbacks run inside
 * these steps and may call the manager again, so a record enters _loaded_list before its callbacks
 * start.
 */
#include "framework/assets/AssetBundleLoadManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/StartOverInstance.h"
#include "framework/assets/AssetsLog.h"
#include "framework/assets/FilePathHelper.h"

namespace Tavrel {

namespace {

constexpr const char* kPrefix = "[Bundle] [LoadManager] ";

class BundleRequestAdapter : public IAssetRequest {
  public:
    explicit BundleRequestAdapter(std::unique_ptr<engine::AssetReadRequest> read) : read_(std::move(read)) {}
    engine::AssetPtr asset() override { return read_->asset(); }
    bool is_done() const override { return read_->isDone(); }

  private:
    std::unique_ptr<engine::AssetReadRequest> read_;
};

// Logs a std::exception thrown by f and goes on, so one failing callback does not stop those after
// it. Other thrown types pass through.
template <class F>
void guarded(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        AssetsLog::error(std::string(kPrefix) + what + e.what());
    }
}

}  // namespace

AssetBundleLoadManager& AssetBundleLoadManager::Instance() {
    return engine::instanceUntilStartOver<AssetBundleLoadManager>([] { return new AssetBundleLoadManager; });
}

AssetBundleLoadManager::AssetBundleLoadManager() { _LoadMainfest(); }

// After a failure the manifest stays empty, so _DependABNames returns nothing and packages are
// opened without dependencies.
void AssetBundleLoadManager::_LoadMainfest() {
    std::string path = FilePathHelper::GetdManifestAssetBundleFullPath();
    if (path.empty()) return;
    auto opened = engine::AssetPackage::open(path, AB_OFFSET);
    if (!opened.package) {
        AssetsLog::error(std::string(kPrefix) + "LoadMainfest error: (ab == null)");
        return;
    }
    auto manifest =
        opened.package->load<engine::ManifestAsset>(engine::kManifestAssetName, engine::AssetKind::Manifest);
    if (!manifest) {
        AssetsLog::error(std::string(kPrefix) + "LoadMainfest error: (_mainfest == null)");
        return;
    }
    _mainfest = manifest->entries();
    _has_manifest = true;
}

std::vector<std::string> AssetBundleLoadManager::_DependABNames(const std::string& ab_name) const {
    std::vector<std::string> out;
    for (const auto& [name, deps] : _mainfest) {
        if (name != ab_name) continue;
        for (const auto& dep : deps) {
            // An ignore text matches anywhere in the name: "font" would drop "ui/font_cn".
            bool ignored = std::any_of(_ignore_depend_list.begin(), _ignore_depend_list.end(),
                                       [&](const std::string& text) { return dep.find(text) != std::string::npos; });
            if (!ignored) out.push_back(dep);
        }
        break;
    }
    return out;
}

AssetBundleLoadManager::Record AssetBundleLoadManager::_Find(const std::string& ab_name) const {
    for (auto* table : {&_loaded_list, &_loading_list, &_waiting_list})
        if (auto* rec = table->find(ab_name)) return *rec;
    return nullptr;
}

std::unique_ptr<engine::AssetPackage> AssetBundleLoadManager::LoadAB(const std::string& ab_name) {
    auto opened = engine::AssetPackage::open(FilePathHelper::GetFilePathAbsolute(ab_name), AB_OFFSET);
    if (!opened.package) AssetsLog::error(std::string(kPrefix) + "LoadAB error: " + ab_name);
    return std::move(opened.package);
}

std::unique_ptr<engine::PackageOpenRequest> AssetBundleLoadManager::LoadABAsync(const std::string& ab_name) {
    return engine::AssetPackage::openAsync(FilePathHelper::GetFilePathAbsolute(ab_name), AB_OFFSET);
}

// Counts one more user of rec and, through the recursion, of everything below it, as the
// counterpart of _Release. With load_depends_sync, _LoadAssetBundleSync raises the dependencies
// and also brings them to the loaded state. The recursion relies on dependencies that form no
// cycle.
void AssetBundleLoadManager::_AddRef(const Record& rec, bool load_depends_sync) {
    ++rec->ref_count;
    if (log) AssetsLog::info(fmt::format("{}Ref Count Increase To [{}]: [{}]", kPrefix, rec->ref_count, rec->ab_name));
    for (const auto& dep : rec->depends) {
        if (load_depends_sync)
            _LoadAssetBundleSync(dep->ab_name);
        else
            _AddRef(dep, false);
    }
}

// Returns a loaded record with its count raised by one, whatever stage it was in. If A depends on
// B, loading A and then B gives A 1 and B 2; releasing A leaves B at 1 and open.
AssetBundleLoadManager::Record AssetBundleLoadManager::_LoadAssetBundleSync(const std::string& ab_name) {
    // Comes before the loading table because HandleLoadingList keeps a finished record in both
    // until its loop ends.
    if (auto* rec = _loaded_list.find(ab_name)) {
        Record r = *rec;
        _AddRef(r, false);
        return r;
    }
    if (auto* rec = _loading_list.find(ab_name)) {
        // The copy keeps the record alive when erase drops the table's reference.
        Record r = *rec;
        _loading_list.erase(ab_name);
        auto result = r->request->finish();
        if (!result.package) AssetsLog::error(std::string(kPrefix) + "LoadAB error: " + ab_name);
        r->ab = std::move(result.package);
        _AddRef(r, true);
        _OnABLoaded(r);
        return r;
    }
    if (auto* rec = _waiting_list.find(ab_name)) {
        Record r = *rec;
        _waiting_list.erase(ab_name);
        r->ab = LoadAB(ab_name);
        _AddRef(r, true);
        _OnABLoaded(r);
        return r;
    }
    auto r = std::make_shared<AssetBundleObject>();
    r->ab_name = ab_name;
    r->ref_count = 1;
    r->ab = LoadAB(ab_name);
    // Each call counts this package as one user of the dependency. Only after them is the record
    // registered, so its callbacks find the dependencies loaded.
    for (const auto& dep : _DependABNames(ab_name)) r->depends.push_back(_LoadAssetBundleSync(dep));
    _OnABLoaded(r);
    return r;
}

void AssetBundleLoadManager::_StartRead(const Record& rec) {
    rec->request = LoadABAsync(rec->ab_name);
    _loading_list.insert(rec->ab_name, rec);
}

// For a package already loaded the callback runs before this function returns; otherwise it is
// stored for _OnABLoaded.
AssetBundleLoadManager::Record AssetBundleLoadManager::_LoadAssetBundleAsync(const std::string& ab_name,
                                                                             LoadCallBack call_back) {
    if (auto* rec = _loaded_list.find(ab_name)) {
        Record r = *rec;
        _AddRef(r, false);
        if (call_back) call_back(r->ab.get());
        return r;
    }
    Record pending = nullptr;
    if (auto* rec = _loading_list.find(ab_name))
        pending = *rec;
    else if (auto* w = _waiting_list.find(ab_name))
        pending = *w;
    if (pending) {
        _AddRef(pending, false);
        pending->call_func_list.push_back(std::move(call_back));
        return pending;
    }
    auto r = std::make_shared<AssetBundleObject>();
    r->ab_name = ab_name;
    r->ref_count = 1;
    r->call_func_list.push_back(std::move(call_back));
    // The dependency's record stores this callback while r->depends holds that record, so a strong
    // pointer here would make a cycle.
    std::weak_ptr<AssetBundleObject> weak = r;
    LoadCallBack onDependLoaded = [weak](engine::AssetPackage*) {
        if (auto self = weak.lock()) --self->depend_loading_count;
    };
    for (const auto& dep : _DependABNames(ab_name)) {
        // Raised before the call, because a dependency that is already loaded runs onDependLoaded
        // at once and lowers it again.
        ++r->depend_loading_count;
        r->depends.push_back(_LoadAssetBundleAsync(dep, onDependLoaded));
    }
    if (static_cast<int>(_loading_list.size()) >= MAX_LOADING_COUNT)
        _waiting_list.insert(ab_name, r);
    else
        _StartRead(r);
    return r;
}

// Also runs for a failed open: the record then counts as loaded with a null package, callbacks
// receive null, and later requests get the same record until it is unloaded.
void AssetBundleLoadManager::_OnABLoaded(const Record& rec) {
    if (rec->loaded) {
        AssetsLog::error(std::string(kPrefix) + "AB has been loaded! " + rec->ab_name);
        return;
    }
    // Set before the callbacks, so one that asks for this package again finds it loaded.
    rec->loaded = true;
    _loaded_list.insert(rec->ab_name, rec);
    if (log) AssetsLog::info(std::string(kPrefix) + "Loaded: [" + rec->ab_name + "]");
    if (!rec->ab) AssetsLog::error(std::string(kPrefix) + "AssetBundle is null: " + rec->ab_name);
    auto callbacks = std::move(rec->call_func_list);
    rec->call_func_list.clear();
    for (auto& cb : callbacks) {
        if (!cb) continue;
        guarded("callback Catch Exception: ", [&] { cb(rec->ab.get()); });
    }
}

// The package's count goes up even when the result is null.
engine::AssetPtr AssetBundleLoadManager::LoadSync(const std::string& asset_name, AssetType type) {
    Record rec = _LoadAssetBundleSync(FilePathHelper::GetABName(asset_name));
    if (!rec->ab) return nullptr;
    return rec->ab->load(asset_name, type);
}

void AssetBundleLoadManager::LoadAsync(const std::string& asset_name, AssetType type, AssetRequestCallback call_back) {
    _LoadAssetBundleAsync(FilePathHelper::GetABName(asset_name), [asset_name, type, call_back = std::move(call_back)](
                                                                     engine::AssetPackage* ab) {
        if (!call_back) return;
        guarded("LoadAsync Catch Exception When Execute CallBack: ", [&] {
            // A package that failed to open still gets an answer, so the caller is not left
            // waiting.
            if (!ab)
                call_back(std::make_shared<DoneRequest>());
            else
                call_back(std::make_shared<BundleRequestAdapter>(ab->loadAsync(asset_name, type)));
        });
    });
}

void AssetBundleLoadManager::UnloadAsync(const std::string& asset_name) {
    _UnloadABAsync(FilePathHelper::GetABName(asset_name));
}

void AssetBundleLoadManager::_UnloadABAsync(const std::string& ab_name) {
    Record rec = _Find(ab_name);
    if (!rec) {
        AssetsLog::error(std::string(kPrefix) + "UnLoadAssetbundle error, asset_name: " + ab_name);
        return;
    }
    _Release(rec);
}

// Lowers the counts but closes nothing: HandleUnloadList does that, so a package asked for again
// before then stays open. The search keeps one entry per record in _unload_list.
void AssetBundleLoadManager::_Release(const Record& rec) {
    --rec->ref_count;
    if (log) AssetsLog::info(fmt::format("{}Ref Count Decrease To [{}]: [{}]", kPrefix, rec->ref_count, rec->ab_name));
    if (rec->ref_count < 1) {
        if (rec->ref_count < 0)
            AssetsLog::error(std::string(kPrefix) + "UnLoadAssetbundle ref_count error, asset_name: " + rec->ab_name);
        if (std::find(_unload_list.begin(), _unload_list.end(), rec) == _unload_list.end()) _unload_list.push_back(rec);
    }
    for (const auto& dep : rec->depends) _Release(dep);
}

// Finished opens free places that waiting packages take in the same pass. Unloading comes last, so
// a package released during its read can be closed in the pass that finishes it.
void AssetBundleLoadManager::Update() {
    HandleLoadingList();
    HandleWaitingList();
    HandleUnloadList();
}

void AssetBundleLoadManager::HandleLoadingList() {
    if (_loading_list.empty()) return;
    _temp.clear();
    // A snapshot, because callbacks can change the table; one may even load a later record
    // synchronously, which the next check then skips.
    for (const Record& rec : _loading_list.snapshot()) {
        if (!_loading_list.contains(rec->ab_name) || rec->loaded) continue;
        // A package whose own read is done still keeps its loading place until its dependencies
        // are loaded.
        if (rec->depend_loading_count != 0 || !rec->request || !rec->request->isDone()) continue;
        auto result = rec->request->finish();
        if (!result.package) AssetsLog::error(std::string(kPrefix) + "LoadAB error: " + rec->ab_name);
        rec->ab = std::move(result.package);
        _OnABLoaded(rec);
        _temp.push_back(rec);
    }
    for (const auto& rec : _temp) _loading_list.erase(rec->ab_name);
    _temp.clear();
}

void AssetBundleLoadManager::HandleWaitingList() {
    if (_waiting_list.empty() || static_cast<int>(_loading_list.size()) > MAX_LOADING_COUNT - 1) return;
    _temp.clear();
    for (const Record& rec : _waiting_list.snapshot()) {
        _StartRead(rec);
        _temp.push_back(rec);
        // With eight opens running and five packages waiting, two start and three wait for a later
        // pass.
        if (static_cast<int>(_loading_list.size()) >= MAX_LOADING_COUNT) break;
    }
    for (const auto& rec : _temp) _waiting_list.erase(rec->ab_name);
    _temp.clear();
}

void AssetBundleLoadManager::HandleUnloadList() {
    if (_unload_list.empty()) return;
    _temp.clear();
    for (const Record& rec : std::vector<Record>(_unload_list)) {
        // Asked for again since its release: it leaves this list and stays open.
        if (rec->ref_count >= 1) {
            _temp.push_back(rec);
            continue;
        }
        // Still waiting or loading: the entry stays here until the open has finished.
        if (!rec->loaded) continue;
        if (rec->ab) {
            rec->ab->close();
            rec->ab.reset();
        }
        if (log) AssetsLog::info(std::string(kPrefix) + "Unload: [" + rec->ab_name + "]");
        if (auto* current = _loaded_list.find(rec->ab_name); current && *current == rec)
            _loaded_list.erase(rec->ab_name);
        _temp.push_back(rec);
    }
    // Each record in _temp came from _unload_list, so find does not return end(), which erase
    // could not take.
    for (const auto& rec : _temp) _unload_list.erase(std::find(_unload_list.begin(), _unload_list.end(), rec));
    _temp.clear();
}

// Zero is a possible answer: a released package stays known until HandleUnloadList removes it.
int AssetBundleLoadManager::refCount(const std::string& ab_name) const {
    Record rec = _Find(ab_name);
    return rec ? rec->ref_count : -1;
}

AssetBundleLoadManager::Stage AssetBundleLoadManager::stage(const std::string& ab_name) const {
    if (_loaded_list.contains(ab_name)) return Stage::Loaded;
    if (_loading_list.contains(ab_name)) return Stage::Loading;
    if (_waiting_list.contains(ab_name)) return Stage::Waiting;
    return Stage::Unknown;
}

// Stage::Loaded is not enough, since a failed open reaches it with a null package.
bool AssetBundleLoadManager::isOpen(const std::string& ab_name) const {
    auto* rec = _loaded_list.find(ab_name);
    return rec && (*rec)->ab && !(*rec)->ab->closed();
}

}  // namespace Tavrel
