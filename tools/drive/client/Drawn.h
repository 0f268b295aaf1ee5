#pragma once
// What a screen draws as the renderer has it, for the gallery's rules that measure the frame: each graphic at or
// below a screen's root with the box of what it puts on the screen (masks and scroll views have cut it), and the
// free room around a box up to what is drawn beside it.

#include <cstddef>
#include <vector>

#include "Sight.h"

namespace engine {
class DrawList;
class Graphic;
class Node;
class Text;
}  // namespace engine

namespace drive {

struct Drawn {
    std::size_t index;  // in the draw list's drawn()
    engine::Graphic* graphic;
    engine::Text* text;         // when the graphic is a text
    Box box;                    // around all it draws, screen pixels
    float alpha = 0;            // the most opaque of its vertices
    std::vector<Box> ink;       // a text's triangles (a glyph's two, or the parts a mask left of it)
    bool whollyHidden = false;  // a text under what is drawn after it, none of it seen
};

// What is drawn at or below `root` (null: all) on the screen, in the order drawn; nothing fully transparent.
std::vector<Drawn> drawnBelow(const engine::DrawList& list, const engine::Node* root);

// The smallest picture or box drawn that holds `box` (screen pixels), other than `self`: at least as big each way and
// round its middle, a card, a disc or a row's plate it lies on, not a backdrop as big as the screen. Else the screen.
Box holderOf(const std::vector<Drawn>& drawn, const engine::Graphic* self, const Box& box);

// The free room around `around` (screen pixels) as a person sees it: from its sides out to the nearest things
// drawn beside it, above and below it (what overlaps it, a plate it lies on, a backdrop, is not in the way), and no
// further than `bounds`. `self` is left out.
Box freeRoom(const std::vector<Drawn>& drawn, const engine::Graphic* self, const Box& around, const Box& bounds);

}  // namespace drive
