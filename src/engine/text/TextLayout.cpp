#include "engine/text/TextLayout.h"

#include <hb.h>

#include <algorithm>
#include <cmath>

#include "engine/render/QuadIndices.h"
#include "engine/text/Bidi.h"
#include "engine/text/FontStore.h"
#include "engine/text/Utf.h"

namespace engine {

namespace {

constexpr float kFitSlack = 0.5f;
constexpr char32_t kFirstPrintable = 0x20;
constexpr float kTabEms = 2;
constexpr char16_t kFirstRightToLeft = 0x0590;  // Hebrew; surrogates of right-to-left scripts lie above too
constexpr char32_t kFirstMark = 0x0300;         // no combining mark comes before the combining diacriticals
// A size tag makes glyphs at most this many times the text's own size. A box is made for the text's size: a line
// of glyphs many times taller (a server text's <size=999999>) shows nothing of itself and only stretches the box
// and the list around it.
constexpr float kMostTagScale = 4;

bool isMark(char32_t cp) {
    if (cp < kFirstMark) return false;
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), cp)) {
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
            return true;
        default:
            return false;
    }
}

// Joins the character before it: marks, joiners, variation selectors, skin tones.
bool joinsPrevious(char32_t cp) {
    return isMark(cp) || cp == 0x200D || (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0x1F3FB && cp <= 0x1F3FF) ||
           (cp >= 0xE0020 && cp <= 0xE007F);
}

bool isSpace(char16_t u) { return u == ' ' || u == 0x3000 || u == '\t' || u == 0xA0; }

bool isWide(char16_t u) {
    return (u >= 0x2E80 && u <= 0x9FFF) || (u >= 0x3040 && u <= 0x30FF) || (u >= 0xF900 && u <= 0xFAFF) ||
           (u >= 0xFF00 && u <= 0xFFEF);
}

bool isThaiConsonant(char16_t u) { return u >= 0x0E01 && u <= 0x0E2E; }
bool isThaiLeadingVowel(char16_t u) { return u >= 0x0E40 && u <= 0x0E44; }

// Closing punctuation never starts a line; opening punctuation never ends one. Letters and digits are neither,
// and are most of what is asked.
bool plainAlphanumeric(char16_t u) {
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}
bool noBreakBefore(char16_t u) {
    static constexpr std::u16string_view kClosers = u"，。、！？：；）」』】》〉…・ー,.!?:;)]}";
    return !plainAlphanumeric(u) && kClosers.find(u) != std::u16string_view::npos;
}
bool noBreakAfter(char16_t u) {
    static constexpr std::u16string_view kOpeners = u"（「『【《〈([{";
    return !plainAlphanumeric(u) && kOpeners.find(u) != std::u16string_view::npos;
}

// Whether a line may end after unit i.
bool breakAfter(const std::vector<ShapedUnit>& u, std::size_t i) {
    if (i + 1 >= u.size()) return true;
    const char16_t a = u[i].unit, b = u[i + 1].unit;
    if (noBreakBefore(b) || noBreakAfter(a)) return false;
    if (u[i + 1].glyphCount == 0 && !isSpace(b) && b != '\n') return false;  // inside a cluster
    if (isSpace(a) || a == '-' || a == '/') return true;
    if (isWide(a) || isWide(b)) return true;
    return isThaiConsonant(b) && !isThaiLeadingVowel(a) && a >= 0x0E00 && a <= 0x0E7F;
}

FontFace* pickFace(const std::vector<FontFace*>& chain, char32_t cp, FontFace* previous) {
    if (previous && joinsPrevious(cp)) return previous;
    for (FontFace* f : chain)
        if (FontStore::here(f).hasGlyph(cp)) return f;
    return chain.empty() ? nullptr : chain.front();
}

// The shaper's buffer, kept by each thread from one text to the next.
hb_buffer_t* shapingBuffer() {
    struct Kept {
        hb_buffer_t* buffer = hb_buffer_create();
        ~Kept() { hb_buffer_destroy(buffer); }
    };
    thread_local Kept kept;
    return kept.buffer;
}

