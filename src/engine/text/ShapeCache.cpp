// The shared shapings behind shapeShared. Two generations, each bounded by the units it holds: a look-up
// checks the newer one, then the older, and brings a hit in the older into the newer; when the newer is full
// the older is dropped and the newer takes its place. So what any screen showed lately stays, and a counter
// that shows a new number every second costs at most two generations of memory.
#include <bit>
#include <cstring>
#include <unordered_map>

#include "engine/text/FontStore.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

constexpr std::size_t kUnitsPerGeneration = 4096;

class ShapeCache {
  public:
    static ShapeCache& instance() {
        static ShapeCache* cache = new ShapeCache;  // lives for the process, like the fonts it points into
        return *cache;
    }

    std::shared_ptr<const ShapedText> find(const ShapeKey& key) {
        if (auto it = newer_.find(key); it != newer_.end()) return it->second;
        auto it = older_.find(key);
        if (it == older_.end()) return nullptr;
        std::shared_ptr<const ShapedText> found = it->second;
        older_.erase(it);
        store(key, found);
        return found;
    }

    void store(ShapeKey key, std::shared_ptr<const ShapedText> shaped) {
        const std::size_t units = shaped->units.size() + 1;
        if (newerUnits_ + units > kUnitsPerGeneration) {
            // The newer table takes the older one's buckets: grown to a generation's size once, it keeps that size
            // instead of growing again, rehashing all it holds, from a single bucket.
            older_.clear();
            older_.swap(newer_);
            newerUnits_ = 0;
        }
        newerUnits_ += units;
        newer_[std::move(key)] = std::move(shaped);
    }

  private:
    std::unordered_map<ShapeKey, std::shared_ptr<const ShapedText>, ShapeKey::Hash> newer_, older_;
    std::size_t newerUnits_ = 0;
};

// Everything shapeText reads, with the fonts' generation, so that a change of fonts never finds old glyphs.
// Made for every text of a pass, twice: the fixed part is put together first and the bytes written in three
// pieces.
void makeKey(ShapeKey& key, std::string_view source, bool markup, const LayoutSettings& s) {
    const std::uint64_t fonts = FontStore::instance().fontsGeneration();
    const int size = s.fontSize, style = static_cast<int>(s.style);
    const auto scale = std::bit_cast<std::uint32_t>(s.sizeScale);
    const std::size_t fontLength = s.font.size();
    char head[sizeof fonts + sizeof size + sizeof style + sizeof scale + sizeof markup + sizeof fontLength];
    char* at = head;
    auto put = [&at](const auto& value) {
        std::memcpy(at, &value, sizeof value);
        at += sizeof value;
    };
    put(fonts);
    put(size);
    put(style);
    put(scale);
    put(markup);
    put(fontLength);
    std::string& bytes = key.bytes;
    bytes.assign(head, sizeof head);
    bytes.append(s.font);
    bytes.append(source);
    key.hash = std::hash<std::string_view>{}(bytes);
}

}  // namespace

namespace {

// The kept shaping of this source with these settings, or null; shapes nothing.
std::shared_ptr<const ShapedText> findShared(std::string_view source, bool markup, const LayoutSettings& settings) {
    FontStore::instance().chain(settings.font);  // loads the system fonts before the generation is read
    static ShapeKey key;
    makeKey(key, source, markup, settings);
    return ShapeCache::instance().find(key);
}

}  // namespace

std::shared_ptr<const ShapedText> shapeShared(std::string_view source, bool markup, const LayoutSettings& settings,
                                              const std::function<const richtext::Parsed&()>& parse) {
    if (auto found = findShared(source, markup, settings)) return found;
    // The first text of a pass to be shaped: the others still to draw are shaped beside it.
    FontStore::instance().foreseeNow();
    if (auto found = findShared(source, markup, settings)) return found;
    ShapeKey key;
    makeKey(key, source, markup, settings);
    auto shaped = std::make_shared<const ShapedText>(shapeText(parse(), settings));
    ShapeCache::instance().store(std::move(key), shaped);
    return shaped;
}

namespace {
thread_local ShapeAhead* tAhead = nullptr;
// Fewer shapings than this are done on the calling thread.
constexpr std::size_t kShapeTogetherFrom = 4;
// The shapings a screen's first pass asks for, mostly, without growing the lists.
constexpr std::size_t kAskedRoom = 512;
}  // namespace

