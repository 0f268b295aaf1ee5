/*
 * Fills the animal tables' rows and derives what plain cells do not give. The FromRow methods copy
 * cells, and the OnConfigLoaded hooks then need a filled row to work out the largest level, the
 * talent steps, the dialogue and skin indexes and the unlock conditions. The lookups further down
 * answer from that derived data, so a change to a cell's format has to reach the hook that reads
 * it. Bad numbers are met in two ways: toInt turns them into 0, while strictInt throws. Choosing a
 * dialogue line also asks AnimalProxy for the player's present state.
 */
#include "Game/OutlandAnimal/AnimalConfigs.h"

#include "Game/Common/VoiceClip.h"
#include "Game/Item/Thing.h"
#include "Game/OutlandAnimal/AnimalProxy.h"
#include "engine/core/Log.h"
#include "framework/assets/CsvNumbers.h"
#include "framework/core/MathUtil.h"
#include "framework/core/TextSplit.h"

namespace {

// Text that is no integer becomes 0, so a caller cannot tell it from a real 0. The bounds given to
// the parser keep the narrowing cast lossless.
int32_t toInt(std::string_view text) {
    auto value = Tavrel::CsvNumbers::parseInteger(text, INT32_MIN, INT32_MAX);
    return value ? static_cast<int32_t>(*value) : 0;
}

// A number of a condition or talent text; a part that is no number fails the table's load.
int32_t strictInt(std::string_view text, std::string_view where) {
    auto value = Tavrel::CsvNumbers::parseInteger(text, INT32_MIN, INT32_MAX);
    if (!value)
        throw Tavrel::CsvConversionError(std::string(where) + ": \"" + std::string(text) + "\" is not a number");
    return static_cast<int32_t>(*value);
}

}  // namespace

// Columns are matched to fields by position alone, so the argument order has to follow the table.
// Swapping two integer fields would still compile and would load the wrong values.
void OutlandAnimalConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, cid, unlock_favor, str_initial, agi_initial, int_initial, sta_initial, _race, _name, age,
             _story_content, _dialog);
}

void OutlandAnimalFavorabilityConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, cfg_id, position_count, max_count, quality, restore, _name, icon, _description);
}

TrainCost TrainCost::Parse(const std::string& consume_goods) {
    // "1:205:3" gives goods 205 and count 3; the leading type is not looked at. A text with fewer
    // than three parts, the empty one included, gives goods 0 and count 0.
    auto parts = Tavrel::splitText(consume_goods, ':');
    if (parts.size() < 3) return {};
    return {toInt(parts[1]), toInt(parts[2])};
}

void OutlandAnimalFeedConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, cid, consume_goods, add_exp); }

void OutlandAnimalLevelConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, level, need_exp); }

int32_t OutlandAnimalLevelConfig::MaxLevel() { return getManager().max_level; }

// Keeps a running maximum, so the rows may come in whatever order. With no rows it stays 0.
void OutlandAnimalLevelConfigManager::OnConfigLoaded(const int32_t&, OutlandAnimalLevelConfig& row) {
    if (row.level > max_level) max_level = row.level;
}

void OutlandAnimalPunishmentConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, cid, consume_goods, add_weight, reduce_weight, add_exp, reduce_exp);
}

void OutlandAnimalTalentConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, cid, name, build_id, _desc);
    // The four fields above take columns 0 to 3, so talent level 1 is column 4 and level 5 is
    // column 8. A new column before them has to shift this offset too.
    for (int k = 1; k <= kTalentLevels; ++k) add_value[k] = row.getString(3 + k);
}

