#include "Filled.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <unordered_map>

#include "Drawn.h"
#include "SceneQuery.h"
#include "Sight.h"
#include "engine/figure/FigureGraphic.h"
#include "engine/platform/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphic.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIDialog.h"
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
// How far, in units, what a figure draws may reach past the card it stands on: a hand or a hat's tip.
constexpr float kSpill = 8;
// The share of the screen's width from which a box a figure stands on is a scene's ground, not a card.
constexpr float kSceneBand = 0.99f;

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

// A dialog whose mask holds the page's touches but darkens less than this of it leaves the page looking as live as
// the dialog, which seems to collide with what it stands over.
constexpr float kLeastDim = 0.2f;

const Tavrel::PopupContainer::Data* popUpOf(const Tavrel::UIDialog* dialog) {
    for (Tavrel::PopupContainer* container :
         {&Tavrel::PopUpManager::instance().container(), &Tavrel::SystemPopUpManager::instance().container()}) {
        const int at = container->Find(dialog);
        if (at >= 0) return container->GetTopLayerData(container->getPopUpTplCount() - 1 - at);
    }
    return nullptr;
}

// A dialog that asks for a mask over the page under it, and the mask darkens nothing a person sees: unless the
// dialog lays a backdrop of its own over the page.
void undimmed(const std::vector<Drawn>& drawn, const engine::Node* root, std::vector<GalleryFinding>& out) {
    const auto dialog = root->getComponent<Tavrel::UIDialog>();
    const Tavrel::PopupContainer::Data* popUp = dialog ? popUpOf(dialog.get()) : nullptr;
    if (!popUp || !popUp->show_mask || popUp->mask_alpha >= kLeastDim) return;
    const glm::vec2 screen = engine::screen::size();
    for (const Drawn& d : drawn) {
        const glm::vec2 size = d.box.high - d.box.low;
        if (size.x >= kBackdropShare * screen.x && size.y >= kBackdropShare * screen.y && d.alpha >= kLeastDim) return;
    }
    out.push_back({pathOf(root), "dialog over a page that is not dimmed: its mask holds the page but darkens it by " +
                                     std::to_string(percent(popUp->mask_alpha)) + "%"});
}

// A page or a dialog's body is mostly empty when a band across it of this share of its height, and of at least the
// smallest stage, holds nothing drawn: three goods at the top of a tall shop and nothing down to its button, a
// page whose lower half is blank. A dialog's card is sized for what it holds; a page spaces its parts over the
// screen and keeps a stage for its art. The body's plates and boxes (a colour or a framed panel this tall) are what
// the band lies on, not what fills it.
constexpr float kEmptyDialogShare = 0.25f;
constexpr float kEmptyPageShare = 1.f / 3;

bool plate(const Drawn& d, float tall) {
    const auto* image = dynamic_cast<const engine::Image*>(d.graphic);
    return image && d.box.high.y - d.box.low.y >= tall &&
           (!image->sprite() || image->type() == engine::ImageType::Sliced ||
            image->type() == engine::ImageType::Tiled);
}

// The lists shown at or below `node`: each one's view and the node that holds its rows.
struct ListView {
    const engine::Node* view;
    const engine::Node* content;
};

void listViews(const engine::Node* node, std::vector<ListView>& out) {
    if (!node->activeInHierarchy()) return;
    if (auto scroll = node->getComponent<engine::ScrollRect>(); scroll && scroll->viewport())
        out.push_back({scroll->viewport(), scroll->content()});
    else if (auto list = node->getComponent<engine::RecyclingList>())
        out.push_back({node, list->content()});
    for (std::size_t i = 0; i < node->childCount(); ++i) listViews(node->child(i), out);
}

// How far down a list's view its rows go: the whole view for a list of no rows (named as empty on its own).
Box rowsInView(const ListView& list) {
    const Box view = screenBox(list.view);
    if (!list.content) return view;
    Box rows;
    for (std::size_t i = 0; i < list.content->childCount(); ++i)
        if (const engine::Node* row = list.content->child(i); row->activeInHierarchy()) rows.add(screenBox(row));
    if (rows.empty()) return view;
    Box seen;
    seen.add(glm::max(rows.low, view.low));
    seen.add(glm::min(rows.high, view.high));
    return seen;
}

