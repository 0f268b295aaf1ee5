#pragma once
// The seven goods tables, one per goods type, and their merged lookup by goods id. The tables share their
// columns at different positions; each row class names its positions in a `GoodsColumns` set. Names and
// descriptions hold text keys, localised on first read and kept.
//
//   engine::Ptr<IGoodsConfig> row = GoodsConfigManager::getInstance().getConfig(cfg_id);

#include <string>

#include "engine/core/Ref.h"
#include "engine/util/OrderedMap.h"
#include "framework/assets/GameConfigManager.h"
#include "framework/core/Singleton.h"
#include "framework/ui/text/LocalisedText.h"

enum class GoodsType : int {
    TREASURE_BOX = 1,
    FUNCTIONAL = 2,
    COST = 3,
    GIFT = 4,
    SKIN = 5,
    CUSTOM_BOX = 6,
    HERO_GIFT = 7
};

class IGoodsConfig {
  public:
    virtual ~IGoodsConfig() = default;
    virtual int cfg_id() const = 0;
    virtual int max_count() const = 0;
    virtual int quality() const = 0;
    virtual int restore() const = 0;
    virtual int goods_type() const = 0;
    virtual const std::string& name() = 0;
    virtual const std::string& icon() const = 0;
    virtual const std::string& description() = 0;
    virtual std::string icon_path() const = 0;
    virtual bool show_in_bag() const = 0;
};

// Column positions of the common goods columns; -1 for a column the table lacks (show_in_bag then reads true).
struct GoodsColumns {
    int max_count, quality, restore, name, show_in_bag, icon, description;
};

// The columns that goods rows and god-shard rows share, read by their positions; the key is column 0.
struct GoodsCommonFields {
    int cfg_id = 0, max_count = 0, quality = 0, restore = 0;
    bool show_in_bag = true;
    std::string icon;

    void readCommon(const Tavrel::DataRow& row, const GoodsColumns& columns);
    const std::string& name() { return _name.get(); }
    const std::string& description() { return _description.get(); }

  private:
    Tavrel::LocalisedText _name, _description;
};

// The common part of every goods row.
class GoodsRowBase : public IGoodsConfig, public Tavrel::IGameConfig {
  public:
    int cfg_id() const override { return _common.cfg_id; }
    int max_count() const override { return _common.max_count; }
    int quality() const override { return _common.quality; }
    int restore() const override { return _common.restore; }
    const std::string& name() override { return _common.name(); }
    const std::string& icon() const override { return _common.icon; }
    const std::string& description() override { return _common.description(); }
    std::string icon_path() const override;
    bool show_in_bag() const override { return _common.show_in_bag; }

  protected:
    void readCommon(const Tavrel::DataRow& row, const GoodsColumns& columns) { _common.readCommon(row, columns); }
    // Skin vouchers keep their icons one folder higher than other goods.
    virtual bool iconInGoodsFolder() const { return true; }

  private:
    GoodsCommonFields _common;
};

template <class Row>
struct GoodsTableManager : Tavrel::GameConfigManager<int, Row> {
    GoodsTableManager() : Tavrel::GameConfigManager<int, Row>(Row::kPath) {}
};

// One goods table: the row class with its path, type and column positions.
template <class Self, GoodsType Type>
class GoodsRow : public GoodsRowBase {
  public:
    using Manager = GoodsTableManager<Self>;
    static Manager& getManager() { return Tavrel::ConfigSingleton<Manager>::Instance(); }
    static const auto& ConfigMap() { return getManager().ConfigMap(); }
    static engine::Ptr<Self> Get(int key) { return getManager().GetConfig(key); }
    int goods_type() const override { return static_cast<int>(Type); }
};

class GoodsCostConfig : public GoodsRow<GoodsCostConfig, GoodsType::COST> {
  public:
    static constexpr const char* kPath = "cfg/goods/cfg_goods_cost";
    void FromRow(const Tavrel::DataRow& row) override { readCommon(row, {1, 2, 3, 6, 7, 8, 9}); }
};

class GoodsGiftConfig : public GoodsRow<GoodsGiftConfig, GoodsType::GIFT> {
  public:
    static constexpr const char* kPath = "cfg/goods/cfg_goods_gift";
    void FromRow(const Tavrel::DataRow& row) override { readCommon(row, {1, 2, 3, 7, 8, 9, 10}); }
};

class GoodsFunctionalConfig : public GoodsRow<GoodsFunctionalConfig, GoodsType::FUNCTIONAL> {
  public:
    static constexpr const char* kPath = "cfg/goods/cfg_goods_functional";
    int function_type = 0;
    std::string function_param;
    void FromRow(const Tavrel::DataRow& row) override;
};