// Turns the entry texts into the steps GetTalentValue walks. "5:10" followed by "10:20" becomes 5
// -> (1, 10) and 10 -> (2, 20). Clearing first lets it run again on the same row without leaving
// old steps behind.
void OutlandAnimalTalentConfig::Init() {
    _dic_animal_level__talent_level_attr.clear();
    int32_t k = 0;
    for (const std::string& entry : add_value) {
        // Element 0 is empty by design and is passed over here, before k is raised, so the first
        // filled column becomes talent level 1.
        if (entry.empty()) continue;
        ++k;
        auto parts = Tavrel::splitText(entry, ':');
        auto level =
            parts.size() == 2 ? Tavrel::CsvNumbers::parseInteger(parts[0], INT32_MIN, INT32_MAX) : std::nullopt;
        auto value =
            parts.size() == 2 ? Tavrel::CsvNumbers::parseInteger(parts[1], INT32_MIN, INT32_MAX) : std::nullopt;
        // A malformed entry still counts as its talent level but is never reached.
        if (!level || !value) {
            engine::log::error("animal talent {}: entry \"{}\" is not level:value", cid, entry);
            continue;
        }
        _dic_animal_level__talent_level_attr.set(static_cast<int32_t>(*level), {k, static_cast<int32_t>(*value)});
    }
}

// Walks the steps and keeps the last one not above cur_level. With steps at animal levels 5 and
// 10, level 7 gives the step at 5, level 10 gives the step at 10, and level 4 gives (0, 0).
std::pair<int32_t, int32_t> OutlandAnimalTalentConfig::GetTalentValue(int32_t cur_level) const {
    std::pair<int32_t, int32_t> reached{0, 0};
    for (const auto& [animal_level, attr] : _dic_animal_level__talent_level_attr) {
        // Stopping at the first higher step relies on the columns rising in animal level. Were 10
        // listed before 5, level 7 would stop at once and get (0, 0).
        if (animal_level > cur_level) break;
        reached = attr;
    }
    return reached;
}

// Reads the column text itself instead of the steps from Init, so a screen can show talent levels
// not yet reached. Index 0 is refused along with those past the end.
std::pair<int32_t, int32_t> OutlandAnimalTalentConfig::Entry(int32_t k) const {
    if (k < 1 || k >= static_cast<int32_t>(add_value.size())) return {0, 0};
    auto parts = Tavrel::splitText(add_value[k], ':');
    if (parts.size() < 2) return {0, 0};
    return {toInt(parts[0]), toInt(parts[1])};
}

void OutlandAnimalDialogueConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, id, cid, type, dialogue); }

OutlandAnimalDialogueConfigManager& OutlandAnimalDialogueConfigManager::getInstance() {
    return OutlandAnimalDialogueConfig::getManager();
}

void OutlandAnimalDialogueConfigManager::OnConfigLoaded(const int32_t&, OutlandAnimalDialogueConfig& row) {
    // The index keeps the row's address, so a row must stay where it is in memory for as long as
    // the index is used.
    _dic[row.cid].push_back(&row);
}

std::string OutlandAnimalDialogueConfigManager::GetRandomDialogueBycid(int32_t cid) const {
    auto found = _dic.find(cid);
    if (found == _dic.end()) return {};
    AnimalProxy& animals = AnimalProxy::getInstance();
    int32_t type = 1;
    // Ownership is tested first: an owned animal speaks type 3 lines even while favour items for
    // it remain.
    if (animals.GetAnimal(cid)) {
        type = 3;
    } else if (auto favor = animals.GetAnimalFavorInfo(cid); favor && favor->count() != 0) {
        type = 2;
    }
    std::vector<const OutlandAnimalDialogueConfig*> candidates;
    for (const auto* row : found->second)
        if (row->type == type) candidates.push_back(row);
    // An animal with lines of other states only has nothing to say now.
    if (candidates.empty()) return {};
    // The empty check above has to come first, as there would be no element to index. Passing the
    // size as upper bound relies on random leaving that bound out.
    return candidates[Tavrel::MathUtil::random(0, static_cast<int>(candidates.size()))]->dialogue;
}

void OutlandAnimalSkinUnlockConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, id, _avatar_name, spine_name, avatar_icon_big, avatar_icon_small, long_image, avatar_quality,
             animal_cid, is_default, unlock_cond1, unlock_operation, unlock_cond2, _unlock_desc, is_show, image_bg_path,
             audio_folder_name, audio_name, audio_random_count);
}

