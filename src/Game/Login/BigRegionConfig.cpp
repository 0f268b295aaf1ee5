#include "Game/Login/BigRegionConfig.h"

#include "Game/Login/ServerCommon.h"
#include "framework/net/GameService.h"
#include "framework/ui/text/Lang.h"

void BigRegionConfig::FromRow(const Tavrel::DataRow& row) {
    id = row.getInt32(0);
    name_key = row.getString(1);
    game_url = row.getString(2);
    log_url = row.getString(3);
    is_default = row.getBool(4);
    need_ping = row.getBool(5);
    test_game_url = row.getString(6);
    test_log_url = row.getString(7);
    short_name = row.getString(8);
    ai_help_tag = row.getString(9);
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
