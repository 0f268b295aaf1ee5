#pragma once
// Loaded font faces (FreeType with a HarfBuzz font over each) and the glyph atlas they draw into. Internal to
// the text code: features name fonts through engine/text/Fonts.h.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

typedef struct FT_FaceRec_* FT_Face;
typedef struct FT_GlyphRec_* FT_Glyph;
typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_SizeRec_* FT_Size;
typedef struct hb_font_t hb_font_t;

namespace engine {

// Style bits of a glyph: synthetic bold and italic, drawn by the atlas.
inline constexpr int kGlyphBold = 1;
inline constexpr int kGlyphItalic = 2;
// Synthetic bold thickens outlines by the pixel size divided by this, and widens the advance as much.
inline constexpr int kSyntheticBoldDivisor = 24;
// A glyph is drawn at this many positions across a pixel (its phases): a text places each glyph's picture on a
// whole pixel, the one drawn at the pen's fraction, so the gaps between letters are those the font asks for.
inline constexpr int kGlyphPhases = 3;

struct FontFace {
    std::string name;
    std::string path;  // with faceIndex, where the face was read from when bytes is empty
    int faceIndex = 0;
    FT_Face ft = nullptr;
    hb_font_t* hb = nullptr;          // reads the face through the font library
    hb_font_t* shaper = nullptr;      // over hb, with the characters' glyphs kept: what texts are shaped with
    std::vector<std::uint8_t> bytes;  // kept alive for faces made from memory
    bool bitmap = false;              // fixed-size colour strikes (emoji)
    int strike = 0;                   // their pixel size
    int currentSize64 = -1;
    // Outlines as loaded (hinted, which is most of the work of drawing a glyph) and styled, by glyph, size and
    // style: a glyph's phases and outlined forms are drawn from one loading. About a thousand are kept.
    std::unordered_map<std::uint64_t, FT_Glyph> loaded;

    ~FontFace();
    // The face's glyph for a character, 0 when it has none. Asked for every character of every new text, by the
    // fallback search and by the shaper: the answers for the Basic Multilingual Plane are kept.
    std::uint32_t glyphOf(char32_t cp) const;
    bool hasGlyph(char32_t cp) const { return glyphOf(cp) != 0; }
    // Makes the shaper take hb's size again, after hb changed it.
    void followSize();
    // Sets the pixel size for shaping and drawing; returns the factor from face units at that size to pixels
    // (1 except for bitmap faces, which only come in their strike size).
    float useSize(int pixels) { return useSize64(pixels * 64); }
    // The same in 1/64 pixels, for glyphs drawn at a fractional screen size.
    float useSize64(int size64);
    // Ascent and descent (positive, pixels) at a size.
    float ascent(int pixels);
    float descent(int pixels);

  private:
    // Puts the face at a size, keeping a size object per size: setting a size again runs the font's own set-up
    // program again before the next hinted glyph, and shaping and drawing switch sizes all the time.
    void activateSize(int size64);

    // Pages of 256 characters below U+10000, made when first asked; kUnknown until a character is asked.
    static constexpr std::uint32_t kUnknown = 0xFFFFFFFF;
    mutable std::vector<std::unique_ptr<std::uint32_t[]>> pages_;
    // The face's sizes lately shown (1/64 pixels), each with its size object and when it was last used.
    struct KeptSize {
        int size64;
        FT_Size size;
        std::uint64_t used;
    };
    std::vector<KeptSize> sizes_;
    std::uint64_t sizeClock_ = 0;
};

// One glyph at one size, style and phase, as the atlas keeps it.
struct GlyphKey {
    FontFace* face;
    std::uint32_t glyph;
    int pixels, style, outline;  // pixels: the size in 1/64 pixels
    int phase = 0;               // drawn this many 1/kGlyphPhases of a pixel right of the pen; 0 for colour faces
    bool operator==(const GlyphKey&) const = default;
};
struct GlyphKeyHash {
    std::size_t operator()(const GlyphKey& k) const;
};

// A glyph as the font library drew it, in the atlas's colours, before it has a place in the atlas.
struct DrawnGlyph {
    float left = 0, top = 0;
    int width = 0, height = 0;
    bool color = false;
    std::vector<std::uint8_t> rgba;  // width * height pixels
};

class GlyphPainters;
class ShapeAhead;

struct AtlasGlyph {
    Rect rect;        // in atlas pixels, from the top left
    float left = 0;   // from the pen to the bitmap's left edge
    float top = 0;    // from the baseline up to the bitmap's top edge
    float width = 0;  // drawn size
    float height = 0;
    bool color = false;  // carries its own colours: drawn untinted
};

class FontStore {
  public:
    static FontStore& instance();

    bool add(std::string name, std::string path, std::vector<std::uint8_t> bytes, int faceIndex);
    FontFace* face(std::string_view name);
    // The named font followed by the fallbacks, each once, skipping names that are not loaded.
    const std::vector<FontFace*>& chain(std::string_view name);
    void setFallbacks(std::vector<std::string> names);
    const std::vector<std::string>& fallbacks() const { return fallbacks_; }

