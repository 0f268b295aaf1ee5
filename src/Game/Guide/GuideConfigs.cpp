/*
 * Fills the guide's two row types by column position: each read starts at column 0, so the order
 * of the arguments must match the order of the table's columns.
 */
#include "Game/Guide/GuideConfigs.h"

void GuideOperationConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, guide_id, optional, show_mask, show_circle, time_delay, arrow_pos, arrow_dir, text_pos, _text_content,
             highlight_obj, location_obj, highlight_obj_size, dont_copy_obj, ignore_original_action, fullscreen);
}

void GuideAwardConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, award_id, notify_type, thing); }

template class Tavrel::ConfigSingleton<GuideOperationConfigManager>;
template class Tavrel::ConfigSingleton<GuideAwardConfigManager>;
