/*
 * Fills the practice fights' four tables from positional data rows and gives their bosses a name,
 * job and art in battle. The two entity classes hold no table data of their own: they look their
 * row up by config id on every call, and a missing row gives an empty string or 0. Legend stages
 * are also indexed by featured hero as they load, and GetDicConfig answers from that index.
 */
#include "Game/HeroPractice/HeroPracticeTables.h"

#include "Game/Battle/BattleEnums.h"
#include "Game/Battle/EntityInfo.h"
#include "framework/ui/text/Lang.h"

namespace {

// N comes from the target array, since the boss rows carry 22 combat columns and the lent hero's
// row 21. With first 12 and N 22 it reads columns 12 to 33.
template <std::size_t N>
void readCombat(const Tavrel::DataRow& row, int first, std::array<int32_t, N>& combat) {
    for (std::size_t i = 0; i < N; ++i) row.read(first + static_cast<int>(i), combat[i]);
}

// The boss of a boss challenge: its row is the one of the entity's config id. A level below 0 hides its name.
class HeroPracticeBossNpcEntityInfo : public EntityInfo {
  public:
    std::string getName() override {
        // Tested before the lookup, so a hidden boss needs no row. Level 0 still shows the name.
        if (getLevel() < 0) return Lang::get("GUIDE_NEWBIE_UNKNOWN_BOSS_NAME");
        auto row = HeroPracticeBossNpcConfig::Get(getCfgId());
        return row ? row->name() : std::string{};
    }
    int32_t getJob() override {
        auto row = HeroPracticeBossNpcConfig::Get(getCfgId());
        return row ? row->job : 0;
    }
    std::string getAvatarPath() override {
        auto row = HeroPracticeBossNpcConfig::Get(getCfgId());
        return row ? row->avatar_path : std::string{};
    }
    std::string getSpineName() override {
        auto row = HeroPracticeBossNpcConfig::Get(getCfgId());
        return row ? row->spine_name : std::string{};
    }
};

// The boss of a legend stage, from the legend boss table.
class HeroPracticeLegendNpcEntityInfo : public EntityInfo {
  public:
    std::string getName() override {
        if (getLevel() < 0) return Lang::get("GUIDE_NEWBIE_UNKNOWN_BOSS_NAME");
        auto row = PlayHeroLegendBossConfig::Get(getCfgId());
        return row ? row->boss_name() : std::string{};
    }
    int32_t getJob() override {
        auto row = PlayHeroLegendBossConfig::Get(getCfgId());
        return row ? row->job : 0;
    }
    std::string getAvatarPath() override {
        auto row = PlayHeroLegendBossConfig::Get(getCfgId());
        return row ? row->avatar_path : std::string{};
    }
    std::string getSpineName() override {
        auto row = PlayHeroLegendBossConfig::Get(getCfgId());
        return row ? row->spine_name : std::string{};
    }
};

// Initialised for its side effect: both roles are registered during static initialisation, whose
// order across source files is not fixed, so registerNpcRole must not rely on another file's
// globals.
const bool kNpcRoles = [] {
    EntityInfoFactory::registerNpcRole(static_cast<int32_t>(ServerShared::NpcRole::HERO_PRACTICE_BOSS),
                                       [] { return std::make_unique<HeroPracticeBossNpcEntityInfo>(); });
    EntityInfoFactory::registerNpcRole(static_cast<int32_t>(ServerShared::NpcRole::HERO_PRACTICE_LEGEND_BOSS),
                                       [] { return std::make_unique<HeroPracticeLegendNpcEntityInfo>(); });
    return true;
}();

}  // namespace

void HeroPracticeBossNpcConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, npc_id, hero_cid, _name, avatar_path, spine_name, role, quality, star, job, level, skill_id_list,
             fight_value);
    // The twelve fields above take columns 0 to 11. A column added before the combat block has to
    // move this start as well.
    readCombat(row, 12, combat);
}

void PlayHeroLegendBossConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, id, _boss_name, avatar_path, spine_name, role, quality, star, job, level, skill_id_list, fight_value);
    // One column earlier than in the other boss table, as this one has no hero_cid.
    readCombat(row, 11, combat);
}

void PlayHeroLegendActivityHeroAttributeConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, id, level, skin_cid, awake, if_advance, god_awake, fight_value, max_hp, max_mp);
    readCombat(row, 9, combat);
}

void PlayHeroLegendConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, id, unlock_pre_id, number, belong_to_activity_hero_cid, face_image, first_dialog_id, second_dialog_id,
             reward);
}

void PlayHeroLegendConfigManager::OnConfigLoaded(const int32_t& key, PlayHeroLegendConfig& config) {
    // The index keeps the row's address and owns nothing, so rows must stay in place while it is
    // used. A repeated key replaces the earlier pointer.
    dic_hero_cid__dic_config[config.belong_to_activity_hero_cid][key] = &config;
}

const std::map<int32_t, PlayHeroLegendConfig*>* PlayHeroLegendConfigManager::GetDicConfig(int32_t hero_cid) {
    Load();
    // Using find keeps an unknown hero from gaining an empty entry, which would no longer read as
    // null.
    auto found = dic_hero_cid__dic_config.find(hero_cid);
    return found == dic_hero_cid__dic_config.end() ? nullptr : &found->second;
}

// These match the header's extern template lines; a new table needs both, or its users fail to
// link.
template class Tavrel::ConfigSingleton<HeroPracticeBossNpcConfigManager>;
template class Tavrel::ConfigSingleton<PlayHeroLegendBossConfigManager>;
template class Tavrel::ConfigSingleton<PlayHeroLegendConfigManager>;
template class Tavrel::ConfigSingleton<PlayHeroLegendActivityHeroAttributeConfigManager>;
