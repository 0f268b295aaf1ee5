/*
 * Fills a skill row by column position: columns 0 to 10 in one read, then text keys, icon and
 * frame separately.
 */
#include "Game/Battle/SkillConfig.h"

void SkillConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, sid, type, is_normal, mp_cost, eid, open_level, show_popup, adjust_target_position, prepare_anim,
             skill_anim, multi_target_spacing_time);
    _name.setKey(row.getString(11));
    icon = row.getString(12);
    _info.setKey(row.getString(13));
    frame_id = row.getInt32(14);
}

template class Tavrel::ConfigSingleton<SkillConfigManager>;