OutlandAnimalSkinUnlockConfigManager& OutlandAnimalSkinUnlockConfigManager::getInstance() {
    return OutlandAnimalSkinUnlockConfig::getManager();
}

// "1:300:5" becomes GOODS_COST with id 300 and count 5, and "3:12" becomes CHARGE with id 12 and
// count 0. Missing parts or non-numbers throw, so a broken price does not turn into a cost of 0.
// The skin_id stays 0, since the text does not carry it.
AnimalSkinCondition OutlandAnimalSkinUnlockConfigManager::_ParseUnlcokConfig(const std::string& text) {
    AnimalSkinCondition condition;
    if (text.empty()) return condition;
    auto parts = Tavrel::splitText(text, ':');
    int32_t type = strictInt(parts[0], "animal skin condition");
    condition.type = static_cast<AnimalSkinUnlockConditionType>(type);
    if (type == 1 || type == 2) {
        if (parts.size() < 3)
            throw Tavrel::CsvConversionError("animal skin condition \"" + text + "\" needs three parts");
        condition.id = strictInt(parts[1], "animal skin condition");
        condition.count = strictInt(parts[2], "animal skin condition");
    } else if (type == 3) {
        if (parts.size() < 2)
            throw Tavrel::CsvConversionError("animal skin condition \"" + text + "\" needs two parts");
        condition.id = strictInt(parts[1], "animal skin condition");
    }
    return condition;
}

// The parsed values are stored by the slot they came from, not by their type: the first condition
// fills the goods fields and the second the money fields. CHARGE is the exception, as either slot
// writes charge_id, and the second wins if both do.
void OutlandAnimalSkinUnlockConfigManager::OnConfigLoaded(const int32_t&, OutlandAnimalSkinUnlockConfig& row) {
    _dic_spine_name__animal_cid[row.spine_name] = row.animal_cid;
    _dic_animal_cid__skins[row.animal_cid].push_back(&row);
    AnimalSkinCondition first = _ParseUnlcokConfig(row.unlock_cond1);
    row.unlock_cond_type1 = first.type;
    if (first.type == AnimalSkinUnlockConditionType::CHARGE) {
        row.charge_id = first.id;
    } else {
        row.goods_id = first.id;
        row.goods_count = first.count;
    }
    AnimalSkinCondition second = _ParseUnlcokConfig(row.unlock_cond2);
    row.unlock_cond_type2 = second.type;
    if (second.type == AnimalSkinUnlockConditionType::CHARGE) {
        row.charge_id = second.id;
    } else {
        row.money_type = second.id;
        row.money_count = second.count;
    }
}

engine::Ptr<OutlandAnimalSkinUnlockConfig> OutlandAnimalSkinUnlockConfigManager::GetDefaultSkin(
    int32_t animal_cid) const {
    auto found = _dic_animal_cid__skins.find(animal_cid);
    if (found == _dic_animal_cid__skins.end()) return nullptr;
    for (auto* row : found->second)
        if (row->is_default) return row;
    return nullptr;
}

// The vector is a copy, but its pointers lead to the table's own rows, so writing through one
// changes the table for everyone.
std::vector<OutlandAnimalSkinUnlockConfig*> OutlandAnimalSkinUnlockConfigManager::GetListByAnimalCid(
    int32_t animal_cid) const {
    auto found = _dic_animal_cid__skins.find(animal_cid);
    return found == _dic_animal_cid__skins.end() ? std::vector<OutlandAnimalSkinUnlockConfig*>{} : found->second;
}

// Each type is looked for in its own slot, so a money cost written as the first condition does not
// count. An unknown skin gives false.
bool OutlandAnimalSkinUnlockConfigManager::IsAnyCostType(int32_t skin_id) const {
    auto row = GetConfig(skin_id);
    return row && (row->unlock_cond_type1 == AnimalSkinUnlockConditionType::GOODS_COST ||
                   row->unlock_cond_type2 == AnimalSkinUnlockConditionType::MONEY_RES_COST);
}

