#pragma once
// What the login asks of features above it, each of which registers from its own folder, so the login reaches
// none of them:
//
//   const PrologueStart kPrologue{+[](bool skip) { ... }};
//
// Unregistered, the prologue does not play, every goods name is empty and the player is in no guild.

#include <optional>
#include <string>

// Starts the newbie guide's tree once the player chose: skip the main guide, or play the prologue.
struct PrologueStart {
    explicit PrologueStart(void (*start)(bool skip_main_guide));
};
void startPrologue(bool skip_main_guide);

// The goods' names, for the "not enough goods" refusal that names the goods by id.
struct GoodsNames {
    explicit GoodsNames(std::string (*name)(int goods_id));
};
std::string goodsName(int goods_id);

// The player's guild, for the notices meant only for its members.
struct GuildMembership {
    explicit GuildMembership(std::optional<std::string> (*guild_id)());
};
std::optional<std::string> playerGuildId();
