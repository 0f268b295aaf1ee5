#pragma once
// The tabs of the bag. The bag lists each kind of thing the player holds on its own tab; the goods and shards are
// the items' own panels, and the feature that holds each other kind (armour, gems, special armour, relics) binds
// its panel on the tab's node, registering it from its own screen code, so the bag includes none of those panels:
//
//   const BagTabPanel kArmorTab{BagTab::TAB_ARMOR, &BagTabs::bindOn<PanelBagArmor>};
//
// A tab that nothing registers has no panel: its toggle shows nothing.

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/UITemplate.h"

class UIThing;
namespace engine {
class Node;
}

enum class BagTab : int {
    TAB_ARMOR = 0,
    TAB_GEM = 1,
    TAB_GOODS = 2,
    TAB_DEBRIS = 3,
    TAB_ARMOR_SPECIAL = 4,
    TAB_RELIC = 5
};

namespace BagTabs {
using Bind = std::function<Tavrel::UITemplate*(engine::Node&)>;

// Adds the panel class on the tab's node (or finds the one there).
template <class Panel>
Tavrel::UITemplate* bindOn(engine::Node& node) {
    return Tavrel::SceneObjectEx::AddComponentIfNeeded<Panel>(&node);
}

// The panel of that tab bound on the node; null when no feature registers the tab or there is no node.
Tavrel::UITemplate* bind(BagTab tab, engine::Node* node);

// The node a tab lists its things under (its grid's); null without the grid.
template <class Grid>
engine::Node* contentOf(const engine::Ref<Grid>& grid) {
    return grid ? grid->node() : nullptr;
}

// The count above a tab's list against the room the bag has for them: "count/capacity".
std::string countText(int count, int capacity);
}  // namespace BagTabs

// A tab's panel; a static object beside the panel's class.
struct BagTabPanel {
    BagTabPanel(BagTab tab, BagTabs::Bind bind);
};

// The item icons of one tab, taken from and returned to the shared icon pool (the group is the panel's own).
class BagTabIcons {
  public:
    explicit BagTabIcons(int group) : _group(group) {}
    UIThing* spawn(engine::Node* parent);
    void despawnAll();

  private:
    int _group;
};
