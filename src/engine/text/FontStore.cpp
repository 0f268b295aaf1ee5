#include "engine/text/FontStore.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <span>
#include <system_error>
#include <thread>
#include <tuple>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/StartOver.h"
#include "engine/core/Versions.h"
#include "engine/text/TextLayout.h"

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

// Outlines kept a face: a screen's texts name a few hundred glyphs at a few sizes, and each glyph comes back in
// other phases on later screens.
constexpr std::size_t kLoadedKept = 1024;

// Whether two keys draw from one loaded outline.
bool sameOutline(const GlyphKey& a, const GlyphKey& b) {
    return a.face == b.face && a.glyph == b.glyph && a.pixels == b.pixels && a.style == b.style;
}

// The outline of the key's glyph, size and style, as loaded and styled, kept by the face; null when the font library
// cannot load it.
FT_Glyph loadedOutline(FontFace& face, const GlyphKey& key) {
    const std::uint64_t at =
        (static_cast<std::uint64_t>(key.pixels) << 34) ^ (static_cast<std::uint64_t>(key.style) << 32) ^ key.glyph;
    if (auto it = face.loaded.find(at); it != face.loaded.end()) return it->second;
    if (FT_Load_Glyph(face.ft, key.glyph, FT_LOAD_NO_BITMAP) != 0) return nullptr;
    FT_GlyphSlot slot = face.ft->glyph;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (key.style & kGlyphBold) FT_Outline_Embolden(&slot->outline, key.pixels / kSyntheticBoldDivisor);
        if (key.style & kGlyphItalic) {
            FT_Matrix shear{0x10000, kItalicShear, 0, 0x10000};
            FT_Outline_Transform(&slot->outline, &shear);
        }
    }
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(slot, &glyph) != 0) return nullptr;
    if (face.loaded.size() >= kLoadedKept) {
        for (auto& [k, kept] : face.loaded) FT_Done_Glyph(kept);
        face.loaded.clear();
    }
    return face.loaded[at] = glyph;
}

