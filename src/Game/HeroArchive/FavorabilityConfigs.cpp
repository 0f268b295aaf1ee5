#include "Game/HeroArchive/FavorabilityConfigs.h"

#include "Game/Item/LocalisedText.h"

const std::string& FavorabilityLevelConfig::condition_name() {
    return localisedOnce(_condition_name, _condition_name_lang);
}

void FavorabilityLevelConfig::FromRow(const Tavrel::DataRow& row) {
    level = row.getInt32(0);
    condition_value = row.getInt32(1);
    _condition_name = row.getString(2);
    color = row.getString(3);
    need_vowed = row.getInt32(4);
    attr_fixd_type_type = row.getInt32(5);
    attr_fixd_type = row.getInt32(6);
    attr_fixd_value = row.getInt32(7);
    attr_fixd_type_type2 = row.getInt32(8);
    attr_fixd_type2 = row.getInt32(9);
    attr_fixd_value2 = row.getInt32(10);
}

void FavorabilityLevelConfigManager::OnConfigAllLoaded() {
    const int32_t count = levelCount();
    if (engine::Ptr<FavorabilityLevelConfig> last = GetConfig(count)) max_favor = last->condition_value;
    vowed_favor = 0;
    for (int32_t level = 1; level <= count; ++level) {
        engine::Ptr<FavorabilityLevelConfig> row = GetConfig(level);
        if (row && row->needsVow()) {
            vowed_favor = row->condition_value;
            return;
        }
    }
}

void HeroFavorabilityAttrConfig::FromRow(const Tavrel::DataRow& row) {
    clid = row.getInt32(0);
    attr_fixd_value = row.getInt32(1);
    attr_fixd_value2 = row.getInt32(2);
}

void MainHeroFavorabilityAttrConfig::FromRow(const Tavrel::DataRow& row) {
    index = row.getInt32(0);
    attr_fixd_type_type1 = row.getInt32(1);
    attr_fixd_type1 = row.getInt32(2);
    attr_fixd_value1 = row.getInt32(3);
    attr_fixd_type_type2 = row.getInt32(4);
    attr_fixd_type2 = row.getInt32(5);
    attr_fixd_value2 = row.getInt32(6);
}

const std::string& HeroFavorabilityConfig::dialog() { return localisedOnce(_dialog, _dialog_lang); }
const std::string& HeroFavorabilityConfig::dialog_book() { return localisedOnce(_dialog_book, _dialog_book_lang); }

void HeroFavorabilityConfig::FromRow(const Tavrel::DataRow& row) {
    cid = row.getInt32(0);
    _dialog = row.getString(1);
    _dialog_book = row.getString(2);
}
