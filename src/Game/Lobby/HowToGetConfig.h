#pragma once
// Where an item can be had: one row per source ("cfg/cfg_how_to_get"), with a description, a jump button and
// optionally a gift that sells the item. Several rows may name one item; they keep the file's order.

#include <string>

#include "framework/assets/GameConfigManager.h"
#include "framework/ui/text/LocalisedText.h"

struct HowToGetConfigManager;

struct HowToGetConfig : Tavrel::ConfigRow<HowToGetConfig, HowToGetConfigManager, int> {
    int cfg_id = 0;
    int thing_type = 0;
    int thing_id = 0;
    std::string link;          // "type|param"; empty when the source has nowhere to jump
    int gift_purchase_id = 0;  // 0: no gift on offer

    void FromRow(const Tavrel::DataRow& row) override;
    // The texts, localised on first read.
    const std::string& content() { return _content.get(); }
    const std::string& link_text() { return _link_text.get(); }

  private:
    Tavrel::LocalisedText _content, _link_text;
};

struct HowToGetConfigManager : Tavrel::GameConfigManager<int, HowToGetConfig> {
    HowToGetConfigManager() : GameConfigManager("cfg/cfg_how_to_get") {}
};

extern template class Tavrel::ConfigSingleton<HowToGetConfigManager>;