// Draws one glyph of `face`, already at the key's size (`scale` from face units at that size to pixels, for colour
// strikes), into the atlas's colours; nothing when the font library cannot.
std::optional<DrawnGlyph> drawGlyph(FT_Library library, FontFace& face, float scale, const GlyphKey& key) {
    DrawnGlyph g;
    FT_Glyph drawn = nullptr;
    const FT_Bitmap* bm = nullptr;
    if (face.bitmap) {
        if (FT_Load_Glyph(face.ft, key.glyph, FT_LOAD_COLOR) != 0) return std::nullopt;
        bm = &face.ft->glyph->bitmap;
        g.color = true;
        g.left = face.ft->glyph->bitmap_left * scale;
        g.top = face.ft->glyph->bitmap_top * scale;
    } else {
        FT_Glyph loaded = loadedOutline(face, key);
        if (!loaded || FT_Glyph_Copy(loaded, &drawn) != 0) return std::nullopt;
        // Moved after hinting, which fits the outline to the rows; the columns take the pen's fraction.
        if (key.phase != 0 && drawn->format == FT_GLYPH_FORMAT_OUTLINE) {
            FT_Vector move{(key.phase * 64 + kGlyphPhases / 2) / kGlyphPhases, 0};
            FT_Glyph_Transform(drawn, nullptr, &move);
        }
        if (key.outline > 0) {
            FT_Stroker stroker = nullptr;
            FT_Stroker_New(library, &stroker);
            FT_Stroker_Set(stroker, key.outline * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            FT_Glyph_StrokeBorder(&drawn, stroker, 0, 1);
            FT_Stroker_Done(stroker);
        }
        if (FT_Glyph_To_Bitmap(&drawn, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
            FT_Done_Glyph(drawn);
            return std::nullopt;
        }
        auto* bg = reinterpret_cast<FT_BitmapGlyph>(drawn);
        bm = &bg->bitmap;
        g.left = static_cast<float>(bg->left);
        g.top = static_cast<float>(bg->top);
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
    if (drawn) FT_Done_Glyph(drawn);
    return g;
}

// Fewer new glyphs than this are drawn where they are asked for: waking the painters would cost more.
constexpr std::size_t kPaintTogetherFrom = 8;
constexpr unsigned kMostPainters = 3;
// About this many glyph keys make one task of drawing ahead (some ten glyphs in their phases).
constexpr std::size_t kKeysATask = 24;
// The most glyph names a foresight keeps room for after its pass (half a megabyte).
constexpr std::size_t kForeseenKept = 16384;
constexpr std::chrono::microseconds kLongestWait{150};
constexpr int kTasksWorthWaiting = 3;
// After a round in which a painter was put aside, this many passes of the draw list that have texts to shape or
// glyphs to draw do their work on the main thread alone.
constexpr int kRestPasses = 4;

// The font library's set-up work done on this thread: a face's copy opened, or a size put on a face, which runs
// the font's own programs. A painter that did some in a round was busy, not put aside.
thread_local std::uint64_t tSetUps = 0;

// Opens a face from a file, or from bytes that outlive it, with its HarfBuzz fonts; null when it cannot be read.
std::unique_ptr<FontFace> openFace(FT_Library library, const std::string& path, std::span<const std::uint8_t> bytes,
                                   int faceIndex, FT_Error& err) {
    auto face = std::make_unique<FontFace>();
    err = bytes.empty()
              ? FT_New_Face(library, path.c_str(), faceIndex, &face->ft)
              : FT_New_Memory_Face(library, bytes.data(), static_cast<FT_Long>(bytes.size()), faceIndex, &face->ft);
    if (err != 0) {
        face->ft = nullptr;
        return nullptr;
    }
    face->path = path;
    face->faceIndex = faceIndex;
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
    return face;
}

// A painter thread's own font library and copies of the store's faces, read from the same file or bytes.
struct PainterFaces {
    FT_Library library = nullptr;
    std::uint64_t fonts = 0;  // the store's fonts generation the copies were made in
    std::unordered_map<const FontFace*, std::unique_ptr<FontFace>> copies;

    // Asked for every character shaped on the thread: the last answer is kept.
    FontFace* of(const FontFace& face) {
        if (&face == lastFrom) return lastCopy;
        FontFace* copy = nullptr;
        if (auto it = copies.find(&face); it != copies.end()) {
            copy = it->second.get();
        } else {
            FT_Error err = 0;
            // From the bytes that the store's face reads, mapped from its file or its own: each mapping of the
            // file would count the pages it reads again.
            const FT_Stream stream = face.ft->stream;
            const std::span<const std::uint8_t> bytes = stream && stream->base
                                                            ? std::span<const std::uint8_t>(stream->base, stream->size)
                                                            : std::span<const std::uint8_t>(face.bytes);
            auto opened = library ? openFace(library, face.path, bytes, face.faceIndex, err) : nullptr;
            if (!opened) return nullptr;
            ++tSetUps;
            copy = copies.emplace(&face, std::move(opened)).first->second.get();
        }
        lastFrom = &face;
        lastCopy = copy;
        return copy;
    }
    void clear() {
        copies.clear();
        lastFrom = nullptr;
    }

  private:
    const FontFace* lastFrom = nullptr;
    FontFace* lastCopy = nullptr;
};

thread_local PainterFaces* tPainter = nullptr;

}  // namespace

// Threads that shape texts and draw glyphs ahead beside the main thread, each with faces of its own.
class GlyphPainters {
  public:
    // Throws std::system_error when the system starts no more threads, after ending those it started: a
    // thread dropped while it still runs would end the program.
    explicit GlyphPainters(unsigned count) {
        try {
            for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { run(); });
        } catch (...) {
            stop();
            throw;
        }
    }
    ~GlyphPainters() { stop(); }
    GlyphPainters(const GlyphPainters&) = delete;
    GlyphPainters& operator=(const GlyphPainters&) = delete;

    // Runs task(0) to task(count - 1), on the calling thread beside the painters; returns when all have run.
    // `fonts` is the store's fonts generation: a painter drops its copies when it changed.
    void run(std::size_t count, std::uint64_t fonts, const std::function<void(std::size_t)>& task) {
        settle();
        std::unique_lock lock(mutex_);
        task_ = &task;
        begin(count, fonts);
        lock.unlock();
        wake_.notify_all();
        lock.lock();
        using Clock = std::chrono::steady_clock;
        const auto began = Clock::now();
        std::size_t mine = 0;
        while (next_ < count) {
            const std::size_t i = next_++;
            if (!takeFree(i)) continue;
            lock.unlock();
            task(i);
            lock.lock();
            ++mine;
        }
        const auto waitFrom = Clock::now();
        done_.wait(lock, [&] { return busy_ == 0; });
        task_ = nullptr;
        // On a machine busier than its cores, a painter may be put aside in the middle of a task while this thread
        // waits for it: after a wait longer than a few tasks of its own, the next few passes work here alone. A
        // painter that set up a face or a size in the round was slow for that, not put aside.
        const auto now = Clock::now();
        const Clock::duration perTask =
            mine > 0 ? (waitFrom - began) / static_cast<long>(mine) : Clock::duration::zero();
        if (!setUp_ && now - waitFrom > std::max<Clock::duration>(kLongestWait, perTask * kTasksWorthWaiting))
            restPasses_ = kRestPasses;
    }

    // Starts task(0) to task(count - 1) on the painters and returns at once; the caller takes each task's result
    // with claim(), and the painters stop at the next round. Gives the round's number.
    std::uint64_t start(std::size_t count, std::uint64_t fonts, std::function<void(std::size_t)> task) {
        settle();
        std::unique_lock lock(mutex_);
        owned_ = std::move(task);
        task_ = &owned_;
        begin(count, fonts);
        const std::uint64_t round = round_;
        lock.unlock();
        wake_.notify_all();
        return round;
    }
    enum class Claim {
        Mine,  // no painter has begun it: the caller runs it
        Done,  // a painter ran it
        Busy,  // a painter is running it still, after the caller waited `patience`
    };
    // What became of task i of a round that start() began.
    // Only the caller begins and ends rounds, so it reads which is on, and the states of its tasks, without the lock
    // (which the painters take for every task).
    Claim claim(std::uint64_t round, std::size_t i, std::chrono::microseconds patience) {
        if (round != round_ || !task_) return Claim::Mine;  // the round ended: what it had not begun stays undone
        if (state_[i].load(std::memory_order_acquire) == kDone) return Claim::Done;
        if (takeFree(i)) return Claim::Mine;
        std::unique_lock lock(mutex_);
        const bool done = done_.wait_for(lock, patience, [&] { return state_[i].load() == kDone; });
        return done ? Claim::Done : Claim::Busy;
    }
    // Ends the round that start() began: the painters begin no more of its tasks, and those under way are waited
    // for (by the next round, when `wait` is false).
    void settle(bool wait = true) {
        std::unique_lock lock(mutex_);
        if (!task_) return;
        next_ = count_;
        if (!wait) return;
        done_.wait(lock, [&] { return busy_ == 0; });
        task_ = nullptr;
        owned_ = nullptr;
    }

    bool resting() const { return restPasses_ > 0; }
    // A pass that had work for the painters did it alone.
    void restedPass() {
        if (restPasses_ > 0) --restPasses_;
    }

  private:
    void run() {
        PainterFaces faces;
        if (FT_Init_FreeType(&faces.library) != 0) faces.library = nullptr;
        tPainter = &faces;
        std::uint64_t seen = 0;
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
            if (stopping_) break;
            seen = round_;
            if (fonts_ != faces.fonts) {
                faces.clear();
                faces.fonts = fonts_;
            }
            // Tasks that the caller took are left; a round begun meanwhile is seen from its start.
            while (task_ && round_ == seen && next_ < count_) {
                const std::size_t i = next_++;
                if (!takeFree(i)) continue;
                ++busy_;
                const auto* task = task_;
                const std::uint64_t setUps = tSetUps;
                lock.unlock();
                (*task)(i);
                lock.lock();
                if (tSetUps != setUps) setUp_ = true;
                state_[i].store(kDone, std::memory_order_release);
                --busy_;
                done_.notify_all();
            }
        }
        lock.unlock();
        faces.clear();
        tPainter = nullptr;
        if (faces.library) FT_Done_FreeType(faces.library);
    }

    void begin(std::size_t count, std::uint64_t fonts) {
        count_ = count;
        next_ = 0;
        fonts_ = fonts;
        setUp_ = false;
        if (count > stateRoom_) {
            stateRoom_ = std::max(count, 2 * stateRoom_);
            state_ = std::make_unique<std::atomic<std::uint8_t>[]>(stateRoom_);
        }
        for (std::size_t i = 0; i < count; ++i) state_[i].store(kFree, std::memory_order_relaxed);
        ++round_;
    }

    // Marks task i as begun when no one has begun it.
    bool takeFree(std::size_t i) {
        std::uint8_t free = kFree;
        return state_[i].compare_exchange_strong(free, kTaken, std::memory_order_acq_rel);
    }

    void stop() {
        settle();
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (auto& t : threads_) t.join();
    }

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(std::size_t)>* task_ = nullptr;
    std::function<void(std::size_t)> owned_;  // the task of a round that start() began
    std::size_t count_ = 0, next_ = 0;
    std::size_t busy_ = 0;  // painters in the middle of a task
    // Each task's state in the round: not begun, begun (by a painter or the caller), run by a painter.
    enum : std::uint8_t { kFree, kTaken, kDone };
    std::unique_ptr<std::atomic<std::uint8_t>[]> state_;
    std::size_t stateRoom_ = 0;
    std::uint64_t round_ = 0, fonts_ = 0;
    bool stopping_ = false;
    bool setUp_ = false;  // a painter set up a face or a size in this round
    int restPasses_ = 0;
    std::vector<std::thread> threads_;
};