class GoodsTreasureBoxConfig : public GoodsRow<GoodsTreasureBoxConfig, GoodsType::TREASURE_BOX> {
  public:
    static constexpr const char* kPath = "cfg/goods/cfg_goods_treasure_box";
    int cost_cfg_id = 0;
    void FromRow(const Tavrel::DataRow& row) override;
};

class GoodsSkinConfig : public GoodsRow<GoodsSkinConfig, GoodsType::SKIN> {
  public:
    static constexpr const char* kPath = "cfg/goods/cfg_goods_skin";
    int skin_cid = 0, duration_time = 0, give_goods_id = 0, give_goods_count = 0;
    void FromRow(const Tavrel::DataRow& row) override;

  protected:
    bool iconInGoodsFolder() const override { return false; }
};

class GoodsCustomBoxConfig : public GoodsRow<GoodsCustomBoxConfig, GoodsType::CUSTOM_BOX> {
  public:
    static constexpr const char* kPath = "cfg/goods/cfg_goods_custom_box";
    // The choices as an item string list; a choice's position is its index in the use request.
    std::string optional_id;
    void FromRow(const Tavrel::DataRow& row) override;
};

class GoodsHeroGiftConfig : public GoodsRow<GoodsHeroGiftConfig, GoodsType::HERO_GIFT> {
  public:
    static constexpr const char* kPath = "cfg/goods/cfg_goods_hero_gift";
    int Sort = 0, common_increase = 0, favor_increase = 0;
    std::string favor_hero;
    void FromRow(const Tavrel::DataRow& row) override;
};

struct GoodsDiscountRateConfigManager;
struct GoodsDiscountRateConfig : Tavrel::ConfigRow<GoodsDiscountRateConfig, GoodsDiscountRateConfigManager, int> {
    int goods_id = 0, type = 0, rate = 0, scale = 0;
    void FromRow(const Tavrel::DataRow& row) override;
};
struct GoodsDiscountRateConfigManager : Tavrel::GameConfigManager<int, GoodsDiscountRateConfig> {
    GoodsDiscountRateConfigManager() : GameConfigManager("cfg/activity/cfg_goods_discount_rate") {}
};

struct GoodsTreasureBoxRewardConfigManager;
struct GoodsTreasureBoxRewardConfig
    : Tavrel::ConfigRow<GoodsTreasureBoxRewardConfig, GoodsTreasureBoxRewardConfigManager, int> {
    int cfg_id = 0, treasure_box_id = 0, weight = 0;
    std::string reward_str;
    void FromRow(const Tavrel::DataRow& row) override;
};
struct GoodsTreasureBoxRewardConfigManager : Tavrel::GameConfigManager<int, GoodsTreasureBoxRewardConfig> {
    GoodsTreasureBoxRewardConfigManager() : GameConfigManager("cfg/goods/cfg_goods_treasure_box_reward") {}
};

// The seven goods tables merged by goods id; a goods id used by two tables fails the merge.
class GoodsConfigManager {
  public:
    GoodsConfigManager();
    static GoodsConfigManager& getInstance() { return Singleton<GoodsConfigManager>::Instance(); }
    engine::Ptr<IGoodsConfig> getConfig(int id) const;
    const engine::OrderedMap<int, IGoodsConfig*>& ConfigMap() const { return _map; }

  private:
    template <class Row>
    void addTable();
    engine::OrderedMap<int, IGoodsConfig*> _map;
};

extern template class Tavrel::ConfigSingleton<GoodsDiscountRateConfigManager>;
extern template class Tavrel::ConfigSingleton<GoodsTreasureBoxRewardConfigManager>;
extern template class Tavrel::ConfigSingleton<GoodsTableManager<GoodsCostConfig>>;
extern template class Tavrel::ConfigSingleton<GoodsTableManager<GoodsCustomBoxConfig>>;
extern template class Tavrel::ConfigSingleton<GoodsTableManager<GoodsFunctionalConfig>>;
extern template class Tavrel::ConfigSingleton<GoodsTableManager<GoodsGiftConfig>>;
extern template class Tavrel::ConfigSingleton<GoodsTableManager<GoodsHeroGiftConfig>>;
extern template class Tavrel::ConfigSingleton<GoodsTableManager<GoodsSkinConfig>>;
extern template class Tavrel::ConfigSingleton<GoodsTableManager<GoodsTreasureBoxConfig>>;
