// Hero items and the quality badges of hero and shard icons read the hero table.
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/Heroes.h"
#include "Game/Item/Thing.h"

namespace {
const bool kHeroRows = [] {
    ThingRows::set(ThingType::Hero, [](int id) -> std::optional<ThingRow> {
        auto row = HeroConfig::Get(id);
        if (!row) return std::nullopt;
        return ThingRow{
            .name = row->name(), .icon = Heroes::avatar(id, 0), .quality = row->quality, .level = row->quality_level};
    });
    return true;
}();
}  // namespace