    // The glyph drawn into the atlas (once) at size64 / 64 pixels. Style: kGlyphBold, kGlyphItalic. outline:
    // stroke width in pixels. phase: the outline moved right by phase / kGlyphPhases of a pixel before it is
    // drawn (colour faces have phase 0 only). Its metrics are in those pixels, from the unmoved pen.
    const AtlasGlyph* glyph(const GlyphKey& key);
    // While set, `foresee` names the glyphs that are about to be asked for (the texts still to be drawn in a pass
    // of the draw list). The first text to be shaped (foreseeNow) calls it with shapings foreseen (ShapeAhead),
    // which the painter threads then shape while the pass goes on; the first glyph asked for that the atlas lacks calls
    // it for the glyphs of them all, each at its phase, which takes a layout of every text: a pass whose glyphs are all
    // there names none. Those the atlas lacks are drawn together; each is placed in the atlas when it is asked for, so
    // that the atlas comes out as it would have without. Together means on several threads when there are many. Cleared
    // with an empty function.
    void foreseeWith(std::function<void(std::vector<GlyphKey>&)> foresee);
    void foreseeNow();
    // True while `foresee` is asked for glyphs; after the shapings, it is asked once to take them only.
    bool foreseeingGlyphs() const { return foreseeingGlyphs_; }
    // Runs task(0) to task(count - 1), on the painter threads as well as this one when there are at least `from`.
    // On a painter thread, here() gives the thread's own copy of a face: a face may not be used by two threads.
    void together(std::size_t count, std::size_t from, const std::function<void(std::size_t)>& task);
    // Starts task(0) to task(count - 1) on the painter threads and returns at once; false when there are none.
    // The caller asks for each task with mineToRun(), and runs those that no painter began itself. The painters
    // begin no more of them once the pass ends.
    bool startBeside(std::size_t count, std::function<void(std::size_t)> task);
    // Whether task i of what startBeside() began is the caller's to run (true) or was run by a painter (false),
    // after waiting a moment for a painter in the middle of it; `busy` tells that one is still in the middle of it,
    // and the caller does the work itself rather than wait longer.
    bool mineToRun(std::size_t i, bool& busy);
    // The shapings of the current pass's texts, being made beside it (foreseeNow); null outside a pass.
    ShapeAhead* shapingAhead() const { return aheadOpen_ ? ahead_.get() : nullptr; }
    // The face to use on this thread: the face itself, or a painter thread's copy of it. Throws NoFaceHere when a
    // painter cannot open its copy.
    static FontFace& here(FontFace* face);
    struct NoFaceHere {};
    const Shared<Texture>& atlas() const { return atlas_; }
    // Bumped when the atlas was full and was cleared, or grew taller: every text must lay itself out again.
    std::uint64_t atlasGeneration() const { return generation_; }
    // Bumped when a font is added or the fallbacks change: every text must shape itself again.
    std::uint64_t fontsGeneration() const { return fontsGeneration_; }

  private:
    FontStore();
    ~FontStore();
    void ensureDefaults();
    // Back to the fallbacks the defaults set (the Han form with them) and to an empty atlas of its first size.
    // The faces stay open: shapings and the painter threads hold them, and a name once loaded reads the same.
    void startOver();
    // The glyphs among `wanted` that the atlas lacks, drawn ahead into prepared_.
    void prepare(const std::vector<GlyphKey>& wanted);
    std::optional<DrawnGlyph> drawHere(const GlyphKey& key);
    static bool fitsAtlas(int w, int h);
    bool place(int w, int h, Rect& out);
    void clearAtlas();

    FT_Library library_ = nullptr;
    std::map<std::string, std::unique_ptr<FontFace>, std::less<>> faces_;
    std::vector<std::string> fallbacks_;
    std::vector<std::string> defaultFallbacks_;  // as ensureDefaults() set them
    std::map<std::string, std::vector<FontFace*>, std::less<>> chains_;
    std::uint64_t chainsVersion_ = 1;  // bumped whenever chains_ is emptied
    void forgetChains() {
        chains_.clear();
        ++chainsVersion_;
    }
    bool defaultsDone_ = false;

    using Key = GlyphKey;
    std::unordered_map<Key, AtlasGlyph, GlyphKeyHash> glyphs_;
    // Drawn ahead and not yet asked for; emptied by the next foresight.
    std::unordered_map<Key, DrawnGlyph, GlyphKeyHash> prepared_;
    std::function<void(std::vector<GlyphKey>&)> foresee_;
    std::vector<GlyphKey> foreseen_;  // what the last foresight named
    bool shapedAhead_ = false;        // foresee_ named the shapings of its pass
    bool foreseeingGlyphs_ = false;
    // The first glyph of a pass that the atlas lacks: the shapings foreseen if they were not, then the glyphs.
    void foreseeGlyphs();
    // The last pass's shapings foreseen, which painters may still work on until they are settled.
    std::unique_ptr<ShapeAhead> ahead_;
    bool aheadOpen_ = false;  // its pass is on
    std::uint64_t besideRound_ = 0;
    // Waits for what the painters still do of the last pass, before they, the faces or the chains change.
    void settleAhead();
    std::unique_ptr<GlyphPainters> painters_;
    bool noPainters_ = false;  // a machine of one core, or a system that started no painter thread
    // True when the painters can take work now (made when first asked).
    bool paintersReady();
    // The glyphs asked for last, by a few bits of their key: a text asks for the same few glyphs again and
    // again, and the texts of a screen for those of the texts before them. A screen's texts ask for several
    // hundred, in their phases, outlines and sizes: with 256 places they pushed one another out, and each miss
    // is a look-up in the atlas's table of thousands that misses the processor's caches. Emptied with the atlas.
    struct Recent {
        Key key{};
        const AtlasGlyph* glyph = nullptr;
    };
    static constexpr std::size_t kRecent = 2048;
    std::array<Recent, kRecent> recent_{};
    Recent& recentFor(const Key& key);
    bool known(const Key& key);
    Shared<Texture> atlas_;
    int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
    std::uint64_t generation_ = 0;
    std::uint64_t fontsGeneration_ = 0;
};

}  // namespace engine
