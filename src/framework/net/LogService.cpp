/*
 * Builds form reports about client events and posts them through HttpService to the configured
 * host. Most public methods fill a form inside the report template, which puts the host before the
 * path and logs exceptions; some also hand the event to the analytics of NetHost. Connection
 * events are delayed first, then posted or kept in the offline queue of the shared State,
 * depending on the network at that moment. SetHostAddress has to run before the first report,
 * since the path is simply appended to the host.
 */
#include "framework/net/LogService.h"

#include <deque>
#include <exception>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/StartOver.h"
#include "engine/net/Sockets.h"
#include "framework/net/HttpService.h"
#include "framework/net/NetFrame.h"
#include "framework/net/NetHost.h"

namespace Tavrel {

namespace {

// In seconds; the network state is read only after this delay.
constexpr double kNetworkEventDelay = 0.1;

// A connection event as it was when its delay ended. An event sent later from the queue keeps this
// environment and time, while uid and client_ip are read afresh when it is posted.
struct LogNetCacheModel {
    int type;
    std::string ip;
    std::string environment;
    int32_t occur_time;
};

struct State {
    std::string host;
    std::mutex lock;
    std::deque<LogNetCacheModel> offline;
    // The last time handed to analytics by LogGuide, which keeps the next one above it.
    int64_t log_guide_time = 0;
};

// Both statics are set up on the first call only, so the start-over handler is registered a single
// time.
State& state() {
    static State instance;
    // Starting over sends nothing an earlier start held back, and its clock starts again: guide times count from
    // it, not from the earlier start's last one. The address stays as the host set it.
    static const bool named = engine::onStartOver([] {
        std::lock_guard guard(instance.lock);
        instance.offline.clear();
        instance.log_guide_time = 0;
    });
    (void)named;
    return instance;
}

std::string uid() { return NetHost::get().userId(); }

// A report never fails its caller: what goes wrong while building or starting it is only logged.
template <class Build>
void report(const char* path, Build build) {
    // build runs inside the try as well, so an exception while fields are collected skips the post
    // and does not reach the caller.
    try {
        HttpForm form;
        build(form);
        HttpService::Instance().post(state().host + path, form);
    } catch (const std::exception& error) {
        engine::log::error("LogService {} failed: {}", path, error.what());
    }
}

void postNetwork(const LogNetCacheModel& event) {
    report("log/outer/network", [&](HttpForm& form) {
        form = {{"uid", uid()},
                {"type", event.type},
                {"ip", event.ip},
                {"client_ip", LogService::GetIP()},
                {"environment", event.environment},
                {"occur_time", event.occur_time}};
    });
}

// Reports with a user id go without the client fields; with an empty one, these fields are what
// describes the sender. Call it after assigning the form, as an assignment would throw the
// appended fields away.
void appendUidOnlyOrClientFields(HttpForm& form) {
    if (uid().empty()) LogService::PackClientParam(form);
}

}  // namespace

void LogService::SetHostAddress(const std::string& address) {
    state().host = address;
    // The empty test must come first because back() needs a character. "host" becomes "host/", and
    // an empty address becomes "/".
    if (address.empty() || address.back() != '/') state().host += '/';
    engine::log::info("LogService.SetHostAddress, _server_host_address:{}", state().host);
}

const std::string& LogService::GetHostAddress() { return state().host; }

std::string LogService::GetNetworkStr() {
    switch (NetHost::get().reachability()) {
        case NetReach::NotReachable:
            return "NOT_REACHABLE";
        case NetReach::Wifi:
            return "WIFI";
        case NetReach::Carrier:
            return "4G/3G";
        case NetReach::Unknown:
            break;
    }
    // Also reached by a value that has no case above.
    return "UNKNOWN";
}

// Resolves the device's own host name and takes the first result of either family.
// IPManager::GetIP walks the local addresses instead, so the two can differ.
std::string LogService::GetIP() {
    const auto addresses = engine::resolveHost(engine::hostName());
    return addresses.empty() ? std::string() : addresses.front().text;
}

// Only appends: fields already in the form stay in front, and a second call would repeat all six.
void LogService::PackClientParam(HttpForm& form) {
    NetHost& host = NetHost::get();
    form.emplace_back("device", host.deviceModel());
    form.emplace_back("os_type", host.osDescription());
    form.emplace_back("country", host.countryCode());
    form.emplace_back("device_id", host.deviceId());
    form.emplace_back("package_version", host.packageVersion());
    form.emplace_back("client_version", host.clientVersion());
}

void LogService::LogStart() {
    report("log/outer/start", [](HttpForm& form) { PackClientParam(form); });
}

void LogService::LogLoading(const std::string& step_id) {
    // Carries the fields out of the lambda so that analytics receives the same ones as the log
    // server. If building fails, it stays empty and the analytics event is still made.
    HttpForm sent;
    report("log/outer/loading", [&](HttpForm& form) {
        form.emplace_back("step_id", step_id);
        PackClientParam(form);
        sent = form;
    });
    NetHost::get().analyticsEvent("loading", toHttpFields(sent));
}

void LogService::LogButtonClick(const std::string& button) {
    report("log/outer/button_click", [&](HttpForm& form) {
        form = {{"uid", uid()}, {"button", button}};
        appendUidOnlyOrClientFields(form);
    });
}

void LogService::LogGuide(int guide_type, int main_step_id, int sub_step_type, int sub_step_id) {
    report("log/outer/guide", [&](HttpForm& form) {
        form = {{"uid", uid()},
                {"guide_type", guide_type},
                {"main_step_id", main_step_id},
                {"sub_step_type", sub_step_type},
                {"sub_step_id", sub_step_id}};
        PackClientParam(form);
    });
    // Events of the same second still carry strictly increasing times.
    int64_t time = NetHost::get().serverNow() * 1000;
    // If the last event had 5000 and the server clock still reads second 5, this one gets 5001.
    // The same rule keeps times rising when the server clock steps back.
    if (state().log_guide_time >= time) time = state().log_guide_time + 1;
    // Type 1, main step 2, sub type 3 and sub step 4 give "1&2&3&4".
    const std::string id = std::to_string(guide_type) + "&" + std::to_string(main_step_id) + "&" +
                           std::to_string(sub_step_type) + "&" + std::to_string(sub_step_id);
    NetHost::get().analyticsEventAt("guide", {{"guide_id", id}}, time);
    state().log_guide_time = time;
}

void LogService::LogPatchRes(const std::string& step, const std::string& desc) {
    HttpForm sent;
    report("log/outer/patch_res", [&](HttpForm& form) {
        // This form has no uid, so the client fields are added without testing for one.
        form = {{"is_wifi", NetHost::get().reachability() == NetReach::Wifi ? 1 : 0}, {"step", step}, {"desc", desc}};
        PackClientParam(form);
        sent = form;
    });
    NetHost::get().analyticsEvent("patch_res", toHttpFields(sent));
}

// The parameter named state hides the state() function in this method; the shared State cannot be
// reached by that name here.
void LogService::LogRewardAdsGetReward(int slot_id, int cfg_id, int state) {
    report("log/outer/rewardads_getreward", [&](HttpForm& form) {
        form = {{"uid", uid()}, {"slot_id", slot_id}, {"cfg_id", cfg_id}, {"state", state}};
        appendUidOnlyOrClientFields(form);
    });
}

void LogService::LogRewardAdsAction(const std::string& action, const std::string& times, const std::string& ads_type,
                                    const std::string& is_pre, int64_t time) {
    // Made outside report, so it does not depend on the form, and an exception from it would reach
    // the caller.
    if (action == "AdLoadEnd") {
        NetHost::get().reportGameEvent("custom_iaa", "video_loaded", NetHost::get().adsInfoJson());
    }
    report("log/outer/rewardads_action", [&](HttpForm& form) {
        form = {{"uid", uid()},         {"action", action}, {"times", times},
                {"ads_type", ads_type}, {"is_pre", is_pre}, {"time", time}};
        appendUidOnlyOrClientFields(form);
    });
}

void LogService::LogAdsFailed(int reason, int failed_type) {
    report("log/outer/ads_failed", [&](HttpForm& form) {
        form = {{"uid", uid()}, {"reason", reason}, {"failed_type", failed_type}};
        appendUidOnlyOrClientFields(form);
    });
}

void LogService::LogNetwork(int type, const std::string& ip, bool check_queue) {
    NetFrame::scheduleOnceCanStop(kNetworkEventDelay, [type, ip, check_queue] {
        // Network state and time are taken when the delay ends, not when LogNetwork was called.
        const LogNetCacheModel event{type, ip, GetNetworkStr(), static_cast<int32_t>(NetHost::get().serverNow())};
        if (event.environment == "NOT_REACHABLE") {
            std::lock_guard guard(state().lock);
            // With 20 events waiting, the new one is dropped and the older ones stay.
            if (state().offline.size() < kMaxOfflineEvents) state().offline.push_back(event);
            return;
        }
        // The new event goes out ahead of the held ones, which follow oldest first; occur_time
        // shows the real order.
        postNetwork(event);
        if (!check_queue) return;
        // The lock stays held while the queue is posted, and std::mutex is not recursive, so
        // postNetwork must not take it.
        std::lock_guard guard(state().lock);
        while (!state().offline.empty()) {
            postNetwork(state().offline.front());
            // Runs even when a post failed to start, because report swallows the exception; the
            // loop therefore ends and the event is not tried again.
            state().offline.pop_front();
        }
    });
}

size_t LogService::waitingEvents() {
    std::lock_guard guard(state().lock);
    return state().offline.size();
}

std::string IPManager::GetIP(ADDRESSFAM family) {
    std::string last;
    for (const auto& address : engine::localAddresses()) {
        // No break on a match, so a later address replaces an earlier one. Comparing the flag with
        // the wanted family serves both families in one test.
        if (address.v6 == (family == ADDRESSFAM::IPv6)) last = address.text;
    }
    return last;
}

}  // namespace Tavrel
