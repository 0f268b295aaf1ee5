#pragma once
// An open asset package: a file whose body starts at a byte offset (772 for every package of the game). Assets are
// found by name whatever its letter case and are loaded at once or in the background. The package owns what it
// loads: closing it (or destroying it) destroys those assets.
//
// A damaged file is refused at open with an error text; a damaged asset loads as none with the error kept in
// `lastError`. Nothing here throws on bad data.

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/PackageFormat.h"

namespace engine {

class AssetPackage;
class AssetReadRequest;

// A background open with a done flag. `finish` waits for it (a forced finish) and hands over the package, once.
class PackageOpenRequest {
  public:
    struct Result {
        std::unique_ptr<AssetPackage> package;
        std::string error;
    };
    explicit PackageOpenRequest(std::future<Result> future) : future_(std::move(future)) {}
    bool isDone() const;
    Result finish();

  private:
    mutable std::future<Result> future_;
    bool taken_ = false;
};

class AssetPackage {
  public:
    using Result = PackageOpenRequest::Result;

    static Result open(const std::filesystem::path& file, std::uint64_t bodyOffset = kPackageBodyOffset);
    static std::unique_ptr<PackageOpenRequest> openAsync(std::filesystem::path file,
                                                         std::uint64_t bodyOffset = kPackageBodyOffset);
    ~AssetPackage();
    AssetPackage(const AssetPackage&) = delete;
    AssetPackage& operator=(const AssetPackage&) = delete;

    const std::filesystem::path& file() const { return shared_->file; }
    std::vector<std::string> assetNames() const;
    bool contains(std::string_view name) const;

    // The asset of that name, of that kind when one is given; none when absent, of another kind or damaged.
    // Loading a name twice gives the same object.
    AssetPtr load(std::string_view name, std::optional<AssetKind> kind = std::nullopt);
    template <class T>
    std::shared_ptr<T> load(std::string_view name, AssetKind kind) {
        return std::dynamic_pointer_cast<T>(load(name, kind));
    }
    // A background read of the same; the request's `asset` finishes it at once when asked early.
    std::unique_ptr<AssetReadRequest> loadAsync(std::string_view name, std::optional<AssetKind> kind = std::nullopt);

    // Background opens and reads of every package still running on their threads. A driver in stepped time
    // waits for them, so that game time does not run ahead of the disk.
    static std::size_t backgroundWorkInFlight();

    // Destroys every asset loaded from this package; later loads give none.
    void close();
    bool closed() const { return shared_->closed; }
    const std::string& lastError() const { return shared_->lastError; }

  private:
    friend class AssetReadRequest;
    struct Shared {
        Shared() = default;
        Shared(const Shared&) = delete;
        Shared& operator=(const Shared&) = delete;
        ~Shared();
        std::filesystem::path file;
        // Open while anything reads the package: one open per package, not one per asset read.
        int fd = -1;
        std::uint64_t bodyOffset = 0;
        std::uint64_t bodySize = 0;
        std::vector<PackageEntry> entries;
        std::unordered_map<std::string, std::size_t> byName;  // folded name -> entry
        std::unordered_map<std::string, AssetPtr> loaded;     // folded name -> asset
        bool closed = false;
        std::string lastError;
    };
    explicit AssetPackage(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}
    static const PackageEntry* find(const Shared& s, std::string_view name, std::optional<AssetKind> kind);
    static AssetPtr adopt(Shared& s, const PackageEntry& entry, AssetPtr asset);
    std::shared_ptr<Shared> shared_;
};

// A background asset read with a done flag. Asking for `asset` before it is done waits for it.
class AssetReadRequest {
  public:
    bool isDone() const;
    AssetPtr asset();

  private:
    friend class AssetPackage;
    struct Decoded {
        AssetPtr asset;
        std::string error;
    };
    std::shared_ptr<AssetPackage::Shared> shared_;
    const PackageEntry* entry_ = nullptr;
    mutable std::future<Decoded> future_;
    bool finished_ = false;
    AssetPtr asset_;
};

}  // namespace engine