using Line = LaidLines::Line;

// What shaping and layout work in, kept by each thread from one text to the next so that a screenful of new
// texts does not allocate it again for each.
struct Scratch {
    std::vector<FontFace*> faces;
    std::vector<int> sizes, styles;
    std::vector<std::pair<std::uint32_t, ShapedGlyph>> shaped;  // as the shaper gives them, with their unit
    std::vector<std::uint32_t> filled;
    std::vector<Line> lines;
    // The lines of a layout that only names its glyphs, which may run in the middle of another: the first glyph
    // that the atlas lacks has the texts still to draw name theirs.
    std::vector<Line> namingLines;
};

Scratch& scratch() {
    thread_local Scratch kept;
    return kept;
}

}  // namespace

ShapedText shapeText(const richtext::Parsed& text, const LayoutSettings& s) {
    return shapeText(text, s, FontStore::instance().chain(s.font));
}

ShapedText shapeText(const richtext::Parsed& text, const LayoutSettings& s, const std::vector<FontFace*>& chain) {
    ShapedText out;
    if (chain.empty()) return out;
    FontFace* primary = chain.front();
    const int baseStyle = (s.style == FontStyle::Bold || s.style == FontStyle::BoldItalic ? kGlyphBold : 0) |
                          (s.style == FontStyle::Italic || s.style == FontStyle::BoldItalic ? kGlyphItalic : 0);
    const std::size_t n = text.text.size();
    out.units.resize(n);
    Scratch& work = scratch();
    auto& faces = work.faces;
    auto& sizes = work.sizes;
    auto& styles = work.styles;
    faces.assign(n, nullptr);
    sizes.assign(n, 0);
    styles.assign(n, 0);
    FontFace* previous = nullptr;
    auto pixelsOf = [](float size) { return std::max(1, static_cast<int>(std::lround(size))); };
    const int basePx = pixelsOf(static_cast<float>(s.fontSize) * s.sizeScale);  // of every unit without a size tag
    const float tagBound = static_cast<float>(s.fontSize) * kMostTagScale;
    // The line metrics of the last size seen: most texts have one.
    int metricsPx = 0;
    float ascent = 0, descent = 0;
    for (std::size_t i = 0; i < n;) {
        auto [cp, len] = utf::decode16(text.text, i);
        const auto& st = text.styles[i];
        // Control characters (line breaks, carriage returns, tabs) are drawn by no font.
        FontFace* face = cp < kFirstPrintable ? nullptr : pickFace(chain, cp, previous);
        const int px = st.size ? pixelsOf(std::min(*st.size, tagBound) * s.sizeScale) : basePx;
        if (px != metricsPx) {
            metricsPx = px;
            ascent = FontStore::here(primary).ascent(px);
            descent = FontStore::here(primary).descent(px);
        }
        for (std::size_t k = 0; k < len; ++k) {
            auto& u = out.units[i + k];
            u.unit = text.text[i + k];
            if (st.color) u.tint = *st.color;
            u.tinted = st.color.has_value();
            u.ascent = ascent;
            u.descent = descent;
            faces[i + k] = face;
            sizes[i + k] = px;
            styles[i + k] = baseStyle | (st.bold ? kGlyphBold : 0) | (st.italic ? kGlyphItalic : 0);
        }
        if (cp == '\t') out.units[i].advance = static_cast<float>(px) * kTabEms;
        if (face) previous = face;
        i += len;
    }
    hb_buffer_t* buf = shapingBuffer();
    // Glyphs as the shaper gives them, with their unit; put in unit order at the end.
    auto& shaped = work.shaped;
    shaped.clear();
    for (std::size_t start = 0; start < n;) {
        std::size_t end = start + 1;
        while (end < n && faces[end] == faces[start] && sizes[end] == sizes[start] && styles[end] == styles[start])
            ++end;
        FontFace* face = faces[start];
        if (!face) {
            start = end;
            continue;
        }
        // The glyphs name the store's face; the work is done with this thread's.
        FontFace& own = FontStore::here(face);
        const float k = own.useSize(sizes[start]);
        hb_buffer_clear_contents(buf);
        hb_buffer_set_cluster_level(buf, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
        hb_buffer_add_utf16(buf, reinterpret_cast<const std::uint16_t*>(text.text.data()), static_cast<int>(n),
                            static_cast<unsigned>(start), static_cast<int>(end - start));
        hb_buffer_guess_segment_properties(buf);
        hb_shape(own.shaper, buf, nullptr, 0);
        // Synthetic bold widens each glyph by its strength; the pen makes room for it.
        const float boldExtra = (styles[start] & kGlyphBold) && !face->bitmap
                                    ? static_cast<float>(sizes[start]) / kSyntheticBoldDivisor
                                    : 0.f;
        unsigned count = 0;
        hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &count);
        hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &count);
        for (unsigned g = 0; g < count; ++g) {
            const std::size_t c = std::min<std::size_t>(info[g].cluster, n - 1);
            auto& u = out.units[c];
            shaped.push_back({static_cast<std::uint32_t>(c),
                              {face,
                               info[g].codepoint,
                               sizes[start],
                               styles[start],
                               {u.advance + pos[g].x_offset / 64.f * k, pos[g].y_offset / 64.f * k}}});
            ++u.glyphCount;
            u.advance += pos[g].x_advance / 64.f * k + boldExtra;
        }
        start = end;
    }
    // Each unit's run starts after those of the units before it; within a run, the shaper's order stays.
    std::uint32_t next = 0;
    for (auto& u : out.units) {
        u.firstGlyph = next;
        next += u.glyphCount;
    }
    out.glyphs.resize(shaped.size());
    auto& filled = work.filled;
    filled.assign(n, 0);
    for (const auto& [unit, glyph] : shaped) out.glyphs[out.units[unit].firstGlyph + filled[unit]++] = glyph;
    return out;
}

