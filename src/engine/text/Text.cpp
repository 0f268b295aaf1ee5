#include "engine/text/Text.h"

#include <cmath>
#include <typeinfo>

#include "engine/core/Clock.h"
#include "engine/core/Factory.h"
#include "engine/core/Versions.h"
#include "engine/render/Canvas.h"
#include "engine/text/FontStore.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

namespace engine {

namespace {
const Registered<Component, Text> kRegistered{"Text"};
constexpr float kUnlimited = 1e7f;

// What a layout reads besides the shaping: two texts with the same shaping and these draw the same mesh.
struct LayoutKey {
    const ShapedText* shaped = nullptr;
    std::uint64_t atlasGeneration = 0;
    float rasterScale = 0, lineSpacing = 0, outlineWidth = 0;
    TextAnchor alignment{};
    HorizontalOverflow hOverflow{};
    VerticalOverflow vOverflow{};
    bool pixelSnap = false, gradient = false;
    Rect rect;
    Color color, outlineColor, gradientTop, gradientBottom;

    LayoutKey() = default;
    LayoutKey(const ShapedText* shaped, const LayoutSettings& s, std::uint64_t atlas)
        : shaped(shaped),
          atlasGeneration(atlas),
          rasterScale(s.rasterScale),
          lineSpacing(s.lineSpacing),
          outlineWidth(s.outlineWidth),
          alignment(s.alignment),
          hOverflow(s.hOverflow),
          vOverflow(s.vOverflow),
          pixelSnap(s.pixelSnap),
          gradient(s.gradient),
          rect(s.rect),
          color(s.color),
          outlineColor(s.outlineColor),
          gradientTop(s.gradientTop),
          gradientBottom(s.gradientBottom) {}
    bool operator==(const LayoutKey& o) const {
        return shaped == o.shaped && atlasGeneration == o.atlasGeneration && rasterScale == o.rasterScale &&
               lineSpacing == o.lineSpacing && outlineWidth == o.outlineWidth && alignment == o.alignment &&
               hOverflow == o.hOverflow && vOverflow == o.vOverflow && pixelSnap == o.pixelSnap && rect.x == o.rect.x &&
               rect.y == o.rect.y && rect.width == o.rect.width && rect.height == o.rect.height && color == o.color &&
               outlineColor == o.outlineColor && gradient == o.gradient &&
               (!gradient || (gradientTop == o.gradientTop && gradientBottom == o.gradientBottom));
    }
};

// The meshes of texts laid out lately. A list that shows the same words in the same box on every row ("Lv. 10")
// lays them out once: a layout seen a second time is kept, and later texts draw that mesh itself, holding it
// with the slot, so that a list of them makes, fills and frees no mesh of its own. Texts seen once cost a
// comparison. Slots are picked by shaping. A slot keeps two layouts, and apart the last two seen once, so that two of
// a row's levels that pick one slot do not take turns in it and are laid out again at every row, and a list's
// names, each shown once, do not push the levels out between rows.
class LaidOut {
  public:
    static LaidOut& instance() {
        static LaidOut* kept = new LaidOut;  // lives for the process, like the shapings it holds
        return *kept;
    }
    struct Entry {
        LayoutKey key;
        std::shared_ptr<const ShapedText> held;  // the shaping of key, so that no other takes its place
    };
    struct Kept {
        Entry seen;
        std::shared_ptr<const Mesh> mesh;
        int units = 0, visible = 0, lines = 0;
    };
    struct Slot {
        Kept kept[2];
        Entry once[2];
        // The layout kept for key, brought first; null when none is.
        const Kept* find(const LayoutKey& key) {
            if (kept[0].mesh && kept[0].seen.key == key) return &kept[0];
            if (!kept[1].mesh || !(kept[1].seen.key == key)) return nullptr;
            std::swap(kept[0], kept[1]);
            return &kept[0];
        }
        // Where key was seen once, or null.
        Entry* seenOnce(const LayoutKey& key) {
            for (Entry& e : once)
                if (e.held && e.key == key) return &e;
            return nullptr;
        }
        void noteOnce(const LayoutKey& key, std::shared_ptr<const ShapedText> shaped) {
            once[1] = std::move(once[0]);
            once[0] = {key, std::move(shaped)};
        }
        // Keeps a layout seen once before, in place of the one drawn longest ago.
        const Kept& keep(Entry& seen, Mesh mesh, int units, int visible, int lines) {
            kept[1] = std::move(kept[0]);
            kept[0] = {std::move(seen), std::make_shared<const Mesh>(std::move(mesh)), units, visible, lines};
            seen = {};
            return kept[0];
        }
    };
    Slot& slotFor(const ShapedText* shaped) {
        const auto bits = reinterpret_cast<std::uintptr_t>(shaped) >> 4;
        return slots_[static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> (64 - kSlotBits))];
    }

