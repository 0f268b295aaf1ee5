#pragma once
// What a cell of the summon shop shows and sells: an offer of the summon-shop table, or one hero shard priced by
// its quality. Both read through the row they were made from, so a reloaded table shows at once.

#include <cstdint>
#include <string>

struct ShopSummonConfig;
struct DebrisConfig;

class IItemShopSummonUITplData {
  public:
    virtual ~IItemShopSummonUITplData() = default;
    virtual int32_t cfg_id() const = 0;
    virtual int32_t cost_score() const = 0;
    virtual std::string thing_des() const = 0;
    virtual int32_t max_buy_count() const = 0;
    virtual bool is_debris() const = 0;
};

class ItemShopSummonConfigData : public IItemShopSummonUITplData {
  public:
    explicit ItemShopSummonConfigData(const ShopSummonConfig& config) : _config(config) {}
    int32_t cfg_id() const override;
    int32_t cost_score() const override;
    std::string thing_des() const override;
    int32_t max_buy_count() const override { return 9999; }
    bool is_debris() const override { return false; }

  private:
    const ShopSummonConfig& _config;
};

class ItemShopSummonDebrisConfigData : public IItemShopSummonUITplData {
  public:
    explicit ItemShopSummonDebrisConfigData(const DebrisConfig& config) : _config(config) {}
    int32_t cfg_id() const override;
    int32_t cost_score() const override { return GetDebrisCostMoney(cfg_id()); }
    // One shard of the hero: "7:<cfg_id>:1".
    std::string thing_des() const override;
    int32_t max_buy_count() const override { return 1; }
    bool is_debris() const override { return true; }

    // The price of one shard: a quality-5 shard costs the global table's first price, any other its second. An
    // unknown shard reads as quality 0.
    static int32_t GetDebrisCostMoney(int32_t cfg_id);

  private:
    const DebrisConfig& _config;
};