namespace {

// A line's width and height as its units are added one by one: the width of the units up to its last one that is
// not a space, and its tallest unit.
struct LineMeasure {
    float pen = 0, width = 0, ascent = 0, descent = 0;

    void add(const ShapedUnit& unit) {
        pen += unit.advance;
        if (!isSpace(unit.unit) && unit.unit != '\n') width = pen;
        ascent = std::max(ascent, unit.ascent);
        descent = std::max(descent, unit.descent);
    }
    // The units [first, end) as one line. An empty line takes the height of the unit before it.
    Line line(const std::vector<ShapedUnit>& u, std::size_t first, std::size_t end) const {
        Line out{first, end};
        out.width = width;
        out.ascent = ascent;
        out.descent = descent;
        if (out.ascent == 0 && first > 0) {
            out.ascent = u[first - 1].ascent;
            out.descent = u[first - 1].descent;
        }
        return out;
    }
};

// Lines end after each line feed and, when wrapping, before a unit that would pass `maxWidth`: at the last
// place a break is allowed on the line, or else at that unit, never inside a cluster. Each line is measured as
// its units are walked; only a line cut before the unit that passes the width is measured again, up to the cut.
void breakLines(const std::vector<ShapedUnit>& u, bool wrap, float maxWidth, std::vector<Line>& lines) {
    lines.clear();
    if (u.empty()) return;
    const std::size_t n = u.size();
    std::size_t first = 0;
    LineMeasure line;  // of the units [first, i)
    for (std::size_t i = 0; i < n; ++i) {
        if (u[i].unit == '\n') {
            line.add(u[i]);
            lines.push_back(line.line(u, first, i + 1));
            first = i + 1;
            line = {};
            continue;
        }
        const bool overflows =
            wrap && !isSpace(u[i].unit) && line.pen + u[i].advance > maxWidth + kFitSlack && i > first;
        if (overflows) {
            // After the last unit of the line that a break may follow, looked for only when the line is full.
            std::size_t cut = i;
            for (std::size_t k = i; k-- > first;)
                if (breakAfter(u, k)) {
                    cut = k + 1;
                    break;
                }
            while (cut > first + 1 && cut < n && u[cut].glyphCount == 0 && !isSpace(u[cut].unit)) --cut;
            LineMeasure kept;
            for (std::size_t k = first; k < cut; ++k) kept.add(u[k]);
            lines.push_back(kept.line(u, first, cut));
            first = cut;
            line = {};
            for (std::size_t k = cut; k < i; ++k) line.add(u[k]);
        }
        line.add(u[i]);
    }
    if (first < n || lines.empty() || u.back().unit == '\n') lines.push_back(line.line(u, first, n));
}

// The lines that fit below one another in the rectangle (all of them unless truncating; the first is always
// shown), and the height they take.
struct KeptLines {
    std::size_t count = 0;
    float height = 0;
};

KeptLines keepLines(const std::vector<Line>& lines, const LayoutSettings& s) {
    KeptLines kept;
    for (const Line& l : lines) {
        const float h = (l.ascent + l.descent) * (kept.count == 0 ? 1.f : s.lineSpacing);
        if (s.vOverflow == VerticalOverflow::Truncate && kept.count > 0 && kept.height + h > s.rect.height + kFitSlack)
            break;
        kept.height += h;
        ++kept.count;
    }
    return kept;
}

// Right-to-left glyphs come from the shaper in visual order, each cluster on its own unit; a line puts the
// units themselves in the order they show. Every right-to-left letter lies at or above kFirstRightToLeft, so
// most texts skip the bidi pass and keep their units in order.
class UnitOrder {
  public:
    explicit UnitOrder(const std::vector<ShapedUnit>& u) {
        if (std::none_of(u.begin(), u.end(), [](const ShapedUnit& unit) { return unit.unit >= kFirstRightToLeft; }))
            return;
        plain_.reserve(u.size());
        for (const auto& unit : u) plain_.push_back(unit.unit);
        if (bidi::hasRightToLeft(plain_)) levels_ = bidi::levels(plain_);
        reorder_ = std::any_of(levels_.unit.begin(), levels_.unit.end(), [](std::uint8_t l) { return l > 0; });
    }
    // Calls visit(i) for the units of `line` in the order they show, left to right.
    template <class Visit>
    void forEach(const Line& line, Visit&& visit) {
        if (!reorder_) {
            for (std::size_t i = line.first; i < line.end; ++i) visit(i);
            return;
        }
        for (std::size_t i : bidi::visualOrder(plain_, levels_, line.first, line.end)) visit(i);
    }