bool OutlandAnimalSkinUnlockConfigManager::IsBothCostType(int32_t skin_id) const {
    auto row = GetConfig(skin_id);
    return row && row->unlock_cond_type1 == AnimalSkinUnlockConditionType::GOODS_COST &&
           row->unlock_cond_type2 == AnimalSkinUnlockConditionType::MONEY_RES_COST;
}

engine::Ptr<OutlandAnimalSkinUnlockConfig> OutlandAnimalSkinUnlockConfigManager::GetAnimalSkinByChargeId(
    int32_t charge_id) const {
    // Skins not sold as a charge product hold charge_id 0, so pass a real product id: 0 would
    // match the first of those.
    for (const auto& [id, row] : ConfigMap())
        if (row->charge_id == charge_id) return row.get();
    return nullptr;
}

std::vector<OutlandAnimalSkinUnlockConfig*> OutlandAnimalSkinUnlockConfigManager::GetAllChargeSkin() const {
    std::vector<OutlandAnimalSkinUnlockConfig*> rows;
    for (const auto& [id, row] : ConfigMap())
        if (row->charge_id > 0) rows.push_back(row.get());
    return rows;
}

int32_t OutlandAnimalSkinUnlockConfigManager::GetAnimalCidBySpineName(const std::string& spine_name) const {
    auto found = _dic_spine_name__animal_cid.find(spine_name);
    return found == _dic_spine_name__animal_cid.end() ? 0 : found->second;
}

// Collects the animal's conditions of one type, checking both slots of each skin, so one skin can
// add two entries. Goods come from the first slot's fields and money from the second's, the way
// OnConfigLoaded stored them.
std::vector<AnimalSkinCondition> OutlandAnimalSkinUnlockConfigManager::GetConditionListByAnimalCid(
    int32_t animal_cid, AnimalSkinUnlockConditionType type, bool include_default) const {
    std::vector<AnimalSkinCondition> list;
    auto found = _dic_animal_cid__skins.find(animal_cid);
    if (found == _dic_animal_cid__skins.end()) return list;
    // The default skin goes in front with its first condition, whatever type was asked for. The
    // loop below does not leave it out, so it appears again when its own condition matches.
    if (include_default) {
        if (auto skin = GetDefaultSkin(animal_cid))
            list.push_back({skin->id, skin->unlock_cond_type1, skin->goods_id, skin->goods_count});
    }
    for (const auto* row : found->second) {
        if (row->unlock_cond_type1 == type)
            list.push_back({row->id, row->unlock_cond_type1, row->goods_id, row->goods_count});
        if (row->unlock_cond_type2 == type)
            list.push_back({row->id, row->unlock_cond_type2, row->money_type, row->money_count});
    }
    return list;
}

std::string GetAnimalSpineSoundName(int32_t skin_cid) {
    auto row = OutlandAnimalSkinUnlockConfig::Get(skin_cid);
    return row ? Utils::VoiceClipPath(row->audio_folder_name, row->audio_name, row->audio_random_count) : std::string();
}

// The header declares these instantiations extern, so other source files count on finding them
// here. Dropping a line while its extern partner stays can leave the linker without a definition.
template class Tavrel::ConfigSingleton<OutlandAnimalConfigManager>;
template class Tavrel::ConfigSingleton<OutlandAnimalFavorabilityConfigManager>;
template class Tavrel::ConfigSingleton<OutlandAnimalFeedConfigManager>;
template class Tavrel::ConfigSingleton<OutlandAnimalLevelConfigManager>;
template class Tavrel::ConfigSingleton<OutlandAnimalPunishmentConfigManager>;
template class Tavrel::ConfigSingleton<OutlandAnimalTalentConfigManager>;
template class Tavrel::ConfigSingleton<OutlandAnimalDialogueConfigManager>;
template class Tavrel::ConfigSingleton<OutlandAnimalSkinUnlockConfigManager>;
