#include "Game/Item/ItemConfigs.h"

#include "Game/Item/LocalisedText.h"

const std::string& MoneyConfig::desc() { return localisedOnce(_desc, _desc_lang); }

void MoneyConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, money_type, quality);
    _desc = row.getString(2, "");
}

const std::string& DebrisConfig::name() { return localisedOnce(_name, _name_lang); }
const std::string& DebrisConfig::description() { return localisedOnce(_description, _description_lang); }

void DebrisConfig::FromRow(const Tavrel::DataRow& row) {
    cfg_id = row.getInt32(0);
    position_count = row.getInt32(1);
    max_count = row.getInt32(2);
    quality = row.getInt32(3);
    restore = row.getInt32(4);
    _name = row.getString(5);
    icon = row.getString(6);
    _description = row.getString(7);
}
