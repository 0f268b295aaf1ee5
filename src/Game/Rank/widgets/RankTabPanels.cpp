/*
 * Maps each rank tab to the function that binds its panel.
 */
#include "Game/Rank/widgets/RankTabPanels.h"

#include <map>

namespace {
std::map<RankTab, RankTabPanel::Bind>& panels() {
    // Built on first use, so static registrations from other source files work in whatever order
    // they run.
    static std::map<RankTab, RankTabPanel::Bind> registered;
    return registered;
}
}  // namespace

RankTabPanel::RankTabPanel(RankTab tab, Bind bind) { panels()[tab] = bind; }

Tavrel::UITemplate* RankTabPanel::bind(RankTab tab, engine::Node* node) {
    auto it = panels().find(tab);
    return node && it != panels().end() && it->second ? it->second(*node) : nullptr;
}