  private:
    static constexpr int kSlotBits = 6;
    Slot slots_[1 << kSlotBits];
};

}  // namespace

Text::Text() { addKinds(kind::kText); }
Text::Text(const Text& other)
    : Cloneable<Text, Graphic>(other),
      text_(other.text_),
      font_(other.font_),
      fontSize_(other.fontSize_),
      fontStyle_(other.fontStyle_),
      lineSpacing_(other.lineSpacing_),
      alignment_(other.alignment_),
      hOverflow_(other.hOverflow_),
      vOverflow_(other.vOverflow_),
      richText_(other.richText_),
      bestFit_(other.bestFit_),
      bestMin_(other.bestMin_),
      bestMax_(other.bestMax_),
      pixelSnap_(other.pixelSnap_),
      ticking_(other.ticking_),
      outlineColor_(other.outlineColor_),
      outlineWidth_(other.outlineWidth_),
      gradient_(other.gradient_),
      gradientTop_(other.gradientTop_),
      gradientBottom_(other.gradientBottom_) {}
Text::~Text() = default;

Text::Cache& Text::cache() {
    if (!cache_.parsedValid) {
        cache_.parsed = richtext::parse(text_, richText_);
        cache_.parsedValid = true;
    }
    return cache_;
}

void Text::setText(std::string text) {
    if (text == text_) return;
    noticeChange();
    text_ = std::move(text);
    cache_.parsedValid = cache_.shapedValid = false;
    setVerticesDirty();
}

void Text::setFont(std::string name) {
    if (name == font_) return;
    font_ = std::move(name);
    cache_.shapedValid = false;
    setVerticesDirty();
}

void Text::setFontSize(int size) {
    if (size <= 0 || size == fontSize_) return;
    fontSize_ = size;
    cache_.shapedValid = false;
    setVerticesDirty();
}

void Text::setFontStyle(FontStyle style) {
    fontStyle_ = style;
    cache_.shapedValid = false;
    setVerticesDirty();
}

void Text::setLineSpacing(float spacing) {
    lineSpacing_ = spacing;
    setVerticesDirty();
}

void Text::setAlignment(TextAnchor anchor) {
    alignment_ = anchor;
    setVerticesDirty();
}

void Text::setHorizontalOverflow(HorizontalOverflow overflow) {
    hOverflow_ = overflow;
    setVerticesDirty();
}

void Text::setVerticalOverflow(VerticalOverflow overflow) {
    vOverflow_ = overflow;
    setVerticesDirty();
}

void Text::setRichText(bool on) {
    if (on == richText_) return;
    richText_ = on;
    cache_.parsedValid = cache_.shapedValid = false;
    setVerticesDirty();
}

void Text::setBestFit(bool on, int minSize, int maxSize) {
    bestFit_ = on;
    bestMin_ = std::max(1, minSize);
    bestMax_ = std::max(bestMin_, maxSize);
    setVerticesDirty();
}

void Text::setPixelSnap(bool on) {
    pixelSnap_ = on;
    setVerticesDirty();
}

