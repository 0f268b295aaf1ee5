#pragma once
// Shaping and line layout behind Text: characters to fonts (with fallback), runs shaped into glyphs, lines
// broken and aligned, and the mesh of one quad per UTF-16 unit. Kept apart from the component so that
// preferred sizes and best fit can lay out without drawing.

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/Color.h"
#include "engine/render/Mesh.h"
#include "engine/text/RichText.h"
#include "engine/text/Text.h"

namespace engine {

struct FontFace;

struct ShapedGlyph {
    FontFace* face;
    std::uint32_t id;
    int pixels;
    int style;         // bit 0 bold, bit 1 italic
    glm::vec2 offset;  // from the unit's pen position
};

struct ShapedUnit {
    char16_t unit;
    float advance = 0;
    float ascent = 0;
    float descent = 0;
    Color tint;           // a colour tag's colour, its alpha to be multiplied by the text's
    bool tinted = false;  // a colour tag set the colour; otherwise the unit takes the text's colour
    // Its glyphs in the text's list, in the order they draw; none for the later units of a cluster.
    std::uint32_t firstGlyph = 0;
    std::uint32_t glyphCount = 0;
};

struct ShapedText {
    std::vector<ShapedUnit> units;
    std::vector<ShapedGlyph> glyphs;  // every unit's, one run per unit, in unit order
    std::span<const ShapedGlyph> glyphsOf(const ShapedUnit& u) const {
        return {glyphs.data() + u.firstGlyph, u.glyphCount};
    }
};

struct LayoutSettings {
    std::string font;
    float sizeScale = 1;    // best fit: applied to the base size and to size tags
    float rasterScale = 1;  // screen pixels per UI unit: glyphs are drawn and snapped at this resolution, while
                            // the layout stays in UI units and does not change with the screen
    int fontSize = Text::kDefaultFontSize;
    FontStyle style = FontStyle::Normal;
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalOverflow hOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow vOverflow = VerticalOverflow::Truncate;
    bool pixelSnap = true;
    Rect rect;
    Color color;
    Color outlineColor;
    float outlineWidth = 0;
    bool gradient = false;  // vertical, from gradientTop to gradientBottom over the glyphs in the text's colour
    Color gradientTop;
    Color gradientBottom;
};

struct LayoutResult {
    Mesh mesh;
    int units = 0;    // quads for units come first, one each
    int visible = 0;  // units on the lines kept
    int lines = 0;
    glm::vec2 size{0, 0};  // width of the widest line, height of the lines kept
    bool fits = true;      // nothing was cut and no line is wider than the rectangle
};

// Shaping reads the font, style, size and size scale of the settings, not the colour or the rectangle.
ShapedText shapeText(const richtext::Parsed& text, const LayoutSettings& settings);
// The same with the settings' font and its fallbacks, as FontStore::chain gives them.
ShapedText shapeText(const richtext::Parsed& text, const LayoutSettings& settings, const std::vector<FontFace*>& chain);
// The same, shared by every text that shows this source (UTF-8, before parsing) with these settings in the
// fonts loaded now: a list that says "Lv. 10" on every row shapes it once, and a screen opened again shapes
// nothing. parse is called only when the shaping is not there. A bounded number of recent shapings is kept.
std::shared_ptr<const ShapedText> shapeShared(std::string_view source, bool markup, const LayoutSettings& settings,
                                              const std::function<const richtext::Parsed&()>& parse);
// What names one shaping in the shared cache, hashed once when it is made.
struct ShapeKey {
    std::string bytes;
    std::size_t hash = 0;
    bool operator==(const ShapeKey& o) const { return hash == o.hash && bytes == o.bytes; }
    struct Hash {
        std::size_t operator()(const ShapeKey& k) const { return k.hash; }
    };
};

// Shapings foreseen for one pass of the draw list. While it names (name()), a text about to be drawn that has no
// kept shaping asks for one here instead of shaping (Text::upcomingGlyphs); start() then has the painter threads
// shape them from the first on while the pass goes on, and a text at its turn takes its own with take() (which
// shapeShared asks), shaping it itself when no painter has begun it.
class ShapeAhead {
  public:
    ShapeAhead() = default;
    ShapeAhead(const ShapeAhead&) = delete;
    ShapeAhead& operator=(const ShapeAhead&) = delete;
    // The one that is naming on this thread, or null.
    static ShapeAhead* current();
    void name(const std::function<void()>& naming);
    // Notes the shaping for `asker` unless one is kept; false when one is.
    bool ask(std::string_view source, bool markup, const LayoutSettings& settings, const void* asker);
    // Hands what was asked to the painters; false when there is too little, or no painter, and each text shapes
    // itself.
    bool start();
    // The shaping that `asker` asked for with these settings, kept as shapeShared keeps it: a painter's, or made
    // here from parse() when no painter had begun it. Null when it did not ask, or asked at another size, when it
    // could not be made, or when a painter is in the middle of it.
    std::shared_ptr<const ShapedText> take(const void* asker, const LayoutSettings& settings,
                                           const std::function<const richtext::Parsed&()>& parse);
    // Forgets what was asked, keeping the room for the next pass; the painters must be done with it.
    void clear();

  private:
    struct Asked {
        ShapeKey key;
        std::string source;
        bool markup;
        LayoutSettings settings;
        const std::vector<FontFace*>* chain;  // the store's, kept from the asking: the painters look up none
        std::shared_ptr<const ShapedText> shaped;
        bool kept = false;  // taken, and kept in the shared cache
    };
    void shape(Asked& a) const;
    // The place in asked_ of the shaping named by `key`, or asked_.size(); `slot` is where it is or would go.
    std::size_t find(const ShapeKey& key, std::size_t& slot) const;
    std::vector<Asked> asked_;
    // Each key asked for by its hash, open addressed: its place in asked_ plus one, 0 for an empty slot.
    std::vector<std::uint32_t> slots_;
    std::uint64_t fonts_ = 0;  // the fonts generation they were asked in
    // Who asked for what, in the order asked: texts take their shapings in the order they are drawn, as they
    // were named.
    std::vector<std::pair<const void*, std::size_t>> askers_;
    std::size_t nextAsker_ = 0;
    bool started_ = false;
};

// buildMesh false: only the sizes and counts. Given `laid` (a text's, see Text.h), lines it holds for this shaping and
// these settings are taken rather than found again.
LayoutResult layoutText(const ShapedText& shaped, const LayoutSettings& settings, bool buildMesh = true,
                        const LaidLines* laid = nullptr);
// Adds the glyphs that the mesh of this layout asks the atlas for, each at the phase its pen gives it; given
// `laid`, keeps there the lines it found.
void glyphsOfLayout(const ShapedText& shaped, const LayoutSettings& settings, std::vector<GlyphKey>& out,
                    LaidLines* laid = nullptr);

}  // namespace engine