  private:
    std::u16string plain_;
    bidi::Levels levels_;
    bool reorder_ = false;
};

// std::round without the maths library's call, asked for twice a glyph: the nearest whole number, halves away
// from zero, with the sign of v (also on a zero).
float roundHalfAway(float v) {
    constexpr float kAllWhole = 8388608.f;  // 2^23: floats this large are whole
    if (!(std::fabs(v) < kAllWhole)) return v;
    const float whole = static_cast<float>(static_cast<int>(v));  // towards zero
    const float rest = v - whole;                                 // exact
    float r = whole;
    if (rest >= 0.5f)
        r += 1;
    else if (rest <= -0.5f)
        r -= 1;
    return std::copysign(r, v);
}

// The text's mesh: one quad per unit first (empty for units that draw nothing, so that a unit's quad is found
// by its index), then the glyphs beyond a unit's first, and the outlines, drawn beneath the rest. Given `names`,
// it only lists there the glyphs that the mesh would ask the atlas for, and makes no mesh.
class TextMesh {
  public:
    TextMesh(Mesh& mesh, const LayoutSettings& s, std::size_t units, std::vector<GlyphKey>* names = nullptr)
        : mesh_(mesh),
          s_(s),
          store_(FontStore::instance()),
          outlinePx_(static_cast<int>(std::lround(s.outlineWidth * s.rasterScale))),
          names_(names) {
        if (!names_) mesh_.vertices.resize(units * 4);
    }

    float snap(float v) const { return s_.pixelSnap ? roundHalfAway(v * s_.rasterScale) / s_.rasterScale : v; }

