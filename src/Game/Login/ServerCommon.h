#pragma once
// Where the client's servers are and the request paths it posts. The two base addresses start from the
// deployment's settings ("server.version_url", "server.log_url"; each ends with "/") and the region choice
// replaces them; the region mode comes from "server.big_region_mode" (0 Off, 1 Test, 2 Release).
//
// The paths are the texts the servers expect; each feature posts its own, so only the login's live here.

#include <string>
#include <string_view>

namespace ServerShared {
enum class BigRegionMode { Off = 0, Test = 1, Release = 2 };
}

struct ServerCommon {
    static std::string OUTER_WEB_SERVER_HTTP_ADDRESS;
    static std::string OUTER_LOG_SERVER_HTTP_ADDRESS;
    static ServerShared::BigRegionMode BIG_REGION_MODE;

    // Reads the three settings once; later calls keep what the region choice set.
    static void LoadSettings();

    static constexpr std::string_view SERVER_API__GET_BIG_REGION_INFO = "server/get_big_region_info";
    static constexpr std::string_view LOBBY_SERVER_API__PASSPORT = "lobby/out/passport";
    static constexpr std::string_view LOBBY_SERVER_API__PASSPORT_BIND = "lobby/out/passport_bind";
    static constexpr std::string_view LOBBY_SERVER_API__PASSPORT_GET_SWITCH_INFO = "lobby/out/passport_get_switch_info";
    static constexpr std::string_view LOBBY_SERVER_API__PASSPORT_SWITCH = "lobby/out/passport_switch";
    static constexpr std::string_view LOBBY_SERVER_API__TRY_GET_UID_V2 = "lobby/out/try_get_uid_v2";
    static constexpr std::string_view LOBBY_SERVER_API__TRY_CREATE_UID_V2 = "lobby/out/try_create_uid_v2";
    static constexpr std::string_view LOBBY_SERVER_API__PASSPORT_SET_LAST_ENTRY_ID = "lobby/out/set_last_entry_id";
    static constexpr std::string_view LOBBY_SERVER_API__PASSPORT_GET_ANNOUNCEMENT_INFO =
        "lobby/out/get_announcement_info";
    static constexpr std::string_view LOBBY_SERVER_API__GET_CLIENT_LRU_SIZE = "lobby/out/get_client_lru_size";
    static constexpr std::string_view LOBBY_SERVER_API__GET_ALL_SERVER_GROUPS = "lobby/out/get_all_server_groups";
    static constexpr std::string_view LOBBY_SERVER_API__GET_ALL_SERVERS = "lobby/out/get_all_servers";
    static constexpr std::string_view LOBBY_SERVER_API__GET_RECENT_SERVERS = "lobby/out/get_recent_servers";
    static constexpr std::string_view LOBBY_SERVER_API__GET_NOTICE_INFO = "lobby/out/get_notice_info";
    static constexpr std::string_view LOBBY_SERVER_API_NOTICE_SYSTEM = "lobby/out/get_notice_system_info";
    static constexpr std::string_view VERSION_SERVER_API__CHECK_SERVER = "version/outer/check_server";
    static constexpr std::string_view VERSION_SERVER_API__CHECK_VERSION = "version/outer/check_version";
};
