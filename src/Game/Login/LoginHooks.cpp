#include "Game/Login/LoginHooks.h"

namespace {
void (*prologueStart)(bool) = nullptr;
std::string (*goodsNames)(int) = nullptr;
std::optional<std::string> (*guildId)() = nullptr;
}  // namespace

PrologueStart::PrologueStart(void (*start)(bool)) { prologueStart = start; }

void startPrologue(bool skip_main_guide) {
    if (prologueStart) prologueStart(skip_main_guide);
}

GoodsNames::GoodsNames(std::string (*name)(int)) { goodsNames = name; }

std::string goodsName(int goods_id) { return goodsNames ? goodsNames(goods_id) : std::string{}; }

GuildMembership::GuildMembership(std::optional<std::string> (*guild_id)()) { guildId = guild_id; }

std::optional<std::string> playerGuildId() { return guildId ? guildId() : std::nullopt; }
