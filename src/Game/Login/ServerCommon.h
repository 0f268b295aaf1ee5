#pragma once
// Where the client's servers are and the request paths it posts. The two base addresses start from the
// deployment's settings ("server.version_url", "server.log_url"; each ends with "/") and the region choice
// replaces them; the region mode comes from "server.big_region_mode" (0 Off, 1 Test, 2 Release).
//
// The request paths are in `ServerCommonPaths`.

#include <string>
#include <string_view>

#include "Game/Login/ServerCommonPaths.h"

namespace ServerShared {
enum class BigRegionMode { Off = 0, Test = 1, Release = 2 };
}

struct ServerCommon : ServerCommonPaths {
    static std::string OUTER_WEB_SERVER_HTTP_ADDRESS;
    static std::string OUTER_LOG_SERVER_HTTP_ADDRESS;
    static ServerShared::BigRegionMode BIG_REGION_MODE;

    // Reads the three settings once; later calls keep what the region choice set.
    static void LoadSettings();
};