FontFace::~FontFace() {
    for (auto& [at, glyph] : loaded) FT_Done_Glyph(glyph);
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

void FontFace::activateSize(int size64) {
    ++sizeClock_;
    for (auto& kept : sizes_)
        if (kept.size64 == size64) {
            kept.used = sizeClock_;
            FT_Activate_Size(kept.size);
            return;
        }
    // A face shows few sizes at once (texts that scale as they move pass through many): past this many, the
    // least recently used size object takes the new size. Setting a size again runs the font's set-up program
    // before the next hinted glyph, as much work as hinting three glyphs, and the gallery's screens show some
    // sixty sizes of the default face; but a new size object first runs the font's own program, about as much
    // again: with 64 kept, a fight's damage numbers, which scale as they rise, made new ones in the middle of
    // the fight, and its slowest frames took half as long again.
    constexpr std::size_t kKeptSizes = 8;
    FT_Size size = nullptr;
    if (sizes_.empty()) {
        size = ft->size;
        sizes_.push_back({size64, size, sizeClock_});
    } else if (sizes_.size() < kKeptSizes && FT_New_Size(ft, &size) == 0) {
        sizes_.push_back({size64, size, sizeClock_});
    } else {
        auto oldest = std::min_element(sizes_.begin(), sizes_.end(),
                                       [](const KeptSize& a, const KeptSize& b) { return a.used < b.used; });
        *oldest = {size64, oldest->size, sizeClock_};
        size = oldest->size;
    }
    FT_Activate_Size(size);
    FT_Set_Char_Size(ft, 0, size64, 72, 72);
    ++tSetUps;
}

float FontFace::useSize64(int size64) {
    if (bitmap) return static_cast<float>(size64) / 64.f / static_cast<float>(strike);
    if (currentSize64 != size64) {
        activateSize(size64);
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
    for (std::size_t v : {std::size_t{k.glyph}, std::size_t(k.pixels), std::size_t(k.style), std::size_t(k.outline),
                          std::size_t(k.phase)})
        h = h * 1000003u ^ v;
    return h;
}

FontStore& FontStore::instance() {
    static FontStore* store = new FontStore;
    static const bool named = onStartOver([] { store->startOver(); });
    (void)named;
    return *store;
}

void FontStore::startOver() {
    settleAhead();
    if (defaultsDone_) fallbacks_ = defaultFallbacks_;
    forgetChains();
    ++fontsGeneration_;
    glyphs_.clear();
    prepared_.clear();
    foreseen_.clear();
    recent_.fill({});
    atlas_ = Shared<Texture>::make(kAtlasSize, kAtlasFirstRows, "glyph atlas");
    shelfX_ = shelfY_ = shelfH_ = 0;
    ++generation_;
    versions::sharedDrawingChanged();
}

FontStore::FontStore() {
    if (FT_Init_FreeType(&library_) != 0) log::error("the font library did not start");
    atlas_ = Shared<Texture>::make(kAtlasSize, kAtlasFirstRows, "glyph atlas");
}

FontStore::~FontStore() = default;

bool FontStore::add(std::string name, std::string path, std::vector<std::uint8_t> bytes, int faceIndex) {
    if (!library_) return false;
    settleAhead();  // the painters read the faces and their chains
    FT_Error err = 0;
    auto face = openFace(library_, path, bytes, faceIndex, err);
    if (!face) {
        log::error("font {}: cannot read {} (error {})", name, path.empty() ? "its data" : path, err);
        return false;
    }
    // A face read from memory keeps its bytes, which FreeType reads from where they lie: moving the vector
    // keeps its storage.
    face->bytes = std::move(bytes);
    face->name = name;
    faces_[name] = std::move(face);
    recent_.fill({});
    forgetChains();
    ++fontsGeneration_;
    versions::sharedDrawingChanged();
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
    defaultFallbacks_ = names;
    if (fallbacks_.empty()) fallbacks_ = std::move(names);
    forgetChains();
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
    // Asked for by every text several times a frame, nearly always for the font asked for before. Each thread
    // keeps its own last answer: the painters shape too.
    struct Last {
        std::string name;
        const std::vector<FontFace*>* chain = nullptr;
        std::uint64_t chains = 0;  // chainsVersion_ when found
    };
    thread_local Last last;
    if (last.chain && last.chains == chainsVersion_ && name == last.name) return *last.chain;
    ensureDefaults();
    if (auto it = chains_.find(name); it != chains_.end()) {
        last = {std::string(name), &it->second, chainsVersion_};
        return it->second;
    }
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
    settleAhead();
    fallbacks_ = std::move(names);
    forgetChains();
    ++fontsGeneration_;
    versions::sharedDrawingChanged();
}

bool FontStore::fitsAtlas(int w, int h) { return w + kPadding <= kAtlasSize && h + kPadding <= kAtlasSize; }

bool FontStore::place(int w, int h, Rect& out) {
    if (!fitsAtlas(w, h)) return false;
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
        versions::sharedDrawingChanged();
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
    versions::sharedDrawingChanged();
    log::warn("glyph atlas full: cleared");
}

FontStore::Recent& FontStore::recentFor(const Key& key) {
    const std::size_t at =
        (key.glyph * 31u + static_cast<std::size_t>(key.pixels) * 7u + static_cast<std::size_t>(key.style) * 3u +
         static_cast<std::size_t>(key.outline) * 13u + static_cast<std::size_t>(key.phase) * 67u +
         (reinterpret_cast<std::uintptr_t>(key.face) >> 4)) %
        kRecent;
    return recent_[at];
}

bool FontStore::known(const Key& key) {
    const Recent& recent = recentFor(key);
    return (recent.glyph && recent.key == key) || glyphs_.contains(key);
}

const AtlasGlyph* FontStore::glyph(const GlyphKey& key) {
    Recent& recent = recentFor(key);
    if (recent.glyph && recent.key == key) return recent.glyph;
    if (auto it = glyphs_.find(key); it != glyphs_.end()) {
        recent = {key, &it->second};
        return &it->second;
    }
    foreseeGlyphs();  // the first new glyph of a pass: the others of the texts still to draw are drawn with it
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
    if (!fitsAtlas(drawn.width, drawn.height)) {
        // Larger than the whole atlas: it draws nothing, and the glyphs of every other text stay.
        g.width = g.height = 0;
    } else if (drawn.width > 0 && drawn.height > 0) {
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
    FontFace& face = here(key.face);
    const float scale = face.useSize64(key.pixels);
    return drawGlyph(tPainter ? tPainter->library : library_, face, scale, key);
}

FontFace& FontStore::here(FontFace* face) {
    if (!tPainter) return *face;
    FontFace* copy = tPainter->of(*face);
    if (!copy) throw NoFaceHere{};
    return *copy;
}

bool FontStore::paintersReady() {
    if (!painters_ && !noPainters_) {
        const unsigned cores = std::thread::hardware_concurrency();
        const unsigned painters = std::min(kMostPainters, cores > 1 ? cores - 1 : 0u);
        if (painters > 0) {
            // The shaper's process-wide defaults are made when first asked: here, before any painter asks.
            hb_language_get_default();
            hb_unicode_funcs_get_default();
            hb_shape_list_shapers();
            try {
                painters_ = std::make_unique<GlyphPainters>(painters);
            } catch (const std::system_error& error) {
                log::warn("texts are shaped on the main thread alone: no painter thread started ({})", error.what());
            }
        }
        noPainters_ = !painters_;
    }
    return painters_ && !painters_->resting();
}

void FontStore::together(std::size_t count, std::size_t from, const std::function<void(std::size_t)>& task) {
    if (count < from || !paintersReady()) {
        if (count >= from && painters_) painters_->restedPass();
        for (std::size_t i = 0; i < count; ++i) task(i);
        return;
    }
    settleAhead();
    painters_->run(count, fontsGeneration_, task);
}

bool FontStore::startBeside(std::size_t count, std::function<void(std::size_t)> task) {
    paintersReady();
    if (!painters_) return false;
    besideRound_ = painters_->start(count, fontsGeneration_, std::move(task));
    return true;
}

bool FontStore::mineToRun(std::size_t i, bool& busy) {
    // A shaping takes a few microseconds: longer than that, its painter was put aside.
    constexpr std::chrono::microseconds kPatience{20};
    const auto claim = painters_->claim(besideRound_, i, kPatience);
    busy = claim == GlyphPainters::Claim::Busy;
    return claim == GlyphPainters::Claim::Mine;
}

void FontStore::settleAhead() {
    aheadOpen_ = false;
    if (!ahead_) return;
    if (painters_) painters_->settle();
    ahead_->clear();
}

void FontStore::foreseeWith(std::function<void(std::vector<GlyphKey>&)> foresee) {
    foresee_ = std::move(foresee);
    shapedAhead_ = false;
    if (!prepared_.empty()) prepared_.clear();
    // The pass that foresaw is over: the painters begin none of its shapings that are left, and the next use of
    // them waits for those they are in the middle of (by then long done).
    if (aheadOpen_) {
        aheadOpen_ = false;
        if (painters_) painters_->settle(false);
    }
}

void FontStore::foreseeNow() {
    if (!foresee_ || shapedAhead_) return;
    shapedAhead_ = true;
    paintersReady();
    if (!painters_) return;  // alone, this thread shapes each text as it comes, without naming it first
    settleAhead();
    // The texts not shaped yet are named, not shaped, and shaped on the painters from the first on; each text takes
    // its shaping at its turn, or shapes itself when no painter has begun it, so that this thread neither waits for
    // a shaping it could make nor idles while the painters work.
    std::vector<GlyphKey> wanted;
    if (!ahead_) ahead_ = std::make_unique<ShapeAhead>();
    ahead_->name([&] { foresee_(wanted); });
    aheadOpen_ = ahead_->start();
}

void FontStore::foreseeGlyphs() {
    foreseeNow();
    if (!foresee_ || !paintersReady()) return;
    auto foresee = std::move(foresee_);
    foresee_ = nullptr;
    // A screenful of texts names thousands of glyphs: the list keeps its room from one pass to the next.
    std::vector<GlyphKey>& wanted = foreseen_;
    wanted.clear();
    foreseeingGlyphs_ = true;
    foresee(wanted);
    foreseeingGlyphs_ = false;
    prepare(wanted);
    if (wanted.capacity() > kForeseenKept) std::vector<GlyphKey>().swap(wanted);
}

void FontStore::prepare(const std::vector<GlyphKey>& wanted) {
    if (!prepared_.empty()) prepared_.clear();
    std::vector<GlyphKey> missing;
    std::vector<std::optional<DrawnGlyph>> drawn;
    std::unordered_set<Key, GlyphKeyHash> seen;
    for (const Key& key : wanted)
        if (!known(key) && seen.insert(key).second) missing.push_back(key);
    if (missing.size() < kPaintTogetherFrom) return;
    // A task draws keys of one face at one size, in a run of a few glyphs, each with all of its keys (its phases
    // and outlined forms): those share the loaded outline, and hinting it is most of the work of drawing it. A
    // thread that takes a size it had not set last runs the font's set-up program for it first, which costs
    // as much as hinting a few glyphs.
    std::stable_sort(missing.begin(), missing.end(), [](const Key& a, const Key& b) {
        const auto fa = reinterpret_cast<std::uintptr_t>(a.face), fb = reinterpret_cast<std::uintptr_t>(b.face);
        return std::tie(fa, a.pixels, a.style, a.glyph) < std::tie(fb, b.pixels, b.style, b.glyph);
    });
    std::vector<std::size_t> tasks;  // where each task's keys begin, and missing.size() last
    for (std::size_t i = 0; i < missing.size(); ++i) {
        const bool newSize =
            i == 0 || missing[i].face != missing[i - 1].face || missing[i].pixels != missing[i - 1].pixels;
        if (newSize || (i - tasks.back() >= kKeysATask && !sameOutline(missing[i - 1], missing[i]))) tasks.push_back(i);
    }
    tasks.push_back(missing.size());
    drawn.resize(missing.size());
    together(tasks.size() - 1, 1, [&](std::size_t t) {
        for (std::size_t i = tasks[t]; i < tasks[t + 1]; ++i) {
            try {
                drawn[i] = drawHere(missing[i]);
            } catch (const NoFaceHere&) {
                // drawn where it is asked for
            }
        }
    });
    for (std::size_t i = 0; i < missing.size(); ++i)
        if (drawn[i]) prepared_.emplace(missing[i], std::move(*drawn[i]));
}

}  // namespace engine
