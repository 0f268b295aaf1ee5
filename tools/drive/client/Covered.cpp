#include "Covered.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <unordered_map>

#include "Drawn.h"
#include "SceneQuery.h"
#include "Sight.h"
#include "engine/platform/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphic.h"
#include "engine/render/Image.h"
#include "engine/render/Mask.h"
#include "engine/render/Screen.h"
#include "engine/text/Text.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"

namespace drive {
namespace {

// Glyph boxes reach a little past their ink (outlines, rounding): two texts must overlap by more than this, in
// UI units, each way, before one is said to lie over the other.
constexpr float kFewUnits = 4;
// A mask cuts a text at its side when the glyphs as laid out reach past what is drawn of them by more than this,
// in UI units: a glyph's picture reaches less than a pixel past its pen, and a letter that loses a column of its
// ink to the frame of a list already reads as cut.
constexpr float kSideCutUnits = 2;
// A line whose tails a mask cuts by more than this many units while its letters' feet, the middle of its glyphs'
// bottoms, stand no more than this under the edge, is clipped at its baseline.
constexpr float kFootCut = 1.5f;
// A text is hidden when more than this share of its ink is gone under what is drawn after it; a mark over a
// corner of a word takes less. A text wholly hidden (this share of its ink or more) is not seen at all: a person
// sees what lies over it, and nothing covered.
constexpr float kHiddenShare = 0.2f;
constexpr float kWhollyHidden = 0.99f;
// A text drawn again over itself (a shadow, two states of one label) is seen as one when their boxes share this
// much of the smaller one.
constexpr float kSameTextShare = 0.7f;
// A text with more than the first share of its ink on a picture and less than the second runs across the
// picture's edge: a line whose foot touches a frame below it already reads as run into it.
constexpr float kAcrossLeast = 0.015f;
constexpr float kAcrossMost = 0.9f;
// A picture (a hero, an item) more than this share hidden under another picture is covered; pictures smaller
// than this many units are marks, not pictures of a thing.
constexpr float kPictureHiddenShare = 0.5f;
constexpr float kSmallestPicture = 40;
// A channel must move by more than this (of 255) for a pixel to be ink.
constexpr int kTolerance = 8;

std::string shownString(const engine::Text& text) {
    std::string shown = text.text();
    size_t begin = shown.find_first_not_of(" \t\r\n"), end = shown.find_last_not_of(" \t\r\n");
    return begin == std::string::npos ? std::string() : shown.substr(begin, end - begin + 1);
}

float area(glm::vec2 size) { return std::max(size.x, 0.f) * std::max(size.y, 0.f); }

// The same words drawn twice over one place, a shadow under its text or a label's two states.
bool drawnTwice(const Drawn& a, const Drawn& b) {
    if (shownString(*a.text) != shownString(*b.text)) return false;
    float smaller = std::min(area(a.box.high - a.box.low), area(b.box.high - b.box.low));
    return area(a.box.overlap(b.box)) >= kSameTextShare * smaller;
}

std::string quoted(const engine::Text& text) {
    constexpr size_t kLongest = 30;
    std::string shown = text.text();
    if (shown.size() > kLongest) shown = shown.substr(0, kLongest) + "...";
    std::replace(shown.begin(), shown.end(), '\n', ' ');
    return "\"" + shown + "\"";
}

// Two texts whose glyphs overlap: named at the one drawn over the other.
void textsOverTexts(const std::vector<Drawn>& drawn, float few, std::vector<GalleryFinding>& out) {
    for (std::size_t a = 0; a < drawn.size(); ++a) {
        if (!drawn[a].text || drawn[a].whollyHidden) continue;
        for (std::size_t b = a + 1; b < drawn.size(); ++b) {
            if (!drawn[b].text || drawnTwice(drawn[a], drawn[b])) continue;
            glm::vec2 whole = drawn[a].box.overlap(drawn[b].box);
            if (whole.x <= few || whole.y <= few) continue;
            bool over = false;
            for (const Box& x : drawn[a].ink) {
                for (const Box& y : drawn[b].ink) {
                    glm::vec2 o = x.overlap(y);
                    if (o.x > few && o.y > few) {
                        over = true;
                        break;
                    }
                }
                if (over) break;
            }
            if (over)
                out.push_back({pathOf(drawn[b].graphic->node()),
                               "text " + quoted(*drawn[b].text) + " lies over the text " +
                                   pathOf(drawn[a].graphic->node()) + " " + quoted(*drawn[a].text)});
        }
    }
}

// Where each graphic of a draw list stands in the order drawn.
class DrawOrder {
  public:
    explicit DrawOrder(const engine::DrawList& list) {
        for (std::size_t k = 0; k < list.drawn().size(); ++k) order_.emplace(list.drawn()[k], k);
    }
    std::size_t operator()(const engine::Graphic& g) const {
        auto found = order_.find(&g);
        return found == order_.end() ? 0 : found->second;
    }

