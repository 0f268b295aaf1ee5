/*
 * Maps block names to the functions that bind them; a later registration of a name replaces the
 * earlier one.
 */
#include "Game/Guild/widgets/GuildMainBlocks.h"

#include <map>
#include <string>

namespace {
// Local to the function, so the map exists before another file's static object registers into it.
std::map<std::string, GuildMainBlock::Bind, std::less<>>& blocks() {
    static std::map<std::string, GuildMainBlock::Bind, std::less<>> registered;
    return registered;
}
}  // namespace

GuildMainBlock::GuildMainBlock(std::string_view name, Bind bind) { blocks().insert_or_assign(std::string(name), bind); }

GuildCompetitionBlock* GuildMainBlock::bind(std::string_view name, engine::Node* node) {
    auto it = blocks().find(name);
    return node && it != blocks().end() && it->second ? it->second(*node) : nullptr;
}
