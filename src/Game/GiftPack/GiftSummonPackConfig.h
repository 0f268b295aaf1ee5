#pragma once
// The summon packs of the gift centre, "cfg/gift/cfg_gift_summon_pack": a store product with its rewards and
// picture, listed from a player level and, under review, only when marked for it.

#include <cstdint>
#include <string>

#include "framework/assets/GameConfigManager.h"
#include "framework/ui/text/LocalisedText.h"

struct GiftSummonPackConfigManager;
struct GiftSummonPackConfig : Tavrel::ConfigRow<GiftSummonPackConfig, GiftSummonPackConfigManager, int32_t> {
    int32_t id = 0;
    std::string old_price;
    int32_t charge_cfg_id = 0;
    std::string award;  // item list string
    std::string image_show;
    int32_t need_level = 0;
    int32_t need_dungeon_id = 0;
    bool if_review_show = false;
    const std::string& name() const { return _name.get(); }
    void FromRow(const Tavrel::DataRow& row) override;

  private:
    Tavrel::LocalisedText _name;
};

struct GiftSummonPackConfigManager : Tavrel::GameConfigManager<int32_t, GiftSummonPackConfig> {
    GiftSummonPackConfigManager() : GameConfigManager("cfg/gift/cfg_gift_summon_pack") {}
    static GiftSummonPackConfigManager& getInstance() { return GiftSummonPackConfig::getManager(); }
};

extern template class Tavrel::ConfigSingleton<GiftSummonPackConfigManager>;
