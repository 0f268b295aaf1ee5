/*
 * Declares how each gift table is read and reached. A row type copies its columns in FromRow, and
 * a manager ties the row type to a file path and a single instance. Tables that are also looked up
 * by something other than their key override OnConfigLoaded to fill an extra index, which the
 * lookups read after calling Load. One-row tables are their own singleton and hold the fields
 * themselves. Adding a table takes its struct here, an extern template line at the end and the
 * matching instantiation in GiftConfigs.cpp.
 */
#pragma once
// The gift-pack tables under "cfg/gift/": what each pack holds, the store product that sells it, and the rows
// of the passes, the growth fund and the VIP rewards. Keyed tables keep file order; the one-row tables read
// their first data row.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/assets/ConfigSingleton.h"
#include "framework/assets/GameConfigManager.h"
#include "framework/assets/SingletonGameConfigBase.h"
#include "framework/ui/text/LocalisedText.h"

// A pass row: the points of the pass's goods item that reach it, its free and its paid rewards.
template <class Manager>
struct GiftPassRow : Tavrel::ConfigRow<GiftPassRow<Manager>, Manager, int32_t> {
    // Names the row in the received masks, for the free and the paid reward alike, and is sent
    // when claiming.
    int32_t id = 0;
    int32_t precondition = 0;
    std::string general_award;
    std::string advanced_award;
    // The argument order is the column order, starting at column 0, so a new column has to be put
    // in at its place here.
    void FromRow(const Tavrel::DataRow& row) override { row.read(0, id, precondition, general_award, advanced_award); }
};

// A grade of a hunter pass: from `proficiency` points on, award counts are multiplied by `ratio`.
// The rows have to be in ascending order of points, because the search for a grade stops at the
// first row above the player's points.
template <class Manager>
struct GiftProficiencyRow : Tavrel::ConfigRow<GiftProficiencyRow<Manager>, Manager, int32_t> {
    int32_t id = 0;  // the grade key
    float ratio = 0;
    int32_t proficiency = 0;
    void FromRow(const Tavrel::DataRow& row) override { row.read(0, id, ratio, proficiency); }
};

// A chain step or a hero-sale step: a store product with its rewards and titles.
template <class Manager>
struct GiftChargeRow : Tavrel::ConfigRow<GiftChargeRow<Manager>, Manager, int32_t> {
    // The ids have to follow one another without gaps: the step on sale is worked out as the last
    // step's id plus one.
    int32_t id = 0;
    std::string name;
    std::string award;
    int32_t money = 0;
    // The store product's id; GetCurChargeProductInfo passes it to ChargeManager to get the
    // product of the next chain step.
    int32_t charge_cfg_id = 0;
    std::string desc;
    std::string title1;
    std::string title2;
    void FromRow(const Tavrel::DataRow& row) override {
        row.read(0, id, name, award, money, charge_cfg_id, desc, title1, title2);
    }
};

// For tables that are looked up by their key alone. The use supplies the closing semicolon, and
// the macro is undefined after the last table so that it does not reach including files. A table
// with a further index is written out by hand, as GiftChargeConfigManager is.
#define CORVALA_GIFT_TABLE(Manager, Row, Path)                                                 \
    struct Manager : Tavrel::GameConfigManager<int32_t, Row> {                                 \
        Manager() : GameConfigManager(Path) {}                                                 \
        static Manager& getInstance() { return Tavrel::ConfigSingleton<Manager>::Instance(); } \
    }

// Declared ahead because row and manager refer to each other: the row type names its manager as a
// template argument, and the manager derives from a base that names the row.
struct GiftBountySocietyConfigManager;
struct GiftGemHunterConfigManager;
struct GiftHolycoreHunterConfigManager;
using GiftBountySocietyConfig = GiftPassRow<GiftBountySocietyConfigManager>;
using GiftGemHunterConfig = GiftPassRow<GiftGemHunterConfigManager>;
using GiftHolycoreHunterConfig = GiftPassRow<GiftHolycoreHunterConfigManager>;
// The three passes share their columns but not a type: each manager makes its own GiftPassRow, so
// a row of one pass cannot be handed to code written for another.
CORVALA_GIFT_TABLE(GiftBountySocietyConfigManager, GiftBountySocietyConfig, "cfg/gift/cfg_gift_bounty_society");
CORVALA_GIFT_TABLE(GiftGemHunterConfigManager, GiftGemHunterConfig, "cfg/gift/cfg_gift_gem_hunter");
CORVALA_GIFT_TABLE(GiftHolycoreHunterConfigManager, GiftHolycoreHunterConfig, "cfg/gift/cfg_gift_holycore_hunter");

