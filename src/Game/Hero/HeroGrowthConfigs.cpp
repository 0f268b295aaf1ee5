#include "Game/Hero/HeroGrowthConfigs.h"

#include "engine/util/Number.h"
#include "framework/ui/text/Lang.h"

namespace {
std::vector<std::string> splitBars(const std::string& cell) {
    std::vector<std::string> pieces;
    std::string::size_type start = 0;
    while (true) {
        auto end = cell.find('|', start);
        pieces.push_back(cell.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return pieces;
        start = end + 1;
    }
}
}  // namespace

std::vector<int32_t> parseSkillOpenOrder(const std::string& cell) {
    std::vector<int32_t> slots;
    for (const std::string& piece : splitBars(cell)) {
        auto slot = engine::tryParseNumber<int32_t>(piece);
        if (slot && *slot != 0) slots.push_back(*slot);
    }
    return slots;
}

std::set<int32_t> parseSkillOpenSet(const std::string& cell) {
    std::vector<int32_t> order = parseSkillOpenOrder(cell);
    return {order.begin(), order.end()};
}

void AwakeStepRow::FromRow(const Tavrel::DataRow& row) {
    index = row.getInt32(0);
    hero_quality_level = row.getInt32(1);
    awake_count = row.getInt32(2);
    coin_need = row.getInt32(3);
    skill_open = row.getString(4);
    stone_need = row.getInt32(5);
    level_limit = row.getInt32(6);
    level_add_attr_permillage = row.getInt32(7);
    hash_set_skill_open = parseSkillOpenSet(skill_open);
}

void MainHeroAwakeConfig::FromRow(const Tavrel::DataRow& row) {
    awake_count = row.getInt32(0);
    quality_level = row.getInt32(1);
    hero_star = row.getInt32(2);
    quality = row.getInt32(3);
    hero_quality_level_need = row.getInt32(4);
    hero_count_need = row.getInt32(5);
    skill_open = row.getString(6);
    potential = row.getInt32(7);
    ignore_advance = row.getBool(8);
    hash_set_skill_open.clear();
    for (const std::string& piece : splitBars(skill_open))
        hash_set_skill_open.push_back(engine::parseLenient<int32_t>(piece, 0));
}

bool MainHeroAwakeConfig::checkSkillOpen(int32_t skill_id) const {
    for (int32_t id : hash_set_skill_open)
        if (id == skill_id) return true;
    return false;
}

int32_t MainHeroAwakeConfig::getSkillIdActiveOpenCount() const {
    return hash_set_skill_open.size() > 1 && hash_set_skill_open[1] != 0 ? 1 : 0;
}

int32_t MainHeroAwakeConfigManager::getSkillOpenQualityLevel(int32_t skill_id) const {
    for (const auto& [key, row] : ConfigMap())
        if (row->checkSkillOpen(skill_id) && row->quality_level < kSkillNeverOpens) return row->quality_level;
    return kSkillNeverOpens;
}

void MainHeroAwakeConfigManager::OnConfigLoaded(const int32_t& key, MainHeroAwakeConfig& row) {
    if (row.awake_count > awake_max) awake_max = row.awake_count;
}

void GodHeroConfig::FromRow(const Tavrel::DataRow& row) {
    cid = row.getInt32(0);
    is_open = row.getBool(1);
    quality_level = row.getInt32(2);
    potential = row.getInt32(3);
    str_initial = row.getInt32(4);
    agi_initial = row.getInt32(5);
    int_initial = row.getInt32(6);
    sta_initial = row.getInt32(7);
    skill_ids = row.getString(8);
    _name = row.getString(9);
    avatar_path = row.getString(10);
    bg_path = row.getString(11);
    spine_name = row.getString(12);
    InitSkillId(skill_ids);
}

const std::string& GodHeroConfig::name() {
    if (!_name_lang) {
        _name = Lang::get(_name);
        _name_lang = true;
    }
    return _name;
}

std::set<int32_t> GodHeroConfigManager::getConfigIdsSet() const {
    std::set<int32_t> ids;
    for (const auto& [key, row] : ConfigMap()) ids.insert(key);
    return ids;
}

void HeroLevelConfig::FromRow(const Tavrel::DataRow& row) {
    level = row.getInt32(0);
    hero_exp_need = row.getInt32(1);
    hero_core_need = row.getInt32(2);
    strength = row.getInt32(3);
    agility = row.getInt32(4);
    intelligence = row.getInt32(5);
    stamina = row.getInt32(6);
}

void JobGrowConfig::FromRow(const Tavrel::DataRow& row) {
    job = row.getInt32(0);
    str_grow = row.getInt32(1);
    agi_grow = row.getInt32(2);
    int_grow = row.getInt32(3);
    sta_grow = row.getInt32(4);
}

void HeroShouHuConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, index, quality, awake, value); }

float HeroShouHuConfigManager::GetValue(int32_t quality, int32_t awake) const {
    auto outer = _dic.find(quality);
    if (outer == _dic.end()) return 0;
    auto inner = outer->second.find(awake);
    return inner == outer->second.end() ? 0 : inner->second;
}
