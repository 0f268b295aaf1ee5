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

    std::shared_ptr<const ShapedText> find(const std::string& key) {
        if (auto it = newer_.find(key); it != newer_.end()) return it->second;
        auto it = older_.find(key);
        if (it == older_.end()) return nullptr;
        std::shared_ptr<const ShapedText> found = it->second;
        older_.erase(it);
        store(key, found);
        return found;
    }

    void store(const std::string& key, std::shared_ptr<const ShapedText> shaped) {
        const std::size_t units = shaped->units.size() + 1;
        if (newerUnits_ + units > kUnitsPerGeneration) {
            older_ = std::move(newer_);
            newer_.clear();
            newerUnits_ = 0;
        }
        newerUnits_ += units;
        newer_[key] = std::move(shaped);
    }

  private:
    std::unordered_map<std::string, std::shared_ptr<const ShapedText>> newer_, older_;
    std::size_t newerUnits_ = 0;
};

// Everything shapeText reads, with the fonts' generation, so that a change of fonts never finds old glyphs.
void makeKey(std::string& key, std::string_view source, bool markup, const LayoutSettings& s) {
    auto put = [&key](auto value) {
        char bytes[sizeof value];
        std::memcpy(bytes, &value, sizeof value);
        key.append(bytes, sizeof value);
    };
    key.clear();
    put(FontStore::instance().fontsGeneration());
    put(s.fontSize);
    put(static_cast<int>(s.style));
    put(std::bit_cast<std::uint32_t>(s.sizeScale));
    put(markup);
    put(s.font.size());
    key += s.font;
    key += source;
}

}  // namespace

std::shared_ptr<const ShapedText> shapeShared(std::string_view source, bool markup, const LayoutSettings& settings,
                                              const std::function<const richtext::Parsed&()>& parse) {
    FontStore::instance().chain(settings.font);  // loads the system fonts before the generation is read
    static std::string key;
    makeKey(key, source, markup, settings);
    ShapeCache& cache = ShapeCache::instance();
    if (auto found = cache.find(key)) return found;
    auto shaped = std::make_shared<const ShapedText>(shapeText(parse(), settings));
    cache.store(key, shaped);
    return shaped;
}

}  // namespace engine
