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

// Who takes a shaping that ShapeAhead made, in the fonts generation it was made in; it must outlive shapeAll().
struct ShapeTaker {
    void (*take)(void* taker, const std::shared_ptr<const ShapedText>& shaped, std::uint64_t fonts) = nullptr;
    void* taker = nullptr;
};

// Shapings foreseen. While one is open on a thread, a text about to be drawn that has no kept shaping asks for
// one here instead of shaping (Text::upcomingGlyphs), and names its glyphs in a second round; shapeAll() then shapes
// them together, on several threads when there are many, keeps them as shapeShared would have and hands each to
// the texts that asked for it.
class ShapeAhead {
  public:
    ShapeAhead();
    ~ShapeAhead();
    ShapeAhead(const ShapeAhead&) = delete;
    ShapeAhead& operator=(const ShapeAhead&) = delete;
    static ShapeAhead* current();
    using Taker = ShapeTaker;
    // Notes the shaping unless one is kept; false when one is. When it is noted, the taker is handed it once made
    // (not when it could not be made).
    bool ask(std::string_view source, bool markup, const LayoutSettings& settings, Taker taker = {});
    void shapeAll();

  private:
    struct Asked {
        ShapeKey key;
        std::string source;
        bool markup;
        LayoutSettings settings;
        std::shared_ptr<const ShapedText> shaped;
    };
    std::vector<Asked> asked_;
    std::unordered_multimap<std::size_t, std::size_t> keys_;  // the hash of each key asked for: its place in asked_
    std::vector<std::pair<std::size_t, Taker>> takers_;       // each with the place in asked_ of what it takes
    ShapeAhead* outer_;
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
