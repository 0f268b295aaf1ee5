/*
 * Fills the rows of five small tables from their columns and builds the values derived from them.
 * Each row type reads its own cells in FromRow; the load hooks of the lineup and group managers
 * then work each row into a maximum, an unlock level or an index by hero. The queries walk the
 * loaded rows or that index, so with nothing loaded they give 0, null or the caller's own number.
 */
#include "Game/Hero/HeroTables.h"

#include "engine/util/Number.h"

void HeroCountInBattleConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, level, count); }

void HeroCountInBattleConfigManager::OnConfigLoaded(const int32_t& key, HeroCountInBattleConfig& row) {
    if (row.count > count_max) count_max = row.count;
    if (row.count == TIBU_POSITION) tibu_level_open = row.level;
}

int32_t HeroCountInBattleConfigManager::getCountInBattleMax(int32_t level, int32_t count_now) const {
    int32_t result = count_now;
    // Checks each row, so the table need not be sorted. With rows (1, 3) and (10, 4), level 12
    // raises 3 to 4 but leaves 5 alone.
    for (const auto& [key, row] : ConfigMap())
        if (row->level <= level && row->count > result) result = row->count;
    return result;
}

void HeroGroupConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, gid, _group_name);
    hero_ids.clear();
    for (const std::string& piece : row.getStringArray(2)) {
        // Blank pieces, as from a trailing separator, must not reach the strict parse.
        if (engine::trimBlanks(piece).empty()) continue;
        hero_ids.push_back(engine::parseStrict<int32_t>(piece));
    }
    row.read(3, attr_type_type, attr_type, attr_value, _content, hcid);
}

bool HeroGroupConfig::CheckActive(const std::set<int32_t>& lineup_cids) const {
    for (int32_t id : hero_ids)
        if (!lineup_cids.count(id)) return false;
    return true;
}

const std::vector<HeroGroupConfig*>* HeroGroupConfigManager::GetConfigByHcid(int32_t hcid) const {
    auto found = _dic__hcid__lst_config.find(hcid);
    return found == _dic__hcid__lst_config.end() ? nullptr : &found->second;
}

void HeroGroupConfigManager::OnConfigLoaded(const int32_t& key, HeroGroupConfig& row) {
    // The index borrows the row, so its pointers last only as long as the row object.
    _dic__hcid__lst_config[row.hcid].push_back(&row);
}

void HelloConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, cfg_id, voice, rate); }

int32_t HelloConfigManager::rateSum() const {
    int32_t sum = 0;
    for (const auto& [key, row] : ConfigMap()) sum += row->rate;
    return sum;
}

engine::Ptr<HelloConfig> HelloConfigManager::pick(int32_t r) const {
    int32_t total = 0;
    for (const auto& [key, row] : ConfigMap()) {
        total += row->rate;
        // With rates 30, 50 and 20, r = 29 picks the first row and r = 30 the second; a row with
        // rate 0 is passed over.
        if (r < total) return row.get();
    }
    return nullptr;
}

void VoiceActorNamesConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, id, CN, JP); }

void FunctionalSynthetizeHeroConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, index, type, hero_id, weight); }

template class Tavrel::ConfigSingleton<HeroCountInBattleConfigManager>;
template class Tavrel::ConfigSingleton<HeroGroupConfigManager>;
template class Tavrel::ConfigSingleton<HelloConfigManager>;
template class Tavrel::ConfigSingleton<VoiceActorNamesConfigManager>;
template class Tavrel::ConfigSingleton<FunctionalSynthetizeHeroConfigManager>;
