#include "Filled.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <unordered_map>

#include "SceneQuery.h"
#include "Sight.h"
#include "engine/figure/FigureGraphic.h"
#include "engine/platform/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphic.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/UIScene.h"

namespace drive {
namespace {

// A pixel none of whose channels passes this (of 255) is black: the screen where nothing is drawn.
constexpr int kBlack = 12;
// Under a dialog over nothing, the frame drawn without the dialog is black but for this share (a stray bar).
constexpr float kNothingUnder = 0.95f;
// ... and a person sees that black round it: this share of the frame is black as drawn.
constexpr float kBlackSeen = 0.1f;
// A backdrop more opaque than a dim means to cover what lies under it. Through such a backdrop the page under shows
// when more than this share of its pixels change with the page, by more than a few levels: faint, but a person sees the
// page's lines and words through it. The rim of a panel as big as the screen (its rounded corners) is left out.
constexpr float kShowsThrough = 0.005f;
constexpr int kFaint = 3;
constexpr float kRim = 24;
// Content fills its room when it spans at least this share of it: a figure of its stage (either way), a list's
// rows of its view (along the list).
constexpr float kFilledShare = 1.f / 3;
// Rooms smaller than this, in units, each way, are a slot, not a stage or a view: a small figure there is meant.
constexpr float kSmallestRoom = 200;

struct Pass {
    const engine::DrawList& list;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> runs = screenRuns(list);
};

// Around what graphic k of the draw list puts on the screen, in screen pixels, and the most opaque of its vertices.
Box drawnBox(const Pass& pass, std::size_t k, float* alpha = nullptr) {
    Box box;
    auto [first, count] = pass.list.drawnIndices(k);
    if (count == 0 || !onTheScreen(first, pass.runs)) return box;
    for (std::uint32_t i = first; i < first + count; ++i) {
        const engine::Vertex& v = pass.list.vertices()[pass.list.indices()[i]];
        box.add(v.position);
        if (alpha) *alpha = std::max(*alpha, v.color.a);
    }
    return box;
}

bool black(const std::vector<std::uint8_t>& pixels, std::size_t at) {
    return pixels[at] <= kBlack && pixels[at + 1] <= kBlack && pixels[at + 2] <= kBlack;
}

float blackShare(const engine::Texture& frame) {
    const auto& pixels = frame.pixels();
    std::size_t dark = 0, all = pixels.size() / 4;
    for (std::size_t p = 0; p < all; ++p) dark += black(pixels, p * 4);
    return all == 0 ? 0 : static_cast<float>(dark) / static_cast<float>(all);
}

int percent(float share) { return static_cast<int>(std::lround(100 * share)); }

bool partOfAPage(const engine::Node* node) {
    for (const engine::Node* n = node; n; n = n->parent())
        if (n->getComponent<Tavrel::UIScene>()) return true;
    return false;
}

// A dialog shown over black: the frame without it is black, and a person sees that black round it. The dims and
// masks laid over the pages for a dialog are the dialog's (an opaque one hides the page on purpose): what lies
// under it is the frame without them too.
void overNothing(engine::Window& window, const Pass& pass, const engine::Node* root, std::vector<GalleryFinding>& out) {
    const engine::DrawList& list = pass.list;
    const glm::vec2 screen = engine::screen::size();
    std::unordered_map<const engine::Graphic*, bool> dims;
    for (std::size_t k = 0; k < list.drawn().size(); ++k) {
        const engine::Graphic* g = list.drawn()[k];
        const Box box = drawnBox(pass, k);
        const glm::vec2 size = box.high - box.low;
        dims[g] = !box.empty() && size.x >= kBackdropShare * screen.x && size.y >= kBackdropShare * screen.y &&
                  !partOfAPage(g->node());
    }
    auto shown = window.capture(list);
    auto under = window.capture(list.without([&](const engine::Graphic& g) {
        auto dim = dims.find(&g);
        return atOrBelow(g.node(), root) || (dim != dims.end() && dim->second);
    }));
    if (!shown || !under) return;
    const float seen = blackShare(*shown);
    if (blackShare(*under) >= kNothingUnder && seen >= kBlackSeen)
        out.push_back({pathOf(root), "dialog shown over black: no page under it (" + std::to_string(percent(seen)) +
                                         "% of the screen is black)"});
}

// A page seen through a dialog's backdrop: the dialog draws one as big as the screen and more opaque than a dim, so
// it means to cover the page; the page's pixels still change what is seen.
void showingThrough(engine::Window& window, const Pass& pass, const engine::Node* root,
                    std::vector<GalleryFinding>& out) {
    const engine::DrawList& list = pass.list;
    const glm::vec2 screen = engine::screen::size();
    std::size_t first = list.drawn().size();
    const engine::Graphic* backdrop = nullptr;
    Box backdropBox;
    for (std::size_t k = 0; k < list.drawn().size(); ++k) {
        if (!atOrBelow(list.drawn()[k]->node(), root)) continue;
        first = std::min(first, k);
        float alpha = 0;
        Box box = drawnBox(pass, k, &alpha);
        if (box.empty() || alpha <= kDimAlpha) continue;
        glm::vec2 size = box.high - box.low;
        if (size.x >= kBackdropShare * screen.x && size.y >= kBackdropShare * screen.y) {
            backdrop = list.drawn()[k];
            backdropBox = box;
            break;
        }
    }
    if (!backdrop) return;
    const glm::vec2 rim = designToScreen({kRim, kRim});
    const glm::vec2 from = glm::max(glm::floor(backdropBox.low + rim), glm::vec2(0));
    const glm::vec2 to = glm::min(glm::ceil(backdropBox.high - rim), screen);
    const engine::Rect region{from.x, from.y, to.x - from.x, to.y - from.y};
    if (region.width <= 0 || region.height <= 0) return;
    // What the dialog leaves of the page: the frame against the frame drawn without what lies under the dialog.
    std::unordered_map<const engine::Graphic*, std::size_t> order;
    for (std::size_t k = 0; k < list.drawn().size(); ++k) order.emplace(list.drawn()[k], k);
    auto shown = window.capture(list, &region);
    auto alone = window.capture(list.without([&](const engine::Graphic& g) {
        auto at = order.find(&g);
        return at != order.end() && at->second < first;
    }),
                                &region);
    if (!shown || !alone) return;
    const auto& a = shown->pixels();
    const auto& b = alone->pixels();
    const int width = shown->width(), height = shown->height();
    std::size_t changed = 0, all = 0;
    for (int y = static_cast<int>(from.y); y < static_cast<int>(to.y); ++y) {
        const std::size_t row = static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) * 4;
        for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x) {
            const std::size_t at = row + static_cast<std::size_t>(x) * 4;
            ++all;
            for (int c = 0; c < 3; ++c)
                if (std::abs(int(a[at + c]) - int(b[at + c])) > kFaint) {
                    ++changed;
                    break;
                }
        }
    }
    const float share = all == 0 ? 0 : static_cast<float>(changed) / static_cast<float>(all);
    if (share > kShowsThrough)
        out.push_back({pathOf(backdrop->node()), "the page under shows through the dialog's backdrop (" +
                                                     std::to_string(percent(share)) +
                                                     "% of it changes with the page)"});
}

