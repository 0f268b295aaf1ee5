/*
 * Opens a package by checking its header and index, then reads, checksums and decodes single
 * entries, either at once or on a background thread. A lookup goes from folded name to index entry
 * to the table of loaded assets, in a Shared state that read requests hold too. Background reads
 * use only the descriptor, the body offset and their own copy of the entry. The loaded table and
 * last error change without a lock, in load, asset() and close, so those calls must not overlap.
 */
#include "engine/assets/AssetPackage.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "engine/assets/AssetCodec.h"
#include "engine/assets/AssetPath.h"
#include "engine/assets/BackgroundReads.h"

namespace engine {

namespace {

std::atomic<bool> finishWhenAsked{false};
// Kept as raw ticks because an atomic duration has no +=; finishWaited turns the sum back into a
// duration.
std::atomic<std::chrono::steady_clock::rep> finishWaitedTicks{0};

// Whether a background result is ready; with finishWhenAsked, once it is.
template <class T>
bool ready(const std::future<T>& future) {
    // The zero-length wait comes first so that a result that is already there adds nothing to the
    // waited time.
    if (finishWhenAsked && future.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        const auto began = std::chrono::steady_clock::now();
        future.wait();
        finishWaitedTicks += (std::chrono::steady_clock::now() - began).count();
    }
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Reads forward through bytes it does not own, so the string behind the view must outlive it. A
// read that does not fit returns false and leaves both the position and the output as they were.
class Cursor {
  public:
    explicit Cursor(std::string_view bytes) : bytes_(bytes) {}
    bool read(void* out, std::size_t n) {
        // Comparing with what is left, instead of adding n to at_, cannot overflow; at_ never
        // passes the end, so the subtraction cannot wrap.
        if (bytes_.size() - at_ < n) return false;
        std::memcpy(out, bytes_.data() + at_, n);
        at_ += n;
        return true;
    }
    template <class T>
    bool number(T& out) {
        unsigned char raw[sizeof(T)];
        if (!read(raw, sizeof(T))) return false;
        std::uint64_t v = 0;
        // Numbers are stored lowest byte first, whatever the machine's own order: bytes 04 03 give
        // 4 + 3 * 256 = 772.
        for (std::size_t i = 0; i < sizeof(T); ++i) v |= static_cast<std::uint64_t>(raw[i]) << (8 * i);
        out = static_cast<T>(v);
        return true;
    }
    bool text(std::string& out, std::size_t n) {
        if (bytes_.size() - at_ < n) return false;
        out.assign(bytes_.data() + at_, n);
        at_ += n;
        return true;
    }

  private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

// pread takes its own offset and leaves the file position alone, so several threads can read
// through the one descriptor at once. A short read goes on from where it stopped; reaching the end
// of the file early is a failure.
bool readAt(int fd, std::uint64_t at, std::uint64_t size, std::string& out) {
    out.resize(size);
    std::uint64_t done = 0;
    while (done < size) {
        ssize_t got = ::pread(fd, out.data() + done, size - done, static_cast<off_t>(at + done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        done += static_cast<std::uint64_t>(got);
    }
    return true;
}

}  // namespace

// taken_ is asked first because get() leaves the future without a state, and waiting on such a
// future is undefined.
bool PackageOpenRequest::isDone() const { return taken_ || ready(future_); }

PackageOpenRequest::Result PackageOpenRequest::finish() {
    if (taken_) return {nullptr, "package already taken"};
    taken_ = true;
    return future_.get();
}

AssetPackage::Result AssetPackage::open(const std::filesystem::path& file, std::uint64_t bodyOffset) {
    auto fail = [&](const std::string& why) { return Result{nullptr, file.string() + ": " + why}; };
    std::error_code ec;
    auto fileSize = std::filesystem::file_size(file, ec);
    if (ec) return fail("cannot open package");
    if (fileSize < bodyOffset + kPackageHeaderSize) return fail("too short for a package");
    auto shared = std::make_shared<Shared>();
    shared->fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    // From here on every return path closes the descriptor through ~Shared.
    if (shared->fd < 0) return fail("cannot open package");

    std::string header;
    if (!readAt(shared->fd, bodyOffset, kPackageHeaderSize, header)) return fail("cannot read the package header");
    Cursor h(header);
    char magic[4];
    std::uint16_t version = 0, reserved = 0;
    std::uint32_t count = 0, indexSize = 0, indexCrc = 0;
    // The fields take 4 + 2 + 2 + 4 + 4 + 4 = 20 bytes in this order; reserved is read only to
    // step over it.
    h.read(magic, 4);
    h.number(version);
    h.number(reserved);
    h.number(count);
    h.number(indexSize);
    h.number(indexCrc);
    if (std::memcmp(magic, kPackageBodyMagic, 4) != 0) return fail("not a package (bad magic)");
    if (version != kPackageFormatVersion) return fail("unknown package version " + std::to_string(version));
    shared->file = file;
    shared->bodyOffset = bodyOffset;
    shared->bodySize = fileSize - bodyOffset;
    // Checked before the index is read, since readAt allocates the full size first: a damaged size
    // cannot ask for more memory than the file has bytes.
    if (count > kPackageMaxEntries || indexSize > shared->bodySize - kPackageHeaderSize)
        return fail("damaged index size");

    std::string index;
    if (!readAt(shared->fd, bodyOffset + kPackageHeaderSize, indexSize, index)) return fail("cannot read the index");
    if (crc32Of(index.data(), index.size()) != indexCrc) return fail("damaged index (checksum)");
    Cursor c(index);
    for (std::uint32_t i = 0; i < count; ++i) {
        PackageEntry e;
        std::uint8_t kind = 0;
        std::uint16_t nameLength = 0;
        if (!c.number(kind) || !c.number(nameLength) || !c.text(e.name, nameLength) || !c.number(e.offset) ||
            !c.number(e.size) || !c.number(e.crc))
            return fail("damaged index entry " + std::to_string(i));
        auto k = kindFromByte(kind);
        if (!k) return fail("unknown asset kind in entry " + e.name);
        e.kind = *k;
        // Offsets count from the body start. Comparing in two steps avoids overflow in offset +
        // size: with a body of 1000, offset 900 and size 200, 200 > 100 refuses the entry.
        if (e.offset > shared->bodySize || e.size > shared->bodySize - e.offset)
            return fail("entry " + e.name + " lies outside the file");
        // Must run before the push_back, which moves the name away and changes the size used as
        // index. For names equal but for case, emplace keeps the first entry; a later one is still
        // listed by assetNames but cannot be found.
        shared->byName.emplace(foldCase(e.name), shared->entries.size());
        shared->entries.push_back(std::move(e));
    }
    // The constructor is private, so make_unique cannot reach it.
    return {std::unique_ptr<AssetPackage>(new AssetPackage(std::move(shared))), {}};
}

namespace {

std::atomic<std::size_t> backgroundWork{0};

// Runs `work` on a thread of its own, counted from the launch to the end of the work (not to the end of the
// future, which a caller may keep for long).
template <class F>
auto launchCounted(F work) {
    // Counted before the thread starts, so that nobody sees zero between the launch and the first
    // step of the work.
    ++backgroundWork;
    try {
        return std::async(std::launch::async, [work = std::move(work)] {
            // The destructor lowers the count even when the work throws. It runs before the future
            // becomes ready, so a count of zero can be seen slightly ahead of isDone.
            struct Done {
                ~Done() { --backgroundWork; }
            } done;
            return work();
        });
    } catch (...) {
        // The launch itself failed, so no Done will ever lower the count.
        --backgroundWork;
        throw;
    }
}

}  // namespace

std::size_t AssetPackage::backgroundWorkInFlight() { return backgroundWork.load(); }

void assets::setFinishWhenAsked(bool finish) { finishWhenAsked = finish; }

std::chrono::steady_clock::duration assets::finishWaited() {
    return std::chrono::steady_clock::duration(finishWaitedTicks.load());
}

std::unique_ptr<PackageOpenRequest> AssetPackage::openAsync(std::filesystem::path file, std::uint64_t bodyOffset) {
    return std::make_unique<PackageOpenRequest>(
        launchCounted([file = std::move(file), bodyOffset] { return open(file, bodyOffset); }));
}

AssetPackage::~AssetPackage() { close(); }

// Runs when the last holder lets go, which may be a request or a running read that outlived the
// package.
AssetPackage::Shared::~Shared() {
    if (fd >= 0) ::close(fd);
}

std::vector<std::string> AssetPackage::assetNames() const {
    std::vector<std::string> names;
    for (const auto& e : shared_->entries) names.push_back(e.name);
    return names;
}

bool AssetPackage::contains(std::string_view name) const { return shared_->byName.count(foldCase(name)) > 0; }

const PackageEntry* AssetPackage::find(const Shared& s, std::string_view name, std::optional<AssetKind> kind) {
    if (s.closed) return nullptr;
    auto it = s.byName.find(foldCase(name));
    if (it == s.byName.end()) return nullptr;
    // The entries do not change after open, so the returned pointer stays valid as long as the
    // Shared state does.
    const PackageEntry& e = s.entries[it->second];
    if (kind && e.kind != *kind) return nullptr;
    return &e;
}

AssetPtr AssetPackage::adopt(Shared& s, const PackageEntry& entry, AssetPtr asset) {
    if (!asset || s.closed) return nullptr;
    // emplace leaves an asset already loaded under this name in place, and that one is returned,
    // which keeps one object per name.
    auto [it, inserted] = s.loaded.emplace(foldCase(entry.name), asset);
    return it->second;
}

namespace {

struct ReadOutcome {
    AssetPtr asset;
    std::string error;
};

ReadOutcome readEntry(int fd, std::uint64_t bodyOffset, const PackageEntry& e) {
    std::string bytes;
    if (!readAt(fd, bodyOffset + e.offset, e.size, bytes)) return {nullptr, e.name + ": cannot read"};
    // Checked before decoding, so the decoder gets only bytes that match the index.
    if (crc32Of(bytes.data(), bytes.size()) != e.crc) return {nullptr, e.name + ": damaged (checksum)"};
    auto decoded = decodeAsset(e.kind, e.name, std::move(bytes));
    if (!decoded.asset) return {nullptr, e.name + ": " + decoded.error};
    return {decoded.asset, {}};
}

}  // namespace

AssetPtr AssetPackage::load(std::string_view name, std::optional<AssetKind> kind) {
    const PackageEntry* e = find(*shared_, name, kind);
    if (!e) return nullptr;
    if (auto it = shared_->loaded.find(foldCase(e->name)); it != shared_->loaded.end()) return it->second;
    auto outcome = readEntry(shared_->fd, shared_->bodyOffset, *e);
    if (!outcome.asset) {
        // A failure is not remembered per entry: the next load of the name reads the file again.
        // An absent name or wrong kind leaves lastError unchanged.
        shared_->lastError = outcome.error;
        return nullptr;
    }
    return adopt(*shared_, *e, outcome.asset);
}

std::unique_ptr<AssetReadRequest> AssetPackage::loadAsync(std::string_view name, std::optional<AssetKind> kind) {
    auto request = std::unique_ptr<AssetReadRequest>(new AssetReadRequest());
    request->shared_ = shared_;
    request->entry_ = find(*shared_, name, kind);
    if (!request->entry_) {
        // No future is set on this path, so finished_ has to answer isDone and asset() before
        // either touches it.
        request->finished_ = true;
        return request;
    }
    if (auto it = shared_->loaded.find(foldCase(request->entry_->name)); it != shared_->loaded.end()) {
        request->finished_ = true;
        request->asset_ = it->second;
        return request;
    }
    PackageEntry entry = *request->entry_;
    // The read holds the package's state, and so its open file, until it is done.
    request->future_ = launchCounted([shared = shared_, entry] {
        auto outcome = readEntry(shared->fd, shared->bodyOffset, entry);
        return AssetReadRequest::Decoded{outcome.asset, outcome.error};
    });
    return request;
}

void AssetPackage::close() {
    if (shared_->closed) return;
    // The descriptor stays open here, because background reads may still be using it. Their
    // results are dropped later, when adopt sees closed.
    shared_->closed = true;
    for (auto& [name, asset] : shared_->loaded) asset->destroy();
    shared_->loaded.clear();
}

bool AssetReadRequest::isDone() const { return finished_ || ready(future_); }

AssetPtr AssetReadRequest::asset() {
    // A repeated call gives the same asset until it is destroyed, for instance by closing the
    // package, and null from then on.
    if (finished_) return asset_ && !asset_->destroyed() ? asset_ : nullptr;
    // Set before get(), which can be called only once; later calls then take the branch above,
    // after a failed decode too.
    finished_ = true;
    Decoded decoded = future_.get();
    if (!decoded.asset) {
        shared_->lastError = decoded.error;
        return nullptr;
    }
    // The same name may have been loaded while this read ran. The asset already in the table wins
    // and the fresh copy is dropped.
    if (auto it = shared_->loaded.find(foldCase(entry_->name)); it != shared_->loaded.end()) {
        asset_ = it->second;
    } else {
        asset_ = AssetPackage::adopt(*shared_, *entry_, decoded.asset);
    }
    return asset_;
}

}  // namespace engine
