#include "framework/core/GameHelper.h"

#include "engine/core/Log.h"
#include "engine/core/StartOver.h"
#include "engine/platform/Device.h"
#include "framework/core/HardWareManager.h"
#include "framework/core/LocalData.h"

namespace Tavrel::GameHelper {
namespace {

constexpr int kFightFrameRate = 45;
constexpr int kFrameRate = 60;
constexpr int kTestServerType = 1;

struct State {
    std::string uuid, sign, deviceId, timeStamp;
    bool logViewer = false;
    std::function<void()> restart;
    std::function<int()> serverType;
    std::function<bool()> loadConsole;
};

State& state() {
    static State s;
    // Starting over forgets the ids read, the console loaded and the handlers plugged in since the start.
    static const bool named = engine::backToItsStart(s);
    (void)named;
    return s;
}

std::string storedOrMade(std::string& cached, const char* key, const char* logLine) {
    if (!cached.empty()) return cached;
    cached = LocalData::getInstance().getString(key);
    if (!cached.empty()) return cached;
    cached = engine::device().uniqueId;
    LocalData::getInstance().setString(key, cached);
    engine::log::info("{}{}", logLine, cached);
    return cached;
}

}  // namespace

void SetUUID(const std::string& sdkuuid, const std::string& sdksign, const std::string& sdktimeStamp) {
    state().uuid = sdkuuid;
    state().sign = sdksign;
    state().timeStamp = sdktimeStamp;
}

std::string GetUUID() { return storedOrMade(state().uuid, "device_uuid", "Game UUID [passport]:"); }
std::string GetDeviceID() { return storedOrMade(state().deviceId, "device_id", "Game device_id:"); }
std::string GetTALogUUID() { return state().uuid; }
std::string GetSign() { return state().sign; }
std::string GetTimeStamp() { return state().timeStamp; }

void SetFrame(bool fightscene) {
    const bool top = Singleton<HardWareManager>::Instance().hard_type == DEVICE_TYPE::DEVICE_TYPE_MAX;
    engine::device().targetFrameRate = fightscene && !top ? kFightFrameRate : kFrameRate;
}

void setRestartHandler(std::function<void()> restart) { state().restart = std::move(restart); }

void ExitGame() {
    ++engine::device().restartRequests;
    if (state().restart) state().restart();
}

void setServerTypeProvider(std::function<int()> serverType) { state().serverType = std::move(serverType); }
void setDebugConsoleLoader(std::function<bool()> load) { state().loadConsole = std::move(load); }
bool logViewerLoaded() { return state().logViewer; }

void InitLogViewer() {
    State& s = state();
    if (s.logViewer) return;
    const bool testServer = s.serverType && s.serverType() == kTestServerType;
    if (!engine::device().debugBuild && !testServer) return;
    try {
        s.logViewer = s.loadConsole && s.loadConsole();
    } catch (const std::exception& error) {
        engine::log::error("InitLogViewer Error:{}", error.what());
    }
}

void GotoRatingAndReview() {}

}  // namespace Tavrel::GameHelper
