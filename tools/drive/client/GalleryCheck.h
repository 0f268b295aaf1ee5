#pragma once
// What the gallery's check finds wrong with a screen as it is drawn: texts whose glyphs spill out of or are cut
// by their box, raw text keys, lists, grids and panels left empty, screens left over from an earlier one, a
// dialog opened over the screen after it, texts covered by other texts or by what is drawn after them
// (Covered.h), and how the screen fills the frame: a dialog over no page, a page showing through a backdrop, a
// figure or list too small for its room, a body mostly empty, a mask that dims nothing (Filled.h), and what a person
// reads: raw ids, unfilled placeholders, words run together, letters too small, a name cut though its row has room
// (Reading.h) and a line clipped at its baseline (Covered.h). Whether the picture was taken once the screen had
// settled is asked after it (Settling.h). Each finding names the node by its path from the scene root.
//
// Pictures that did not load are found by their logged errors, which the driver reads beside these.

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

namespace drive {

struct GalleryFinding {
    std::string node;   // "Root/Panel/Text_title"
    std::string fault;  // what is wrong, in a few words, with what is shown
};

// The screen classes shown now, pages and dialogs alike.
std::vector<std::string> screensShownNow();
// Whether a page or a dialog is shown now (not only bars and panels that stay across screens).
bool anyPageOrDialogShown();

// The root node of the screen of that class when it is shown, else null.
const engine::Node* screenRoot(const std::string& screen);

// Checks `screen` and what is drawn below its root. `shownBefore`: the screens shown before it was opened.
std::vector<GalleryFinding> checkScreen(const std::string& screen, const std::vector<std::string>& shownBefore);

// The rules on one node and below it, without the screen-level ones (for tests on small fixtures).
std::vector<GalleryFinding> checkNodes(const engine::Node* root);

// Whether a shown text is a text key of this project rather than a text: upper-case words joined by
// underscores ("HERO_LEVEL_MAX"), or a key that the text tables translate to something else.
bool looksLikeTextKey(std::string_view shown);

}  // namespace drive
