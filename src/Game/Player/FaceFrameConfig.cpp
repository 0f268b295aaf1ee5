#include "Game/Player/FaceFrameConfig.h"

void FaceFrameConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, cfg_id, type, quality, _name, useEffect, icon, _desc);
}
