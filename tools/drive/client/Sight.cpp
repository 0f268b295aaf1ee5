/*
 * Decides whether a node can be seen by drawing the frame with and without it and comparing the
 * pixels. sight() first goes through the cheaper reasons for not being seen (inactive, not in the
 * draw list, cut away, transparent, outside the screen) and returns at the first that applies,
 * with a sentence naming the cause. Only a node that passes them all costs two captures. The
 * conversions between design units and screen pixels share one scale, and the time spent in
 * sight() adds up in a process-wide total that secondsInSight() reads.
 */
#include "Sight.h"

#include <glm/common.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include "SceneQuery.h"
#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphic.h"
#include "engine/render/Mask.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"

namespace drive {
namespace {

// A channel must move by more than this (of 255) for a pixel to count as different: a graphic faded to a few
// percent is not seen by a person.
constexpr int kTolerance = 8;

// Walks all the way up and keeps overwriting, so the result is the outermost inactive node, the
// one that hides everything under it. With none inactive the node itself is returned.
const engine::Node* firstInactive(const engine::Node* node) {
    const engine::Node* found = node;
    for (const engine::Node* n = node; n; n = n->parent())
        if (!n->activeSelf()) found = n;
    return found;
}

std::string designPoint(glm::vec2 screenPoint) {
    glm::vec2 d = screenToDesign(screenPoint);
    return "(" + std::to_string(std::lround(d.x)) + ", " + std::to_string(std::lround(d.y)) + ")";
}

// What cut a node's drawing away: the nearest scroll view or mask above it.
std::string maskedBy(const engine::Node* node) {
    // The search starts at the node itself, so its own mask counts. The scroll view is then sought
    // from the mask upwards: a row below the Viewport of Scroll_list is reported as clipped by
    // Scroll_list.
    for (const engine::Node* n = node; n; n = n->parent()) {
        if (!n->getComponent<engine::Mask>()) continue;
        for (const engine::Node* s = n; s; s = s->parent())
            if (s->getComponent<engine::ScrollRect>())
                return "is clipped out of its scroll view " + pathOf(s) + ": nothing of it lies inside " + pathOf(n);
        return "is masked out: nothing of it lies inside the mask " + pathOf(n);
    }
    // Reached when there is no mask at or above the node to name.
    return "is masked out: none of its triangles is left to draw";
}

}  // namespace

// A null node is below nothing and gives false.
bool atOrBelow(const engine::Node* node, const engine::Node* top) {
    for (const engine::Node* n = node; n; n = n->parent())
        if (n == top) return true;
    return false;
}

Box screenBox(const engine::Node* node) {
    const engine::Rect r = node->rect();
    Box box;
    // All four corners are needed: under a rotated node two opposite ones would not bound the
    // rectangle.
    for (glm::vec2 corner :
         {glm::vec2{r.x, r.y}, glm::vec2{r.xMax(), r.y}, glm::vec2{r.x, r.yMax()}, glm::vec2{r.xMax(), r.yMax()}})
        box.add(engine::events::localToScreen(node, corner));
    return box;
}

std::vector<std::pair<std::uint32_t, std::uint32_t>> screenRuns(const engine::DrawList& list) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> runs;
    for (const engine::DrawPass& pass : list.passes()) {
        // An empty pass has no last batch, and the lookup below would step one before its first.
        if (pass.target || pass.batchCount == 0) continue;
        const engine::DrawBatch& first = list.batches()[pass.firstBatch];
        const engine::DrawBatch& last = list.batches()[pass.firstBatch + pass.batchCount - 1];
        // A run is half-open and relies on a pass's batches lying one after another in the index
        // list: batches of 6 indices at 0 and 12 at 6 give 0 to 18, with 18 itself outside.
        runs.emplace_back(first.firstIndex, last.firstIndex + last.indexCount);
    }
    return runs;
}

bool onTheScreen(std::uint32_t index, const std::vector<std::pair<std::uint32_t, std::uint32_t>>& runs) {
    return std::any_of(runs.begin(), runs.end(),
                       [index](auto run) { return index >= run.first && index < run.second; });
}

glm::vec2 designToScreen(glm::vec2 design) {
    // The root canvases' scaling: the design size matched halfway between width and height.
    const glm::vec2 size = engine::screen::size();
    const glm::vec2 ref = engine::Canvas::kDesignSize;
    // Averaging the logarithms gives the geometric mean of both ratios. A 1440 x 1280 screen has
    // ratios 2 and 1, so the scale is 2 to the power 0.5, about 1.41, on both axes.
    const float scale = std::exp2((std::log2(size.x / ref.x) + std::log2(size.y / ref.y)) * 0.5f);
    return design * scale;
}

glm::vec2 screenToDesign(glm::vec2 screenPoint) {
    // Mapping (1, 1) yields the scale itself, as there is no offset; the formula stays in one
    // place and the two directions cannot drift apart.
    const glm::vec2 unit = designToScreen({1, 1});
    return screenPoint / unit;
}

namespace {
std::chrono::steady_clock::duration timeInSight{};
}  // namespace

double secondsInSight() { return std::chrono::duration<double>(timeInSight).count(); }

