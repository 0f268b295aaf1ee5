/*
 * Keeps a registry from bag tab to the function that binds its panel, and lends pooled icons to a
 * tab as one group. Constructing a BagTabPanel registers a tab, which bind later looks up.
 */
#include "Game/Item/widgets/BagTabs.h"

#include <map>
#include <utility>

#include "Game/Item/widgets/UIThing.h"

namespace {
std::map<BagTab, BagTabs::Bind>& panels() {
    // Built on the first call, so panels registered by static objects find a ready map whatever
    // the initialization order.
    static std::map<BagTab, BagTabs::Bind> registered;
    return registered;
}
}  // namespace

// Registering a tab again replaces its former function.
BagTabPanel::BagTabPanel(BagTab tab, BagTabs::Bind bind) { panels()[tab] = std::move(bind); }

Tavrel::UITemplate* BagTabs::bind(BagTab tab, engine::Node* node) {
    auto found = panels().find(tab);
    // Gives null for a null node or an unregistered tab.
    return node && found != panels().end() ? found->second(*node) : nullptr;
}

std::string BagTabs::countText(int count, int capacity) {
    return std::to_string(count) + "/" + std::to_string(capacity);
}

UIThing* BagTabIcons::spawn(engine::Node* parent) {
    if (!parent) return nullptr;
    UIThing* icon = UIThingPool::getInstance().Spawn(parent, _group);
    // Moved to the end so that the icons follow the order of spawning.
    if (icon) icon->node()->setAsLastSibling();
    return icon;
}

void BagTabIcons::despawnAll() { UIThingPool::getInstance().DespawnToHideLayer(_group); }
