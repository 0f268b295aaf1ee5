#pragma once
// The tabs of the rank screen whose lists another feature keeps (the arena ranking). The feature binds its panel
// on the tab's node, registering it beside the panel's class (Game/Arena/widgets/ArenaRankPanel.cpp), so the rank
// screen includes none of those panels:
//
//   const RankTabPanel kArenaTab{RankTab::TAB_ARENA_RANK, &RankTabPanel::bindOn<PanelArenaRankUITpl>};
//
// A tab that nothing registers has no panel: its toggle shows nothing.

#include "Game/Rank/RankScreens.h"
#include "engine/core/Node.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/UITemplate.h"

struct RankTabPanel {
    using Bind = Tavrel::UITemplate* (*)(engine::Node& node);
    RankTabPanel(RankTab tab, Bind bind);

    // Adds the panel class on the tab's node (or finds the one there).
    template <class Panel>
    static Tavrel::UITemplate* bindOn(engine::Node& node) {
        return Tavrel::SceneObjectEx::AddComponentIfNeeded<Panel>(&node);
    }
    // The registered panel of the tab bound on the node; null when none is registered or there is no node.
    static Tavrel::UITemplate* bind(RankTab tab, engine::Node* node);
};