struct GiftGemProficiencyConfigManager;
struct GiftHolycoreProficiencyConfigManager;
using GiftGemProficiencyConfig = GiftProficiencyRow<GiftGemProficiencyConfigManager>;
using GiftHolycoreProficiencyConfig = GiftProficiencyRow<GiftHolycoreProficiencyConfigManager>;
// The grade letters and award ratios of the gem and holycore passes are found in these two tables
// by the player's points.
CORVALA_GIFT_TABLE(GiftGemProficiencyConfigManager, GiftGemProficiencyConfig, "cfg/gift/cfg_gift_gem_proficiency");
CORVALA_GIFT_TABLE(GiftHolycoreProficiencyConfigManager, GiftHolycoreProficiencyConfig,
                   "cfg/gift/cfg_gift_holycore_proficiency");

struct GiftChargeConfigManager;
struct GiftHeroSellConfigManager;
using GiftChargeConfig = GiftChargeRow<GiftChargeConfigManager>;
using GiftHeroSellConfig = GiftChargeRow<GiftHeroSellConfigManager>;
// The charge-gift chain; a product sells one step only.
struct GiftChargeConfigManager : Tavrel::GameConfigManager<int32_t, GiftChargeConfig> {
    GiftChargeConfigManager() : GameConfigManager("cfg/gift/cfg_gift_charge") {}
    static GiftChargeConfigManager& getInstance() {
        return Tavrel::ConfigSingleton<GiftChargeConfigManager>::Instance();
    }
    engine::Ptr<GiftChargeConfig> GetConfigByProductId(int32_t charge_cfg_id) {
        // The index is filled while the table loads, so a search before this call could find
        // nothing.
        Load();
        auto found = charge_id__cfg_dict.find(charge_cfg_id);
        // A product that sells no chain step gives null.
        return found == charge_id__cfg_dict.end() ? nullptr : found->second;
    }

  protected:
    // Adds the row to the product index; a product listed twice is reported as a duplicate key.
    void OnConfigLoaded(const int32_t& key, GiftChargeConfig& config) override;

  private:
    // Points at the loaded rows without owning them.
    std::map<int32_t, GiftChargeConfig*> charge_id__cfg_dict;
};
// The sale's steps share the chain's row layout but need no index by product.
CORVALA_GIFT_TABLE(GiftHeroSellConfigManager, GiftHeroSellConfig, "cfg/gift/cfg_gift_hero_sell");

// The one row is read into the singleton itself, so there is neither a key nor a separate row
// type.
struct GiftHeroSellCommonConfig : Tavrel::SingletonGameConfigBase {
    // How long a sale stays open, in days, counted from the open time the server sends.
    int32_t remain_days = 0;
    int32_t summon_place_id = 0;
    GiftHeroSellCommonConfig() : SingletonGameConfigBase("cfg/gift/cfg_gift_hero_sell_common") {}
    static GiftHeroSellCommonConfig& Instance() {
        return Tavrel::ConfigSingleton<GiftHeroSellCommonConfig>::Instance();
    }

  protected:
    void FromRow(const Tavrel::DataRow& row) override { row.read(0, remain_days, summon_place_id); }
};

struct GiftDailyOfferConfigManager;
struct GiftDailyOfferConfig : Tavrel::ConfigRow<GiftDailyOfferConfig, GiftDailyOfferConfigManager, int32_t> {
    int32_t id = 0;
    // Joins the row to the server's daily detail, which GiftDataManager keeps by type.
    int32_t type = 0;
    int32_t charge_cfg_id = 0;  // 0 for the free offer
    std::string award;
    // The text is asked of LocalisedText at each call, not copied out when the row is loaded.
    const std::string& description() const { return _description.get(); }
    // The description is read before the award although it is declared after it: the order here
    // follows the file, not the members.
    void FromRow(const Tavrel::DataRow& row) override { row.read(0, id, type, charge_cfg_id, _description, award); }

