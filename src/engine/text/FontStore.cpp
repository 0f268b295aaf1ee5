#include "engine/text/FontStore.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_set>

#include "engine/core/Log.h"

namespace engine {

namespace {

// The atlas is kAtlasSize pixels wide and starts kAtlasFirstRows tall; it grows by doubling its rows up to a
// square as glyphs fill it, so a game that shows little text holds a small atlas.
constexpr int kAtlasSize = 2048;
constexpr int kAtlasFirstRows = 256;
constexpr int kPadding = 1;
constexpr long kItalicShear = 0x3333;  // 0.2 in 16.16

struct SystemFont {
    const char* name;
    const char* path;
    int index;
    bool fallback = true;  // in the default chain; the other Han variants are swapped in by preferHan()
};

// Tried in this order for every character a text's own font lacks.
constexpr SystemFont kSystemFonts[] = {
    {"Default", "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", 0},
    {"NotoSansThai", "/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf", 0},
    {"NotoSansCJK", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2},
    {"NotoSansCJK-JP", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 0, false},
    {"NotoSansCJK-KR", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 1, false},
    {"NotoSansCJK-TC", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 3, false},
    {"NotoSansArabic", "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf", 0},
    {"NotoSansHebrew", "/usr/share/fonts/truetype/noto/NotoSansHebrew-Regular.ttf", 0},
    {"NotoSansDevanagari", "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf", 0},
    {"NotoSansSymbols2", "/usr/share/fonts/truetype/noto/NotoSansSymbols2-Regular.ttf", 0},
    {"NotoSansSymbols", "/usr/share/fonts/truetype/noto/NotoSansSymbols-Regular.ttf", 0},
    {"NotoSansMath", "/usr/share/fonts/truetype/noto/NotoSansMath-Regular.ttf", 0},
    {"NotoColorEmoji", "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", 0},
    {"DejaVuSans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0},
};

// A grey bitmap as white pixels of its coverage, bm.width pixels a row.
void copyGray(const FT_Bitmap& bm, std::uint8_t* px) {
    for (unsigned y = 0; y < bm.rows; ++y)
        for (unsigned x = 0; x < bm.width; ++x) {
            const std::size_t o = (static_cast<std::size_t>(y) * bm.width + x) * 4;
            px[o] = px[o + 1] = px[o + 2] = 255;
            px[o + 3] = bm.buffer[static_cast<std::ptrdiff_t>(y) * bm.pitch + x];
        }
}

// Box-filters a premultiplied BGRA bitmap down to w by h straight RGBA pixels.
void copyColor(const FT_Bitmap& bm, std::uint8_t* px, int w, int h) {
    const float sx = static_cast<float>(bm.width) / w, sy = static_cast<float>(bm.rows) / h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float acc[4] = {0, 0, 0, 0};
            int n = 0;
            const int x0 = static_cast<int>(x * sx), x1 = std::max(x0 + 1, static_cast<int>((x + 1) * sx));
            const int y0 = static_cast<int>(y * sy), y1 = std::max(y0 + 1, static_cast<int>((y + 1) * sy));
            for (int yy = y0; yy < y1 && yy < static_cast<int>(bm.rows); ++yy)
                for (int xx = x0; xx < x1 && xx < static_cast<int>(bm.width); ++xx, ++n) {
                    const unsigned char* p = bm.buffer + static_cast<std::ptrdiff_t>(yy) * bm.pitch + xx * 4;
                    for (int c = 0; c < 4; ++c) acc[c] += p[c];
                }
            if (n == 0) continue;
            const float a = acc[3] / n;
            const std::size_t o = (static_cast<std::size_t>(y) * w + x) * 4;
            auto straight = [&](float v) {
                return static_cast<std::uint8_t>(a > 0 ? std::min(255.f, v / n * 255.f / a) : 0.f);
            };
            px[o] = straight(acc[2]);
            px[o + 1] = straight(acc[1]);
            px[o + 2] = straight(acc[0]);
            px[o + 3] = static_cast<std::uint8_t>(a);
        }
}

// The shaper's character look-up, answered from the face's kept glyphs; everything else it asks of hb. As the
// font library's own look-up does, a symbol font's U+F000 to U+F0FF also stand for U+0000 to U+00FF.
hb_bool_t keptGlyph(hb_font_t*, void* data, hb_codepoint_t unicode, hb_codepoint_t* glyph, void*) {
    const auto* face = static_cast<const FontFace*>(data);
    std::uint32_t g = face->glyphOf(unicode);
    if (!g && unicode <= 0xFF && face->ft->charmap && face->ft->charmap->encoding == FT_ENCODING_MS_SYMBOL)
        g = FT_Get_Char_Index(face->ft, 0xF000 + unicode);
    if (!g) return false;
    *glyph = g;
    return true;
}

hb_font_funcs_t* keptGlyphFuncs() {
    static hb_font_funcs_t* funcs = [] {
        hb_font_funcs_t* f = hb_font_funcs_create();
        hb_font_funcs_set_nominal_glyph_func(f, keptGlyph, nullptr, nullptr);
        hb_font_funcs_make_immutable(f);
        return f;
    }();
    return funcs;
}

// Draws one glyph of `ft`, already at the key's size (`scale` from face units at that size to pixels, for
// colour strikes), into the atlas's colours; nothing when the font library cannot.
std::optional<DrawnGlyph> drawGlyph(FT_Library library, FT_Face ft, bool bitmap, float scale, const GlyphKey& key) {
    DrawnGlyph g;
    FT_Glyph stroked = nullptr;
    const FT_Bitmap* bm = nullptr;
    if (bitmap) {
        if (FT_Load_Glyph(ft, key.glyph, FT_LOAD_COLOR) != 0) return std::nullopt;
        bm = &ft->glyph->bitmap;
        g.color = true;
        g.left = ft->glyph->bitmap_left * scale;
        g.top = ft->glyph->bitmap_top * scale;
    } else {
        if (FT_Load_Glyph(ft, key.glyph, FT_LOAD_NO_BITMAP) != 0) return std::nullopt;
        FT_GlyphSlot slot = ft->glyph;
        if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
            if (key.style & kGlyphBold) FT_Outline_Embolden(&slot->outline, key.pixels / kSyntheticBoldDivisor);
            if (key.style & kGlyphItalic) {
                FT_Matrix shear{0x10000, kItalicShear, 0, 0x10000};
                FT_Outline_Transform(&slot->outline, &shear);
            }
        }
        if (key.outline > 0 && FT_Get_Glyph(slot, &stroked) == 0) {
            FT_Stroker stroker = nullptr;
            FT_Stroker_New(library, &stroker);
            FT_Stroker_Set(stroker, key.outline * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            FT_Glyph_StrokeBorder(&stroked, stroker, 0, 1);
            FT_Stroker_Done(stroker);
            FT_Glyph_To_Bitmap(&stroked, FT_RENDER_MODE_NORMAL, nullptr, 1);
            auto* bg = reinterpret_cast<FT_BitmapGlyph>(stroked);
            bm = &bg->bitmap;
            g.left = static_cast<float>(bg->left);
            g.top = static_cast<float>(bg->top);
        } else {
            if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return std::nullopt;
            bm = &slot->bitmap;
            g.left = static_cast<float>(slot->bitmap_left);
            g.top = static_cast<float>(slot->bitmap_top);
        }
    }
    if (bm->width > 0 && bm->rows > 0) {
        g.width = g.color ? std::max(1, static_cast<int>(std::lround(bm->width * scale))) : static_cast<int>(bm->width);
        g.height = g.color ? std::max(1, static_cast<int>(std::lround(bm->rows * scale))) : static_cast<int>(bm->rows);
        g.rgba.resize(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height) * 4);
        if (g.color)
            copyColor(*bm, g.rgba.data(), g.width, g.height);
        else
            copyGray(*bm, g.rgba.data());
    }
    if (stroked) FT_Done_Glyph(stroked);
    return g;
}

// Fewer new glyphs than this are drawn where they are asked for: waking the painters would cost more.
constexpr std::size_t kPaintTogetherFrom = 8;
constexpr unsigned kMostPainters = 3;

}  // namespace