void Text::noticeChange() {
    // A count-down or a clock that a screen writes each second: the changes come half a second to two apart.
    // Quicker ones are a text run through its values frame by frame (a figure counting up to its total), which
    // the painters' shaping ahead serves better, and a slower one begins the count again. Changes within one
    // frame count as one.
    constexpr double kQuickest = 0.5, kSlowest = 2;
    constexpr int kChangesToTick = 3;
    if (ticking_) return;
    const double now = Clock::instance().realtimeSinceStartup();
    const bool first = changedAt_ < 0;
    const double gap = now - changedAt_;
    if (!first && gap <= 0) return;
    changedAt_ = now;
    if (first || gap < kQuickest || gap > kSlowest) {
        changesInRow_ = 0;
        return;
    }
    if (++changesInRow_ >= kChangesToTick) ticking_ = true;  // the new text is shaped for it alone
}

void Text::setTicking(bool on) {
    changesInRow_ = 0;
    if (on == ticking_) return;
    ticking_ = on;
    cache_.shapedValid = false;
    setVerticesDirty();
}

std::shared_ptr<const ShapedText> Text::shaping(const LayoutSettings& s,
                                                const std::function<const richtext::Parsed&()>& parse) const {
    if (ticking_) return std::make_shared<const ShapedText>(shapeText(parse(), s));
    return shapeShared(text_, richText_, s, parse);
}

void Text::setOutline(Color color, float width) {
    outlineColor_ = color;
    outlineWidth_ = width < 0 ? 0 : width;
    setVerticesDirty();
}

void Text::setGradient(Color top, Color bottom) {
    gradientTop_ = top;
    gradientBottom_ = bottom;
    gradient_ = true;
    setVerticesDirty();
}

void Text::setGradientEnabled(bool on) {
    if (on == gradient_) return;
    gradient_ = on;
    setVerticesDirty();
}

LayoutSettings Text::settingsFor(float sizeScale, Rect rect) const {
    LayoutSettings s;
    s.font = font_;
    s.sizeScale = sizeScale;
    s.rasterScale = rasterScale_;
    s.fontSize = fontSize_;
    s.style = fontStyle_;
    s.lineSpacing = lineSpacing_;
    s.alignment = alignment_;
    s.hOverflow = hOverflow_;
    s.vOverflow = vOverflow_;
    s.pixelSnap = pixelSnap_;
    s.rect = rect;
    s.color = color();
    s.outlineColor = outlineColor_;
    s.outlineWidth = outlineWidth_;
    s.gradient = gradient_;
    s.gradientTop = gradientTop_;
    s.gradientBottom = gradientBottom_;
    return s;
}

