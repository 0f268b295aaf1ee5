#include "Game/Login/BigRegionConfig.h"

#include "Game/Login/ServerCommon.h"
#include "framework/net/GameService.h"
#include "framework/ui/text/Lang.h"

void BigRegionConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, id, name_key, game_url, log_url, is_default, need_ping, test_game_url, test_log_url, short_name,
             ai_help_tag);
}

const std::string& BigRegionConfig::name() {
    if (!_name_lang) {
        name_ = Lang::get(name_key);
        _name_lang = true;
    }
    return name_;
}

std::string BigRegionConfig::GameUrl() { return GameService::GetHostAddress(); }

engine::Ptr<BigRegionConfig> BigRegionConfig::Get(int id) { return BigRegionConfigManager::Manager().GetConfig(id); }

BigRegionConfigManager& BigRegionConfigManager::Manager() {
    return Tavrel::ConfigSingleton<BigRegionConfigManager>::Instance();
}

void BigRegionConfigManager::OnConfigLoaded(const int&, BigRegionConfig& config) {
    if (ServerCommon::BIG_REGION_MODE == ServerShared::BigRegionMode::Test) {
        config.game_url = config.test_game_url;
        config.log_url = config.test_log_url;
    }
    if (config.is_default) default_big_region_config = engine::Ptr<BigRegionConfig>(&config);
}

template class Tavrel::ConfigSingleton<BigRegionConfigManager>;
