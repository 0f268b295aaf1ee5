/*
 * Holds the two base addresses and the region mode as process-wide values and fills them from the
 * settings. LoadSettings does the work once, so addresses set afterwards survive further calls;
 * starting over clears everything and lets the next call read the settings again.
 */
#include "Game/Login/ServerCommon.h"

#include "engine/core/Settings.h"
#include "engine/core/StartOver.h"

namespace {
constexpr std::string_view kDefaultVersionServer = "http://127.0.0.1:8080/";
constexpr std::string_view kDefaultLogServer = "http://127.0.0.1:8080/";

std::string withSlash(std::string address) {
    if (!address.empty() && address.back() != '/') address += '/';
    return address;
}
}  // namespace

std::string ServerCommon::OUTER_WEB_SERVER_HTTP_ADDRESS;
std::string ServerCommon::OUTER_LOG_SERVER_HTTP_ADDRESS;
ServerShared::BigRegionMode ServerCommon::BIG_REGION_MODE = ServerShared::BigRegionMode::Off;

void ServerCommon::LoadSettings() {
    // The start-over hook sits in a static's initialiser, so it is registered on the first call
    // only, however often the settings are loaded again.
    static bool loaded = false;
    // Starting over forgets the addresses and the region mode, which the settings give again.
    static const bool named = engine::onStartOver([] {
        loaded = false;
        OUTER_WEB_SERVER_HTTP_ADDRESS.clear();
        OUTER_LOG_SERVER_HTTP_ADDRESS.clear();
        BIG_REGION_MODE = ServerShared::BigRegionMode::Off;
    });
    (void)named;
    if (loaded) return;
    loaded = true;
    auto& settings = engine::Settings::instance();
    OUTER_WEB_SERVER_HTTP_ADDRESS = withSlash(settings.getString("server.version_url", kDefaultVersionServer));
    OUTER_LOG_SERVER_HTTP_ADDRESS = withSlash(settings.getString("server.log_url", kDefaultLogServer));
    auto mode = settings.getInt("server.big_region_mode", 0);
    // Only 1 and 2 are taken over; 0 or a number such as 3 leaves the mode as it was, so the cast
    // cannot produce a value outside the enum.
    if (mode == 1 || mode == 2) BIG_REGION_MODE = static_cast<ServerShared::BigRegionMode>(mode);
}
