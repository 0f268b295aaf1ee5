#include "Game/Guide/GuideConfigs.h"

#include "framework/ui/text/LocalisedText.h"

const std::string& GuideOperationConfig::text_content() { return localisedOnce(_text_content, _text_content_lang); }

void GuideOperationConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, guide_id, optional, show_mask, show_circle, time_delay);
    arrow_pos = row.getFloat32Array(5, "|");
    arrow_dir = row.getString(6);
    text_pos = row.getFloat32Array(7, "|");
    _text_content = row.getString(8);
    highlight_obj = row.getStringArray(9, "|");
    location_obj = row.getString(10);
    highlight_obj_size = row.getFloat32Array(11, "|");
    row.read(12, dont_copy_obj, ignore_original_action, fullscreen);
}

const std::string& GuideStoryDialogConfig::character_name() {
    return localisedOnce(_character_name, _character_name_lang);
}
const std::string& GuideStoryDialogConfig::dialog() { return localisedOnce(_dialog, _dialog_lang); }

void GuideStoryDialogConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, dialog_id, next_dialog_id, bg, bgm, skippable, character_spine, character_position, _character_name,
             _dialog, voice, text_anchor);
}

void GuideAwardConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, award_id, notify_type, thing); }
