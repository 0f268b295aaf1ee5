#pragma once
// One shared record per asset path over the selected back end: the asset is loaded once, counted per holder,
// handed to every waiting callback, and given back to the back end one frame pass after its last holder let go.
// `Update` is the frame pass; the application runs it once per frame.
//
// Paths are normalised to forward slashes and name one record whatever their letter case, as they name one
// asset. A path that is absolute or climbs out with ".." names a missing asset.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "framework/assets/ILoadManager.h"
#include "framework/assets/InsertionTable.h"

namespace Tavrel {

enum class AssetMode { ASSET_BUNDLE = 0, ASSET_DATABASE = 1 };

class AssetsLoadManager : public engine::Object {
  public:
    static AssetsLoadManager& Instance();

    bool log = false;
    using AssetsLoadCallback = std::function<void(const std::string& path, engine::AssetPtr asset)>;

    void Initialize(int mode);
    void Initialize(AssetMode mode) { Initialize(static_cast<int>(mode)); }
    // Whether a back end was chosen, so that loads can be asked for.
    bool Ready() const { return _implement != nullptr; }
    // Tests and tools may plug any back end in directly.
    void setBackEnd(ILoadManager* back_end) { _implement = back_end; }

    engine::AssetPtr LoadSync(const std::string& asset_name, AssetType type = std::nullopt);
    template <class T>
    std::shared_ptr<T> LoadSync(const std::string& asset_name) {
        return std::dynamic_pointer_cast<T>(LoadSync(asset_name, T::Kind));
    }
    void LoadAsync(const std::string& asset_name, AssetType asset_type, AssetsLoadCallback call_back);
    template <class T>
    void LoadAsync(const std::string& asset_name, std::function<void(const std::string&, std::shared_ptr<T>)> cb) {
        LoadAsync(asset_name, T::Kind, [cb = std::move(cb)](const std::string& path, engine::AssetPtr asset) {
            if (cb) cb(path, std::dynamic_pointer_cast<T>(asset));
        });
    }
    void Unload(const engine::AssetPtr& obj);
    void Update();

    // Runs a call at the start of the next frame pass.
    void nextFrame(std::function<void()> call) { _next_frame.push_back(std::move(call)); }

    int refCount(const std::string& asset_name) const;  // -1 when the path has no record
    // Loads asked for and not yet handed to their callers, and calls waiting for the next frame pass: work that
    // finishes in coming frames without any network, which the journey driver lets finish before a step ends.
    std::size_t pending() const { return _loading_list.size() + _next_frame.size(); }

  private:
    AssetsLoadManager();
    struct AssetObject {
        std::string asset_name;
        bool loaded = false;
        std::vector<AssetsLoadCallback> callback_list;
        std::shared_ptr<IAssetRequest> request;
        engine::AssetPtr asset;
        int ref_count = 0;
    };
    using Record = std::shared_ptr<AssetObject>;

    bool _Refuse(const std::string& path) const;
    void _AddRef(const Record& rec);
    void _DoAssetCallback(const Record& rec);
    void DoUnload(const Record& rec);

    ILoadManager* _implement = nullptr;
    InsertionTable<Record> _loading_list, _loaded_list;
    std::vector<Record> _unload_list;
    std::unordered_map<std::int64_t, Record> _go_instance_id_list;
    std::vector<Record> _temp_list;
    bool _handling_loading_list = false;
    std::vector<std::function<void()>> _next_frame;
};

}  // namespace Tavrel
