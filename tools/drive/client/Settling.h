#pragma once
// Whether a screen had settled when its picture was taken: its opening's moves and fades played, its texts typed
// in and its counts gone up. What a person sees of each node (its text, where it lies on the screen, how opaque
// it is, and whether it is shown at all) is read at the picture and again a few times after it. A node that
// changed after the picture and then stayed as it was had not settled; one that goes on changing (a count-down,
// an idle loop, a marquee) is meant to move.

#include <map>
#include <string>
#include <vector>

#include "GalleryCheck.h"

namespace drive {

// What is seen of a node: its text (if it is one), its rectangle on the screen in whole units and its opacity in
// twentieths.
struct NodeSeen {
    std::string text;
    int place[4] = {0, 0, 0, 0};
    int opacity = 0;
    bool operator==(const NodeSeen&) const = default;
};
// Per node shown at or below a screen's root, keyed by its path (with its place among its namesakes).
using ScreenState = std::map<std::string, NodeSeen>;
ScreenState screenState(const engine::Node* root);

// The nodes that changed between `atPicture` and the first of `later` and were the same through the rest of it.
std::vector<GalleryFinding> stillSettling(const ScreenState& atPicture, const std::vector<ScreenState>& later);

}  // namespace drive