bool asBigAsTheScreen(const Box& box) {
    const glm::vec2 screen = engine::screen::size(), size = box.high - box.low;
    return size.x >= kBackdropShare * screen.x && size.y >= kBackdropShare * screen.y;
}

// A dialog's body: its largest panel, a card or one as big as the screen, but not a dim laid over the page for it.
const Drawn* dialogBody(const std::vector<Drawn>& drawn) {
    const Drawn* body = nullptr;
    float largest = 0;
    for (const Drawn& d : drawn) {
        const glm::vec2 size = d.box.high - d.box.low;
        if ((asBigAsTheScreen(d.box) && d.alpha <= kDimAlpha) || size.x * size.y <= largest) continue;
        largest = size.x * size.y;
        body = &d;
    }
    return body;
}

void emptyBody(const engine::DrawList& list, const std::vector<Drawn>& drawn, const engine::Node* root, bool dialog,
               std::vector<GalleryFinding>& out) {
    const glm::vec2 screen = engine::screen::size();
    auto backdrop = [](const Box& box) { return asBigAsTheScreen(box); };
    // A dialog's body is its largest panel; a page's, the screen.
    Box body;
    const engine::Graphic* frame = nullptr;
    if (dialog) {
        if (const Drawn* panel = dialogBody(drawn)) {
            body = panel->box;
            frame = panel->graphic;
        }
    } else {
        body.add(glm::vec2(0));
        body.add(screen);
    }
    const float height = body.high.y - body.low.y;
    const float least = std::max((dialog ? kEmptyDialogShare : kEmptyPageShare) * height,
                                 designToScreen({kSmallestRoom, kSmallestRoom}).y);
    if (body.empty() || height < least) return;
    // What fills it: the screen's own parts, and the bars of the frame drawn over a page.
    std::vector<std::pair<float, float>> filled;
    auto fill = [&](const Drawn& d) {
        if (d.graphic == frame || d.alpha < kLeastDim || backdrop(d.box) || plate(d, least)) return;
        const glm::vec2 o = d.box.overlap(body);
        if (o.x <= 0 || o.y <= 0) return;
        filled.emplace_back(std::max(d.box.low.y, body.low.y), std::min(d.box.high.y, body.high.y));
    };
    for (const Drawn& d : drawn) fill(d);
    // A list's view is filled as far as its rows go: a list of a few rows in a tall view is named as such.
    std::vector<ListView> views;
    listViews(root, views);
    for (const ListView& view : views) {
        const Box box = rowsInView(view);
        const glm::vec2 o = box.overlap(body);
        if (o.x > 0 && o.y > 0 && sight(view.view, {}).seen())
            filled.emplace_back(std::max(box.low.y, body.low.y), std::min(box.high.y, body.high.y));
    }
    if (!dialog && !drawn.empty()) {
        for (const Drawn& d : drawnBelow(list, nullptr))
            if (d.index > drawn.front().index && !atOrBelow(d.graphic->node(), root)) fill(d);
    }
    std::sort(filled.begin(), filled.end());
    float reached = body.low.y, widest = 0, from = 0;
    for (const auto& [low, high] : filled) {
        if (low - reached > widest) {
            widest = low - reached;
            from = reached;
        }
        reached = std::max(reached, high);
    }
    if (body.high.y - reached > widest) {
        widest = body.high.y - reached;
        from = reached;
    }
    if (widest < least) return;
    const float top = screenToDesign({0, body.high.y - (from + widest)}).y;
    out.push_back({pathOf(root), std::string(dialog ? "dialog" : "page") + " body mostly empty: " +
                                     std::to_string(percent(widest / height)) + "% of its height, " +
                                     std::to_string(std::lround(screenToDesign({0, widest}).y)) + " units from " +
                                     std::to_string(std::lround(top)) + " below its top, holds nothing"});
}