    // Unit i with its pen at `pen`: its own quad and its glyphs, at the design size drawn at the screen's
    // resolution.
    void unit(const ShapedUnit& unit, std::span<const ShapedGlyph> glyphs, std::size_t i, glm::vec2 pen) {
        bool drawn = false;  // the unit's quad holds its first glyph; otherwise it is left empty
        const Color color = unit.tinted ? unit.tint.withAlpha(unit.tint.a * s_.color.a) : s_.color;
        for (std::size_t gi = 0; gi < glyphs.size(); ++gi) {
            const ShapedGlyph& sg = glyphs[gi];
            if (sg.pixels != lastPixels_) {
                lastPixels_ = sg.pixels;
                lastSize64_ = static_cast<int>(std::lround(static_cast<float>(sg.pixels) * s_.rasterScale * 64));
            }
            glm::vec2 at = pen + sg.offset;
            const GlyphKey key{sg.face, sg.id, lastSize64_, sg.style, 0, phaseAt(*sg.face, at.x)};
            const bool outlined = outlinePx_ > 0 && !sg.face->bitmap;
            if (names_) {
                names_->push_back(key);
                if (outlined) names_->push_back({key.face, key.glyph, key.pixels, key.style, outlinePx_, key.phase});
                continue;
            }
            const AtlasGlyph* g = store_.glyph(key);
            if (!g || g->width <= 0) continue;
            const Color c = g->color ? Color{1, 1, 1, color.a} : color;
            // The gradient replaces the text's own colour: tinted runs and colour glyphs keep theirs.
            if (s_.gradient && !unit.tinted && !g->color)
                graded_.push_back({gi != 0, gi == 0 ? i * 4 : extraQuads_.size()});
            quad(gi == 0 ? mesh_.vertices : extraQuads_, gi == 0 ? i * 4 : SIZE_MAX, *g, at, c);
            drawn = drawn || gi == 0;
            if (outlined) {
                if (const AtlasGlyph* o =
                        store_.glyph({key.face, key.glyph, key.pixels, key.style, outlinePx_, key.phase}))
                    quad(outlineQuads_, SIZE_MAX, *o, at, s_.outlineColor.withAlpha(s_.outlineColor.a * color.a));
            }
        }
        if (!drawn) empty(i, pen, unit.advance);
    }

    // A quad of no area along the baseline, `advance` wide.
    void empty(std::size_t i, glm::vec2 pen, float advance) {
        if (names_) return;
        const Vertex a{{pen.x, pen.y}, s_.color, {0, 0}}, b{{pen.x + advance, pen.y}, s_.color, {0, 0}};
        Vertex* v = &mesh_.vertices[i * 4];
        v[0] = a;
        v[1] = b;
        v[2] = b;
        v[3] = a;
    }

    // Appends the extra glyphs and the outlines, and the indices: outlines first, so that they draw beneath.
    void finish() {
        if (names_) return;
        grade();
        mesh_.vertices.insert(mesh_.vertices.end(), extraQuads_.begin(), extraQuads_.end());
        const auto outlineBase = static_cast<std::uint32_t>(mesh_.vertices.size());
        mesh_.vertices.insert(mesh_.vertices.end(), outlineQuads_.begin(), outlineQuads_.end());
        const std::size_t before = mesh_.indices.size();
        mesh_.indices.resize(before + mesh_.vertices.size() / 4 * 6);
        std::uint32_t* at = mesh_.indices.data() + before;
        at = writeQuadIndices(at, outlineBase, static_cast<std::uint32_t>(outlineQuads_.size() / 4));
        writeQuadIndices(at, 0, outlineBase / 4);
    }

