/*
 * Fills the daily dungeon rows from their tables and gives two kinds of battle NPC their name,
 * job, avatar and spine. The entity classes register with EntityInfoFactory while static objects
 * are initialised, so nothing in the code calls them by name. The factory then makes one by its
 * role number, and the entity looks its row up again at each call by its config id. A look-up that
 * finds no row gives empty text or 0.
 */
#include "Game/WorldBoss/DailyDungeonConfigs.h"

#include "BattleProtocol.pb.h"
#include "Game/Battle/BattleEnums.h"
#include "Game/Battle/EntityInfo.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/Heroes.h"
#include "Game/Player/User.h"

namespace {

// An enemy of a daily dungeon stage, from the stage enemy table.
class DailyDungeonNpcEntityInfo : public EntityInfo {
  public:
    std::string getName() override {
        auto row = DailyDungeonStageNpcConfig::Get(getCfgId());
        return row ? row->name() : std::string{};
    }
    int32_t getJob() override {
        auto row = DailyDungeonStageNpcConfig::Get(getCfgId());
        return row ? row->job : 0;
    }
    std::string getAvatarPath() override {
        auto row = DailyDungeonStageNpcConfig::Get(getCfgId());
        return row ? row->avatar_path : std::string{};
    }
    std::string getSpineName() override {
        auto row = DailyDungeonStageNpcConfig::Get(getCfgId());
        return row ? row->spine_name : std::string{};
    }
};

// One of the player's own heroes in a daily dungeon battle, which the report lists among the NPCs: drawn with
// the hero's own art, the main hero carrying the player's name.
class DailyDungeonNpcMyselfEntityInfo : public EntityInfo {
  public:
    // The main hero takes the player's current name; the other heroes take the name in the hero
    // table.
    std::string getName() override {
        auto row = HeroConfig::Get(getCfgId());
        if (!row) return {};
        return row->isMain() ? User::name : row->name();
    }
    int32_t getJob() override {
        auto row = HeroConfig::Get(getCfgId());
        return row ? row->job : 0;
    }
    // Without battle info the skin id passed on is 0.
    std::string getAvatarPath() override { return Heroes::avatar(getCfgId(), info() ? info()->skin_cid() : 0); }
    std::string getSpineName() override {
        auto row = HeroConfig::Get(getCfgId());
        // The hero table holds the spine name without its suffix: a row with "knight" gives
        // "knight0". The enemy class above uses its table's name unchanged.
        return row ? row->spine_name + "0" : std::string{};
    }
};

// The bool exists only so that its initialiser runs the two registrations at start-up. A further
// NPC role needs its own call here.
const bool kNpcRoles = [] {
    EntityInfoFactory::registerNpcRole(static_cast<int32_t>(ServerShared::NpcRole::DAILY_DUNGEON),
                                       [] { return std::make_unique<DailyDungeonNpcEntityInfo>(); });
    EntityInfoFactory::registerNpcRole(static_cast<int32_t>(ServerShared::NpcRole::DAILY_DUNGEON_MYSELF),
                                       [] { return std::make_unique<DailyDungeonNpcMyselfEntityInfo>(); });
    return true;
}();

}  // namespace

void DailyDungeonConfig::FromRow(const Tavrel::DataRow& row) {
    // The arguments follow the table's columns from column 0, not the order of the struct's
    // members: _lock_tips is read last, though it is declared beside the other texts.
    row.read(0, id, _daily_name, _daily_des, daily_number, daily_time, unlock_level, bg_path, icon_path, scene_bg_path,
             _lock_tips);
}

void DailyDungeonStageConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, id, dungeon_id, unlock_level, _name, monster_idgroup, role_show, drop);
}

void DailyDungeonStageNpcConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, npc_id, _name, avatar_path, spine_name, role, quality, star, job, level, skill_id_list);
    // The ten fields above take columns 0 to 9, so the 22 combat values take 10 to 31. A field
    // added above moves that 10 as well.
    for (std::size_t i = 0; i < combat.size(); ++i) row.read(10 + static_cast<int>(i), combat[i]);
}

// These match the extern template lines of the header. Without them the files that include it
// would have no definition to link to.
template class Tavrel::ConfigSingleton<DailyDungeonConfigManager>;
template class Tavrel::ConfigSingleton<DailyDungeonStageConfigManager>;
template class Tavrel::ConfigSingleton<DailyDungeonStageNpcConfigManager>;
