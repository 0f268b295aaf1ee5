#pragma once
// The outland animal tables: the animals, their favour items, the feed and punishment rows a player trains with,
// the experience per level, the talents, the lines the animals speak and the skins. One id names an animal in
// every table: its animal row, its favour item, its talent row and the `animal_cid` of its skins. Each table
// loads on first use; name, race, story and description cells are text keys, localised on first read.
//
//   auto row = OutlandAnimalConfig::Get(cid);                       // null when the table lacks it
//   auto [talent_level, value] = OutlandAnimalTalentConfig::Get(cid)->GetTalentValue(level);

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/util/OrderedMap.h"
#include "framework/assets/GameConfigManager.h"
#include "framework/ui/text/LocalisedText.h"

// Where the animals' pictures are: the small avatars, and the tall entrance pictures of the map.
inline constexpr const char* kAnimalIconFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/Outland/";
inline constexpr const char* kAnimalPictureFolder = "Assets/Textures/UIResources/Common/~pictures/OutLand/";

struct OutlandAnimalConfigManager;
struct OutlandAnimalConfig : Tavrel::ConfigRow<OutlandAnimalConfig, OutlandAnimalConfigManager, int32_t> {
    int32_t cid = 0;
    // Favour items of this animal needed to acquire it.
    int32_t unlock_favor = 0;
    int32_t str_initial = 0, agi_initial = 0, int_initial = 0, sta_initial = 0;
    std::string age;

    const std::string& race() const { return _race.get(); }
    const std::string& name() const { return _name.get(); }
    const std::string& story_content() const { return _story_content.get(); }
    // The line the animal speaks when it is acquired.
    const std::string& dialog() const { return _dialog.get(); }
    void FromRow(const Tavrel::DataRow& row) override;

    // An attribute at a level: each level adds a tenth of the initial value.
    static float LevelFactor(int32_t level) { return static_cast<float>(level - 1) * 0.1f + 1.0f; }

  private:
    Tavrel::LocalisedText _race, _name, _story_content, _dialog;
};
struct OutlandAnimalConfigManager : Tavrel::GameConfigManager<int32_t, OutlandAnimalConfig> {
    OutlandAnimalConfigManager() : GameConfigManager("cfg/outland/cfg_outland_animal") {}
};

// A favour item; the favour item of animal n has id n.
struct OutlandAnimalFavorabilityConfigManager;
struct OutlandAnimalFavorabilityConfig
    : Tavrel::ConfigRow<OutlandAnimalFavorabilityConfig, OutlandAnimalFavorabilityConfigManager, int32_t> {
    int32_t cfg_id = 0;
    int32_t position_count = 0, max_count = 0, quality = 0, restore = 0;
    std::string icon;

    const std::string& name() const { return _name.get(); }
    const std::string& description() const { return _description.get(); }
    void FromRow(const Tavrel::DataRow& row) override;

  private:
    Tavrel::LocalisedText _name, _description;
};
struct OutlandAnimalFavorabilityConfigManager : Tavrel::GameConfigManager<int32_t, OutlandAnimalFavorabilityConfig> {
    OutlandAnimalFavorabilityConfigManager() : GameConfigManager("cfg/outland/cfg_outland_animal_favorability") {}
};

// The goods of a training row, read from its "type:id:count" text; always counted as goods.
struct TrainCost {
    int32_t goods_id = 0;
    int32_t count = 0;
    static TrainCost Parse(const std::string& consume_goods);
};

struct OutlandAnimalFeedConfigManager;
struct OutlandAnimalFeedConfig : Tavrel::ConfigRow<OutlandAnimalFeedConfig, OutlandAnimalFeedConfigManager, int32_t> {
    int32_t cid = 0;
    std::string consume_goods;
    int32_t add_exp = 0;
    void FromRow(const Tavrel::DataRow& row) override;
};
struct OutlandAnimalFeedConfigManager : Tavrel::GameConfigManager<int32_t, OutlandAnimalFeedConfig> {
    OutlandAnimalFeedConfigManager() : GameConfigManager("cfg/outland/cfg_outland_animal_feed") {}
};

struct OutlandAnimalLevelConfigManager;
struct OutlandAnimalLevelConfig
    : Tavrel::ConfigRow<OutlandAnimalLevelConfig, OutlandAnimalLevelConfigManager, int32_t> {
    int32_t level = 0;
    // Experience needed to reach this level from the one below.
    int32_t need_exp = 0;
    void FromRow(const Tavrel::DataRow& row) override;
    // The largest level of the table; an animal there is fully grown.
    static int32_t MaxLevel();
};
struct OutlandAnimalLevelConfigManager : Tavrel::GameConfigManager<int32_t, OutlandAnimalLevelConfig> {
    OutlandAnimalLevelConfigManager() : GameConfigManager("cfg/outland/cfg_outland_animal_level") {}
    int32_t max_level = 0;

