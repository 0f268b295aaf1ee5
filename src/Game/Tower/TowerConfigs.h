#pragma once
// The tables of the towers and the trial: the enemies (one NPC table per tower and one for the trial) and the
// layers of each tower. The NPC tables come in two column layouts, the sky tower and trial one and the shorter
// profession one, and the layer tables in two (the sky tower's has a second reward list); each family shares one
// row type. Every table loads on first use; name and description cells are text keys, localised on first read.
//
//   if (auto npc = SkyTowerNpcConfig::Get(id)) sum += npc->attr.fight_value;
//   for (auto& [layer, row] : SoldierTowerInfoConfig::ConfigMap()) ...

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/assets/GameConfigManager.h"
#include "framework/ui/text/LocalisedText.h"

namespace ServerShared {
// A tower: the common sky tower, or a profession tower whose value is the hero job allowed in it.
enum class ProfressionTowerType : int32_t { Common = 0, SOLDIER_TOWER = 1, ARCHER_TOWER = 2, WIZARD_TOWER = 3 };
}  // namespace ServerShared

using TowerType = ServerShared::ProfressionTowerType;
inline constexpr TowerType kProfessionTowers[] = {TowerType::SOLDIER_TOWER, TowerType::ARCHER_TOWER,
                                                  TowerType::WIZARD_TOWER};
// The text key of a tower's name: "Sky-tower", "SOLDIER_TOWER", "ARCHER_TOWER", "WIZARD_TOWER".
const char* towerNameKey(TowerType tower);

// The 23 attribute columns that end an NPC row, in the order of the sky tower table.
struct NpcAttributes {
    int32_t fight_value = 0, max_hp = 0, min_attack = 0, max_attack = 0, defend = 0, defend_ignore_level = 0,
            physc_def = 0, magic_def = 0, hit = 0, dehit = 0, crit = 0, decrit = 0, damage_add = 0, damage_minus = 0,
            crit_damage_add = 0, drain_hp = 0, defend_ignore = 0, physc_def_ignore = 0, magic_def_ignore = 0,
            debuff_resist = 0, hp_recover = 0, bounce_rate = 0, speed = 0;
    // Reads the block in the sky tower order from column `first`.
    void read(const Tavrel::DataRow& row, int first);
    // Reads the profession tables' short block from column `first`: hp, minatk, maxatk, pdef, mdef, def,
    // defend_ignore_level, hit, dhit, cir, dcir, then the same names as above, fight_value last.
    void readShort(const Tavrel::DataRow& row, int first);
};

enum class NpcTable { SkyTower, Trial, Soldier, Archer, Wizard };

// One NPC of a tower or the trial. The profession tables carry no quality and no star (both read 0) and add the
// normal attack skill.
struct NpcFields {
    int32_t npc_id = 0;
    std::string avatar_path;
    std::string spine_name;
    int32_t role = 0;
    int32_t quality = 0;
    int32_t star = 0;
    int32_t job = 0;
    int32_t level = 0;
    std::vector<int32_t> skill_id_list;
    int32_t skill_id_normal_attack = 0;
    NpcAttributes attr;

    const std::string& name() { return _name.get(); }
    void read(const Tavrel::DataRow& row, bool profession_layout);

  private:
    Tavrel::LocalisedText _name;
};

template <NpcTable T>
struct NpcConfigManager;
template <NpcTable T>
struct NpcConfig : Tavrel::ConfigRow<NpcConfig<T>, NpcConfigManager<T>, int32_t>, NpcFields {
    void FromRow(const Tavrel::DataRow& row) override { read(row, T != NpcTable::SkyTower && T != NpcTable::Trial); }
    static NpcConfigManager<T>& Manager();
    static engine::Ptr<NpcConfig> Get(int32_t npc_id) { return Manager().GetConfig(npc_id); }
};
const char* npcTablePath(NpcTable table);
template <NpcTable T>
struct NpcConfigManager : Tavrel::GameConfigManager<int32_t, NpcConfig<T>> {
    NpcConfigManager() : Tavrel::GameConfigManager<int32_t, NpcConfig<T>>(npcTablePath(T)) {}
};
template <NpcTable T>
NpcConfigManager<T>& NpcConfig<T>::Manager() {
    auto& manager = NpcConfig::getManager();
    manager.Load();
    return manager;
}