Sight sight(const engine::Node* node, const std::string& name) {
    // The destructor adds the time on whichever return is taken. Being declared first, it is
    // destroyed after the other locals, so releasing the captured pictures is counted too.
    struct Counted {
        std::chrono::steady_clock::time_point began = std::chrono::steady_clock::now();
        ~Counted() { timeInSight += std::chrono::steady_clock::now() - began; }
    } counted;
    Sight out;
    auto refuse = [&](SightKind kind, const std::string& why) {
        out.kind = kind;
        out.why = name + " " + why;
        return out;
    };
    if (!node->activeInHierarchy())
        return refuse(SightKind::Hidden, "is hidden: " + pathOf(firstInactive(node)) + " is not active");
    engine::Window* window = engine::Window::current();
    if (!window) return refuse(SightKind::NothingDrawn, "cannot be seen: the client has no window");

    const engine::DrawList& list = window->buildDrawList();
    const auto runs = screenRuns(list);
    bool listed = false, onScreenPass = false, anyOpaque = false;
    Box around;
    for (std::size_t k = 0; k < list.drawn().size(); ++k) {
        if (!atOrBelow(list.drawn()[k]->node(), node)) continue;
        listed = true;
        auto [first, count] = list.drawnIndices(k);
        // The first index stands for the whole graphic, whose indices are taken to lie within one
        // pass.
        if (count == 0 || !onTheScreen(first, runs)) continue;
        onScreenPass = true;
        for (std::uint32_t i = first; i < first + count; ++i) {
            const engine::Vertex& v = list.vertices()[list.indices()[i]];
            // These are the vertices left after masks have cut the graphic, so the box holds only
            // what remains of it. One vertex with some alpha is enough to go on.
            around.add(v.position);
            anyOpaque = anyOpaque || v.color.a > 0;
        }
    }
    if (!listed) {
        // Graphics in a fully faded group are left out of the draw list, so the group's alpha has
        // to be asked to tell fading from having nothing to draw.
        if (engine::CanvasGroup::alphaAt(node) <= 0)
            return refuse(SightKind::Transparent, "is drawn fully transparent: the alpha of its canvas group is 0");
        return refuse(SightKind::NothingDrawn, "draws nothing: no graphic at or below it is drawn");
    }
    // No graphic with indices left was found in a screen pass, so any that still has some must
    // belong to a pass that draws into a picture.
    if (!onScreenPass) {
        // Listed, but every triangle was cut away, or it draws only into a picture that another graphic shows.
        for (std::size_t k = 0; k < list.drawn().size(); ++k)
            if (atOrBelow(list.drawn()[k]->node(), node) && list.drawnIndices(k).second > 0)
                return refuse(SightKind::NothingDrawn, "is drawn only into a picture, not on the screen");
        return refuse(SightKind::Masked, maskedBy(node));
    }
    if (!anyOpaque) return refuse(SightKind::Transparent, "is drawn fully transparent: its colours have alpha 0");

    const glm::vec2 size = engine::screen::size();
    const glm::vec2 low = around.low, high = around.high;
    // Widened to whole pixels, then cut to the screen. A button drawn from x 5260 to 5460 on a 720
    // wide screen gets from.x 5260 and to.x 720, which the next test takes as off screen.
    const glm::vec2 from = glm::max(glm::floor(low), glm::vec2(0)), to = glm::min(glm::ceil(high), size);
    if (from.x >= to.x || from.y >= to.y)
        return refuse(SightKind::OffScreen,
                      "is off screen: it is drawn from " + designPoint(low) + " to " + designPoint(high));

    const engine::Rect region{from.x, from.y, to.x - from.x, to.y - from.y};
    auto shown = window->capture(list, &region);
    // The same list is filtered rather than built anew, so the two pictures differ by this node's
    // graphics alone.
    auto behind =
        window->capture(list.without([node](const engine::Graphic& g) { return atOrBelow(g.node(), node); }), &region);
    if (!shown || !behind) return refuse(SightKind::NothingDrawn, "cannot be seen: the frame was not drawn");

    const int width = shown->width(), height = shown->height();
    const auto& a = shown->pixels();
    const auto& b = behind->pixels();
    // The bounds start inside out, and right stays -1 until a pixel differs, which is the test for
    // an unseen node below.
    int left = width, right = -1, bottom = height, top = -1;  // pixel columns and rows from the bottom
    for (int y = static_cast<int>(from.y); y < static_cast<int>(to.y); ++y) {
        // Picture rows run from the top while y runs from the bottom: at height 1280, y 590 is row
        // 689. Columns and rows count from the screen's corner, not the region's.
        const std::size_t row = static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) * 4;
        for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x) {
            const std::size_t at = row + static_cast<std::size_t>(x) * 4;
            bool differs = false;
            // Alpha is not compared. A channel going from 100 to 108 is still the same; 109
            // differs.
            for (int c = 0; c < 3 && !differs; ++c) differs = std::abs(int(a[at + c]) - int(b[at + c])) > kTolerance;
            if (!differs) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            bottom = std::min(bottom, y);
            top = std::max(top, y);
        }
    }
    if (right < 0)
        return refuse(SightKind::Unseen, "is not seen: its pixels from " + designPoint(from) + " to " +
                                             designPoint(to) +
                                             " do not differ from what lies behind it (covered, or blending in)");
    out.kind = SightKind::Seen;
    // Both edges are inclusive, hence the added 1: columns 260 to 459 are 200 wide. For a partly
    // covered node this surrounds only the pixels that show.
    out.drawn = {static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(right - left + 1),
                 static_cast<float>(top - bottom + 1)};
    return out;
}

}  // namespace drive