ShapeAhead* ShapeAhead::current() { return tAhead; }

void ShapeAhead::name(const std::function<void()>& naming) {
    ShapeAhead* outer = tAhead;
    tAhead = this;
    asked_.reserve(kAskedRoom);
    askers_.reserve(2 * kAskedRoom);
    if (slots_.empty()) slots_.assign(2 * kAskedRoom, 0);
    fonts_ = FontStore::instance().fontsGeneration();
    try {
        naming();
    } catch (...) {
        tAhead = outer;
        throw;
    }
    tAhead = outer;
}

void ShapeAhead::clear() {
    asked_.clear();
    std::fill(slots_.begin(), slots_.end(), 0);
    askers_.clear();
    nextAsker_ = 0;
    started_ = false;
}

std::size_t ShapeAhead::find(const ShapeKey& key, std::size_t& slot) const {
    const std::size_t mask = slots_.size() - 1;
    for (slot = key.hash & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t at = slots_[slot];
        if (at == 0) return asked_.size();
        if (asked_[at - 1].key == key) return at - 1;
    }
}

bool ShapeAhead::ask(std::string_view source, bool markup, const LayoutSettings& settings, const void* asker) {
    const auto& chain = FontStore::instance().chain(settings.font);  // loads the system fonts before the generation
    static ShapeKey key;
    makeKey(key, source, markup, settings);
    // Many texts of a screen show the same words: each shaping is asked for once. One asked already was not kept
    // when it was first asked, and what the cache may have taken for it since is the same shaping: it is not
    // looked up again.
    std::size_t slot = 0;
    const std::size_t at = find(key, slot);
    if (at < asked_.size()) {
        askers_.emplace_back(asker, at);
        return true;
    }
    if (ShapeCache::instance().find(key)) return false;
    askers_.emplace_back(asker, at);
    asked_.push_back({key, std::string(source), markup, settings, &chain, nullptr});
    slots_[slot] = static_cast<std::uint32_t>(asked_.size());
    // Kept at most half full, so that a look-up meets an empty slot soon.
    if (2 * asked_.size() > slots_.size()) {
        std::vector<std::uint32_t> old(2 * slots_.size(), 0);
        old.swap(slots_);
        for (std::size_t i = 0; i < asked_.size(); ++i) {
            std::size_t to = 0;
            find(asked_[i].key, to);
            slots_[to] = static_cast<std::uint32_t>(i + 1);
        }
    }
    return true;
}

void ShapeAhead::shape(Asked& a) const {
    try {
        a.shaped =
            std::make_shared<const ShapedText>(shapeText(richtext::parse(a.source, a.markup), a.settings, *a.chain));
    } catch (const FontStore::NoFaceHere&) {
        // shaped where it is asked for
    }
}

bool ShapeAhead::start() {
    if (asked_.size() < kShapeTogetherFrom) return false;
    started_ = FontStore::instance().startBeside(asked_.size(), [this](std::size_t i) { shape(asked_[i]); });
    return started_;
}

std::shared_ptr<const ShapedText> ShapeAhead::take(const void* asker, const LayoutSettings& settings,
                                                   const std::function<const richtext::Parsed&()>& parse) {
    // Fonts loaded since the asking would make these shapings stale.
    if (!started_ || FontStore::instance().fontsGeneration() != fonts_) return nullptr;
    // Mostly the next asker; a text drawn out of turn is looked for among the others.
    std::size_t k = nextAsker_;
    if (k >= askers_.size() || askers_[k].first != asker) {
        k = 0;
        while (k < askers_.size() && askers_[k].first != asker) ++k;
        if (k == askers_.size()) return nullptr;
    } else {
        ++nextAsker_;
    }
    const std::size_t at = askers_[k].second;
    askers_[k].first = nullptr;  // taken once
    Asked& a = asked_[at];
    if (a.settings.sizeScale != settings.sizeScale) return nullptr;
    if (a.kept) return a.shaped;
    bool busy = false;
    if (FontStore::instance().mineToRun(at, busy))
        a.shaped = std::make_shared<const ShapedText>(shapeText(parse(), a.settings, *a.chain));
    if (busy || !a.shaped) return nullptr;
    a.kept = true;
    // Its key is asked for no more: the naming is over.
    ShapeCache::instance().store(std::move(a.key), a.shaped);
    return a.shaped;
}

}  // namespace engine