// Threads that draw glyphs ahead, each with its own font library and its own copy of every face it needs (a face
// may not be used by two threads at once), read from the same file or bytes as the store's.
class GlyphPainters {
  public:
    struct Job {
        GlyphKey key;
        std::optional<DrawnGlyph> drawn;
    };

    explicit GlyphPainters(unsigned count) {
        for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { run(); });
    }
    ~GlyphPainters() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (auto& t : threads_) t.join();
    }
    GlyphPainters(const GlyphPainters&) = delete;
    GlyphPainters& operator=(const GlyphPainters&) = delete;

    // Draws every job, `here` drawing on the calling thread beside the painters; returns when all are drawn.
    // `fonts` is the store's fonts generation: a painter drops its faces when it changed.
    void paint(std::vector<Job>& jobs, std::uint64_t fonts, const std::function<void(Job&)>& here) {
        std::unique_lock lock(mutex_);
        jobs_ = &jobs;
        next_ = finished_ = 0;
        fonts_ = fonts;
        ++round_;
        lock.unlock();
        wake_.notify_all();
        lock.lock();
        while (next_ < jobs.size()) {
            Job& job = jobs[next_++];
            lock.unlock();
            here(job);
            lock.lock();
            ++finished_;
        }
        done_.wait(lock, [&] { return finished_ == jobs.size(); });
        jobs_ = nullptr;
    }

  private:
    struct Face {
        FT_Face ft = nullptr;
        int size64 = -1;
    };

    void run() {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) library = nullptr;
        std::unordered_map<const FontFace*, Face> faces;
        std::uint64_t facesOf = 0, seen = 0;
        auto closeFaces = [&faces] {
            for (auto& [of, face] : faces)
                if (face.ft) FT_Done_Face(face.ft);
            faces.clear();
        };
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
            if (stopping_) break;
            seen = round_;
            if (fonts_ != facesOf) {
                closeFaces();
                facesOf = fonts_;
            }
            while (jobs_ && next_ < jobs_->size()) {
                Job& job = (*jobs_)[next_++];
                lock.unlock();
                if (library) job.drawn = draw(library, faces, job.key);
                lock.lock();
                if (++finished_ == jobs_->size()) done_.notify_all();
            }
        }
        lock.unlock();
        closeFaces();
        if (library) FT_Done_FreeType(library);
    }

    static std::optional<DrawnGlyph> draw(FT_Library library, std::unordered_map<const FontFace*, Face>& faces,
                                          const GlyphKey& key) {
        const FontFace& of = *key.face;
        Face& face = faces[&of];
        if (!face.ft) {
            const FT_Error err =
                of.bytes.empty() ? FT_New_Face(library, of.path.c_str(), of.faceIndex, &face.ft)
                                 : FT_New_Memory_Face(library, of.bytes.data(), static_cast<FT_Long>(of.bytes.size()),
                                                      of.faceIndex, &face.ft);
            if (err != 0) {
                face.ft = nullptr;
                faces.erase(&of);
                return std::nullopt;
            }
            if (of.bitmap) FT_Select_Size(face.ft, 0);
        }
        float scale = 1;
        if (of.bitmap) {
            scale = static_cast<float>(key.pixels) / 64.f / static_cast<float>(of.strike);
        } else if (face.size64 != key.pixels) {
            FT_Set_Char_Size(face.ft, 0, key.pixels, 72, 72);
            face.size64 = key.pixels;
        }
        return drawGlyph(library, face.ft, of.bitmap, scale, key);
    }

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::vector<Job>* jobs_ = nullptr;
    std::size_t next_ = 0, finished_ = 0;
    std::uint64_t round_ = 0, fonts_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

