/*
 * Turns the text cells of each talent row into typed bonuses and a cost, indexes the rows by
 * talent and level, and works out what one more level adds. FromRow only copies the cells; once
 * the whole table is in, OnConfigAllLoaded files each row under its talent and level and calls
 * Parse on it. The level queries all go through GetByLevel and read the parsed lists, so they need
 * that load step to have run.
 */
#include "Game/Hero/HeroTalentConfig.h"

#include "engine/util/Number.h"
#include "framework/core/TextSplit.h"

using ServerShared::AttributeParse;
using ServerShared::HeroTalent;
using ServerShared::JobType;

namespace {
void sumInto(HeroTalentConfigManager::AttrMap& map, const std::vector<AttributeParse>& entries) {
    for (const AttributeParse& entry : entries)
        map[{static_cast<int32_t>(entry.big_type()), entry.small_type()}] = entry.value();
}

// Touches only pairs already in the map: an attribute that the current row has and the next one
// lacks is left out, not entered as a negative.
void subtractFrom(HeroTalentConfigManager::AttrMap& map, const std::vector<AttributeParse>& entries) {
    for (const AttributeParse& entry : entries)
        if (auto it = map.find({static_cast<int32_t>(entry.big_type()), entry.small_type()}); it != map.end())
            it->second -= entry.value();
}
}  // namespace

HeroTalent HeroTalentEx::ToHeroTalent(JobType job) {
    switch (job) {
        case JobType::MOU_SHI:
            return HeroTalent::Wizard;
        case JobType::GONG_JIANG:
            return HeroTalent::Archer;
        default:
            return HeroTalent::Warrior;
    }
}

// Talents other than Wizard and Archer give WU_JIANG, which maps to Warrior, so a round trip need
// not return the talent it began with.
JobType HeroTalentEx::ToJobType(HeroTalent talent) {
    switch (talent) {
        case HeroTalent::Wizard:
            return JobType::MOU_SHI;
        case HeroTalent::Archer:
            return JobType::GONG_JIANG;
        default:
            return JobType::WU_JIANG;
    }
}

void HeroTalentConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, cid, _name, attribute_change_value, arrtibute_change_rate, cost);
}

void HeroTalentConfig::Parse() {
    // Key 20003 splits into talent number 2 and level 3.
    talent = static_cast<HeroTalent>(cid / kLevelsPerTalent);
    level = cid % kLevelsPerTalent;
    const std::vector<std::string> parts = Tavrel::splitText(cost, ':');
    cost_id = engine::parseLenient<int32_t>(parts[0], 0);
    // A cost of "5:200" means id 5 and count 200; without the second part the count is 0.
    cost_count = parts.size() > 1 ? engine::parseLenient<int32_t>(parts[1], 0) : 0;
    _Parse(attribute_values, attribute_change_value, false);
    _Parse(attribute_rates, arrtibute_change_rate, true);
}

void HeroTalentConfig::_Parse(std::vector<AttributeParse>& target, const std::string& attr, bool is_rate) {
    // Cleared before the empty check, so that an empty cell leaves an empty list and a second
    // Parse does not double the entries.
    target.clear();
    if (attr.empty()) return;
    for (const std::string& item : Tavrel::splitText(attr, '|')) {
        AttributeParse entry(item, is_rate);
        if (!is_rate && entry.IsMinAttackOrMaxAttack()) {
            // The first attack entry stays in its place and takes in the later ones. Rates skip
            // this and keep their entries apart.
            auto attack = std::find_if(target.begin(), target.end(),
                                       [](const AttributeParse& e) { return e.IsMinAttackOrMaxAttack(); });
            if (attack != target.end()) {
                attack->CombineAttack(entry);
                continue;
            }
        }
        target.push_back(entry);
    }
}

void HeroTalentConfigManager::OnConfigAllLoaded() {
    GameConfigManager::OnConfigAllLoaded();
    // The index holds bare pointers into ConfigMap, so it is emptied and rebuilt whenever the
    // table has loaded.
    _configs.clear();
    for (const auto& [key, row] : ConfigMap()) {
        _configs[static_cast<HeroTalent>(key / HeroTalentConfig::kLevelsPerTalent)]
                [key % HeroTalentConfig::kLevelsPerTalent] = row.get();
        row->Parse();
    }
}

engine::Ptr<HeroTalentConfig> HeroTalentConfigManager::GetByLevel(HeroTalent talent, int32_t level) const {
    auto levels = _configs.find(talent);
    if (levels == _configs.end()) return nullptr;
    auto row = levels->second.find(level);
    return row == levels->second.end() ? nullptr : engine::Ptr<HeroTalentConfig>(row->second);
}

bool HeroTalentConfigManager::HasNextLevel(HeroTalent talent, int32_t level,
                                           engine::Ptr<HeroTalentConfig>& config) const {
    // At the top level this sets config to null, so the caller is not left with an earlier row.
    config = GetByLevel(talent, level + 1);
    return static_cast<bool>(config);
}

bool HeroTalentConfigManager::GetNextLevel(HeroTalent talent, int32_t level, AttrMap& add_rate, AttrMap& add_value,
                                           engine::Ptr<HeroTalentConfig>& next_config) const {
    add_rate.clear();
    add_value.clear();
    next_config = nullptr;
    engine::Ptr<HeroTalentConfig> now = GetByLevel(talent, level);
    engine::Ptr<HeroTalentConfig> next = GetByLevel(talent, level + 1);
    if (!now || !next) return false;
    next_config = next;
    sumInto(add_rate, next->attribute_rates);
    sumInto(add_value, next->attribute_values);
    // If an attribute is 100 now and 150 in the next row, 50 remains; one that only the next row
    // has keeps its full value.
    subtractFrom(add_rate, now->attribute_rates);
    subtractFrom(add_value, now->attribute_values);
    return true;
}

template class Tavrel::ConfigSingleton<HeroTalentConfigManager>;
