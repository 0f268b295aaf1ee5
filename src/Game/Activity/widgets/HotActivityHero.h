#pragma once
// The hero figure of a hot activity, which the activity's panels and the screens that sell into it show.

#include <string>

namespace engine {
class Node;
}
namespace Tavrel {
class ISpineHero;
}

namespace HotActivity {
// Replaces the figure held in `spine` by the config's hero under `parent`; none for an empty name.
void ShowHero(Tavrel::ISpineHero*& spine, const std::string& name, engine::Node* parent, float scale);
}  // namespace HotActivity
