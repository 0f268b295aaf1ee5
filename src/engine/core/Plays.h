#pragma once
// What starts to move on a node: a tween once it first changes its node, a figure's animation, a clip, an effect.
// A tool that watches the game as a person sees it (what a tap set moving) observes these starts; the game itself
// never reads them.

#include <functional>
#include <string_view>

namespace engine {

class Node;

namespace plays {

// `what` names what started: the animation's or the clip's name, the effect's asset, "tween".
using Observer = std::function<void(const Node& node, std::string_view what)>;
// One observer at a time; an empty one stops observing.
void observe(Observer observer);
// Called where something starts to play on `node`; nothing when no one observes or `node` is null.
void started(const Node* node, std::string_view what);
// Whether someone observes: what it costs to tell a start is paid only then.
bool observed();

}  // namespace plays
}  // namespace engine