// A figure (a hero, a boss, an outfit) alone on the screen whose drawing spans less than a third of its stage's width
// and height: the free room around it, out to what is drawn beside, above and below it (of the screen, the page a
// dialog shows over, the bars over a page), inside the card or disc it stands on.
void smallFigures(const Pass& pass, const engine::Node* root, std::vector<GalleryFinding>& out) {
    const engine::DrawList& list = pass.list;
    const float smallest = designToScreen({kSmallestRoom, kSmallestRoom}).x;
    // What a person sees round the screen's figure: all that is drawn from the last cover or dim before it on (the
    // page under a dialog that neither hides nor dims it, the bars over a page).
    const std::vector<Drawn> own = drawnBelow(list, root);
    const auto first = std::find_if(own.begin(), own.end(), [](const Drawn& d) {
        return dynamic_cast<const engine::FigureGraphic*>(d.graphic) != nullptr;
    });
    if (first == own.end()) return;
    const glm::vec2 screen = engine::screen::size();
    std::vector<Drawn> drawn;
    for (Drawn& d : drawnBelow(list, nullptr)) {
        const glm::vec2 size = d.box.high - d.box.low;
        if (d.index < first->index && d.alpha >= kLeastDim && size.x >= kBackdropShare * screen.x &&
            size.y >= kBackdropShare * screen.y)
            drawn.clear();
        drawn.push_back(std::move(d));
    }
    // Only a figure alone: several are a scene played on the stage (a fight, a line-up).
    const auto figures = std::count_if(drawn.begin(), drawn.end(), [](const Drawn& d) {
        return dynamic_cast<const engine::FigureGraphic*>(d.graphic) && sight(d.graphic->node(), {}).seen();
    });
    if (figures != 1) return;
    for (const Drawn& d : own) {
        const engine::Graphic* g = d.graphic;
        if (!dynamic_cast<const engine::FigureGraphic*>(g)) continue;
        // What it draws, not its picture's clear margins.
        const Sight seen = sight(g->node(), pathOf(g->node()));
        if (!seen.seen()) continue;
        Box figure;
        figure.add(glm::vec2{seen.drawn.x, seen.drawn.y});
        figure.add(glm::vec2{seen.drawn.xMax(), seen.drawn.yMax()});
        const glm::vec2 size = figure.high - figure.low;
        const Box stage = freeRoom(drawn, g, figure, holderOf(drawn, g, figure));
        const glm::vec2 space = stage.high - stage.low;
        if (space.x < smallest || space.y < smallest) continue;
        if (size.x >= kFilledShare * space.x || size.y >= kFilledShare * space.y) continue;
        const glm::vec2 f = screenToDesign(size), s = screenToDesign(space);
        out.push_back(
            {pathOf(g->node()), "figure fills less than a third of its stage: " + std::to_string(std::lround(f.x)) +
                                    " x " + std::to_string(std::lround(f.y)) + " units on a free " +
                                    std::to_string(std::lround(s.x)) + " x " + std::to_string(std::lround(s.y))});
    }
}

// A figure drawn past the edge of the card, panel or dialog it stands on (the smallest drawn box round its middle
// that is as big as it each way, narrower than the screen), over what lies beside it: what it draws, not its picture's
// clear margins, by more than kSpill units at a side.
void spillingFigures(const std::vector<Drawn>& drawn, const engine::Node* root, std::vector<GalleryFinding>& out) {
    const float spill = designToScreen({kSpill, kSpill}).x;
    for (const Drawn& d : drawn) {
        if (!dynamic_cast<const engine::FigureGraphic*>(d.graphic) || !atOrBelow(d.graphic->node(), root)) continue;
        const Sight seen = sight(d.graphic->node(), pathOf(d.graphic->node()));
        if (!seen.seen()) continue;
        Box figure;
        figure.add(glm::vec2{seen.drawn.x, seen.drawn.y});
        figure.add(glm::vec2{seen.drawn.xMax(), seen.drawn.yMax()});
        // A band across the whole screen is the ground of a scene the figure stands in, not a card.
        const Box holder = holderOf(drawn, d.graphic, figure);
        if (holder.high.x - holder.low.x >= kSceneBand * engine::screen::size().x) continue;
        const float past = std::max({holder.low.x - figure.low.x, figure.high.x - holder.high.x,
                                     holder.low.y - figure.low.y, figure.high.y - holder.high.y});
        if (past <= spill) continue;
        out.push_back({pathOf(d.graphic->node()), "figure drawn past the edge of what it stands on by " +
                                                      std::to_string(std::lround(screenToDesign({past, 0}).x)) +
                                                      " units"});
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
    const std::vector<Drawn> drawn = drawnBelow(list, root);
    if (dialog) undimmed(drawn, root, out);
    emptyBody(list, drawn, root, dialog, out);
    spillingFigures(drawn, root, out);
    smallFigures(pass, root, out);
    sparseLists(root, out);
    return out;
}

}  // namespace drive
