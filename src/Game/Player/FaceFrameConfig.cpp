#include "Game/Player/FaceFrameConfig.h"

#include "Game/Item/Thing.h"

namespace {
// Face-frame items take their name, picture, quality and description from the frame table.
const bool kFaceFrameThingRows = [] {
    ThingRows::set(ThingType::FaceFrame, [](int id) -> std::optional<ThingRow> {
        auto row = FaceFrameConfig::Get(id);
        if (!row) return std::nullopt;
        return ThingRow{.name = row->name(), .icon = row->icon, .quality = row->quality, .description = row->desc()};
    });
    return true;
}();
}  // namespace

void FaceFrameConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, cfg_id, type, quality, _name, useEffect, icon, _desc);
}

template class Tavrel::ConfigSingleton<FaceFrameConfigManager>;
