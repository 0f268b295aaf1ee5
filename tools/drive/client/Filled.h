#pragma once
// How a screen fills the frame, judged from the frame as drawn: a dialog over nothing (black round it where a page
// should be), a page seen through the backdrop of a dialog that means to cover it (a backdrop as big as the screen
// and more opaque than a dim), a dialog whose mask holds the page but dims none of it, a page or dialog body mostly
// empty, and content that fills less than a third of its room: a figure alone on a large free stage, or a tall list
// showing a row or two.

#include <vector>

#include "GalleryCheck.h"

namespace drive {

// `dialog`: the screen at `root` is a dialog, so what lies under it is looked at too. Nothing when there is no
// window.
std::vector<GalleryFinding> checkFilled(const engine::Node* root, bool dialog);

}  // namespace drive
