#pragma once
// The story table "cfg/palace/cfg_hero_story": a hero's story title and text and its voice lines, the captions
// and clip paths each joined by '|' in the same order. A story with is_open 0 stays closed in the palace.

#include <cstdint>
#include <string>

#include "framework/assets/GameConfigManager.h"
#include "framework/ui/text/LocalisedText.h"

struct HeroStoryConfigManager;

struct HeroStoryConfig : Tavrel::ConfigRow<HeroStoryConfig, HeroStoryConfigManager, int32_t> {
    int32_t hero_cid = 0;
    int32_t is_open = 0;
    std::string voice_lang_key;  // caption text keys joined by '|'
    std::string voice_path;      // clip paths below the sound folder, without ".ogg", joined by '|'

    // Translated on first read and kept.
    const std::string& story_title() { return _story_title.get(); }
    const std::string& story_content() { return _story_content.get(); }
    void FromRow(const Tavrel::DataRow& row) override;

  private:
    Tavrel::LocalisedText _story_title, _story_content;
};

struct HeroStoryConfigManager : Tavrel::GameConfigManager<int32_t, HeroStoryConfig> {
    HeroStoryConfigManager() : GameConfigManager("cfg/palace/cfg_hero_story") {}
    static HeroStoryConfigManager& getInstance() { return HeroStoryConfig::getManager(); }
};

extern template class Tavrel::ConfigSingleton<HeroStoryConfigManager>;
