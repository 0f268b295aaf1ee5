/*
 * Reads the world boss tables and supplies the boss's name, job and art in battle. The entity
 * class is registered under the WORLD_BOSS role during static initialisation, and the factory
 * creates it from there. Each getter finds the character row by config id and gives empty text or
 * 0 if there is none.
 */
#include "Game/WorldBoss/WorldBossConfigs.h"

#include "Game/Battle/BattleEnums.h"
#include "Game/Battle/EntityInfo.h"
#include "framework/ui/text/Lang.h"

namespace {

// The boss of a world boss battle, named and drawn from its character row. A level below 0 hides its name.
class WorldBossNpcEntityInfo : public EntityInfo {
  public:
    std::string getName() override {
        // Tested before the look-up, so a hidden boss gets the unknown-boss text even if it has no
        // row. Level 0 still shows the real name.
        if (getLevel() < 0) return Lang::get("GUIDE_NEWBIE_UNKNOWN_BOSS_NAME");
        auto row = WorldBossNpcConfig::Get(getCfgId());
        return row ? row->name() : std::string{};
    }
    int32_t getJob() override {
        auto row = WorldBossNpcConfig::Get(getCfgId());
        return row ? row->job : 0;
    }
    std::string getAvatarPath() override {
        auto row = WorldBossNpcConfig::Get(getCfgId());
        return row ? row->avatar_path : std::string{};
    }
    std::string getSpineName() override {
        auto row = WorldBossNpcConfig::Get(getCfgId());
        return row ? row->spine_name : std::string{};
    }
};

const bool kNpcRole = [] {
    EntityInfoFactory::registerNpcRole(static_cast<int32_t>(ServerShared::NpcRole::WORLD_BOSS),
                                       [] { return std::make_unique<WorldBossNpcEntityInfo>(); });
    return true;
}();

}  // namespace

// Columns 0 to 3 in this order; reward stays one string here and is not split.
void WorldBossInfoConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, boss_id, npc_id, need_dungeon, reward); }

void WorldBossNpcConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, npc_id, _name, avatar_path, spine_name, role, quality, star, job, level, skill_id_list);
    // The combat values start after the ten fields above: 23 of them, in columns 10 to 32.
    for (std::size_t i = 0; i < combat.size(); ++i) row.read(10 + static_cast<int>(i), combat[i]);
}

template class Tavrel::ConfigSingleton<WorldBossInfoConfigManager>;
template class Tavrel::ConfigSingleton<WorldBossNpcConfigManager>;
template class Tavrel::ConfigSingleton<WorldBossNumConfigManager>;