  private:
    Tavrel::LocalisedText _description;
};
struct GiftDailyOfferConfigManager : Tavrel::GameConfigManager<int32_t, GiftDailyOfferConfig> {
    GiftDailyOfferConfigManager() : GameConfigManager("cfg/gift/cfg_gift_daily_offer") {}
    static GiftDailyOfferConfigManager& getInstance() {
        return Tavrel::ConfigSingleton<GiftDailyOfferConfigManager>::Instance();
    }
    // Null for an unknown product; 0 finds the free offer.
    engine::Ptr<GiftDailyOfferConfig> getConfigByChargeConfigId(int32_t charge_cfg_id);
    engine::Ptr<GiftDailyOfferConfig> getConfigByType(int32_t type);

  protected:
    void OnConfigLoaded(const int32_t& key, GiftDailyOfferConfig& config) override;

  private:
    // Two further ways to the same rows. A product or type that occurs twice keeps the later row,
    // unlike the charge chain, which reports the repeat.
    std::map<int32_t, GiftDailyOfferConfig*> _charge_cfg_id_config_dic, _type_config_dic;
};

struct GiftDailyPackConfigManager;
struct GiftDailyPackConfig : Tavrel::ConfigRow<GiftDailyPackConfig, GiftDailyPackConfigManager, int32_t> {
    int32_t id = 0;
    int32_t day_of_week = 0;
    int32_t sub_type = 0;  // the row's bit in the day's bought mask
    std::string old_price;
    int32_t charge_cfg_id = 0;
    std::string award;
    // Not a column but player state kept on the shared row: the result for the mask last given to
    // SetIsBuy, and false before that.
    bool IsBuy = false;
    const std::string& name() const { return _name.get(); }
    // `step` is the mask of bought packs, not a position: with sub_type 2, masks 4 and 5 mean
    // bought and mask 3 does not.
    bool ifBuy(int32_t step) const;
    void SetIsBuy(int32_t step) { IsBuy = ifBuy(step); }
    void FromRow(const Tavrel::DataRow& row) override {
        row.read(0, id, day_of_week, sub_type, _name, old_price, charge_cfg_id, award);
    }

  private:
    Tavrel::LocalisedText _name;
};
struct GiftDailyPackConfigManager : Tavrel::GameConfigManager<int32_t, GiftDailyPackConfig> {
    GiftDailyPackConfigManager() : GameConfigManager("cfg/gift/cfg_gift_daily_pack") {}
    static GiftDailyPackConfigManager& getInstance() {
        return Tavrel::ConfigSingleton<GiftDailyPackConfigManager>::Instance();
    }
    // The day's rows in file order; none for a day without rows.
    const std::vector<GiftDailyPackConfig*>* getConfigByDayOfWeek(int32_t day_of_week);

  protected:
    void OnConfigLoaded(const int32_t& key, GiftDailyPackConfig& config) override;

  private:
    // Several packs can share a day, so a day leads to a list and not to a single row.
    std::map<int32_t, std::vector<GiftDailyPackConfig*>> _day_of_week__config_list;
};

struct GiftFirstChargeConfig : Tavrel::SingletonGameConfigBase {
    std::string things;
    std::string button_label;
    int32_t charge_cfg_id = 0;
    std::string title1;
    std::string title2;
    GiftFirstChargeConfig() : SingletonGameConfigBase("cfg/gift/cfg_gift_first_charge") {}
    static GiftFirstChargeConfig& Instance() { return Tavrel::ConfigSingleton<GiftFirstChargeConfig>::Instance(); }

  protected:
    void FromRow(const Tavrel::DataRow& row) override {
        row.read(0, things, button_label, charge_cfg_id, title1, title2);
    }
};

struct GiftGrowthConfig : Tavrel::SingletonGameConfigBase {
    int32_t charge_cfg_id = 0;
    std::string spine;
    GiftGrowthConfig() : SingletonGameConfigBase("cfg/gift/cfg_gift_growth") {}
    static GiftGrowthConfig& Instance() { return Tavrel::ConfigSingleton<GiftGrowthConfig>::Instance(); }

  protected:
    void FromRow(const Tavrel::DataRow& row) override { row.read(0, charge_cfg_id, spine); }
};

struct GiftGrowthAwardConfigManager;
struct GiftGrowthAwardConfig : Tavrel::ConfigRow<GiftGrowthAwardConfig, GiftGrowthAwardConfigManager, int32_t> {
    // Sent with the claim and looked up in the growth fund's received mask.
    int32_t id = 0;
    // The player level from which the paid fund gives this award.
    int32_t level = 0;
    std::string award;
    void FromRow(const Tavrel::DataRow& row) override { row.read(0, id, level, award); }
};
CORVALA_GIFT_TABLE(GiftGrowthAwardConfigManager, GiftGrowthAwardConfig, "cfg/gift/cfg_gift_growth_award");