using SkyTowerNpcConfig = NpcConfig<NpcTable::SkyTower>;
using TrialNpcConfig = NpcConfig<NpcTable::Trial>;
using SoldierTowerNpcConfig = NpcConfig<NpcTable::Soldier>;
using ArcherTowerNpcConfig = NpcConfig<NpcTable::Archer>;
using WizardTowerNpcConfig = NpcConfig<NpcTable::Wizard>;
using SkyTowerNpcConfigManager = NpcConfigManager<NpcTable::SkyTower>;
using TrialNpcConfigManager = NpcConfigManager<NpcTable::Trial>;
using SoldierTowerNpcConfigManager = NpcConfigManager<NpcTable::Soldier>;
using ArcherTowerNpcConfigManager = NpcConfigManager<NpcTable::Archer>;
using WizardTowerNpcConfigManager = NpcConfigManager<NpcTable::Wizard>;

// The NPC row of a tower's own table; null for a missing row or a tower value above 3.
NpcFields* towerNpc(TowerType tower, int32_t npc_id);

// One layer of a tower. Only the sky tower's table has the `reward` column.
struct LayerFields {
    int32_t layer = 0;
    std::string reward;
    std::string reward_first;
    std::vector<int32_t> normal_monster_npc_id_list;
    int32_t max_round = 0;

    const std::string& desc() { return _desc.get(); }
    void read(const Tavrel::DataRow& row, bool with_reward);

  private:
    Tavrel::LocalisedText _desc;
};

template <TowerType T>
struct LayerConfigManager;
template <TowerType T>
struct LayerConfig : Tavrel::ConfigRow<LayerConfig<T>, LayerConfigManager<T>, int32_t>, LayerFields {
    void FromRow(const Tavrel::DataRow& row) override { read(row, T == TowerType::Common); }
    static LayerConfigManager<T>& Manager();
    static engine::Ptr<LayerConfig> Get(int32_t layer) { return Manager().GetConfig(layer); }
    static const auto& ConfigMap() { return Manager().ConfigMap(); }
};
const char* layerTablePath(TowerType tower);
template <TowerType T>
struct LayerConfigManager : Tavrel::GameConfigManager<int32_t, LayerConfig<T>> {
    LayerConfigManager() : Tavrel::GameConfigManager<int32_t, LayerConfig<T>>(layerTablePath(T)) {}
};
template <TowerType T>
LayerConfigManager<T>& LayerConfig<T>::Manager() {
    auto& manager = LayerConfig::getManager();
    manager.Load();
    return manager;
}

using SkyTowerInfoConfig = LayerConfig<TowerType::Common>;
using SoldierTowerInfoConfig = LayerConfig<TowerType::SOLDIER_TOWER>;
using ArcherTowerInfoConfig = LayerConfig<TowerType::ARCHER_TOWER>;
using WizardTowerInfoConfig = LayerConfig<TowerType::WIZARD_TOWER>;
using SkyTowerInfoConfigManager = LayerConfigManager<TowerType::Common>;
using SoldierTowerInfoConfigManager = LayerConfigManager<TowerType::SOLDIER_TOWER>;
using ArcherTowerInfoConfigManager = LayerConfigManager<TowerType::ARCHER_TOWER>;
using WizardTowerInfoConfigManager = LayerConfigManager<TowerType::WIZARD_TOWER>;

// The number of rows of a tower's layer table: its top layer.
int32_t towerLayerCount(TowerType tower);

// One layer of any tower, as every tower screen reads it.
struct ProfressionTowerConfig {
    TowerType type = TowerType::Common;
    int32_t layer = 0;
    std::string reward;  // the sky tower's second list; empty for the profession towers
    std::string reward_first;
    std::vector<int32_t> normal_monster_npc_id_list;
    int32_t max_round = 0;
    std::string desc;
};

// The layers of all four towers, built once from the layer tables.
class ProfressionConfigManager {
  public:
    static ProfressionConfigManager& getInstance();
    static ProfressionConfigManager& Instance() { return getInstance(); }
    const std::vector<ProfressionTowerConfig>& GetConfigs(TowerType tower) const;
    // The record of a layer, or null.
    const ProfressionTowerConfig* Find(TowerType tower, int32_t layer) const;

  private:
    ProfressionConfigManager();
    std::vector<ProfressionTowerConfig> dic[4];
};

extern template class Tavrel::ConfigSingleton<SkyTowerNpcConfigManager>;
extern template class Tavrel::ConfigSingleton<TrialNpcConfigManager>;
extern template class Tavrel::ConfigSingleton<SoldierTowerNpcConfigManager>;
extern template class Tavrel::ConfigSingleton<ArcherTowerNpcConfigManager>;
extern template class Tavrel::ConfigSingleton<WizardTowerNpcConfigManager>;
extern template class Tavrel::ConfigSingleton<SkyTowerInfoConfigManager>;
extern template class Tavrel::ConfigSingleton<SoldierTowerInfoConfigManager>;
extern template class Tavrel::ConfigSingleton<ArcherTowerInfoConfigManager>;
extern template class Tavrel::ConfigSingleton<WizardTowerInfoConfigManager>;
