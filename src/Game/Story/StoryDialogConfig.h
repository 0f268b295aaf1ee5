#pragma once
// The lines of the story dialogues, each naming the next. Text columns hold keys, localised on first read and kept.

#include <string>

#include "framework/assets/GameConfigManager.h"
#include "framework/ui/text/LocalisedText.h"

struct GuideStoryDialogConfigManager;
struct GuideStoryDialogConfig : Tavrel::ConfigRow<GuideStoryDialogConfig, GuideStoryDialogConfigManager, int> {
    int dialog_id = 0;
    // A negative id, or one without a row, ends the chain.
    int next_dialog_id = 0;
    // A background name, "{black}" for a text-story line, "{translucent}" for none, empty to keep the last one.
    std::string bg;
    std::string bgm;
    bool skippable = false;
    std::string character_spine;
    int character_position = 0;
    std::string voice;
    int text_anchor = 0;

    const std::string& character_name() { return _character_name.get(); }
    const std::string& dialog() { return _dialog.get(); }
    bool isTextStory() const { return bg == "{black}"; }
    void FromRow(const Tavrel::DataRow& row) override {
        row.read(0, dialog_id, next_dialog_id, bg, bgm, skippable, character_spine, character_position, _character_name,
                 _dialog, voice, text_anchor);
    }

  private:
    Tavrel::LocalisedText _character_name, _dialog;
};
struct GuideStoryDialogConfigManager : Tavrel::GameConfigManager<int, GuideStoryDialogConfig> {
    GuideStoryDialogConfigManager() : GameConfigManager("cfg/guide/cfg_guide_story_dialog") {}
    static GuideStoryDialogConfigManager& getInstance() { return GuideStoryDialogConfig::getManager(); }
};

extern template class Tavrel::ConfigSingleton<GuideStoryDialogConfigManager>;
