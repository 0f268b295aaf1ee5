#include "Game/Lobby/HowToGetConfig.h"

#include "framework/ui/text/LocalisedText.h"

void HowToGetConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, cfg_id, thing_type, thing_id, _content, _link_text, link, gift_purchase_id);
}

const std::string& HowToGetConfig::content() { return localisedOnce(_content, _content_lang); }
const std::string& HowToGetConfig::link_text() { return localisedOnce(_link_text, _link_text_lang); }