FontFace::~FontFace() {
    if (shaper) hb_font_destroy(shaper);
    if (hb) hb_font_destroy(hb);
    if (ft) FT_Done_Face(ft);
}

std::uint32_t FontFace::glyphOf(char32_t cp) const {
    constexpr char32_t kPage = 256, kKept = 0x10000;
    if (cp >= kKept) return FT_Get_Char_Index(ft, cp);
    if (pages_.empty()) pages_.resize(kKept / kPage);
    auto& page = pages_[cp / kPage];
    if (!page) {
        page = std::make_unique<std::uint32_t[]>(kPage);
        std::fill(page.get(), page.get() + kPage, kUnknown);
    }
    std::uint32_t& glyph = page[cp % kPage];
    if (glyph == kUnknown) glyph = FT_Get_Char_Index(ft, cp);
    return glyph;
}

void FontFace::followSize() {
    if (!shaper) return;
    int x = 0, y = 0;
    hb_font_get_scale(hb, &x, &y);
    hb_font_set_scale(shaper, x, y);
    unsigned px = 0, py = 0;
    hb_font_get_ppem(hb, &px, &py);
    hb_font_set_ppem(shaper, px, py);
    hb_font_set_ptem(shaper, hb_font_get_ptem(hb));
    unsigned count = 0;
    const int* coords = hb_font_get_var_coords_normalized(hb, &count);
    if (count > 0) hb_font_set_var_coords_normalized(shaper, coords, count);
}

