#include "Game/Login/BigRegionHelper.h"

#include "Game/Login/BigRegionConfig.h"
#include "Game/Login/ServerCommon.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Settings.h"
#include "engine/core/StartOver.h"
#include "framework/core/GameHelper.h"
#include "framework/core/LocalData.h"
#include "framework/net/GameService.h"
#include "framework/net/LogService.h"
#include "platform/Analytics.h"
#include "platform/PlatformHelper.h"

namespace {
constexpr const char* kRegionKey = "big_region_id";
constexpr const char* kLastEntryKey = "last_entry_id";

// Region replies arrive outside any screen; this owner lives for the process.
struct RegionQueryOwner : engine::Object {
    static RegionQueryOwner& instance() {
        static RegionQueryOwner owner;
        return owner;
    }
};
// Analytics events carry the region; a choice is told to them at once.
const bool kRegionFact = [] {
    ThinkingSDKManager::setFacts({.bigRegionId = [] { return BigRegionHelper::big_region_id; }});
    return true;
}();
}  // namespace

bool BigRegionHelper::IsHuaweiEdition() { return PlatformHelper::PlantFormType() == PLATFORM::PLATFORM_HUAWEI; }

void BigRegionHelper::Initialize(std::function<void()> completeCallbak) {
    // Starting over forgets the region settled and any call still waiting for it.
    static const bool named = engine::onStartOver([] {
        big_region_id = BIG_REGION_ID__MZ;
        _completeCallbak = nullptr;
        _quick_ping_host.clear();
    });
    (void)named;
    ServerCommon::LoadSettings();
    if (IsHuaweiEdition()) {
        _completeCallbak = std::move(completeCallbak);
        big_region_id = BIG_REGION_ID__UNION;
        ServerCommon::BIG_REGION_MODE = ServerShared::BigRegionMode::Off;
        Settle(BIG_REGION_ID__UNION);
        return;
    }
    if (ServerCommon::BIG_REGION_MODE == ServerShared::BigRegionMode::Off) {
        if (completeCallbak) completeCallbak();
        return;
    }
    _completeCallbak = std::move(completeCallbak);
    int stored = Tavrel::LocalData::getInstance().getInt(kRegionKey);
    if (stored > 0 && BigRegionConfig::Get(stored)) {
        Settle(stored);
        return;
    }
    QueryRegion(ServerCommon::OUTER_WEB_SERVER_HTTP_ADDRESS, 1);
}

void BigRegionHelper::QueryRegion(const std::string& host, int country_code) {
    _quick_ping_host = host;
    Tavrel::HttpForm form{{"device_id", Tavrel::GameHelper::GetUUID()}, {"get_country_code", country_code}};
    auto* owner = &RegionQueryOwner::instance();
    GameService::SuccessCallBack<int32_t> success{owner, [](const int32_t& region) {
                                                      Tavrel::LocalData::getInstance().setInt(kRegionKey, region);
                                                      Settle(region);
                                                  }};
    GameService::LocalFailCallBack fail{owner, [country_code](ServerShared::ResultCode, const std::string&) {
                                            if (country_code == 1) {
                                                QueryRegion(_quick_ping_host, 0);
                                                return true;
                                            }
                                            auto fallback = BigRegionConfigManager::Manager().default_big_region_config;
                                            int region = fallback ? fallback->id : BIG_REGION_ID__OLD;
                                            Tavrel::LocalData::getInstance().setInt(kRegionKey, region);
                                            Settle(region);
                                            return true;
                                        }};
    GameService::HttpPostFullUrl<int32_t>(host + std::string(ServerCommon::SERVER_API__GET_BIG_REGION_INFO), form,
                                          success, fail, true, true, true);
}

void BigRegionHelper::Settle(int region_id) {
    auto& manager = BigRegionConfigManager::Manager();
    engine::Ptr<BigRegionConfig> row = region_id > 0 ? manager.GetConfig(region_id) : nullptr;
    if (!row) row = manager.default_big_region_config;
    if (row) {
        big_region_id = row->id;
        ServerCommon::OUTER_LOG_SERVER_HTTP_ADDRESS = row->log_url;
        // The settled row's own address: the request layer names no game server before the version check.
        if (!row->game_url.empty()) ServerCommon::OUTER_WEB_SERVER_HTTP_ADDRESS = row->game_url;
    } else {
        big_region_id = BIG_REGION_ID__OLD;
    }
    engine::log::info("big_region_id: {}", big_region_id);
    ThinkingSDKManager::getInstance().SetLocation_name();
    Tavrel::LogService::SetHostAddress(ServerCommon::OUTER_LOG_SERVER_HTTP_ADDRESS);
    auto done = std::move(_completeCallbak);
    _completeCallbak = nullptr;
    if (done) done();
}

std::string BigRegionHelper::EntryLine(const std::string& entry_name) {
    auto region = BigRegionConfig::Get(big_region_id);
    return region ? region->short_name + "-" + entry_name : entry_name;
}

int BigRegionHelper::GetLocalLastEntryId() { return Tavrel::LocalData::getInstance().getInt(kLastEntryKey); }

void BigRegionHelper::SetLocalLastEntryId(int entry_id) {
    Tavrel::LocalData::getInstance().setInt(kLastEntryKey, entry_id);
}
