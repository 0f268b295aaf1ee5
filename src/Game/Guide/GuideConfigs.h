#pragma once
// The guide's tables: the operation steps the highlight overlay shows and the awards the guide claims by id. Text
// columns hold keys, localised on first read and kept. The story lines it plays are the story's
// (Game/Story/StoryDialogConfig.h).

#include <string>
#include <vector>

#include "Game/Story/StoryDialogConfig.h"
#include "framework/assets/GameConfigManager.h"
#include "framework/ui/text/LocalisedText.h"

struct GuideOperationConfigManager;
struct GuideOperationConfig : Tavrel::ConfigRow<GuideOperationConfig, GuideOperationConfigManager, int> {
    int guide_id = 0;
    bool optional = false;
    bool show_mask = false;
    bool show_circle = false;
    float time_delay = 0;
    std::vector<float> arrow_pos;
    std::string arrow_dir;
    std::vector<float> text_pos;
    std::vector<std::string> highlight_obj;
    std::string location_obj;
    std::vector<float> highlight_obj_size;
    bool dont_copy_obj = false;
    bool ignore_original_action = false;
    bool fullscreen = false;

    const std::string& text_content() { return _text_content.get(); }
    void FromRow(const Tavrel::DataRow& row) override;

  private:
    Tavrel::LocalisedText _text_content;
};
struct GuideOperationConfigManager : Tavrel::GameConfigManager<int, GuideOperationConfig> {
    GuideOperationConfigManager() : GameConfigManager("cfg/guide/cfg_guide_operation") {}
    static GuideOperationConfigManager& getInstance() { return GuideOperationConfig::getManager(); }
};

struct GuideAwardConfigManager;
struct GuideAwardConfig : Tavrel::ConfigRow<GuideAwardConfig, GuideAwardConfigManager, int> {
    int award_id = 0;
    int notify_type = 0;
    std::string thing;
    void FromRow(const Tavrel::DataRow& row) override;
};
struct GuideAwardConfigManager : Tavrel::GameConfigManager<int, GuideAwardConfig> {
    GuideAwardConfigManager() : GameConfigManager("cfg/guide/cfg_guide_award") {}
};

extern template class Tavrel::ConfigSingleton<GuideOperationConfigManager>;
extern template class Tavrel::ConfigSingleton<GuideAwardConfigManager>;