// The room a figure stands in: the nearest node above it that its layout gives room for what the figure draws
// (`drawn`, in screen pixels; its picture's clear margins need no room), not a holder of the figure's foot point.
const engine::Node* roomOf(const engine::Node* figure, glm::vec2 drawn) {
    for (const engine::Node* n = figure->parent(); n; n = n->parent()) {
        const Box box = screenBox(n);
        if (box.high.x - box.low.x >= drawn.x && box.high.y - box.low.y >= drawn.y) return n;
    }
    return nullptr;
}

// A figure (a hero, a boss) whose drawing spans less than a third of its stage's width and height.
void smallFigures(const Pass& pass, const engine::Node* root, std::vector<GalleryFinding>& out) {
    const engine::DrawList& list = pass.list;
    const float smallest = designToScreen({kSmallestRoom, kSmallestRoom}).x;
    for (std::size_t k = 0; k < list.drawn().size(); ++k) {
        const engine::Graphic* g = list.drawn()[k];
        if (!dynamic_cast<const engine::FigureGraphic*>(g) || !atOrBelow(g->node(), root)) continue;
        // What it draws, not its picture's clear margins.
        const Sight seen = sight(g->node(), pathOf(g->node()));
        if (!seen.seen()) continue;
        const glm::vec2 size{seen.drawn.width, seen.drawn.height};
        const engine::Node* room = roomOf(g->node(), size);
        if (!room) continue;
        const Box stage = screenBox(room);
        const glm::vec2 space = stage.high - stage.low;
        if (space.x < smallest || space.y < smallest) continue;
        if (size.x >= kFilledShare * space.x || size.y >= kFilledShare * space.y) continue;
        const glm::vec2 d = screenToDesign(size), s = screenToDesign(space);
        out.push_back({pathOf(g->node()),
                       "figure fills less than a third of its stage " + pathOf(room) + ": " +
                           std::to_string(std::lround(d.x)) + " x " + std::to_string(std::lround(d.y)) + " units of " +
                           std::to_string(std::lround(s.x)) + " x " + std::to_string(std::lround(s.y))});
    }
}

