#include "Game/Player/FaceFrameConfig.h"

#include "framework/ui/text/Lang.h"

void FaceFrameConfig::FromRow(const Tavrel::DataRow& row) {
    cfg_id = row.getInt32(0);
    type = row.getInt32(1);
    quality = row.getInt32(2);
    _name = row.getString(3);
    useEffect = row.getInt32(4);
    icon = row.getString(5);
    _desc = row.getString(6);
}

const std::string& FaceFrameConfig::name() {
    if (!_name_lang) {
        _name = Lang::get(_name);
        _name_lang = true;
    }
    return _name;
}

const std::string& FaceFrameConfig::desc() {
    if (!_desc_lang) {
        _desc = Lang::get(_desc);
        _desc_lang = true;
    }
    return _desc;
}
