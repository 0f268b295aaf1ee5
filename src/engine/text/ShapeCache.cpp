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
            older_ = std::move(newer_);
            newer_.clear();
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
    // The first text of a pass to be shaped: the others still to draw are shaped with it.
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
// The shapings a screen's first pass asks for, mostly, without growing the list.
constexpr std::size_t kAskedRoom = 256;
}  // namespace

ShapeAhead::ShapeAhead() : outer_(tAhead) {
    tAhead = this;
    asked_.reserve(kAskedRoom);
    keys_.reserve(kAskedRoom);
    takers_.reserve(kAskedRoom);
}
ShapeAhead::~ShapeAhead() { tAhead = outer_; }
ShapeAhead* ShapeAhead::current() { return tAhead; }

bool ShapeAhead::ask(std::string_view source, bool markup, const LayoutSettings& settings, Taker taker) {
    FontStore::instance().chain(settings.font);  // loads the system fonts before the generation is read
    static ShapeKey key;
    makeKey(key, source, markup, settings);
    if (ShapeCache::instance().find(key)) return false;
    auto noteTaker = [&](std::size_t at) {
        if (taker.take) takers_.emplace_back(at, taker);
    };
    // Many texts of a screen show the same words: each shaping is asked for once.
    const auto [from, to] = keys_.equal_range(key.hash);
    for (auto it = from; it != to; ++it)
        if (asked_[it->second].key == key) {
            noteTaker(it->second);
            return true;
        }
    keys_.emplace(key.hash, asked_.size());
    noteTaker(asked_.size());
    asked_.push_back({key, std::string(source), markup, settings, nullptr});
    return true;
}

void ShapeAhead::shapeAll() {
    const std::uint64_t fonts = FontStore::instance().fontsGeneration();
    FontStore::instance().together(asked_.size(), kShapeTogetherFrom, [this](std::size_t i) {
        Asked& a = asked_[i];
        try {
            a.shaped = std::make_shared<const ShapedText>(shapeText(richtext::parse(a.source, a.markup), a.settings));
        } catch (const FontStore::NoFaceHere&) {
            // shaped where it is asked for
        }
    });
    // Fonts loaded since the asking would make these shapings stale.
    if (FontStore::instance().fontsGeneration() != fonts) return;
    // Each text takes its shaping now, before later shapings push it out of the bounded cache.
    for (const auto& [at, taker] : takers_)
        if (asked_[at].shaped) taker.take(taker.taker, asked_[at].shaped, fonts);
    for (Asked& a : asked_)
        if (a.shaped) ShapeCache::instance().store(std::move(a.key), std::move(a.shaped));
    asked_.clear();
    keys_.clear();
    takers_.clear();
}

}  // namespace engine
