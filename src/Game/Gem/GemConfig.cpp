/*
 * Parses the gem table and answers questions about merging gems. Each loaded row passes through
 * OnConfigLoaded, which splits its attribute text and files it under type and level; the level
 * lookups and the one-key merge walk that index, while getCfgIdUpgradeNeed follows the ids of
 * consumed gems downward. The Utils functions turn a row into display text.
 */
#include "Game/Gem/GemConfig.h"

#include "Game/Armor/HeroArmor.h"
#include "Game/Hero/AttrTextUtils.h"
#include "engine/core/Log.h"
#include "engine/util/Number.h"
#include "framework/core/TextSplit.h"
#include "framework/ui/text/Lang.h"

namespace {

constexpr int kFight = 2;
constexpr int kMinAttack = 3;
constexpr int kMaxAttack = 4;

std::string attrText(const GemAttrConfig& attr) {
    return Utils::getStrAttrType(attr.attr_type, attr.attr_add_type, false) + " + " +
           std::to_string(attr.attr_add_value);
}

}  // namespace

void GemConfig::FromRow(const Tavrel::DataRow& row) {
    // The arguments are filled from consecutive columns starting at 0, so their order must match
    // the table's columns.
    row.read(0, cfg_id, _name, _name_simple, gem_type, level, job_1_auto_equip_rule, job_2_auto_equip_rule,
             job_3_auto_equip_rule, etype, attr_str, upgrade_need_coin, upgrade_need_gid, upgrade_need_count, quality,
             icon, _description);
}

// Clearing first lets it run again without doubling the list. For example, "2:3:15|1:4:20" gives
// {2, 3, 15} and {1, 4, 20}, while a piece such as "2:3" is logged and skipped.
void GemConfig::DoInitialize() {
    attr_list.clear();
    if (attr_str.empty()) return;
    for (const std::string& piece : Tavrel::splitText(attr_str, '|')) {
        auto parts = Tavrel::splitText(piece, ':');
        auto type = parts.size() == 3 ? engine::tryParseNumber<int32_t>(parts[0]) : std::nullopt;
        auto add_type = parts.size() == 3 ? engine::tryParseNumber<int32_t>(parts[1]) : std::nullopt;
        auto value = parts.size() == 3 ? engine::tryParseNumber<int32_t>(parts[2]) : std::nullopt;
        if (!type || !add_type || !value) {
            engine::log::error("gem {}: attribute \"{}\" is not three integers", cfg_id, piece);
            continue;
        }
        attr_list.push_back({*type, *add_type, *value});
    }
}

bool GemConfig::suitsJob(int32_t job) const {
    if (job == 1) return job_1_auto_equip_rule > 0;
    if (job == 2) return job_2_auto_equip_rule > 0;
    return job_3_auto_equip_rule > 0;
}

std::string GemConfig::getAttrDesc() const {
    std::string text;
    for (const GemAttrConfig& attr : attr_list) {
        const bool attack =
            attr.attr_type == kFight && (attr.attr_add_type == kMinAttack || attr.attr_add_type == kMaxAttack);
        // Returns at once, dropping any text gathered from earlier attributes, so a gem with both
        // minimum and maximum attack shows a single line with the value of whichever comes first.
        if (attack) return Lang::get("GUILD_FIGHT_ATTACK_BUFF") + " + " + std::to_string(attr.attr_add_value);
        text += attrText(attr) + " ";
    }
    return text;
}

std::string GemConfig::getAttr1Desc() const { return attr_list.empty() ? std::string() : attrText(attr_list[0]); }

std::string GemConfig::getAttr2Desc() const { return attr_list.size() < 2 ? std::string() : attrText(attr_list[1]); }

// The index stores plain pointers to the manager's rows, so a row must stay at its address for as
// long as the index is used. Two rows with the same type and level are reported as a duplicate
// key.
void GemConfigManager::OnConfigLoaded(const int32_t& key, GemConfig& config) {
    GameConfigManager::OnConfigLoaded(key, config);
    config.DoInitialize();
    auto& levels = _dic___type___level__config[config.gem_type];
    if (!levels.emplace(config.level, &config).second)
        Tavrel::failDuplicateKey(cfgPath(), std::to_string(config.gem_type) + " level " + std::to_string(config.level));
}

