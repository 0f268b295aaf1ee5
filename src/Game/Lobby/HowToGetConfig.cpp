#include "Game/Lobby/HowToGetConfig.h"

#include "Game/Item/LocalisedText.h"

void HowToGetConfig::FromRow(const Tavrel::DataRow& row) {
    cfg_id = row.getInt32(0);
    thing_type = row.getInt32(1);
    thing_id = row.getInt32(2);
    _content = row.getString(3);
    _link_text = row.getString(4);
    link = row.getString(5);
    gift_purchase_id = row.getInt32(6);
}

const std::string& HowToGetConfig::content() { return localisedOnce(_content, _content_lang); }
const std::string& HowToGetConfig::link_text() { return localisedOnce(_link_text, _link_text_lang); }