// A list as tall (or wide) as a stage whose rows fill less than a third of its view along the list.
void sparseList(const engine::Node* node, const engine::Node* content, const engine::Node* view, bool vertical,
                std::vector<GalleryFinding>& out) {
    if (!content || !view) return;
    const Box room = screenBox(view);
    const glm::vec2 space = room.high - room.low;
    const float smallest = designToScreen({kSmallestRoom, kSmallestRoom}).x;
    if (room.empty() || space.x < smallest || space.y < smallest) return;
    Box rows;
    std::size_t count = 0;
    for (std::size_t i = 0; i < content->childCount(); ++i) {
        const engine::Node* row = content->child(i);
        if (!row->activeInHierarchy()) continue;
        rows.add(screenBox(row));
        ++count;
    }
    if (count == 0 || rows.empty()) return;  // an empty list is named as such
    const int axis = vertical ? 1 : 0;
    const float spanned = std::min(rows.high[axis], room.high[axis]) - std::max(rows.low[axis], room.low[axis]);
    if (spanned >= kFilledShare * space[axis]) return;
    // A list wholly under a panel drawn after it (the other tab's, over the same place) is not seen at all.
    if (!sight(node, pathOf(node)).seen()) return;
    out.push_back({pathOf(node), "list fills less than a third of its view: " + std::to_string(count) +
                                     (count == 1 ? " row over " : " rows over ") +
                                     std::to_string(percent(std::max(spanned, 0.f) / space[axis])) + "% of it"});
}

void sparseLists(const engine::Node* node, std::vector<GalleryFinding>& out) {
    if (!node->activeInHierarchy()) return;
    if (auto scroll = node->getComponent<engine::ScrollRect>())
        sparseList(node, scroll->content(), scroll->viewport(), scroll->vertical(), out);
    else if (auto list = node->getComponent<engine::RecyclingList>())
        sparseList(node, list->content(), node, !list->params().horizontal, out);
    for (std::size_t i = 0; i < node->childCount(); ++i) sparseLists(node->child(i), out);
}

}  // namespace

std::vector<GalleryFinding> checkFilled(const engine::Node* root, bool dialog) {
    std::vector<GalleryFinding> out;
    engine::Window* window = engine::Window::current();
    if (!root || !window) return out;
    const engine::DrawList& list = window->buildDrawList();
    const Pass pass{list};
    if (dialog) {
        overNothing(*window, pass, root, out);
        showingThrough(*window, pass, root, out);
    }
    smallFigures(pass, root, out);
    sparseLists(root, out);
    return out;
}

}  // namespace drive
