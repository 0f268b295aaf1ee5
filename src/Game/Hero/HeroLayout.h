#pragma once
// Rows and columns place their children by preferred size, which an item spawned from its own template (not
// included by a layout) does not bring: keepOwnSize gives it its template size as its preferred size.

namespace engine {
class Node;
}

namespace HeroLayout {
void keepOwnSize(engine::Node* item);
}  // namespace HeroLayout
