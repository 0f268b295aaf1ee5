#include "Game/Battle/SkillConfig.h"

void SkillConfig::FromRow(const Tavrel::DataRow& row) {
    sid = row.getInt32(0);
    type = row.getInt32(1);
    is_normal = row.getBool(2);
    mp_cost = row.getInt32(3);
    eid = row.getInt32(4);
    open_level = row.getInt32(5);
    show_popup = row.getBool(6);
    adjust_target_position = row.getBool(7);
    prepare_anim = row.getString(8);
    skill_anim = row.getString(9);
    multi_target_spacing_time = row.getFloat32(10);
    _name.setKey(row.getString(11));
    icon = row.getString(12);
    _info.setKey(row.getString(13));
    frame_id = row.getInt32(14);
}