struct GiftMonthConfig : Tavrel::SingletonGameConfigBase {
    std::string things;
    std::string charge_diamond;
    std::string description;  // a text key
    int32_t charge_cfg_id = 0;
    std::string spine_name;
    GiftMonthConfig() : SingletonGameConfigBase("cfg/gift/cfg_gift_month") {}
    static GiftMonthConfig& Instance() { return Tavrel::ConfigSingleton<GiftMonthConfig>::Instance(); }

  protected:
    void FromRow(const Tavrel::DataRow& row) override {
        row.read(0, things, charge_diamond, description, charge_cfg_id, spine_name);
    }
};

struct GiftWeekConfigManager;
struct GiftWeekConfig : Tavrel::ConfigRow<GiftWeekConfig, GiftWeekConfigManager, int32_t> {
    // With no id column in this table, the type is what a weekly card is known by: the claim sends
    // it, and the server's card details are kept by it.
    int32_t type = 0;
    std::string old_price;
    std::string award;
    int32_t charge_cfg_id = 0;
    const std::string& name() const { return _name.get(); }
    void FromRow(const Tavrel::DataRow& row) override { row.read(0, type, _name, old_price, award, charge_cfg_id); }

  private:
    Tavrel::LocalisedText _name;
};
CORVALA_GIFT_TABLE(GiftWeekConfigManager, GiftWeekConfig, "cfg/gift/cfg_gift_week");

struct GiftVipBonusConfigManager;
struct GiftVipBonusConfig : Tavrel::ConfigRow<GiftVipBonusConfig, GiftVipBonusConfigManager, int32_t> {
    int32_t vip_level = 0;
    std::string award;
    void FromRow(const Tavrel::DataRow& row) override { row.read(0, vip_level, award); }
};
CORVALA_GIFT_TABLE(GiftVipBonusConfigManager, GiftVipBonusConfig, "cfg/gift/cfg_gift_vip_bonus");

struct GiftVipPackageConfigManager;
struct GiftVipPackageConfig : Tavrel::ConfigRow<GiftVipPackageConfig, GiftVipPackageConfigManager, int32_t> {
    int32_t id = 0;
    int32_t vip_require = 0;
    // Both prices are numbers here, whereas the old price of the weekly and daily packs is text.
    int32_t price = 0;
    int32_t old_price = 0;
    std::string award;
    void FromRow(const Tavrel::DataRow& row) override { row.read(0, id, vip_require, price, old_price, award); }
};
CORVALA_GIFT_TABLE(GiftVipPackageConfigManager, GiftVipPackageConfig, "cfg/gift/cfg_gift_vip_package");

#undef CORVALA_GIFT_TABLE

// Keeps including files from instantiating these singletons themselves; the instantiations are in
// GiftConfigs.cpp, and a line without its counterpart there can fail at link time.
extern template class Tavrel::ConfigSingleton<GiftBountySocietyConfigManager>;
extern template class Tavrel::ConfigSingleton<GiftGemHunterConfigManager>;
extern template class Tavrel::ConfigSingleton<GiftHolycoreHunterConfigManager>;
extern template class Tavrel::ConfigSingleton<GiftGemProficiencyConfigManager>;
extern template class Tavrel::ConfigSingleton<GiftHolycoreProficiencyConfigManager>;
extern template class Tavrel::ConfigSingleton<GiftHeroSellConfigManager>;
extern template class Tavrel::ConfigSingleton<GiftGrowthAwardConfigManager>;
extern template class Tavrel::ConfigSingleton<GiftWeekConfigManager>;
extern template class Tavrel::ConfigSingleton<GiftVipBonusConfigManager>;
extern template class Tavrel::ConfigSingleton<GiftVipPackageConfigManager>;
extern template class Tavrel::ConfigSingleton<GiftChargeConfigManager>;
extern template class Tavrel::ConfigSingleton<GiftHeroSellCommonConfig>;
extern template class Tavrel::ConfigSingleton<GiftDailyOfferConfigManager>;
extern template class Tavrel::ConfigSingleton<GiftDailyPackConfigManager>;
extern template class Tavrel::ConfigSingleton<GiftFirstChargeConfig>;
extern template class Tavrel::ConfigSingleton<GiftGrowthConfig>;
extern template class Tavrel::ConfigSingleton<GiftMonthConfig>;