  protected:
    void OnConfigLoaded(const int32_t& key, OutlandAnimalLevelConfig& row) override;
};

struct OutlandAnimalPunishmentConfigManager;
struct OutlandAnimalPunishmentConfig
    : Tavrel::ConfigRow<OutlandAnimalPunishmentConfig, OutlandAnimalPunishmentConfigManager, int32_t> {
    int32_t cid = 0;
    std::string consume_goods;
    // The weights and the experience taken are the server's rule; kept with the row.
    int32_t add_weight = 0, reduce_weight = 0;
    int32_t add_exp = 0;
    int32_t reduce_exp = 0;
    void FromRow(const Tavrel::DataRow& row) override;
};
struct OutlandAnimalPunishmentConfigManager : Tavrel::GameConfigManager<int32_t, OutlandAnimalPunishmentConfig> {
    OutlandAnimalPunishmentConfigManager() : GameConfigManager("cfg/outland/cfg_outland_animal_punishment") {}
};

// An animal's talent: the building it boosts and the five talent levels, each reached at an animal level.
struct OutlandAnimalTalentConfigManager;
struct OutlandAnimalTalentConfig
    : Tavrel::ConfigRow<OutlandAnimalTalentConfig, OutlandAnimalTalentConfigManager, int32_t> {
    static constexpr int kTalentLevels = 5;

    int32_t cid = 0;
    // A text key, localised by the screen that shows it.
    std::string name;
    // The outland resource building (1 to 5) the talent boosts.
    int32_t build_id = 0;
    // Element k is talent level k ("animal level:value"); element 0 stays empty.
    std::vector<std::string> add_value = std::vector<std::string>(kTalentLevels + 1);

    const std::string& desc() const { return _desc.get(); }
    void FromRow(const Tavrel::DataRow& row) override;
    void Init();
    // (talent level, value in percent) reached at an animal level; (0, 0) below the first.
    std::pair<int32_t, int32_t> GetTalentValue(int32_t cur_level) const;
    // Whether a talent level lies past the last one; callers pass the level after the current one.
    bool IfMaxLevel(int32_t level) const { return level >= static_cast<int32_t>(add_value.size()); }
    // The animal level and value of talent level k; (0, 0) for a missing or malformed entry.
    std::pair<int32_t, int32_t> Entry(int32_t k) const;

  private:
    Tavrel::LocalisedText _desc;
    // animal level -> (talent level, value), in column order.
    engine::OrderedMap<int32_t, std::pair<int32_t, int32_t>> _dic_animal_level__talent_level_attr;
};
struct OutlandAnimalTalentConfigManager : Tavrel::GameConfigManager<int32_t, OutlandAnimalTalentConfig> {
    OutlandAnimalTalentConfigManager() : GameConfigManager("cfg/outland/cfg_outland_animal_talent") {}

  protected:
    void OnConfigLoaded(const int32_t& key, OutlandAnimalTalentConfig& row) override { row.Init(); }
};

// A line an animal speaks: type 1 while not owned and no favour item held, 2 not owned with favour items held,
// 3 owned.
struct OutlandAnimalDialogueConfigManager;
struct OutlandAnimalDialogueConfig
    : Tavrel::ConfigRow<OutlandAnimalDialogueConfig, OutlandAnimalDialogueConfigManager, int32_t> {
    int32_t id = 0;
    int32_t cid = 0;
    int32_t type = 0;
    // A text key, localised by the screen that shows it.
    std::string dialogue;
    void FromRow(const Tavrel::DataRow& row) override;
};
struct OutlandAnimalDialogueConfigManager : Tavrel::GameConfigManager<int32_t, OutlandAnimalDialogueConfig> {
    OutlandAnimalDialogueConfigManager() : GameConfigManager("cfg/outland/cfg_outland_animal_dialogue") {}
    static OutlandAnimalDialogueConfigManager& getInstance();
    // A random line of the animal for its present state; empty when it has none of that state.
    std::string GetRandomDialogueBycid(int32_t cid) const;

  protected:
    void OnConfigLoaded(const int32_t& key, OutlandAnimalDialogueConfig& row) override;

  private:
    std::map<int32_t, std::vector<const OutlandAnimalDialogueConfig*>> _dic;
};

enum class AnimalSkinUnlockConditionType : int32_t { NONE = 0, GOODS_COST = 1, MONEY_RES_COST = 2, CHARGE = 3 };

