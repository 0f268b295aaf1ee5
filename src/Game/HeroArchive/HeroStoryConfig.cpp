/*
 * Loads one story row, its fields matched to table columns by argument order.
 */
#include "Game/HeroArchive/HeroStoryConfig.h"

void HeroStoryConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, hero_cid, _story_title, _story_content, is_open, voice_lang_key, voice_path);
}

template class Tavrel::ConfigSingleton<HeroStoryConfigManager>;
