#pragma once
// The skin table: every look of a hero, by skin id. Each row names its heroes, pictures and figure, its unlock
// conditions and prices, and its display rules. The two condition texts are parsed once when the row loads into
// two slots: slot 1 holds a goods price whenever the row has one, slot 2 the other condition.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/assets/GameConfigManager.h"
#include "framework/ui/text/LocalisedText.h"

struct HeroSkinUnlockConfigManager;

enum class HeroSkinUnlockConditionType : int32_t {
    NONE = 0,
    HERO_AWAKE = 1,
    GOODS_COST = 2,
    MONEY_RES_COST = 3,
    ACTIVITY_TYPE = 4,
    CHARGE = 5,
    HERO_GOD_AWAKE = 6,
    HERO_FAVORABILITY = 7,
};

struct HeroSkinUnlockConfig : Tavrel::ConfigRow<HeroSkinUnlockConfig, HeroSkinUnlockConfigManager, int32_t> {
    // The collection of skins that only a hero under vow may buy.
    static constexpr int32_t kVowCollection = 104;

    int32_t id = 0;
    int32_t collect_id = 0;  // 0 or less: in no collection
    bool is_activity_charge = false;
    bool hide_in_normal_charge = false;
    std::string avatar_name;        // text key of the skin's name; name() gives the text
    std::string spine_name;         // the figure the skin shows
    std::string avatar_icon_b;      // the portrait, a file of the hero picture folder
    std::string avatar_icon_small;  // small avatar icon, also the player's face when chosen
    bool is_advanced = false;
    int32_t avatar_quality = 0;     // the skin's quality: keys the upgrade table and the palace skin stars
    std::vector<int32_t> hero_cid;  // the first stands for the skin's hero
    bool is_default = false;
    std::string attribute;  // base bonus, "type_type:type:value|..."
    // Unlock conditions, "type:..." each; type 1 (reaching an awake count) is "1:count".
    std::string unlock_cond1;
    int32_t unlock_operation = 0;  // 1: both conditions are needed, else either
    std::string unlock_cond2;
    std::string ui_link;
    bool is_show = true;
    std::string audio_folder_name, audio_name;  // the skin's voice; empty without one
    int32_t audio_random_count = 0;             // recorded variants, numbered from 1; 0 or 1: one file
    bool need_show = true;                      // a skin not owned is listed only with this set
    std::string scene_path, image_bg_path;

    // Derived when the row loads.
    HeroSkinUnlockConditionType unlock_cond_type_1 = HeroSkinUnlockConditionType::NONE;
    int32_t goods_id = 0, goods_count = 0;
    HeroSkinUnlockConditionType unlock_cond_type_2 = HeroSkinUnlockConditionType::NONE;
    int32_t money_type = 0, money_count = 0;
    int32_t charge_id_normal = 0, charge_id_activity = 0;

    const std::string& name() const { return _name.get(); }
    const std::string& unlock_desc() const { return _unlock_desc.get(); }
    bool is_and_operation() const { return unlock_operation == 1; }
    // The offer product's price in tenths of the normal one; 1 without both products.
    int32_t sale_discount() const;

    void FromRow(const Tavrel::DataRow& row) override;

  private:
    Tavrel::LocalisedText _name, _unlock_desc;
};

struct HeroSkinUnlockConfigManager : Tavrel::GameConfigManager<int32_t, HeroSkinUnlockConfig> {
    using Rows = std::vector<HeroSkinUnlockConfig*>;

    HeroSkinUnlockConfigManager() : GameConfigManager("cfg/hero/cfg_hero_skin_unlock") {}
    static HeroSkinUnlockConfigManager& getInstance() { return HeroSkinUnlockConfig::getManager(); }

    // Parses one condition text; all three are 0 for an empty text and where the type has no such field.
    static void ParseUnlockParse(const std::string& text, HeroSkinUnlockConditionType& type, int32_t& id,
                                 int32_t& count);

    // The hero's rows (or the collection's) in table order, without skins whose open time lies ahead. The
    // stored lists stay whole, so a skin comes back once its time has come.
    Rows GetListByHeroCid(int32_t hero_cid);
    Rows GetListByCollectCid(int32_t collect_id);
    // The hero's first default row; null (and an error logged) when it has none.
    engine::Ptr<HeroSkinUnlockConfig> GetDefaultSkin(int32_t hero_cid);
    // The hero's first skin, in table order, that either condition unlocks on reaching the awake count; null
    // when none does.
    engine::Ptr<HeroSkinUnlockConfig> GetAwakeSkin(int32_t hero_cid, int32_t awake);
    // The default row first when asked, then each row whose first, and each whose second, condition has the type.
    Rows GetConfigList(int32_t hero_cid, HeroSkinUnlockConditionType include_type, bool incude_defualt_skin);
    // The skins of the normal skin store, those on sale first.
    Rows GetAllNormalChargeSkin();

    bool IsBothCostType(int32_t skin_cid);
    bool IsAnyCostType(int32_t skin_cid);
    bool IsURType(int32_t skin_cid);

  protected:
    void OnConfigLoaded(const int32_t& key, HeroSkinUnlockConfig& config) override;

  private:
    std::map<int32_t, Rows> _hero_cid__cfg_dict;
    std::map<int32_t, Rows> _dic_collect_id__list_skin_config;
};

namespace Utils {
// The skin that a player's lobby display-hero text names: "<hero config id>.png" is that hero's default skin, an
// empty text the skin 101001000 and any other text a skin id; when none of these is a row, the default skin of
// hero 1001.
engine::Ptr<HeroSkinUnlockConfig> GetSkinConifgLobbyShowHero(const std::string& lobby_show_hero);
}  // namespace Utils

extern template class Tavrel::ConfigSingleton<HeroSkinUnlockConfigManager>;