  private:
    // The phase of a glyph whose pen is at x, which moves to the whole pixel at or left of the pen that its
    // picture is placed from. Each glyph rounded to a pixel on its own would sit up to half a pixel off its pen,
    // and the gaps between letters would vary by a pixel. Colour glyphs, and texts not put on pixels, keep their
    // pen and phase 0.
    int phaseAt(const FontFace& face, float& x) const {
        if (!s_.pixelSnap || face.bitmap) return 0;
        // Asked for every glyph of every text: rounded here rather than through the maths library's calls.
        const float px = x * s_.rasterScale;
        int whole = static_cast<int>(px);
        if (static_cast<float>(whole) > px) --whole;
        int phase = static_cast<int>((px - static_cast<float>(whole)) * kGlyphPhases + 0.5f);
        if (phase == kGlyphPhases) {
            ++whole;
            phase = 0;
        }
        x = static_cast<float>(whole) / s_.rasterScale;
        return phase;
    }

    // The vertical gradient over the graded glyphs: the top colour at the top of the highest, the bottom colour at
    // the foot of the lowest, in between by height; the text's alpha scales both.
    void grade() {
        if (graded_.empty()) return;
        auto at = [this](const Graded& g) { return &(g.extra ? extraQuads_ : mesh_.vertices)[g.first]; };
        float lo = at(graded_.front())[0].position.y, hi = lo;
        for (const Graded& g : graded_)
            for (int k = 0; k < 4; ++k) {
                lo = std::min(lo, at(g)[k].position.y);
                hi = std::max(hi, at(g)[k].position.y);
            }
        const Color top = s_.gradientTop.withAlpha(s_.gradientTop.a * s_.color.a);
        const Color bottom = s_.gradientBottom.withAlpha(s_.gradientBottom.a * s_.color.a);
        for (const Graded& g : graded_)
            for (int k = 0; k < 4; ++k) {
                Vertex& v = at(g)[k];
                const float t = hi > lo ? (v.position.y - lo) / (hi - lo) : 1.f;
                v.color = {bottom.r + (top.r - bottom.r) * t, bottom.g + (top.g - bottom.g) * t,
                           bottom.b + (top.b - bottom.b) * t, bottom.a + (top.a - bottom.a) * t};
            }
    }

    // A glyph's quad at `at` in `out4`, or appended when `at` is SIZE_MAX.
    void quad(std::vector<Vertex>& out4, std::size_t at, const AtlasGlyph& g, glm::vec2 pen, Color c) {
        const float rs = s_.rasterScale;
        const float x0 = snap(pen.x + g.left / rs), y1 = snap(pen.y + g.top / rs);
        const float x1 = x0 + g.width / rs, y0 = y1 - g.height / rs;
        // Read per glyph: the atlas may grow taller while a text is laid out.
        const auto w = static_cast<float>(store_.atlas()->width()), h = static_cast<float>(store_.atlas()->height());
        const glm::vec2 uv0{g.rect.x / w, g.rect.y / h};
        const glm::vec2 uv1{(g.rect.x + g.rect.width) / w, (g.rect.y + g.rect.height) / h};
        // Written in place: through a quad of its own it took a call to copy it for every glyph.
        if (at == SIZE_MAX) {
            at = out4.size();
            out4.resize(at + 4);
        }
        Vertex* v = &out4[at];
        v[0] = {{x0, y1}, c, uv0};
        v[1] = {{x1, y1}, c, {uv1.x, uv0.y}};
        v[2] = {{x1, y0}, c, uv1};
        v[3] = {{x0, y0}, c, {uv0.x, uv1.y}};
    }

