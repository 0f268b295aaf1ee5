/*
 * Loads the towers' and the trial's config rows and makes them reachable by a tower type known
 * only at run time. Each table has its own config class, and the switches pick the class or path
 * that belongs to an enum value. During static initialization a fighter class is registered for
 * each NPC role, so a replay can find names, jobs and pictures in the right table.
 * ProfressionConfigManager copies the four layer tables into lists of one common record type when
 * it is constructed, and Find searches those lists.
 */
#include "Game/Tower/TowerConfigs.h"

#include "Game/Battle/EntityInfo.h"
#include "engine/core/StartOverInstance.h"

namespace {

// The battle replay names a fighter of these tables by its config id; each role reads its own table.
template <NpcTable T>
class TowerNpcEntityInfo : public EntityInfo {
  public:
    std::string getName() override {
        // The getters look up the row by config id on each call. An id missing from the table
        // gives an empty string, or 0 for the job, instead of a null access.
        auto row = NpcConfig<T>::Get(getCfgId());
        return row ? row->name() : std::string{};
    }
    int32_t getJob() override {
        auto row = NpcConfig<T>::Get(getCfgId());
        return row ? row->job : 0;
    }
    std::string getAvatarPath() override {
        auto row = NpcConfig<T>::Get(getCfgId());
        return row ? row->avatar_path : std::string{};
    }
    std::string getSpineName() override {
        auto row = NpcConfig<T>::Get(getCfgId());
        return row ? row->spine_name : std::string{};
    }
};

template <NpcTable T>
void registerRole(int32_t role) {
    // The table is fixed at compile time by T while the role is a run-time number; the lambda
    // needs no capture and makes a new object per call.
    EntityInfoFactory::registerNpcRole(role, [] { return std::make_unique<TowerNpcEntityInfo<T>>(); });
}

// NpcRole values of the towers' and the trial's fighters.
const bool kNpcRoles = [] {
    // The enclosing lambda is called on the spot, so these registrations run while kNpcRoles is
    // being initialized. The returned true only gives the constant a value.
    registerRole<NpcTable::SkyTower>(3);
    registerRole<NpcTable::Trial>(4);
    registerRole<NpcTable::Soldier>(13);
    registerRole<NpcTable::Archer>(14);
    registerRole<NpcTable::Wizard>(15);
    return true;
}();

template <TowerType T>
void addLayers(std::vector<ProfressionTowerConfig>& list) {
    for (const auto& [layer, row] : LayerConfig<T>::ConfigMap()) {
        // The initializers must follow the member order of ProfressionTowerConfig. The values are
        // copied out of the row, and reward is filled for the sky tower alone, leaving it empty in
        // the profession towers' records.
        list.push_back({.type = T,
                        .layer = row->layer,
                        .reward = T == TowerType::Common ? row->reward : std::string{},
                        .reward_first = row->reward_first,
                        .normal_monster_npc_id_list = row->normal_monster_npc_id_list,
                        .max_round = row->max_round,
                        .desc = row->desc()});
    }
}

}  // namespace

const char* towerNameKey(TowerType tower) {
    switch (tower) {
        case TowerType::SOLDIER_TOWER:
            return "SOLDIER_TOWER";
        case TowerType::ARCHER_TOWER:
            return "ARCHER_TOWER";
        case TowerType::WIZARD_TOWER:
            return "WIZARD_TOWER";
        // Common and any value outside the enum end here, so the result is never null.
        default:
            return "Sky-tower";
    }
}

// The argument order is the column order, counted from first: with first = 10, fight_value is
// column 10, max_hp 11 and speed 32. Inserting or moving an argument shifts every column after it.
void NpcAttributes::read(const Tavrel::DataRow& row, int first) {
    row.read(first, fight_value, max_hp, min_attack, max_attack, defend, defend_ignore_level, physc_def, magic_def, hit,
             dehit, crit, decrit, damage_add, damage_minus, crit_damage_add, drain_hp, defend_ignore, physc_def_ignore,
             magic_def_ignore, debuff_resist, hp_recover, bounce_rate, speed);
}

// Reads the same 23 values as read, but in another order: the physical and magic defences come
// before defend, and fight_value comes last. With first = 9, max_hp is column 9 and fight_value
// column 31.
void NpcAttributes::readShort(const Tavrel::DataRow& row, int first) {
    row.read(first, max_hp, min_attack, max_attack, physc_def, magic_def, defend, defend_ignore_level, hit, dehit, crit,
             decrit, damage_add, damage_minus, crit_damage_add, drain_hp, defend_ignore, physc_def_ignore,
             magic_def_ignore, debuff_resist, hp_recover, bounce_rate, speed, fight_value);
}

// Both layouts share columns 0 to 4. The profession layout then has four columns, 5 to 8, so its
// attributes start at 9; the other has five, 5 to 9, so they start at 10. Fields that a layout
// lacks, such as quality and star in the profession one, are not touched.
void NpcFields::read(const Tavrel::DataRow& row, bool profession_layout) {
    row.read(0, npc_id, _name, avatar_path, spine_name, role);
    if (profession_layout) {
        row.read(5, job, level, skill_id_list, skill_id_normal_attack);
        attr.readShort(row, 9);
    } else {
        row.read(5, quality, star, job, level, skill_id_list);
        attr.read(row, 10);
    }
}

