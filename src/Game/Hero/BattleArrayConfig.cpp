/*
 * Turns the lineup bonus table into nested bonus maps and two lookup indexes. Each row has its two
 * text cells parsed as it loads; once all rows are in, the manager rebuilds both indexes from
 * ConfigMap. The indexes hold plain pointers to rows that ConfigMap owns, so a pointer from a
 * lookup is good only while those rows stay loaded.
 */
#include "Game/Hero/BattleArrayConfig.h"

#include "engine/core/Log.h"
#include "engine/util/Number.h"
#include "framework/core/TextSplit.h"

namespace {
constexpr std::size_t kEntryParts = 3;

}  // namespace

void BattleArrayConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, id, type, team_alive_count, attribute_change_value, attribute_change_permillage);
}

BattleArrayConfig::Bonuses BattleArrayConfig::parseBonuses(const std::string& cell) {
    Bonuses bonuses;
    if (cell.empty()) return bonuses;
    for (const std::string& entry : Tavrel::splitText(cell, '|')) {
        std::vector<std::string> parts = Tavrel::splitText(entry, ':');
        // Too few parts skips the entry silently, while a part that is not a number is logged;
        // parts after the third are ignored.
        if (parts.size() < kEntryParts) continue;
        auto group = engine::tryParseNumber<int32_t>(parts[0]);
        auto attribute = engine::tryParseNumber<int32_t>(parts[1]);
        auto value = engine::tryParseNumber<int32_t>(parts[2]);
        if (!group || !attribute || !value) {
            engine::log::error("battle array bonus \"{}\" is not three integers", entry);
            continue;
        }
        // Repeated pairs add up: "1:2:5|1:2:3" leaves 8 under group 1, attribute 2.
        bonuses[*group][*attribute] += *value;
    }
    return bonuses;
}

void BattleArrayConfig::Initialize() {
    dic_attribute_change_value = parseBonuses(attribute_change_value);
    dic_attribute_change_permillage = parseBonuses(attribute_change_permillage);
}

void BattleArrayConfigManager::OnConfigLoaded(const int32_t&, BattleArrayConfig& row) { row.Initialize(); }

void BattleArrayConfigManager::OnConfigAllLoaded() {
    // Cleared first so that a second load leaves no pointers to earlier rows.
    _lst_by_type.clear();
    _dic___type___team_alive_count__config.clear();
    for (const auto& [key, row] : ConfigMap()) {
        _lst_by_type[row->type].push_back(row.get());
        // If two rows share type and count, the later one wins here, though both stay in the list.
        _dic___type___team_alive_count__config[row->type][row->team_alive_count] = row.get();
    }
}

const std::vector<BattleArrayConfig*>* BattleArrayConfigManager::GetConfigs(int32_t type) const {
    auto found = _lst_by_type.find(type);
    return found == _lst_by_type.end() ? nullptr : &found->second;
}

BattleArrayConfig* BattleArrayConfigManager::GetConfig(int32_t type, int32_t team_alive_count) const {
    auto found = _dic___type___team_alive_count__config.find(type);
    if (found == _dic___type___team_alive_count__config.end()) return nullptr;
    auto row = found->second.find(team_alive_count);
    return row == found->second.end() ? nullptr : row->second;
}

template class Tavrel::ConfigSingleton<BattleArrayConfigManager>;