engine::Ptr<GemConfig> GemConfigManager::getConfigByLevel(int32_t gem_type, int32_t level) const {
    auto type = _dic___type___level__config.find(gem_type);
    if (type == _dic___type___level__config.end()) return nullptr;
    auto found = type->second.find(level);
    return found == type->second.end() ? nullptr : engine::Ptr<GemConfig>(found->second);
}

// The next level is exactly level + 1 of the same type, so a gap in the levels ends the chain just
// as the top level does.
engine::Ptr<GemConfig> GemConfigManager::getConfigNextLevel(int32_t cfg_id) const {
    auto row = GetConfig(cfg_id);
    return row ? getConfigByLevel(row->gem_type, row->level + 1) : nullptr;
}

bool GemConfigManager::isSameGemType(int32_t cfg_id1, int32_t cfg_id2) const {
    auto a = GetConfig(cfg_id1);
    auto b = GetConfig(cfg_id2);
    // An unknown id matches nothing, not even itself.
    return a && b && a->gem_type == b->gem_type;
}

// Simulates merging level by level. With 10 gems of level 1 and three needed per merge, 1 is left
// over and 3 of level 2 are made; those become 1 of level 3, which cannot go further. The map then
// holds 1 of level 1 and 1 of level 3, and the coin is 3 times the level 2 price plus the level 3
// price.
int64_t GemConfigManager::oneKeyUpgrade(int32_t cfg_id, int64_t count,
                                        std::optional<engine::OrderedMap<int32_t, int64_t>>& out) const {
    out.reset();
    auto current = GetConfig(cfg_id);
    if (count < 2 || !current || !_dic___type___level__config.count(current->gem_type)) return 0;
    out.emplace();
    int64_t coin = 0;
    while (auto next = getConfigByLevel(current->gem_type, current->level + 1)) {
        // A required count below 1 stops the merging, which also protects the modulo and division
        // below from zero.
        if (next->upgrade_need_count < 1 || count < next->upgrade_need_count) break;
        const int64_t rest = count % next->upgrade_need_count;
        count /= next->upgrade_need_count;
        coin += static_cast<int64_t>(next->upgrade_need_coin) * count;
        if (rest >= 1) (*out)[current->cfg_id] += rest;
        current = next;
    }
    // Whatever reached the last level is recorded here; a gem already at the top keeps its full
    // count at no cost.
    if (count >= 1) (*out)[current->cfg_id] += count;
    return coin;
}

int32_t GemConfigManager::getCfgIdUpgradeNeed(int32_t cfg_id, int64_t& need_count, int64_t& need_coin) const {
    need_count = 0;
    need_coin = 0;
    auto row = GetConfig(cfg_id);
    auto next = getConfigNextLevel(cfg_id);
    if (!row || !next) return 0;
    int32_t base = next->upgrade_need_gid;
    // One gem is already held, so one fewer is needed. With three per merge and a level 3 gem in
    // hand, this starts at 2 and the loop turns it into 6 of level 2, then 18 of level 1.
    need_count = next->upgrade_need_count - 1;
    need_coin = need_count * next->upgrade_need_coin;
    // A chain that loops back on itself would never end; no real chain is longer than the table.
    for (std::size_t steps = 0; steps < ConfigMap().size(); ++steps) {
        auto lower = GetConfig(base);
        // A gem made from nothing ends the descent, leaving base at the lowest gem of the chain.
        if (!lower || lower->upgrade_need_count < 1) break;
        need_count *= lower->upgrade_need_count;
        need_coin += static_cast<int64_t>(lower->upgrade_need_coin) * lower->upgrade_need_count;
        base = lower->upgrade_need_gid;
    }
    return base;
}

template class Tavrel::ConfigSingleton<GemConfigManager>;

namespace Utils {

std::string getGemPart(engine::Ptr<const GemConfig> row) {
    if (!row) return {};
    std::string text;
    // The pieces are views into row->etype, so the row has to outlive the loop.
    for (std::string_view piece : Tavrel::splitViews(row->etype, '|')) {
        auto part = engine::tryParseNumber<int32_t>(piece);
        if (!part) continue;
        if (!text.empty()) text += "、";
        text += Lang::get(ArmorNames::partKey(*part));
    }
    return text;
}

std::string getGemDes(engine::Ptr<const GemConfig> row) {
    if (!row) return {};
    return Lang::get("GEM_PART") + ":" + getGemPart(row) + "\n" + row->getAttrDesc();
}

}  // namespace Utils