const char* npcTablePath(NpcTable table) {
    switch (table) {
        case NpcTable::SkyTower:
            return "cfg/sky_tower/cfg_sky_tower_npc";
        case NpcTable::Trial:
            return "cfg/trial/cfg_trial_npc";
        case NpcTable::Soldier:
            return "cfg/profession_tower/cfg_soldier_tower_npc";
        case NpcTable::Archer:
            return "cfg/profession_tower/cfg_archer_tower_npc";
        case NpcTable::Wizard:
            return "cfg/profession_tower/cfg_wizard_tower_npc";
    }
    // The switch has no default, so a compiler that checks enum switches can report a table added
    // without a path. This return covers values outside the enum.
    return "";
}

// The raw pointer owns nothing and depends on the config table keeping the row. It can be null, so
// test it before use, as onSkyTowerFight does.
NpcFields* towerNpc(TowerType tower, int32_t npc_id) {
    switch (tower) {
        case TowerType::Common:
            return SkyTowerNpcConfig::Get(npc_id).get();
        case TowerType::SOLDIER_TOWER:
            return SoldierTowerNpcConfig::Get(npc_id).get();
        case TowerType::ARCHER_TOWER:
            return ArcherTowerNpcConfig::Get(npc_id).get();
        case TowerType::WIZARD_TOWER:
            return WizardTowerNpcConfig::Get(npc_id).get();
    }
    return nullptr;
}

// The reward column moves everything after it by one: reward_first is column 2 with it and column
// 1 without.
void LayerFields::read(const Tavrel::DataRow& row, bool with_reward) {
    if (with_reward)
        row.read(0, layer, reward, reward_first, normal_monster_npc_id_list, max_round, _desc);
    else
        row.read(0, layer, reward_first, normal_monster_npc_id_list, max_round, _desc);
}

const char* layerTablePath(TowerType tower) {
    switch (tower) {
        case TowerType::Common:
            return "cfg/sky_tower/cfg_sky_tower_info";
        case TowerType::SOLDIER_TOWER:
            return "cfg/profession_tower/cfg_soldier_tower_info";
        case TowerType::ARCHER_TOWER:
            return "cfg/profession_tower/cfg_archer_tower_info";
        case TowerType::WIZARD_TOWER:
            return "cfg/profession_tower/cfg_wizard_tower_info";
    }
    return "";
}

// This is a number of rows, not the highest layer. The red dot test compares it with the layer
// reached, which works as long as layers are numbered from 1 without gaps.
int32_t towerLayerCount(TowerType tower) {
    switch (tower) {
        case TowerType::Common:
            return static_cast<int32_t>(SkyTowerInfoConfig::ConfigMap().size());
        case TowerType::SOLDIER_TOWER:
            return static_cast<int32_t>(SoldierTowerInfoConfig::ConfigMap().size());
        case TowerType::ARCHER_TOWER:
            return static_cast<int32_t>(ArcherTowerInfoConfig::ConfigMap().size());
        case TowerType::WIZARD_TOWER:
            return static_cast<int32_t>(WizardTowerInfoConfig::ConfigMap().size());
    }
    return 0;
}

ProfressionConfigManager& ProfressionConfigManager::getInstance() {
    return engine::instanceUntilStartOver<ProfressionConfigManager>([] { return new ProfressionConfigManager; });
}

ProfressionConfigManager::ProfressionConfigManager() {
    // Each slot number must equal the TowerType value, because GetConfigs uses the enum's number
    // as the index.
    addLayers<TowerType::Common>(dic[0]);
    addLayers<TowerType::SOLDIER_TOWER>(dic[1]);
    addLayers<TowerType::ARCHER_TOWER>(dic[2]);
    addLayers<TowerType::WIZARD_TOWER>(dic[3]);
}

const std::vector<ProfressionTowerConfig>& ProfressionConfigManager::GetConfigs(TowerType tower) const {
    // A static empty list, so that a value outside the enum can still be answered with a reference
    // that stays valid.
    static const std::vector<ProfressionTowerConfig> none;
    const auto i = static_cast<int32_t>(tower);
    return i >= 0 && i < 4 ? dic[i] : none;
}

const ProfressionTowerConfig* ProfressionConfigManager::Find(TowerType tower, int32_t layer) const {
    // A linear search that returns the first match. The pointer leads into this manager's own
    // list, so it must not be kept beyond the manager's life.
    for (const auto& record : GetConfigs(tower))
        if (record.layer == layer) return &record;
    return nullptr;
}

// These explicit instantiations make the compiler emit the singletons' members in this translation
// unit. A program may hold only one such definition per type, so they must not be repeated
// elsewhere.
template class Tavrel::ConfigSingleton<SkyTowerNpcConfigManager>;
template class Tavrel::ConfigSingleton<TrialNpcConfigManager>;
template class Tavrel::ConfigSingleton<SoldierTowerNpcConfigManager>;
template class Tavrel::ConfigSingleton<ArcherTowerNpcConfigManager>;
template class Tavrel::ConfigSingleton<WizardTowerNpcConfigManager>;
template class Tavrel::ConfigSingleton<SkyTowerInfoConfigManager>;
template class Tavrel::ConfigSingleton<SoldierTowerInfoConfigManager>;
template class Tavrel::ConfigSingleton<ArcherTowerInfoConfigManager>;
template class Tavrel::ConfigSingleton<WizardTowerInfoConfigManager>;
