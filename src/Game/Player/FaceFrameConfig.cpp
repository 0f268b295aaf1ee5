#include "Game/Player/FaceFrameConfig.h"

#include "framework/ui/text/LocalisedText.h"

void FaceFrameConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, cfg_id, type, quality, _name, useEffect, icon, _desc);
}

const std::string& FaceFrameConfig::name() { return localisedOnce(_name, _name_lang); }

const std::string& FaceFrameConfig::desc() { return localisedOnce(_desc, _desc_lang); }
