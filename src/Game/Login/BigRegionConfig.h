#pragma once
// The big regions: clusters of game servers, each with its own version and log server. One row per region of
// "cfg/cfg_big_region"; in the Test region mode a row's addresses are its test addresses from the moment it loads.

#include <string>

#include "framework/assets/GameConfigManager.h"

struct BigRegionConfig : Tavrel::IGameConfig {
    int id = 0;
    std::string name_key;
    std::string game_url;
    std::string log_url;
    bool is_default = false;
    bool need_ping = false;
    std::string test_game_url;
    std::string test_log_url;
    std::string short_name;
    std::string ai_help_tag;

    void FromRow(const Tavrel::DataRow& row) override;
    // The localised display name, looked up once.
    const std::string& name();
    // The request layer's current game-server address, whatever the row holds.
    static std::string GameUrl();

    static engine::Ptr<BigRegionConfig> Get(int id);

  private:
    std::string name_;
    bool _name_lang = false;
};

class BigRegionConfigManager : public Tavrel::GameConfigManager<int, BigRegionConfig> {
  public:
    BigRegionConfigManager() : GameConfigManager("cfg/cfg_big_region") {}
    static BigRegionConfigManager& Manager();

    engine::Ptr<BigRegionConfig> default_big_region_config;

  protected:
    void OnConfigLoaded(const int& key, BigRegionConfig& config) override;
};

extern template class Tavrel::ConfigSingleton<BigRegionConfigManager>;
