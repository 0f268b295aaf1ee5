#pragma once
// The package back end of the asset front. It opens the package that holds an asset, and the packages it depends
// on first, keeps them open while they are counted, runs at most ten background opens at once, and closes a
// package in the frame pass after its count fell below one. Package files come from the patch folder or the
// shipped content (FilePathHelper) and their bodies start at byte 772.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetPackage.h"
#include "framework/assets/ILoadManager.h"
#include "framework/assets/InsertionTable.h"
#include "framework/core/Constants.h"

namespace Tavrel {

class AssetBundleLoadManager : public ILoadManager {
  public:
    static AssetBundleLoadManager& Instance();
    static constexpr int MAX_LOADING_COUNT = 10;
    static constexpr std::uint64_t AB_OFFSET = Const::AB_OFFSET;

    bool log = false;

    void AddIgnoreDependAB(const std::string& text) { _ignore_depend_list.insert(text); }

    engine::AssetPtr LoadSync(const std::string& asset_name, AssetType type) override;
    void LoadAsync(const std::string& asset_name, AssetType type, AssetRequestCallback call_back) override;
    void UnloadAsync(const std::string& asset_name) override;
    void Update() override;

    std::unique_ptr<engine::AssetPackage> LoadAB(const std::string& ab_name);
    std::unique_ptr<engine::PackageOpenRequest> LoadABAsync(const std::string& ab_name);

    // For tests and diagnostics: the count of a known package (-1 when unknown) and where it stands.
    int refCount(const std::string& ab_name) const;
    enum class Stage { Unknown, Waiting, Loading, Loaded };
    Stage stage(const std::string& ab_name) const;
    bool isOpen(const std::string& ab_name) const;
    bool hasManifest() const { return _has_manifest; }

    AssetBundleLoadManager();

  private:
    using LoadCallBack = std::function<void(engine::AssetPackage*)>;
    struct AssetBundleObject {
        std::string ab_name;
        int ref_count = 0;
        std::vector<LoadCallBack> call_func_list;
        std::unique_ptr<engine::PackageOpenRequest> request;
        std::unique_ptr<engine::AssetPackage> ab;
        int depend_loading_count = 0;
        std::vector<std::shared_ptr<AssetBundleObject>> depends;
        bool loaded = false;
    };
    using Record = std::shared_ptr<AssetBundleObject>;

    void _LoadMainfest();
    std::vector<std::string> _DependABNames(const std::string& ab_name) const;
    Record _Find(const std::string& ab_name) const;
    void _AddRef(const Record& rec, bool load_depends_sync);
    Record _LoadAssetBundleSync(const std::string& ab_name);
    Record _LoadAssetBundleAsync(const std::string& ab_name, LoadCallBack call_back);
    void _OnABLoaded(const Record& rec);
    void _Release(const Record& rec);
    void _UnloadABAsync(const std::string& ab_name);
    void _StartRead(const Record& rec);
    void HandleLoadingList();
    void HandleWaitingList();
    void HandleUnloadList();

    mutable InsertionTable<Record> _waiting_list, _loading_list, _loaded_list;
    std::vector<Record> _unload_list;
    std::vector<std::pair<std::string, std::vector<std::string>>> _mainfest;
    bool _has_manifest = false;
    std::set<std::string> _ignore_depend_list;
    std::vector<Record> _temp;
};

}  // namespace Tavrel