// A skin: the figure, the pictures and the voice an animal shows in it, and how it is unlocked.
struct OutlandAnimalSkinUnlockConfigManager;
struct OutlandAnimalSkinUnlockConfig
    : Tavrel::ConfigRow<OutlandAnimalSkinUnlockConfig, OutlandAnimalSkinUnlockConfigManager, int32_t> {
    int32_t id = 0;
    std::string spine_name;
    std::string avatar_icon_big;
    std::string avatar_icon_small;
    std::string long_image;
    int32_t avatar_quality = 0;
    int32_t animal_cid = 0;
    bool is_default = false;
    std::string unlock_cond1;
    bool unlock_operation = false;
    std::string unlock_cond2;
    bool is_show = false;
    std::string image_bg_path;
    std::string audio_folder_name;
    std::string audio_name;
    int32_t audio_random_count = 0;

    // Worked out from the two condition texts.
    AnimalSkinUnlockConditionType unlock_cond_type1 = AnimalSkinUnlockConditionType::NONE;
    AnimalSkinUnlockConditionType unlock_cond_type2 = AnimalSkinUnlockConditionType::NONE;
    int32_t goods_id = 0, goods_count = 0, money_type = 0, money_count = 0, charge_id = 0;

    const std::string& avatar_name() const { return _avatar_name.get(); }
    const std::string& unlock_desc() const { return _unlock_desc.get(); }
    void FromRow(const Tavrel::DataRow& row) override;

  private:
    Tavrel::LocalisedText _avatar_name, _unlock_desc;
};

// One unlock condition of a skin, as the skin lists give it.
struct AnimalSkinCondition {
    int32_t skin_id = 0;
    AnimalSkinUnlockConditionType type = AnimalSkinUnlockConditionType::NONE;
    int32_t id = 0;
    int32_t count = 0;
};

struct OutlandAnimalSkinUnlockConfigManager : Tavrel::GameConfigManager<int32_t, OutlandAnimalSkinUnlockConfig> {
    OutlandAnimalSkinUnlockConfigManager() : GameConfigManager("cfg/outland/cfg_outland_animal_skin_unlock") {}
    static OutlandAnimalSkinUnlockConfigManager& getInstance();

    // The animal's first row marked default, or null.
    engine::Ptr<OutlandAnimalSkinUnlockConfig> GetDefaultSkin(int32_t animal_cid) const;
    // The animal's rows in table order; empty for an animal without rows.
    std::vector<OutlandAnimalSkinUnlockConfig*> GetListByAnimalCid(int32_t animal_cid) const;
    // A goods cost first or a money cost second; both of them.
    bool IsAnyCostType(int32_t skin_id) const;
    bool IsBothCostType(int32_t skin_id) const;
    // The first row sold as that charge product, or null; every row sold as one, in table order.
    engine::Ptr<OutlandAnimalSkinUnlockConfig> GetAnimalSkinByChargeId(int32_t charge_id) const;
    std::vector<OutlandAnimalSkinUnlockConfig*> GetAllChargeSkin() const;
    // The animal of the last row with that figure name; 0 for none.
    int32_t GetAnimalCidBySpineName(const std::string& spine_name) const;
    std::vector<AnimalSkinCondition> GetConditionListByAnimalCid(int32_t animal_cid, AnimalSkinUnlockConditionType type,
                                                                 bool include_default) const;
    // "type:id:count" (types 1 and 2) or "type:id" (type 3) into its parts; all 0 for an empty text.
    static AnimalSkinCondition _ParseUnlcokConfig(const std::string& text);

  protected:
    void OnConfigLoaded(const int32_t& key, OutlandAnimalSkinUnlockConfig& row) override;

  private:
    std::map<std::string, int32_t> _dic_spine_name__animal_cid;
    std::map<int32_t, std::vector<OutlandAnimalSkinUnlockConfig*>> _dic_animal_cid__skins;
};

// The voice clip of a skin ("folder/name.ogg", or a numbered variant); empty when the skin has none.
std::string GetAnimalSpineSoundName(int32_t skin_cid);

extern template class Tavrel::ConfigSingleton<OutlandAnimalConfigManager>;
extern template class Tavrel::ConfigSingleton<OutlandAnimalFavorabilityConfigManager>;
extern template class Tavrel::ConfigSingleton<OutlandAnimalFeedConfigManager>;
extern template class Tavrel::ConfigSingleton<OutlandAnimalLevelConfigManager>;
extern template class Tavrel::ConfigSingleton<OutlandAnimalPunishmentConfigManager>;
extern template class Tavrel::ConfigSingleton<OutlandAnimalTalentConfigManager>;
extern template class Tavrel::ConfigSingleton<OutlandAnimalDialogueConfigManager>;
extern template class Tavrel::ConfigSingleton<OutlandAnimalSkinUnlockConfigManager>;