float FontFace::useSize64(int size64) {
    if (bitmap) return static_cast<float>(size64) / 64.f / static_cast<float>(strike);
    if (currentSize64 != size64) {
        FT_Set_Char_Size(ft, 0, size64, 72, 72);
        hb_ft_font_changed(hb);
        followSize();
        currentSize64 = size64;
    }
    return 1;
}

float FontFace::ascent(int pixels) {
    const float k = useSize(pixels);
    return static_cast<float>(ft->size->metrics.ascender) / 64.f * k;
}

float FontFace::descent(int pixels) {
    const float k = useSize(pixels);
    return -static_cast<float>(ft->size->metrics.descender) / 64.f * k;
}

std::size_t GlyphKeyHash::operator()(const GlyphKey& k) const {
    std::size_t h = std::hash<const void*>()(k.face);
    for (std::size_t v : {std::size_t{k.glyph}, std::size_t(k.pixels), std::size_t(k.style), std::size_t(k.outline)})
        h = h * 1000003u ^ v;
    return h;
}

FontStore& FontStore::instance() {
    static FontStore* store = new FontStore;
    return *store;
}

FontStore::FontStore() {
    if (FT_Init_FreeType(&library_) != 0) log::error("the font library did not start");
    atlas_ = Shared<Texture>::make(kAtlasSize, kAtlasFirstRows, "glyph atlas");
}

FontStore::~FontStore() = default;

bool FontStore::add(std::string name, std::string path, std::vector<std::uint8_t> bytes, int faceIndex) {
    if (!library_) return false;
    auto face = std::make_unique<FontFace>();
    face->name = name;
    face->path = path;
    face->faceIndex = faceIndex;
    face->bytes = std::move(bytes);
    const FT_Error err = face->bytes.empty()
                             ? FT_New_Face(library_, path.c_str(), faceIndex, &face->ft)
                             : FT_New_Memory_Face(library_, face->bytes.data(),
                                                  static_cast<FT_Long>(face->bytes.size()), faceIndex, &face->ft);
    if (err != 0) {
        face->ft = nullptr;
        log::error("font {}: cannot read {} (error {})", name, path.empty() ? "its data" : path, err);
        return false;
    }
    if (!FT_IS_SCALABLE(face->ft) && face->ft->num_fixed_sizes > 0) {
        face->bitmap = true;
        FT_Select_Size(face->ft, 0);
        face->strike = face->ft->available_sizes[0].y_ppem / 64;
        if (face->strike <= 0) face->strike = face->ft->available_sizes[0].height;
    }
    face->hb = hb_ft_font_create_referenced(face->ft);
    if (face->bitmap) hb_ft_font_set_load_flags(face->hb, FT_LOAD_COLOR);
    face->shaper = hb_font_create_sub_font(face->hb);
    hb_font_set_funcs(face->shaper, keptGlyphFuncs(), face.get(), nullptr);
    faces_[name] = std::move(face);
    recent_.fill({});
    chains_.clear();
    ++fontsGeneration_;
    return true;
}

