#pragma once
// The skill table "cfg/skill/cfg_skill" by skill id. Only the columns read so far are taken; the name and
// description hold text keys, translated on first read and cached in the row.

#include <cstdint>
#include <string>

#include "framework/assets/GameConfigManager.h"

struct SkillConfigManager;

struct SkillConfig : Tavrel::ConfigRow<SkillConfig, SkillConfigManager, int32_t> {
    int32_t sid = 0;
    int32_t type = 0;  // SkillType
    int32_t mp_cost = 0;
    std::string icon;
    int32_t frame_id = 0;

    const std::string& name();
    const std::string& info();
    void FromRow(const Tavrel::DataRow& row) override;

  private:
    std::string _name, _info;
    bool _name_lang = false, _info_lang = false;
};

struct SkillConfigManager : Tavrel::GameConfigManager<int32_t, SkillConfig> {
    SkillConfigManager() : GameConfigManager("cfg/skill/cfg_skill") {}
};
