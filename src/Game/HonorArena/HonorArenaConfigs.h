#pragma once
// The honor arena's tables: one row of constants (the sign-up limit, the prices and limits of refreshes and
// bought fights, the honor a won point fight pays) and the two reward tables the awards dialog lists, by point
// rank and by the promotion's result.

#include <cstdint>
#include <string>

#include "framework/assets/ConfigSingleton.h"
#include "framework/assets/GameConfigManager.h"
#include "framework/assets/SingletonGameConfigBase.h"

// The constants row; a table without a data row leaves every value 0.
class HonorArenaConstConfig : public Tavrel::SingletonGameConfigBase {
  public:
    HonorArenaConstConfig() : SingletonGameConfigBase("cfg/honor_arena/cfg_honor_arena_const") {}
    static HonorArenaConstConfig& Instance() { return Tavrel::ConfigSingleton<HonorArenaConstConfig>::Instance(); }

    int32_t sign_up_need_rank = 0;
    int32_t refresh_price_init = 0;
    int32_t refresh_price_addition = 0;
    int32_t daily_fight_count = 0;
    int32_t max_buy_fight_count = 0;
    int32_t buy_fight_count_price = 0;
    int32_t buy_fight_count_price_addition = 0;
    int32_t point_fight_honor_award = 0;

  protected:
    void FromRow(const Tavrel::DataRow& row) override {
        row.read(0, sign_up_need_rank, refresh_price_init, refresh_price_addition, daily_fight_count,
                 max_buy_fight_count, buy_fight_count_price, buy_fight_count_price_addition, point_fight_honor_award);
    }
};

struct HonorArenaPointRankAwardConfigManager;
struct HonorArenaPointRankAwardConfig
    : Tavrel::ConfigRow<HonorArenaPointRankAwardConfig, HonorArenaPointRankAwardConfigManager, int32_t> {
    int32_t rank = 0;   // the first rank of the bracket; it runs up to the next row's rank
    std::string award;  // item strings joined by "|"

    static HonorArenaPointRankAwardConfigManager& Manager() { return getManager(); }
    void FromRow(const Tavrel::DataRow& row) override { row.read(0, rank, award); }
};

struct HonorArenaPointRankAwardConfigManager : Tavrel::GameConfigManager<int32_t, HonorArenaPointRankAwardConfig> {
    HonorArenaPointRankAwardConfigManager() : GameConfigManager("cfg/honor_arena/cfg_honor_arena_point_rank_award") {}
    static HonorArenaPointRankAwardConfigManager& getInstance() { return HonorArenaPointRankAwardConfig::getManager(); }
    static HonorArenaPointRankAwardConfigManager& Instance() { return getInstance(); }
};

struct HonorArenaPromotionAwardConfigManager;
struct HonorArenaPromotionAwardConfig
    : Tavrel::ConfigRow<HonorArenaPromotionAwardConfig, HonorArenaPromotionAwardConfigManager, int32_t> {
    int32_t achievement = 0;  // the bracket size reached: 1 the champion, then 2, 4 ... 64
    std::string award;

    static HonorArenaPromotionAwardConfigManager& Manager() { return getManager(); }
    void FromRow(const Tavrel::DataRow& row) override { row.read(0, achievement, award); }
};

struct HonorArenaPromotionAwardConfigManager : Tavrel::GameConfigManager<int32_t, HonorArenaPromotionAwardConfig> {
    HonorArenaPromotionAwardConfigManager() : GameConfigManager("cfg/honor_arena/cfg_honor_arena_promotion_award") {}
    static HonorArenaPromotionAwardConfigManager& getInstance() { return HonorArenaPromotionAwardConfig::getManager(); }
    static HonorArenaPromotionAwardConfigManager& Instance() { return getInstance(); }
};

extern template class Tavrel::ConfigSingleton<HonorArenaConstConfig>;
extern template class Tavrel::ConfigSingleton<HonorArenaPointRankAwardConfigManager>;
extern template class Tavrel::ConfigSingleton<HonorArenaPromotionAwardConfigManager>;
