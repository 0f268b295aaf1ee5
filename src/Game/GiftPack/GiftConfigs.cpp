/*
 * Fills the extra indexes of the gift tables and answers lookups through them. OnConfigLoaded
 * files pointers to the rows under a second key as a table loads; a lookup calls Load first and
 * gives null when the key is unknown. The closing lines instantiate the table singletons that
 * GiftConfigs.h declares extern.
 */
#include "Game/GiftPack/GiftConfigs.h"

void GiftChargeConfigManager::OnConfigLoaded(const int32_t&, GiftChargeConfig& config) {
    // emplace leaves the first row in place when the product is already there, and the clash is
    // reported with the repeated id.
    if (!charge_id__cfg_dict.emplace(config.charge_cfg_id, &config).second)
        Tavrel::failDuplicateKey("cfg/gift/cfg_gift_charge", std::to_string(config.charge_cfg_id));
}

engine::Ptr<GiftDailyOfferConfig> GiftDailyOfferConfigManager::getConfigByChargeConfigId(int32_t charge_cfg_id) {
    Load();
    auto found = _charge_cfg_id_config_dic.find(charge_cfg_id);
    return found == _charge_cfg_id_config_dic.end() ? nullptr : found->second;
}

engine::Ptr<GiftDailyOfferConfig> GiftDailyOfferConfigManager::getConfigByType(int32_t type) {
    Load();
    auto found = _type_config_dic.find(type);
    return found == _type_config_dic.end() ? nullptr : found->second;
}

void GiftDailyOfferConfigManager::OnConfigLoaded(const int32_t&, GiftDailyOfferConfig& config) {
    _charge_cfg_id_config_dic[config.charge_cfg_id] = &config;
    _type_config_dic[config.type] = &config;
}

bool GiftDailyPackConfig::ifBuy(int32_t step) const {
    // A sub_type outside 0 to 31 gets no bit and so never reads as bought; shifting by it would be
    // undefined. A sub_type of 3 tests the value 8.
    const uint32_t bit = sub_type >= 0 && sub_type < 32 ? 1u << sub_type : 0u;
    return (static_cast<uint32_t>(step) & bit) != 0;
}

const std::vector<GiftDailyPackConfig*>* GiftDailyPackConfigManager::getConfigByDayOfWeek(int32_t day_of_week) {
    Load();
    auto found = _day_of_week__config_list.find(day_of_week);
    return found == _day_of_week__config_list.end() ? nullptr : &found->second;
}

void GiftDailyPackConfigManager::OnConfigLoaded(const int32_t&, GiftDailyPackConfig& config) {
    // operator[] makes the day's list on its first row, and pushing at the end keeps the load
    // order.
    _day_of_week__config_list[config.day_of_week].push_back(&config);
}

// A singleton on the header's extern list needs its line here, or its members have no definition
// to link with.
template class Tavrel::ConfigSingleton<GiftBountySocietyConfigManager>;
template class Tavrel::ConfigSingleton<GiftGemHunterConfigManager>;
template class Tavrel::ConfigSingleton<GiftHolycoreHunterConfigManager>;
template class Tavrel::ConfigSingleton<GiftGemProficiencyConfigManager>;
template class Tavrel::ConfigSingleton<GiftHolycoreProficiencyConfigManager>;
template class Tavrel::ConfigSingleton<GiftHeroSellConfigManager>;
template class Tavrel::ConfigSingleton<GiftGrowthAwardConfigManager>;
template class Tavrel::ConfigSingleton<GiftWeekConfigManager>;
template class Tavrel::ConfigSingleton<GiftVipBonusConfigManager>;
template class Tavrel::ConfigSingleton<GiftVipPackageConfigManager>;
template class Tavrel::ConfigSingleton<GiftChargeConfigManager>;
template class Tavrel::ConfigSingleton<GiftHeroSellCommonConfig>;
template class Tavrel::ConfigSingleton<GiftDailyOfferConfigManager>;
template class Tavrel::ConfigSingleton<GiftDailyPackConfigManager>;
template class Tavrel::ConfigSingleton<GiftFirstChargeConfig>;
template class Tavrel::ConfigSingleton<GiftGrowthConfig>;
template class Tavrel::ConfigSingleton<GiftMonthConfig>;
