/*
 * Reads god-shard rows and registers, during static initialisation, the lookup that gives items
 * their display data.
 */
#include "Game/Item/GodDebrisConfig.h"

#include "Game/Item/Thing.h"

namespace {
// God-shard items read their name, icon, quality and description from this table.
const bool kGodDebrisRows = [] {
    ThingRows::set(ThingType::GodDebris, [](int id) -> std::optional<ThingRow> {
        auto row = GodDebrisConfig::Get(id);
        if (!row) return std::nullopt;
        return ThingRow{
            .name = row->name(), .icon = row->icon, .quality = row->quality, .description = row->description()};
    });
    return true;
}();

constexpr int kNoColumn = -1;
// Positions follow the order of GoodsColumns' members; column 1 is left out because FromRow reads
// it itself as position_count.
const GoodsColumns kColumns{2, 3, 4, 5, kNoColumn, 6, 7};
}  // namespace

void GodDebrisConfig::FromRow(const Tavrel::DataRow& row) {
    readCommon(row, kColumns);
    position_count = row.getInt32(1);
}

template class Tavrel::ConfigSingleton<GodDebrisConfigManager>;
