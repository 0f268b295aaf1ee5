#pragma once
// What the gallery's check finds covered on a screen as it is drawn: two texts whose glyphs lie over each
// other, a text hidden under something drawn after it in the same screen (an opaque part of a picture, an
// icon, a coloured box), a text a mask cuts short or clips at its baseline (its letters whole, their tails gone), a
// text run across the edge of a picture drawn before it, and a picture of a thing
// more than half hidden under another that is not its own frame, badge or mark. What is meant to cover
// is left out: a mask or backdrop as big as the screen, a half-transparent dim, a small mark over a corner of
// the text that leaves most of it to be read, a text wholly under a page or an icon, which is not seen at all,
// and an outlined text, drawn to be read on a picture.

#include <vector>

#include "GalleryCheck.h"

namespace drive {

// The covered texts drawn at or below `root`, judged from the frame the client's window would draw now;
// nothing when there is no window.
std::vector<GalleryFinding> checkCovered(const engine::Node* root);

}  // namespace drive