    Mesh& mesh_;
    const LayoutSettings& s_;
    FontStore& store_;
    const int outlinePx_;
    std::vector<GlyphKey>* names_;
    std::vector<Vertex> extraQuads_, outlineQuads_;
    int lastPixels_ = -1, lastSize64_ = 0;  // the screen size of the last glyph's pixel size
    // Quads taking the gradient: the first vertex, in the unit quads or in the extra glyphs.
    struct Graded {
        bool extra;
        std::size_t first;
    };
    std::vector<Graded> graded_;
};

// The kept lines' units into the mesh, each line aligned in the rectangle and the block of lines in its height.
// Units on the lines dropped get empty quads at the end of the last line shown.
void buildTextMesh(Mesh& mesh, const ShapedText& shaped, const std::vector<Line>& lines, const KeptLines& kept,
                   std::size_t visible, const LayoutSettings& s, std::vector<GlyphKey>* names = nullptr) {
    const auto& u = shaped.units;
    const int col = static_cast<int>(s.alignment) % 3, row = static_cast<int>(s.alignment) / 3;
    TextMesh out(mesh, s, u.size(), names);
    UnitOrder order(u);
    float top = s.rect.yMax() - (s.rect.height - kept.height) * (row / 2.f);
    glm::vec2 pen{s.rect.x, top};
    for (std::size_t l = 0; l < kept.count; ++l) {
        const Line& ln = lines[l];
        if (l > 0) top -= (ln.ascent + ln.descent) * (s.lineSpacing - 1);
        pen = {out.snap(s.rect.x + (s.rect.width - ln.width) * (col / 2.f)), out.snap(top - ln.ascent)};
        order.forEach(ln, [&](std::size_t i) {
            out.unit(u[i], shaped.glyphsOf(u[i]), i, pen);
            pen.x += u[i].advance;
        });
        top -= ln.ascent + ln.descent;
    }
    for (std::size_t i = visible; i < u.size(); ++i) out.empty(i, pen, 0);
    out.finish();
}

bool wraps(const LayoutSettings& s) { return s.hOverflow == HorizontalOverflow::Wrap && s.rect.width > 0; }

// Whether `laid` holds the lines of this shaping with these settings.
bool holds(const LaidLines& laid, const ShapedText& shaped, const LayoutSettings& s) {
    return laid.valid && laid.shaped == &shaped && laid.wrap == wraps(s) && laid.width == s.rect.width &&
           laid.rectHeight == s.rect.height && laid.lineSpacing == s.lineSpacing && laid.vOverflow == s.vOverflow;
}

// The layout, and its mesh or (given `names`) the glyphs that mesh asks for. Lines are taken from `reuse` when it
// holds them, and kept in `keep` when given.
LayoutResult layOut(const ShapedText& shaped, const LayoutSettings& s, bool buildMesh, std::vector<GlyphKey>* names,
                    const LaidLines* reuse, LaidLines* keep) {
    const auto& u = shaped.units;
    const bool reused = reuse && holds(*reuse, shaped, s);
    std::vector<Line>& found = keep ? keep->lines : names ? scratch().namingLines : scratch().lines;
    const std::vector<Line>& lines = reused ? reuse->lines : found;
    KeptLines kept;
    if (reused) {
        kept = {reuse->kept, reuse->height};
    } else {
        breakLines(u, wraps(s), s.rect.width, found);
        kept = keepLines(found, s);
    }
    if (keep) {
        keep->kept = kept.count;
        keep->height = kept.height;
        keep->shaped = &shaped;
        keep->wrap = wraps(s);
        keep->width = s.rect.width;
        keep->rectHeight = s.rect.height;
        keep->lineSpacing = s.lineSpacing;
        keep->vOverflow = s.vOverflow;
        keep->valid = true;
    }
    LayoutResult out;
    out.units = static_cast<int>(u.size());
    out.lines = static_cast<int>(kept.count);
    out.visible = kept.count == 0 ? 0 : static_cast<int>(lines[kept.count - 1].end);
    for (std::size_t l = 0; l < kept.count; ++l) out.size.x = std::max(out.size.x, lines[l].width);
    out.size.y = kept.height;
    out.fits = kept.count == lines.size() && kept.height <= s.rect.height + kFitSlack &&
               out.size.x <= s.rect.width + kFitSlack;
    if (buildMesh) buildTextMesh(out.mesh, shaped, lines, kept, static_cast<std::size_t>(out.visible), s, names);
    return out;
}

}  // namespace

LayoutResult layoutText(const ShapedText& shaped, const LayoutSettings& s, bool buildMesh, const LaidLines* laid) {
    return layOut(shaped, s, buildMesh, nullptr, laid, nullptr);
}

void glyphsOfLayout(const ShapedText& shaped, const LayoutSettings& s, std::vector<GlyphKey>& out, LaidLines* laid) {
    layOut(shaped, s, true, &out, nullptr, laid);
}

}  // namespace engine