  private:
    std::unordered_map<const engine::Graphic*, std::size_t> order_;
};

// The whole pixels of the screen that `box` touches.
engine::Rect pixelsOf(const Box& box, glm::vec2 screen) {
    const glm::vec2 from = glm::max(glm::floor(box.low), glm::vec2(0));
    const glm::vec2 to = glm::min(glm::ceil(box.high), screen);
    return {from.x, from.y, std::max(to.x - from.x, 0.f), std::max(to.y - from.y, 0.f)};
}

// The pixels of `region` in which two pictures of the frame differ.
std::vector<bool> differing(const engine::Texture& a, const engine::Texture& b, const engine::Rect& region) {
    const int width = a.width(), height = a.height();
    const auto& pa = a.pixels();
    const auto& pb = b.pixels();
    const int x0 = static_cast<int>(region.x), y0 = static_cast<int>(region.y);
    const int w = static_cast<int>(region.width), h = static_cast<int>(region.height);
    std::vector<bool> out(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        const std::size_t row = static_cast<std::size_t>(height - 1 - (y0 + y)) * static_cast<std::size_t>(width) * 4;
        for (int x = 0; x < w; ++x) {
            const std::size_t at = row + static_cast<std::size_t>(x0 + x) * 4;
            bool differs = false;
            for (int c = 0; c < 3 && !differs; ++c) differs = std::abs(int(pa[at + c]) - int(pb[at + c])) > kTolerance;
            out[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] = differs;
        }
    }
    return out;
}

// How much of what `shown` draws is hidden once `over`, drawn after it, is drawn too: its pixels as they are when
// it is drawn, against those still seen at the end; `under` counts the hidden ones in each of `over`'s boxes.
struct Hidden {
    std::size_t drawn = 0, hidden = 0;
    std::vector<std::size_t> under;
    float share() const { return drawn == 0 ? 0 : static_cast<float>(hidden) / static_cast<float>(drawn); }
};

Hidden hiddenUnder(engine::Window& window, const engine::DrawList& list, const DrawOrder& at, const Drawn& shown,
                   const std::vector<const Drawn*>& over) {
    Hidden out;
    out.under.resize(over.size());
    const engine::Rect region = pixelsOf(shown.box, engine::screen::size());
    if (region.width <= 0 || region.height <= 0) return out;
    const std::size_t self = shown.index;
    auto covering = [&](const engine::Graphic& g) {
        return std::any_of(over.begin(), over.end(), [&](const Drawn* d) { return d->graphic == &g; });
    };
    auto drawnThen = window.capture(list.without([&](const engine::Graphic& g) { return at(g) > self; }), &region);
    auto behindThen = window.capture(list.without([&](const engine::Graphic& g) { return at(g) >= self; }), &region);
    auto drawnLast =
        window.capture(list.without([&](const engine::Graphic& g) { return at(g) > self && !covering(g); }), &region);
    auto behindLast = window.capture(
        list.without([&](const engine::Graphic& g) { return at(g) >= self && (at(g) == self || !covering(g)); }),
        &region);
    if (!drawnThen || !behindThen || !drawnLast || !behindLast) return out;
    const auto ink = differing(*drawnThen, *behindThen, region);
    const auto seen = differing(*drawnLast, *behindLast, region);
    const int w = static_cast<int>(region.width);
    for (std::size_t p = 0; p < ink.size(); ++p) {
        if (!ink[p]) continue;
        ++out.drawn;
        if (seen[p]) continue;
        ++out.hidden;
        glm::vec2 pixel{region.x + static_cast<float>(static_cast<int>(p) % w) + 0.5f,
                        region.y + static_cast<float>(static_cast<int>(p) / w) + 0.5f};
        for (std::size_t c = 0; c < over.size(); ++c)
            if (over[c]->box.contains(pixel)) ++out.under[c];
    }
    return out;
}

// A text hidden under graphics drawn after it: its ink as drawn when it is drawn, against what of it is still
// seen once the graphics over it are drawn too.
void textsUnderGraphics(engine::Window& window, const engine::DrawList& list, std::vector<Drawn>& drawn, float few,
                        std::vector<GalleryFinding>& out) {
    const glm::vec2 screen = engine::screen::size();
    const DrawOrder at(list);

    for (std::size_t t = 0; t < drawn.size(); ++t) {
        Drawn& text = drawn[t];
        if (!text.text) continue;
        std::vector<const Drawn*> over;
        for (std::size_t g = t + 1; g < drawn.size(); ++g) {
            const Drawn& cover = drawn[g];
            if (cover.text) continue;  // a text over a text is named as overlapping texts
            if (cover.alpha <= kDimAlpha) continue;
            glm::vec2 size = cover.box.high - cover.box.low;
            if (size.x >= kBackdropShare * screen.x && size.y >= kBackdropShare * screen.y) continue;
            glm::vec2 o = cover.box.overlap(text.box);
            if (o.x > few && o.y > few) over.push_back(&cover);
        }
        if (over.empty()) continue;

        const Hidden h = hiddenUnder(window, list, at, text, over);
        const std::size_t most =
            static_cast<std::size_t>(std::max_element(h.under.begin(), h.under.end()) - h.under.begin());
        const float share = h.share();
        text.whollyHidden = share >= kWhollyHidden;
        if (share <= kHiddenShare || text.whollyHidden) continue;

        out.push_back({pathOf(text.graphic->node()),
                       "text " + quoted(*text.text) + " hidden under " + pathOf(over[most]->graphic->node()) + ": " +
                           std::to_string(std::lround(100 * share)) + "% of its ink is covered"});
    }
}

// Whether `picture` is a rule no thicker than `few` that runs through the text's box: a divider laid across it
// along one axis and wholly within it along the other, as a line struck through a caption. Such a rule overlaps the
// text by less than `few` along its thickness, which would otherwise pass for a mere touch.
bool ruleThrough(const Drawn& picture, const Drawn& text, float few) {
    const glm::vec2 thick = picture.box.high - picture.box.low;
    const glm::vec2 o = picture.box.overlap(text.box);
    for (int axis = 0; axis < 2; ++axis) {
        const int along = 1 - axis;
        if (thick[axis] > few || thick[axis] <= 0 || o[along] <= few) continue;
        if (picture.box.low[axis] >= text.box.low[axis] && picture.box.high[axis] <= text.box.high[axis]) return true;
    }
    return false;
}

// A text laid across the edge of a picture drawn before it (an icon, a figure, a banner's art, a rule): part of its
// ink lies on what the picture draws and part off it, so that the two run into each other. A text that stands
// wholly on its picture (a label on its button, a name on its plate) or wholly beside it is meant to.
void textsAcrossPictures(engine::Window& window, const engine::DrawList& list, const std::vector<Drawn>& drawn,
                         float few, std::vector<GalleryFinding>& out) {
    const glm::vec2 screen = engine::screen::size();
    const DrawOrder at(list);

    for (std::size_t t = 0; t < drawn.size(); ++t) {
        const Drawn& text = drawn[t];
        // An outlined text is drawn to be read on whatever lies under it: a count on its icon's corner.
        if (!text.text || text.whollyHidden || text.text->outlineWidth() > 0) continue;
        std::vector<const Drawn*> under;
        for (std::size_t g = 0; g < t; ++g) {
            const Drawn& picture = drawn[g];
            if (picture.text || picture.alpha <= kDimAlpha) continue;
            glm::vec2 size = picture.box.high - picture.box.low;
            if (size.x >= kBackdropShare * screen.x && size.y >= kBackdropShare * screen.y) continue;
            glm::vec2 o = picture.box.overlap(text.box);
            if ((o.x <= few || o.y <= few) && !ruleThrough(picture, text, few)) continue;
            bool inside = glm::all(glm::greaterThanEqual(text.box.low, picture.box.low - few)) &&
                          glm::all(glm::lessThanEqual(text.box.high, picture.box.high + few));
            if (!inside) under.push_back(&picture);
        }
        if (under.empty()) continue;
        const engine::Rect region = pixelsOf(text.box, screen);
        if (region.width <= 0 || region.height <= 0) continue;
        const std::size_t self = text.index;
        auto withText = window.capture(list.without([&](const engine::Graphic& g) { return at(g) > self; }), &region);
        auto behind = window.capture(list.without([&](const engine::Graphic& g) { return at(g) >= self; }), &region);
        if (!withText || !behind) continue;
        const auto ink = differing(*withText, *behind, region);
        const std::size_t inked = static_cast<std::size_t>(std::count(ink.begin(), ink.end(), true));
        if (inked == 0) continue;
        for (const Drawn* picture : under) {
            auto without = window.capture(
                list.without([&](const engine::Graphic& g) { return at(g) >= self || &g == picture->graphic; }),
                &region);
            if (!without) continue;
            const auto drawnThere = differing(*behind, *without, region);
            std::size_t on = 0;
            for (std::size_t p = 0; p < ink.size(); ++p) on += ink[p] && drawnThere[p];
            const float share = static_cast<float>(on) / static_cast<float>(inked);
            if (share <= kAcrossLeast || share >= kAcrossMost) continue;
            out.push_back({pathOf(text.graphic->node()), "text " + quoted(*text.text) + " lies across the edge of " +
                                                             pathOf(picture->graphic->node()) + ": " +
                                                             std::to_string(std::lround(100 * share)) +
                                                             "% of its ink on it"});
            break;
        }
    }
}

// Whether a graphic draws a picture of a thing (a hero, an item, a figure): a sprite shown whole or filled, not
// a panel stretched from a sliced or tiled one, and big enough to be looked at.
bool isPicture(const Drawn& d, float smallest) {
    auto* image = dynamic_cast<const engine::Image*>(d.graphic);
    if (!image || !image->sprite() || d.alpha <= kDimAlpha) return false;
    if (image->type() == engine::ImageType::Sliced || image->type() == engine::ImageType::Tiled) return false;
    glm::vec2 size = d.box.high - d.box.low;
    return size.x >= smallest && size.y >= smallest;
}

// A picture more than half hidden under another picture or box drawn after it that is not its own frame, badge
// or mark: those stand beside it, under the same parent.
void picturesUnderPictures(engine::Window& window, const engine::DrawList& list, const std::vector<Drawn>& drawn,
                           float smallest, std::vector<GalleryFinding>& out) {
    const glm::vec2 screen = engine::screen::size();
    const DrawOrder at(list);
    for (std::size_t a = 0; a < drawn.size(); ++a) {
        const Drawn& picture = drawn[a];
        if (!isPicture(picture, smallest)) continue;
        glm::vec2 size = picture.box.high - picture.box.low;
        if (size.x >= kBackdropShare * screen.x && size.y >= kBackdropShare * screen.y) continue;
        const engine::Node* own = picture.graphic->node()->parent();
        std::vector<const Drawn*> over;
        for (std::size_t b = a + 1; b < drawn.size(); ++b) {
            const Drawn& cover = drawn[b];
            if (cover.text || cover.alpha <= kDimAlpha || (own && atOrBelow(cover.graphic->node(), own))) continue;
            glm::vec2 coverSize = cover.box.high - cover.box.low;
            if (coverSize.x >= kBackdropShare * screen.x && coverSize.y >= kBackdropShare * screen.y) continue;
            if (area(cover.box.overlap(picture.box)) > kPictureHiddenShare * area(size)) over.push_back(&cover);
        }
        if (over.empty()) continue;
        const Hidden h = hiddenUnder(window, list, at, picture, over);
        if (h.share() <= kPictureHiddenShare || h.share() >= kWhollyHidden) continue;
        const std::size_t most =
            static_cast<std::size_t>(std::max_element(h.under.begin(), h.under.end()) - h.under.begin());
        out.push_back({pathOf(picture.graphic->node()), "picture hidden under " + pathOf(over[most]->graphic->node()) +
                                                            ": " + std::to_string(std::lround(100 * h.share())) +
                                                            "% of it is covered"});
    }
}

// A text's font size as drawn, in screen pixels.
float fontPixels(engine::Text& text, const engine::Node* node) {
    const float size = static_cast<float>(text.fontSize());
    return std::abs(engine::events::localToScreen(node, {0, size}).y - engine::events::localToScreen(node, {0, 0}).y);
}

// Whether a mask cutting a text's `axis` is the edge a list scrolls its rows past: a row half in view is
// scrolled, not cut.
bool scrolledPast(const engine::Node* node, const engine::Node* mask, int axis) {
    for (const engine::Node* n = node; n; n = n->parent()) {
        if (auto scroll = n->getComponent<engine::ScrollRect>())
            if (atOrBelow(mask, n) && (axis == 0 ? scroll->horizontal() : scroll->vertical())) return true;
        if (auto list = n->getComponent<engine::RecyclingList>())
            if (atOrBelow(mask, n) && (axis == 0) == list->params().horizontal) return true;
        if (n == mask) break;
    }
    return false;
}

// A text cut by a mask above it: its glyphs as laid out reach past what is drawn of them, by more than `few`
// (across, then up and down, in screen pixels), on a side that is not a list's scrolling edge. A text cut by its
// own box drops whole characters and is named with the text's own rules.
void textsCutByMasks(const std::vector<Drawn>& drawn, glm::vec2 few, std::vector<GalleryFinding>& out) {
    for (const Drawn& d : drawn) {
        if (!d.text || d.whollyHidden) continue;
        const engine::Node* node = d.graphic->node();
        std::vector<const engine::Node*> masks;  // innermost first
        for (const engine::Node* n = node; n; n = n->parent())
            if (n->getComponent<engine::Mask>()) masks.push_back(n);
        if (masks.empty()) continue;
        Box laid;
        const engine::Mesh& mesh = d.text->mesh();
        for (std::size_t q = 0; q + 3 < mesh.vertices.size(); q += 4) {
            Box quad;
            for (std::size_t k = 0; k < 4; ++k)
                quad.add(engine::events::localToScreen(node, mesh.vertices[q + k].position));
            if (!quad.empty()) laid.add(quad);
        }
        if (laid.empty()) continue;
        // Its last line cut under its baseline, the list's edge or not: its letters keep their feet and their tails
        // are gone, so it reads as whole and is misread, "Purple" as "Purnle". A row scrolled past the edge, its
        // letters cut too, is seen to go on.
        // The foot of the line's ordinary letters: the middle of the bottoms of the glyphs of its last line.
        std::vector<float> bottoms;
        const float font = fontPixels(*d.text, node);
        for (std::size_t q = 0; q + 3 < mesh.vertices.size(); q += 4) {
            Box quad;
            for (std::size_t k = 0; k < 4; ++k)
                quad.add(engine::events::localToScreen(node, mesh.vertices[q + k].position));
            if (!quad.empty() && quad.low.y < laid.low.y + font) bottoms.push_back(quad.low.y);
        }
        std::nth_element(bottoms.begin(), bottoms.begin() + bottoms.size() / 2, bottoms.end());
        const float baseline = bottoms.empty() ? laid.low.y : bottoms[bottoms.size() / 2];
        const float foot = d.box.low.y - laid.low.y;
        if (foot > kFootCut * few.y / kFewUnits && d.box.low.y <= baseline + kFootCut * few.y / kFewUnits) {
            const engine::Node* edge = masks.back();
            for (const engine::Node* m : masks)
                if (screenBox(m).low.y > laid.low.y + 0.5f) {
                    edge = m;
                    break;
                }
            // The row's own plate or button cut at the same edge: the row is seen to go on past it.
            const bool rowGoesOn = std::any_of(drawn.begin(), drawn.end(), [&](const Drawn& o) {
                const engine::Node* n = o.graphic->node();
                return !o.text && n != edge && atOrBelow(n, edge) && std::abs(o.box.low.y - d.box.low.y) < 1 &&
                       screenBox(n).low.y < o.box.low.y - 1;
            });
            if (!rowGoesOn) {
                out.push_back({pathOf(node), "text " + quoted(*d.text) + " clipped at its baseline by the mask " +
                                                 pathOf(edge) + ": its foot " +
                                                 std::to_string(std::lround(foot * kFewUnits / few.y)) +
                                                 " units under the edge"});
                continue;
            }
        }
        for (int axis = 0; axis < 2; ++axis) {
            const bool cut =
                laid.low[axis] < d.box.low[axis] - few[axis] || laid.high[axis] > d.box.high[axis] + few[axis];
            if (!cut) continue;
            // The mask that cuts it is the innermost whose own edge the glyphs reach past: a row's plate, masked
            // to itself, holds its name, and the list's view that the row is scrolled past cuts it.
            const engine::Node* mask = masks.front();
            for (const engine::Node* m : masks) {
                const Box edge = screenBox(m);
                if (laid.low[axis] < edge.low[axis] - few[axis] || laid.high[axis] > edge.high[axis] + few[axis]) {
                    mask = m;
                    break;
                }
            }
            if (scrolledPast(node, mask, axis)) continue;
            out.push_back({pathOf(node), "text " + quoted(*d.text) + " cut by the mask " + pathOf(mask) +
                                             (axis == 0 ? " at its side" : " at its top or bottom")});
            break;
        }
    }
}

}  // namespace

std::vector<GalleryFinding> checkCovered(const engine::Node* root) {
    std::vector<GalleryFinding> out;
    engine::Window* window = engine::Window::current();
    if (!root || !window) return out;
    const engine::DrawList& list = window->buildDrawList();
    std::vector<Drawn> drawn = drawnBelow(list, root);
    const float few = designToScreen({kFewUnits, kFewUnits}).x;
    textsUnderGraphics(*window, list, drawn, few, out);
    textsOverTexts(drawn, few, out);
    textsCutByMasks(drawn, {designToScreen({kSideCutUnits, 0}).x, few}, out);
    textsAcrossPictures(*window, list, drawn, few, out);
    picturesUnderPictures(*window, list, drawn, designToScreen({kSmallestPicture, kSmallestPicture}).x, out);
    return out;
}

}  // namespace drive
