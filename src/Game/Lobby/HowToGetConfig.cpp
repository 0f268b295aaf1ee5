/*
 * Reads one source row's columns, from the first, into its fields.
 */
#include "Game/Lobby/HowToGetConfig.h"

void HowToGetConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, cfg_id, thing_type, thing_id, _content, _link_text, link, gift_purchase_id);
}

template class Tavrel::ConfigSingleton<HowToGetConfigManager>;