void FontStore::ensureDefaults() {
    if (defaultsDone_) return;
    defaultsDone_ = true;
    std::vector<std::string> names;
    for (const SystemFont& f : kSystemFonts) {
        if (!std::filesystem::exists(f.path)) {
            log::warn("font {} missing: {}", f.name, f.path);
            continue;
        }
        // The faces outside the default chain open when first named (FontStore::face): each face of the Han
        // collection costs some 2 MB once open, and most players read one form only.
        if (!f.fallback) continue;
        if (faces_.find(f.name) == faces_.end() && !add(f.name, f.path, {}, f.index)) continue;
        names.push_back(f.name);
    }
    if (fallbacks_.empty()) fallbacks_ = std::move(names);
    chains_.clear();
}

FontFace* FontStore::face(std::string_view name) {
    ensureDefaults();
    auto it = faces_.find(name);
    if (it != faces_.end()) return it->second.get();
    for (const SystemFont& f : kSystemFonts)
        if (f.name == name && std::filesystem::exists(f.path) && add(f.name, f.path, {}, f.index))
            return faces_.find(name)->second.get();
    return nullptr;
}

const std::vector<FontFace*>& FontStore::chain(std::string_view name) {
    ensureDefaults();
    if (auto it = chains_.find(name); it != chains_.end()) return it->second;
    std::vector<FontFace*> chain;
    auto push = [&](std::string_view n) {
        FontFace* f = face(n);
        if (f && std::find(chain.begin(), chain.end(), f) == chain.end()) chain.push_back(f);
    };
    push(name.empty() ? std::string_view("Default") : name);
    for (auto& n : fallbacks_) push(n);
    return chains_[std::string(name)] = std::move(chain);
}

void FontStore::setFallbacks(std::vector<std::string> names) {
    ensureDefaults();
    fallbacks_ = std::move(names);
    chains_.clear();
    ++fontsGeneration_;
}

bool FontStore::place(int w, int h, Rect& out) {
    if (w + kPadding > kAtlasSize || h + kPadding > kAtlasSize) return false;
    if (shelfX_ + w + kPadding > kAtlasSize) {
        shelfY_ += shelfH_ + kPadding;
        shelfX_ = 0;
        shelfH_ = 0;
    }
    if (shelfY_ + h + kPadding > atlas_->height()) {
        if (atlas_->height() >= kAtlasSize) return false;
        int rows = atlas_->height();
        while (shelfY_ + h + kPadding > rows && rows < kAtlasSize) rows *= 2;
        if (shelfY_ + h + kPadding > rows) return false;
        // The glyphs keep their places, but their texture coordinates change with the atlas's height.
        atlas_->extendRows(rows);
        ++generation_;
    }
    out = {static_cast<float>(shelfX_), static_cast<float>(shelfY_), static_cast<float>(w), static_cast<float>(h)};
    shelfX_ += w + kPadding;
    shelfH_ = std::max(shelfH_, h);
    return true;
}

void FontStore::clearAtlas() {
    glyphs_.clear();
    recent_.fill({});
    std::fill(atlas_->modify().begin(), atlas_->modify().end(), 0);
    shelfX_ = shelfY_ = shelfH_ = 0;
    ++generation_;
    log::warn("glyph atlas full: cleared");
}

