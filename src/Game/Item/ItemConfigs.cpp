#include "Game/Item/ItemConfigs.h"

#include "framework/ui/text/LocalisedText.h"

const std::string& MoneyConfig::desc() { return localisedOnce(_desc, _desc_lang); }

void MoneyConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, money_type, quality);
    _desc = row.getString(2, "");
}

const std::string& DebrisConfig::name() { return localisedOnce(_name, _name_lang); }
const std::string& DebrisConfig::description() { return localisedOnce(_description, _description_lang); }

void DebrisConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, cfg_id, position_count, max_count, quality, restore, _name, icon, _description);
}
