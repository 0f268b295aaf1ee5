#pragma once
// The story table "cfg/palace/cfg_hero_story": a hero's story title and text and its voice lines, the captions
// and clip paths each joined by '|' in the same order. A story with is_open 0 stays closed in the palace.

#include <cstdint>
#include <string>

#include "framework/assets/GameConfigManager.h"

struct HeroStoryConfigManager;

struct HeroStoryConfig : Tavrel::ConfigRow<HeroStoryConfig, HeroStoryConfigManager, int32_t> {
    int32_t hero_cid = 0;
    int32_t is_open = 0;
    std::string voice_lang_key;  // caption text keys joined by '|'
    std::string voice_path;      // clip paths below the sound folder, without ".ogg", joined by '|'

    // Translated on first read and kept.
    const std::string& story_title();
    const std::string& story_content();
    void FromRow(const Tavrel::DataRow& row) override;

  private:
    std::string _story_title, _story_content;
    bool _story_title_lang = false, _story_content_lang = false;
};

struct HeroStoryConfigManager : Tavrel::GameConfigManager<int32_t, HeroStoryConfig> {
    HeroStoryConfigManager() : GameConfigManager("cfg/palace/cfg_hero_story") {}
    static HeroStoryConfigManager& getInstance() { return HeroStoryConfig::getManager(); }
};
