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

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Graphic.h"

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

  private:
    struct Cache;
    Cache& cache();
    LayoutSettings settingsFor(float sizeScale, Rect rect) const;
    float fitScale();
    // Screen pixels per UI unit where this text is drawn.
    float currentRasterScale() const;
    void reshapeIfNeeded(const LayoutSettings& settings);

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
    std::unique_ptr<Cache> cache_;
};

template <>
struct ComponentKindOf<Text> {
    static constexpr std::uint32_t bit = kind::kText;
};

}  // namespace engine
