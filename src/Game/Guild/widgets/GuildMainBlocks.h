#pragma once
// The competition blocks of the guild's main panel whose seasons other features keep: the guild war's and the
// golden apple's. The feature binds its block on the block's node, registering it beside the block's class
// (Game/GuildWar/widgets/GuildWarBlock.cpp), so the guild includes none of those holders:
//
//   const GuildMainBlock kBlock{"guild_war", &GuildMainBlock::bindOn<GuildWarBlock>};
//
// The panel shows a block while its function is open and a feature registered it, tells it when the panel shows
// and hides, asks it to redraw each second and hands it its button's tap. A block nobody registers stays hidden.

#include <string_view>

#include "engine/core/Node.h"
#include "framework/core/SceneObjectEx.h"

class GuildCompetitionBlock {
  public:
    virtual ~GuildCompetitionBlock() = default;
    // The panel shows: the block listens to its holder and asks for its state.
    virtual void shown() = 0;
    virtual void hidden() = 0;
    // Each second while the panel shows, and when the guild's state came in.
    virtual void redraw() = 0;
    // The block's button.
    virtual void enter() = 0;
};

struct GuildMainBlock {
    using Bind = GuildCompetitionBlock* (*)(engine::Node& block);
    GuildMainBlock(std::string_view name, Bind bind);

    template <class Block>
    static GuildCompetitionBlock* bindOn(engine::Node& node) {
        return Tavrel::SceneObjectEx::AddComponentIfNeeded<Block>(&node);
    }
    // The registered block bound on the node; null when none is registered or there is no node.
    static GuildCompetitionBlock* bind(std::string_view name, engine::Node* node);
};
