#pragma once
// A text drawn in its node's rectangle: shaped, wrapped, aligned and with rich-text markup.
//
// The mesh holds one quad per UTF-16 unit of the visible text (spaces and line breaks too, as empty quads;
// hidden markup has none), corners in the order top-left, top-right, bottom-right, bottom-left. Units past a
// truncated end get empty quads at the end. Some scripts need more glyphs than units (marks split in two):
// those extra quads follow after all the units' quads. onMeshRebuilt() is the vertices-changed notice.
//
// Rich text (on by default): <b>, <i>, <size=N>, <color=#RRGGBB[AA]> or <color=name>, each closed by its
// </tag>. A tag that is cut off or unknown is drawn as plain text.

#include <glm/vec2.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Graphic.h"
#include "engine/text/RichText.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
enum class HorizontalOverflow { Wrap, Overflow };
enum class VerticalOverflow { Truncate, Overflow };
enum class FontStyle { Normal, Bold, Italic, BoldItalic };

struct LayoutSettings;
struct GlyphKey;
struct ShapedText;

// The lines a layout broke a shaping into and kept in its rectangle. A text keeps those that naming its glyphs
// found, so that the mesh built next from the same shaping does not break and keep them again.
struct LaidLines {
    struct Line {
        std::size_t first = 0, end = 0;  // units [first, end)
        float width = 0;                 // without trailing spaces
        float ascent = 0, descent = 0;
    };
    std::vector<Line> lines;
    std::size_t kept = 0;  // the first lines, that fit the rectangle
    float height = 0;      // that they take
    // What they were found for: the shaping and the settings that breaking and keeping read.
    const ShapedText* shaped = nullptr;
    bool wrap = false;
    float width = 0, rectHeight = 0, lineSpacing = 0;
    VerticalOverflow vOverflow{};
    bool valid = false;
};

class Text : public Cloneable<Text, Graphic> {
  public:
    static constexpr int kDefaultFontSize = 28;

    Text();
    Text(const Text& other);
    ~Text() override;

    // UTF-8.
    const std::string& text() const { return text_; }
    void setText(std::string text);

