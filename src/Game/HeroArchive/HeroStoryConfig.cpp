#include "Game/HeroArchive/HeroStoryConfig.h"

#include "framework/ui/text/LocalisedText.h"

const std::string& HeroStoryConfig::story_title() { return localisedOnce(_story_title, _story_title_lang); }
const std::string& HeroStoryConfig::story_content() { return localisedOnce(_story_content, _story_content_lang); }

void HeroStoryConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, hero_cid, _story_title, _story_content, is_open, voice_lang_key, voice_path);
}
