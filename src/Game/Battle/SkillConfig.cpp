#include "Game/Battle/SkillConfig.h"

#include "framework/ui/text/Lang.h"

namespace {
constexpr int kSid = 0;
constexpr int kType = 1;
constexpr int kMpCost = 3;
constexpr int kName = 11;
constexpr int kIcon = 12;
constexpr int kInfo = 13;
constexpr int kFrameId = 14;
}  // namespace

void SkillConfig::FromRow(const Tavrel::DataRow& row) {
    sid = row.getInt32(kSid);
    type = row.getInt32(kType);
    mp_cost = row.getInt32(kMpCost);
    _name = row.getString(kName);
    icon = row.getString(kIcon);
    _info = row.getString(kInfo);
    frame_id = row.getInt32(kFrameId);
}

const std::string& SkillConfig::name() {
    if (!_name_lang) {
        _name = Lang::get(_name);
        _name_lang = true;
    }
    return _name;
}

const std::string& SkillConfig::info() {
    if (!_info_lang) {
        _info = Lang::get(_info);
        _info_lang = true;
    }
    return _info;
}
