#pragma once

#include <cstdint>
#include <string>

#include "framework/net/HttpForm.h"

namespace Tavrel {

// Client events for the log server: start, loading steps, clicks, guide steps, patch steps, ad events and
// push-connection events. Each report is one form POST under "log/outer/", fire and forget; a failure is only
// logged. Connection events wait 0.1 s and, while the device is offline, up to 20 of them are held until an
// event posted online asks for the queue to be sent.
class LogService {
  public:
    // Connection event kinds of the push transports (TCP adds 100, KCP 200).
    enum LogNetworkType { CONNECT = 1, RECONNECT = 2, DISCONNECT = 3, CONNECT_SUCCESS = 4 };
    static constexpr size_t kMaxOfflineEvents = 20;

    static void SetHostAddress(const std::string& address);
    static const std::string& GetHostAddress();

    static void LogStart();
    static void LogLoading(const std::string& step_id);
    static void LogButtonClick(const std::string& button);
    static void LogGuide(int guide_type, int main_step_id, int sub_step_type, int sub_step_id);
    static void LogPatchRes(const std::string& step, const std::string& desc = {});
    static void LogRewardAdsGetReward(int slot_id, int cfg_id, int state);
    static void LogRewardAdsAction(const std::string& action, const std::string& times, const std::string& ads_type,
                                   const std::string& is_pre, int64_t time);
    static void LogAdsFailed(int reason, int failed_type);
    // The report is made 0.1 s of game time later; main thread only.
    static void LogNetwork(int type, const std::string& ip, bool check_queue = false);

    // "NOT_REACHABLE", "WIFI", "4G/3G" or "UNKNOWN".
    static std::string GetNetworkStr();
    // The device's own address, empty when it has none.
    static std::string GetIP();
    // The six common client fields, appended in order.
    static void PackClientParam(HttpForm& form);
    static size_t waitingEvents();
};

// The device's own addresses.
namespace IPManager {
enum class ADDRESSFAM { IPv4 = 0, IPv6 = 1 };
// The last unicast address of that family over every interface, empty when there is none.
std::string GetIP(ADDRESSFAM family);
}  // namespace IPManager

}  // namespace Tavrel