float Text::fitScale() {
    if (!bestFit_ || !node()) return 1;
    auto& c = cache();
    const Rect rect = node()->rect();
    auto fitsAt = [&](int size) {
        const LayoutSettings s = settingsFor(static_cast<float>(size) / fontSize_, rect);
        return layoutText(*shaping(s, [&c]() -> const richtext::Parsed& { return c.parsed; }), s, false).fits;
    };
    int lo = bestMin_, hi = bestMax_;
    if (fitsAt(hi)) return static_cast<float>(hi) / fontSize_;
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (fitsAt(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    return static_cast<float>(lo) / fontSize_;
}

void Text::populateMesh(Mesh& mesh) {
    auto& c = cache_;
    FontStore& store = FontStore::instance();
    rasterScale_ = currentRasterScale();
    const float scale = fitScale();
    const LayoutSettings s = settingsFor(scale, node()->rect());
    for (int attempt = 0; attempt < 2; ++attempt) {
        reshapeIfNeeded(s);
        const std::uint64_t generation = store.atlasGeneration();
        LayoutKey key(c.shaped.get(), s, generation);
        LaidOut::Slot& slot = LaidOut::instance().slotFor(c.shaped.get());
        const LaidOut::Kept* kept = slot.find(key);
        // A kind made from a text adds to the mesh it is given.
        const bool shares = typeid(*this) == typeid(Text);
        if (kept) {
            if (shares)
                drawShared(kept->mesh);
            else
                mesh = *kept->mesh;
            lastCount_ = kept->units;
            lastVisible_ = kept->visible;
            lastLines_ = kept->lines;
            atlasGeneration_ = generation;
            return;
        }
        // Taken out while they are read: a glyph the atlas lacks has the texts still to draw name theirs, this one
        // among them when the atlas was cleared.
        LaidLines laid = std::move(c.laid);
        c.laid.valid = false;
        LayoutResult r = layoutText(*c.shaped, s, true, &laid);
        c.laid = std::move(laid);
        // A cleared atlas in the middle of the layout leaves earlier glyphs pointing at nothing: once more.
        if (store.atlasGeneration() != generation && attempt == 0) continue;
        lastCount_ = r.units;
        lastVisible_ = r.visible;
        lastLines_ = r.lines;
        atlasGeneration_ = store.atlasGeneration();
        if (store.atlasGeneration() != generation) {
            mesh = std::move(r.mesh);
            return;
        }
        LaidOut::Entry* once = slot.seenOnce(key);
        if (!once) {
            slot.noteOnce(key, c.shaped);
            mesh = std::move(r.mesh);
            return;
        }
        const LaidOut::Kept& made = slot.keep(*once, std::move(r.mesh), r.units, r.visible, r.lines);
        if (shares)
            drawShared(made.mesh);
        else
            mesh = *made.mesh;
        return;
    }
}

void Text::reshapeIfNeeded(const LayoutSettings& s) {
    auto& c = cache_;
    FontStore& store = FontStore::instance();
    store.chain(font_);  // loads the system fonts before the generation is read
    const std::uint64_t fonts = store.fontsGeneration();
    if (c.shapedValid && c.shapedScale == s.sizeScale && c.shapedRaster == s.rasterScale && fontsGeneration_ == fonts)
        return;
    fontsGeneration_ = fonts;
    c.laid.valid = false;  // they were found for the shaping replaced
    const auto parse = [this]() -> const richtext::Parsed& { return cache().parsed; };
    // Named ahead in this pass, at these scales: taken from the painters, or made here when none has begun it.
    ShapeAhead* ahead = ticking_ ? nullptr : store.shapingAhead();
    c.shaped = ahead ? ahead->take(this, s, parse) : nullptr;
    if (!c.shaped) c.shaped = shaping(s, parse);
    c.shapedScale = s.sizeScale;
    c.shapedRaster = s.rasterScale;
    c.shapedValid = true;
}

float Text::currentRasterScale() const {
    constexpr float kMinScale = 0.05f;
    // The scale of the nodes between the root canvas and the text goes in steps: a scale that a tween moves makes
    // a few dozen glyph sizes, not one a frame, and a still one is drawn within a fraction of a pixel of its texels.
    constexpr float kSteps = 64;
    auto& c = cache_;
    const std::uint64_t ancestry = versions::ancestry(), canvasScale = versions::canvasScale();
    if (c.rasterAncestry != ancestry || c.rasterCanvasScale != canvasScale) {
        // The root canvas scales for the screen: the topmost canvas above, found in one walk up.
        Canvas* top = nullptr;
        for (const Node* n = node(); n; n = n->parent())
            if (n->hasComponentKind(kind::kCanvas))
                if (auto canvas = n->getComponent<Canvas>()) top = canvas.get();
        const float scale = top ? top->screenScale() : 1.f;
        c.raster = scale > kMinScale ? scale : 1.f;
        c.rasterRoot = top ? top->node() : nullptr;
        c.rasterAncestry = ancestry;
        c.rasterCanvasScale = canvasScale;
    }
    // Glyphs are drawn at the size they take on the screen, also under a scaled parent (a card shown smaller in a
    // carousel), so that their texels meet the pixels one to one: sampled smaller, rows and columns drop out.
    if (!c.rasterRoot || c.rasterRoot == node()) return c.raster;
    // Asked for several times a frame: found again only when the placing of the node or the root changed (a
    // node's placement version moves whenever its place in the world may have).
    if (c.underRoot != c.rasterRoot || c.underNodeAt != node()->placementVersion() ||
        c.underRootAt != c.rasterRoot->placementVersion()) {
        const float root = c.rasterRoot->worldScale().y, mine = node()->worldScale().y;
        c.under = root <= 0 ? 0.f : std::round(mine / root * kSteps) / kSteps;
        c.underRoot = c.rasterRoot;
        c.underNodeAt = node()->placementVersion();
        c.underRootAt = c.rasterRoot->placementVersion();
    }
    if (c.under <= 0) return c.raster;
    const float under = c.under;
    return under * c.raster > kMinScale ? under * c.raster : c.raster;
}

bool Text::populatedWithin(Rect& out) const {
    // A text that wraps and truncates keeps its lines in its rectangle, but for a first line taller than it, a unit
    // wider than it and the ink of glyphs past their pens, none of which passes the largest glyph it may show
    // twice over; a kind made from a text may draw otherwise.
    if (typeid(*this) != typeid(Text) || hOverflow_ != HorizontalOverflow::Wrap ||
        vOverflow_ != VerticalOverflow::Truncate || lineSpacing_ < 1)
        return false;
    constexpr float kTagScale = 4;  // as a size tag may make a glyph
    const float largest = static_cast<float>(bestFit_ ? std::max(fontSize_, bestMax_) : fontSize_) * kTagScale;
    const float slack = 2 * largest + outlineWidth_ + 2;
    const Rect r = node()->rect();
    if (r.width <= 0) return false;  // it does not wrap
    out = {r.x - slack, r.y - slack, r.width + 2 * slack, r.height + 2 * slack};
    return true;
}

bool Text::meshStale() const {
    const auto& store = FontStore::instance();
    return atlasGeneration_ != store.atlasGeneration() || fontsGeneration_ != store.fontsGeneration() ||
           rasterScale_ != currentRasterScale();
}

glm::vec2 Text::preferredSize(glm::vec2 extents) {
    auto& c = cache_;
    if (const float current = currentRasterScale(); current != rasterScale_) {
        rasterScale_ = current;
        setVerticesDirty();
    }
    const float scale = fitScale();
    Rect rect{0, 0, extents.x < 0 ? kUnlimited : extents.x, extents.y < 0 ? kUnlimited : extents.y};
    LayoutSettings s = settingsFor(scale, rect);
    if (extents.x < 0) s.hOverflow = HorizontalOverflow::Overflow;
    if (extents.y < 0) s.vOverflow = VerticalOverflow::Overflow;
    reshapeIfNeeded(s);
    const LayoutResult r = layoutText(*c.shaped, s, false);
    return {std::ceil(r.size.x), std::ceil(r.size.y)};
}

float Text::preferredWidth() { return preferredSize({-1, -1}).x; }

float Text::preferredHeight() { return preferredSize({node() ? node()->rect().width : -1, -1}).y; }

int Text::characterCount() { return static_cast<int>(cache().parsed.text.size()); }

int Text::visibleCount() {
    mesh();
    return lastVisible_;
}

int Text::lineCount() {
    mesh();
    return lastLines_;
}

const Texture* Text::mainTexture() const { return FontStore::instance().atlas().get(); }

void Text::upcomingGlyphs(std::vector<GlyphKey>& out) {
    if (!node() || bestFit_ || !meshOutOfDate()) return;
    // As populateMesh will lay it out, with the same shaping.
    LayoutSettings s = settingsFor(1, node()->rect());
    s.rasterScale = currentRasterScale();
    const auto& c = cache_;
    FontStore& store = FontStore::instance();
    store.chain(font_);  // loads the system fonts before the generation is read
    const bool shaped = c.shapedValid && c.shapedScale == s.sizeScale && c.shapedRaster == s.rasterScale &&
                        fontsGeneration_ == store.fontsGeneration();
    ShapeAhead* ahead = ShapeAhead::current();
    if (ahead && !shaped && !ticking_) {
        if (ahead->ask(text_, richText_, s, this)) {
            cache_.shapedValid = false;  // it takes its shaping at its turn
            return;                      // and names its glyphs once it is shaped
        }
    }
    reshapeIfNeeded(s);
    // Shapings are foreseen apart from glyphs.
    if (ahead || !store.foreseeingGlyphs()) return;
    // Where each glyph falls gives its phase: the text is laid out as its mesh will be.
    glyphsOfLayout(*cache_.shaped, s, out, &cache_.laid);
}

}  // namespace engine