const AtlasGlyph* FontStore::glyph(FontFace* face, std::uint32_t glyphId, int size64, int style, int outline) {
    const Key key{face, glyphId, size64, style, outline};
    const std::size_t at =
        (glyphId * 31u + static_cast<std::size_t>(size64) * 7u + static_cast<std::size_t>(style) * 3u +
         static_cast<std::size_t>(outline) * 13u + (reinterpret_cast<std::uintptr_t>(face) >> 4)) %
        kRecent;
    Recent& recent = recent_[at];
    if (recent.glyph && recent.key == key) return recent.glyph;
    if (auto it = glyphs_.find(key); it != glyphs_.end()) {
        recent = {key, &it->second};
        return &it->second;
    }
    if (foresee_) {
        // The first new glyph of a pass: the others of the texts still to draw are drawn with it.
        std::vector<GlyphKey> wanted;
        auto foresee = std::move(foresee_);
        foresee_ = nullptr;
        foresee(wanted);
        prepare(wanted);
    }
    DrawnGlyph drawn;
    if (auto ahead = prepared_.find(key); ahead != prepared_.end()) {
        drawn = std::move(ahead->second);
        prepared_.erase(ahead);
    } else if (auto here = drawHere(key); here) {
        drawn = std::move(*here);
    } else {
        return nullptr;
    }
    AtlasGlyph g;
    g.color = drawn.color;
    g.left = drawn.left;
    g.top = drawn.top;
    g.width = static_cast<float>(drawn.width);
    g.height = static_cast<float>(drawn.height);
    if (drawn.width > 0 && drawn.height > 0) {
        if (!place(drawn.width, drawn.height, g.rect)) {
            clearAtlas();
            if (!place(drawn.width, drawn.height, g.rect)) return nullptr;
        }
        auto& px = atlas_->modify();
        const auto rowBytes = static_cast<std::size_t>(drawn.width) * 4;
        for (int y = 0; y < drawn.height; ++y)
            std::memcpy(
                px.data() +
                    ((static_cast<std::size_t>(g.rect.y) + y) * kAtlasSize + static_cast<std::size_t>(g.rect.x)) * 4,
                drawn.rgba.data() + static_cast<std::size_t>(y) * rowBytes, rowBytes);
    }
    const AtlasGlyph* made = &glyphs_.emplace(key, g).first->second;
    recent = {key, made};
    return made;
}

std::optional<DrawnGlyph> FontStore::drawHere(const GlyphKey& key) {
    const float scale = key.face->useSize64(key.pixels);
    return drawGlyph(library_, key.face->ft, key.face->bitmap, scale, key);
}

void FontStore::foreseeWith(std::function<void(std::vector<GlyphKey>&)> foresee) {
    foresee_ = std::move(foresee);
    if (!prepared_.empty()) prepared_.clear();
}

void FontStore::prepare(const std::vector<GlyphKey>& wanted) {
    if (!prepared_.empty()) prepared_.clear();
    std::vector<GlyphPainters::Job> jobs;
    std::unordered_set<Key, GlyphKeyHash> seen;
    for (const Key& key : wanted)
        if (!glyphs_.contains(key) && seen.insert(key).second) jobs.push_back({key, std::nullopt});
    if (jobs.size() < kPaintTogetherFrom) return;
    if (!painters_) {
        const unsigned cores = std::thread::hardware_concurrency();
        const unsigned count = std::min(kMostPainters, cores > 1 ? cores - 1 : 0u);
        if (count == 0) return;
        painters_ = std::make_unique<GlyphPainters>(count);
    }
    painters_->paint(jobs, fontsGeneration_, [this](GlyphPainters::Job& job) { job.drawn = drawHere(job.key); });
    for (auto& job : jobs)
        if (job.drawn) prepared_.emplace(job.key, std::move(*job.drawn));
}

}  // namespace engine
