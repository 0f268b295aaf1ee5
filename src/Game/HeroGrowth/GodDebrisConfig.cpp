/*
 * Reads god-shard rows into GodDebrisConfig and, during static initialisation, registers a lookup
 * through which item code gets a shard's display data by id.
 */
#include "Game/HeroGrowth/GodDebrisConfig.h"

#include "Game/Item/Thing.h"
#include "framework/ui/text/LocalisedText.h"

namespace {
// God-shard items read their name, icon, quality and description from this table.
const bool kGodDebrisRows = [] {
    ThingRows::set(ThingType::GodDebris, [](int id) -> std::optional<ThingRow> {
        auto row = GodDebrisConfig::Get(id);
        // An unknown id yields no row, not a blank one.
        if (!row) return std::nullopt;
        return ThingRow{
            .name = row->name(), .icon = row->icon, .quality = row->quality, .description = row->description()};
    });
    return true;
}();
}  // namespace

const std::string& GodDebrisConfig::name() { return localisedOnce(_name, _name_lang); }
const std::string& GodDebrisConfig::description() { return localisedOnce(_description, _description_lang); }

void GodDebrisConfig::FromRow(const Tavrel::DataRow& row) {
    // Cells are read by position, so these indices must match the table's column order.
    cfg_id = row.getInt32(0);
    position_count = row.getInt32(1);
    quality = row.getInt32(2);
    restore = row.getInt32(3);
    _name = row.getString(4);
    icon = row.getString(5);
    _description = row.getString(6);
}
