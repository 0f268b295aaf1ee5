#include "Game/Guide/GuideConfigs.h"

#include "framework/ui/text/Lang.h"

namespace {
const std::string& localised(std::string& text, bool& done) {
    if (!done) {
        text = Lang::get(text);
        done = true;
    }
    return text;
}
}  // namespace

const std::string& GuideOperationConfig::text_content() { return localised(_text_content, _text_content_lang); }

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

const std::string& GuideStoryDialogConfig::character_name() { return localised(_character_name, _character_name_lang); }
const std::string& GuideStoryDialogConfig::dialog() { return localised(_dialog, _dialog_lang); }

void GuideStoryDialogConfig::FromRow(const Tavrel::DataRow& row) {
    dialog_id = row.getInt32(0);
    next_dialog_id = row.getInt32(1);
    bg = row.getString(2);
    bgm = row.getString(3);
    skippable = row.getBool(4);
    character_spine = row.getString(5);
    character_position = row.getInt32(6);
    _character_name = row.getString(7);
    _dialog = row.getString(8);
    voice = row.getString(9);
    text_anchor = row.getInt32(10);
}

void GuideAwardConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, award_id, notify_type, thing); }