    // A font registered in engine::fonts (see engine/text/Fonts.h); glyphs it lacks come from the fallbacks.
    const std::string& font() const { return font_; }
    void setFont(std::string name);
    int fontSize() const { return fontSize_; }
    void setFontSize(int size);
    FontStyle fontStyle() const { return fontStyle_; }
    void setFontStyle(FontStyle style);
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float spacing);
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor anchor);
    HorizontalOverflow horizontalOverflow() const { return hOverflow_; }
    void setHorizontalOverflow(HorizontalOverflow overflow);
    VerticalOverflow verticalOverflow() const { return vOverflow_; }
    void setVerticalOverflow(VerticalOverflow overflow);
    bool richText() const { return richText_; }
    void setRichText(bool on);
    // Shrinks the size (down to minSize) until the text fits the rectangle.
    bool bestFit() const { return bestFit_; }
    void setBestFit(bool on, int minSize = 10, int maxSize = 40);
    // Puts glyph corners on whole screen pixels (the drawing puts the text's origin on one).
    bool pixelSnap() const { return pixelSnap_; }
    void setPixelSnap(bool on);
    // A text that shows a new value every second or so (a count-down, a clock) keeps its shapings to itself:
    // each value shows once, and among the shapings that texts share it would push out those a screen shows again.
    // A text notices it by itself: given a new text a second or so after the last change, a few times in a row,
    // it ticks from then on. Marking it ahead spares the shared shapings its first values too.
    bool ticking() const { return ticking_; }
    void setTicking(bool on);

    // An outline of width (UI units) around every glyph; width 0 turns it off.
    void setOutline(Color color, float width = 1.5f);
    Color outlineColor() const { return outlineColor_; }
    float outlineWidth() const { return outlineWidth_; }

    // A vertical gradient over the glyphs, top colour to bottom colour, in place of the text's colour (runs
    // coloured by markup keep theirs; the text's alpha still applies). Setting the colours turns it on;
    // switching it off shows the plain colour again and keeps the colours for later.
    void setGradient(Color top, Color bottom);
    void setGradientEnabled(bool on);
    bool gradientEnabled() const { return gradient_; }
    Color gradientTop() const { return gradientTop_; }
    Color gradientBottom() const { return gradientBottom_; }

    // Size needed by the text laid out in extents (a negative extent: unlimited).
    glm::vec2 preferredSize(glm::vec2 extents = {-1, -1});
    // With no width limit, and the height for the current width.
    float preferredWidth();
    float preferredHeight();

    // Visible UTF-16 units (markup excluded) of the current text, and how many of them were laid out.
    int characterCount();
    int visibleCount();
    // Number of lines of the last layout.
    int lineCount();

    const Texture* mainTexture() const override;
    bool alignsToPixels() const override { return pixelSnap_; }
    // Adds the glyphs that its next mesh draws, each at its phase, when the mesh is out of date (none for best fit,
    // which finds its size by laying out several times).
    void upcomingGlyphs(std::vector<GlyphKey>& out);

  protected:
    void populateMesh(Mesh& mesh) override;
    bool meshStale() const override;
    bool populatedWithin(Rect& out) const override;

  private:
    // Parsing and shaping survive layout changes (size of the rectangle, alignment, colour of the whole text).
    // The shaping is shared with other texts that show the same words alike. Held in the text itself: a
    // screenful of new texts allocates no cache for each.
    struct Cache {
        bool parsedValid = false;
        richtext::Parsed parsed;
        bool shapedValid = false;
        float shapedScale = 0;
        float shapedRaster = 0;
        std::shared_ptr<const ShapedText> shaped;
        // The lines that naming the glyphs of the shaping found, for the mesh built next.
        LaidLines laid;
        // The root canvas's scale for the screen and its node, as last found, and the versions they were found
        // at.
        float raster = 1;
        const Node* rasterRoot = nullptr;
        std::uint64_t rasterAncestry = 0;
        std::uint64_t rasterCanvasScale = 0;
        // The scale between that root and the node, in its steps, and the placement versions of both when found.
        float under = 1;
        std::uint64_t underNodeAt = 0, underRootAt = 0;
        const Node* underRoot = nullptr;
    };
    Cache& cache();
    LayoutSettings settingsFor(float sizeScale, Rect rect) const;
    float fitScale();
    // Screen pixels per UI unit where this text is drawn.
    float currentRasterScale() const;
    void reshapeIfNeeded(const LayoutSettings& settings);
    // Counts a change of the text towards ticking.
    void noticeChange();
    // The shaping of the text with these settings: the shared one, or one of its own when it ticks.
    std::shared_ptr<const ShapedText> shaping(const LayoutSettings& settings,
                                              const std::function<const richtext::Parsed&()>& parse) const;

    std::string text_;
    std::string font_;
    int fontSize_ = kDefaultFontSize;
    FontStyle fontStyle_ = FontStyle::Normal;
    float lineSpacing_ = 1;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalOverflow hOverflow_ = HorizontalOverflow::Wrap;
    VerticalOverflow vOverflow_ = VerticalOverflow::Truncate;
    bool richText_ = true;
    bool bestFit_ = false;
    int bestMin_ = 10;
    int bestMax_ = 40;
    bool pixelSnap_ = true;
    bool ticking_ = false;
    // Real time of the last change that counted, and how many changes in a row came a second or so apart.
    double changedAt_ = -1;
    int changesInRow_ = 0;
    Color outlineColor_ = Color::black();
    float outlineWidth_ = 0;
    bool gradient_ = false;
    Color gradientTop_ = Color::white();
    Color gradientBottom_ = Color::white();
    int lastCount_ = 0;
    int lastVisible_ = 0;
    int lastLines_ = 0;
    std::uint64_t atlasGeneration_ = 0;
    std::uint64_t fontsGeneration_ = 0;
    float rasterScale_ = 1;
    // Mutable: finding the raster scale keeps what it found.
    mutable Cache cache_;
};

template <>
struct ComponentKindOf<Text> {
    static constexpr std::uint32_t bit = kind::kText;
};

}  // namespace engine
