#pragma once
// The skill table "cfg/skill/cfg_skill" by skill id: what the hero screens show of a skill and what the battle
// replay needs to play it (pop-up, field shift, prepare and cast effects, spacing of its targets).
//
//   engine::Ptr<SkillConfig> row = SkillConfig::Get(sid);   // null when the table has no such skill

#include <cstdint>
#include <string>

#include "framework/assets/GameConfigManager.h"
#include "framework/ui/text/LocalisedText.h"

struct SkillConfigManager;
struct SkillConfig : Tavrel::ConfigRow<SkillConfig, SkillConfigManager, int32_t> {
    int32_t sid = 0;
    int32_t type = 0;
    bool is_normal = false;
    int32_t mp_cost = 0;
    int32_t eid = 0;
    int32_t open_level = 0;
    bool show_popup = false;
    bool adjust_target_position = false;
    std::string prepare_anim;
    std::string skill_anim;
    float multi_target_spacing_time = 0;
    std::string icon;
    int32_t frame_id = 0;
    const std::string& name() { return _name.get(); }
    const std::string& info() { return _info.get(); }
    void FromRow(const Tavrel::DataRow& row) override;

  private:
    Tavrel::LocalisedText _name, _info;
};
struct SkillConfigManager : Tavrel::GameConfigManager<int32_t, SkillConfig> {
    SkillConfigManager() : GameConfigManager("cfg/skill/cfg_skill") {}
    static SkillConfigManager& Instance() { return SkillConfig::getManager(); }
    static SkillConfigManager& getInstance() { return SkillConfig::getManager(); }
};

extern template class Tavrel::ConfigSingleton<SkillConfigManager>;
