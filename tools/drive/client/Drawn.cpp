/*
 * Reads the triangles of a draw list back into boxes in screen pixels, then measures the space
 * around a given box from them. The two measuring functions know only the graphics in the vector
 * they are given, so what the reading skips can neither hold a box nor limit its room. The box
 * holderOf returns can serve as the bounds freeRoom starts from.
 */
#include "Drawn.h"

#include <glm/common.hpp>

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/Graphic.h"
#include "engine/render/Screen.h"
#include "engine/text/Text.h"

namespace drive {

std::vector<Drawn> drawnBelow(const engine::DrawList& list, const engine::Node* root) {
    std::vector<Drawn> out;
    const auto runs = screenRuns(list);
    for (std::size_t k = 0; k < list.drawn().size(); ++k) {
        engine::Graphic* g = list.drawn()[k];
        if (root && !atOrBelow(g->node(), root)) continue;
        auto [first, count] = list.drawnIndices(k);
        if (count == 0 || !onTheScreen(first, runs)) continue;
        Drawn d{k, g, dynamic_cast<engine::Text*>(g), {}, {}};
        // Whole triangles only: with 7 indices the loop takes two and leaves the last index.
        for (std::uint32_t i = first; i + 2 < first + count; i += 3) {
            Box triangle;
            for (std::uint32_t v = i; v < i + 3; ++v) {
                const engine::Vertex& vertex = list.vertices()[list.indices()[v]];
                triangle.add(vertex.position);
                d.alpha = std::max(d.alpha, vertex.color.a);
            }
            d.box.add(triangle);
            if (d.text && !triangle.empty()) d.ink.push_back(triangle);
        }
        // The index still counts skipped graphics, so callers can compare draw order between
        // vectors built with different roots.
        if (d.alpha > 0 && !d.box.empty()) out.push_back(std::move(d));
    }
    return out;
}

Box holderOf(const std::vector<Drawn>& drawn, const engine::Graphic* self, const Box& box) {
    const glm::vec2 screen = engine::screen::size();
    Box holder;
    holder.add(glm::vec2(0));
    holder.add(screen);
    // A holder must be strictly smaller than this, so of two equal boxes the one drawn first
    // stays.
    float smallest = screen.x * screen.y;
    for (const Drawn& d : drawn) {
        if (d.graphic == self) continue;
        const glm::vec2 size = d.box.high - d.box.low;
        if (size.x >= kBackdropShare * screen.x && size.y >= kBackdropShare * screen.y) continue;
        const glm::vec2 held = box.high - box.low;
        // Only the middle must lie inside: a box from 0 to 100 is held by one from 40 to 160,
        // though 40 pixels stick out.
        if (size.x * size.y >= smallest || size.x < held.x || size.y < held.y ||
            !d.box.contains((box.low + box.high) / 2.f))
            continue;
        smallest = size.x * size.y;
        holder = d.box;
    }
    return holder;
}

Box freeRoom(const std::vector<Drawn>& drawn, const engine::Graphic* self, const Box& around, const Box& bounds) {
    Box room = bounds;
    for (const Drawn& d : drawn) {
        if (d.graphic == self) continue;
        const glm::vec2 o = d.box.overlap(around);
        if (o.x > 0 && o.y > 0) continue;  // under or over it: its plate, its backdrop, its own parts
        // Something placed diagonally shares neither span and limits no side.
        const bool besideIt = d.box.low.y < around.high.y && d.box.high.y > around.low.y;
        const bool aboveOrBelow = d.box.low.x < around.high.x && d.box.high.x > around.low.x;
        // The nearest edge wins in whatever order things were drawn: left neighbours ending at 60
        // and 80 leave room from 80.
        if (besideIt && d.box.high.x <= around.low.x) room.low.x = std::max(room.low.x, d.box.high.x);
        if (besideIt && d.box.low.x >= around.high.x) room.high.x = std::min(room.high.x, d.box.low.x);
        if (aboveOrBelow && d.box.high.y <= around.low.y) room.low.y = std::max(room.low.y, d.box.high.y);
        if (aboveOrBelow && d.box.low.y >= around.high.y) room.high.y = std::min(room.high.y, d.box.low.y);
    }
    return room;
}

}  // namespace drive
