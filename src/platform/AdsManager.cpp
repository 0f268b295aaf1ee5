/*
 * Takes one rewarded video from request to answer. AdWatch::watch mutes the sound and hands
 * AdsManager a callback; WatchAds stores it and asks the ad service for a video. The service's
 * events come back through onEvent, which notes whether the reward was reached and releases the
 * callback when the ad closes or fails. Log lines raised on the way are queued under a mutex and
 * run from an Update hook, so they are written a little after the event itself. The manager and
 * the player info provider last until the app starts over.
 */
#include "platform/AdsManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/StartOver.h"
#include "engine/core/StartOverInstance.h"
#include "engine/core/World.h"
#include "framework/core/LocalData.h"
#include "framework/net/LogService.h"
#include "framework/ui/text/Lang.h"
#include "platform/Analytics.h"
#include "platform/GameSDKManager.h"
#include "platform/PlatformPrompt.h"

namespace {
// Plugged in by the app as it starts, and again after starting over.
std::function<AdPlayerInfo()>& playerInfo() {
    static std::function<AdPlayerInfo()> p;
    // A static initialiser runs once, so the reset is registered a single time however often
    // playerInfo() is called.
    static const bool named = engine::onStartOver([] { p = nullptr; });
    (void)named;
    return p;
}
// Without a provider this is an empty record whose entryOpenAds holds nothing, the same as for an
// unknown server entry.
AdPlayerInfo currentPlayer() { return playerInfo() ? playerInfo()() : AdPlayerInfo{}; }
constexpr const char* kNotAvailable = "1";
}  // namespace

AdsManager& AdsManager::Instance() {
    return engine::instanceUntilStartOver<AdsManager>([] { return new AdsManager; });
}

void AdsManager::setPlayerInfo(std::function<AdPlayerInfo()> provider) { playerInfo() = std::move(provider); }

AdsManager::AdsManager() {
    codeId = "";
    // Set before _InitSDK, so that events raised while the service initialises already reach
    // onEvent.
    platform::adService().setListener([this](const platform::AdEventRecord& e) { onEvent(e); });
    _InitSDK();
}

void AdsManager::_InitSDK() {
    // The state moves on before any other work, so the hook and the service are set up once per
    // manager; later calls from WatchAds or LoadAds end here.
    if (_initState != AdsInitState::UnInit) return;
    _initState = AdsInitState::Initing;
    // An unknown entry leaves gm_open_ads at its value, true by default, while IsAdsOpen answers
    // false for the same player.
    if (auto open = currentPlayer().entryOpenAds) gm_open_ads = *open;
    // A manager left behind by starting over pumps nothing: the one made afresh does.
    engine::World::instance().addHook(engine::Phase::Update, "AdsManager", [self = engine::Ref<AdsManager>(this)] {
        if (!self) return;
        // Pumped before the queue is drained, so log lines queued by events raised here still run
        // in this frame.
        if (auto* standin = platform::standinAdService()) standin->pump();
        self->_OnMainTreadProcess();
    });
    auto& service = platform::adService();
    ThinkingSDKManager::getInstance().SetAdMediationBind();
    service.init(engine::Settings::instance().getString("ads.app_key", "7b2e5d1c"));
    _initState = AdsInitState::Inited;
}

// There is one slot for the answer, and a new call replaces what it holds. The slot is filled
// before ShowAd because the answer can come inside this call, when ads are off or no video is
// available.
void AdsManager::WatchAds(const std::string& watch_gongneng, Answer callback) {
    _watch_gongneng = watch_gongneng;
    _adsWachCallbak = std::move(callback);
    if (_initState != AdsInitState::Inited) _InitSDK();
    ShowAd();
}

bool AdsManager::IsAdsOpen() const { return currentPlayer().entryOpenAds.value_or(false); }

void AdsManager::LoadAds() {
    if (_initState != AdsInitState::Inited) {
        _autoLoadAfterInit = true;
        _InitSDK();
    }
}

void AdsManager::ShowAd() {
    // Cleared for each watch, or a reward from the previous video would count for this one.
    _videoPlayComplete = false;
    if (!gm_open_ads) {
        // With ads off the two steps of a watched video are played through at once: the first sets
        // _videoPlayComplete, the second passes it on, so the caller gets (true, "").
        OnAdVideoComplete();
        OnAdClose();
        return;
    }
    _LogRewardAdsAction("ShowAd");
    platform::Waiting::show();
    LoadAd(codeId);
}

// Either shows a video, whose answer arrives later through onEvent, or fails at once with
// kNotAvailable, which also hides the waiting display put up by ShowAd.
void AdsManager::LoadAd(const std::string& placement) {
    auto& service = platform::adService();
    if (service.isRewardedVideoAvailable()) {
        // codeId starts empty, so until something sets it the placement is "DefaultRewardedVideo".
        service.showRewardedVideo(placement.empty() ? "DefaultRewardedVideo" : placement);
        return;
    }
    OnAdError(kNotAvailable);
    _LogRewardAdsAction("AdNotAvailableEvent");
}

// Every answer passes through here, whether success, early close or error.
void AdsManager::_CallBackHandler(bool success, const std::string& error) {
    _watchAdState = WatchAdState::Free;
    platform::Waiting::hide();
    if (!_adsWachCallbak) return;
    // The slot is emptied before the call for two reasons: the callback may start another watch,
    // whose own callback must not be wiped afterwards, and a second closing event, such as Closed
    // after ShowFailed, then finds nothing to call.
    auto callback = std::move(_adsWachCallbak);
    _adsWachCallbak = {};
    callback(success, error);
}

void AdsManager::report(const std::string& key) {
    GameSDKManager::getInstance().ReportGameEvent("custom_iaa", key, GetJsonStringInfo());
}

// The answer is decided at Closed by whether Rewarded came before it: Opened, Started, Rewarded,
// Closed gives (true, ""), and the same run without Rewarded gives (false, "").
void AdsManager::onEvent(const platform::AdEventRecord& e) {
    using platform::AdEvent;
    switch (e.event) {
        case AdEvent::Opened:
            platform::Waiting::hide();
            _LogRewardAdsAction("AdOpenedEvent");
            break;
        case AdEvent::Started:
            isStartAd = true;
            _LogRewardAdsAction("AdStartedEvent");
            break;
        case AdEvent::Ended:
            isEndtAd = true;
            _LogRewardAdsAction("AdEndedEvent");
            break;
        case AdEvent::Rewarded:
            OnAdVideoComplete();
            // Both flags are cleared because the play and end reports go out here; a later
            // ShowFailed would otherwise send them again.
            isStartAd = false;
            report("video_play");
            isEndtAd = false;
            report("video_end");
            report("video_reward");
            engine::log::debug("ad reward {} {} {}", e.placement, e.rewardName, e.rewardAmount);
            break;
        case AdEvent::Closed:
            OnAdClose();
            _LogRewardAdsAction("AdClosedEvent");
            break;
        case AdEvent::AvailabilityChanged:
            if (e.available) _LogRewardAdsAction("AdLoadEnd");
            break;
        case AdEvent::ShowFailed:
            // Sends the reports that no reward has sent yet: a failure after Started but before
            // Ended reports "video_play" alone.
            if (isStartAd) {
                isStartAd = false;
                report("video_play");
            }
            if (isEndtAd) {
                isEndtAd = false;
                report("video_end");
            }
            _LogRewardAdsAction("AdShowFailedEvent");
            OnAdError(e.description);
            break;
    }
}

std::string AdsManager::GetJsonStringInfo() const {
    auto player = currentPlayer();
    // The ordered type keeps the keys in the order they are written here; the plain json type
    // would sort them by name.
    nlohmann::ordered_json info;
    info["serverId"] = player.serverId;
    info["roleId"] = player.roleId;
    info["roleName"] = player.roleName;
    info["position"] = _watch_gongneng;
    return info.dump();
}

void AdsManager::_LogRewardAdsAction(const std::string& action) {
    // The action text is captured by value because the lambda runs later, when the caller's string
    // may be gone.
    _AddMainThreadAction([action] { Tavrel::LogService::LogRewardAdsAction(action, "", "", "", 0); });
}

void AdsManager::_AddMainThreadAction(std::function<void()> action) {
    std::lock_guard<std::mutex> guard(_actionsLock);
    _mainTreadActions.push(std::move(action));
}

// Takes the whole queue in one swap, so the lock is held only briefly, then runs the actions in
// the order they were queued.
void AdsManager::_OnMainTreadProcess() {
    std::queue<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> guard(_actionsLock);
        std::swap(batch, _mainTreadActions);
    }
    // Run outside the lock: an action may queue another, which then runs next frame.
    while (!batch.empty()) {
        batch.front()();
        batch.pop();
    }
}

namespace AdUtils {
// The text "1" gives failedType 1; any other text gives 2, including the empty one from a video
// closed before its reward.
void DoFailed(int reason, const std::string& msg) {
    int failedType = 2;
    if (msg == kNotAvailable) {
        platform::Prompts::toast(Lang::get("AD_VEDIO_NOT_AVAILABLE"));
        failedType = 1;
    } else {
        platform::Prompts::toast(Lang::get("AD_VEDIO_ERROR"));
    }
    Tavrel::LogService::LogAdsFailed(reason, failedType);
}
}  // namespace AdUtils

namespace AdWatch {
namespace {
std::vector<std::string>& sounds() {
    static std::vector<std::string> s;
    static const bool named = engine::onStartOver([] { s.clear(); });
    (void)named;
    return s;
}
// Unlike the recorded events, the poster is not cleared by starting over.
std::function<void(const std::string&)>& poster() {
    static std::function<void(const std::string&)> p;
    return p;
}
void post(const std::string& event) {
    sounds().push_back(event);
    if (poster()) poster()(event);
}
}  // namespace

const std::vector<std::string>& soundEvents() { return sounds(); }
void setSoundPoster(std::function<void(const std::string&)> p) { poster() = std::move(p); }

void watch(const std::string& placement, int slot_id, int cfg_id, int failReason, engine::Callback<void()> onReward) {
    auto& local = Tavrel::LocalData::getInstance();
    // Read once and captured by value below, so the events posted afterwards undo exactly what was
    // muted, even if the setting changes during the video.
    bool musicOn = local.getInt("bgm_off") == 0;
    bool soundOn = local.getInt("sfx_off") == 0;
    if (musicOn) post("bgm_mute");
    if (soundOn) post("sfx_mute");
    auto& ads = AdsManager::Instance();
    ads.WatchAds(placement, {&ads, [=](bool success, const std::string& error) {
                                 if (musicOn) post("bgm_unmute");
                                 if (soundOn) post("sfx_unmute");
                                 if (!success) {
                                     AdUtils::DoFailed(failReason, error);
                                     return;
                                 }
                                 Tavrel::LogService::LogRewardAdsGetReward(
                                     slot_id, cfg_id, static_cast<int>(LogAdsState::SDK_CALLBACK_SUCCESS));
                                 if (onReward) onReward();
                             }});
    // If the answer came inside WatchAds, this record follows the one written by the callback.
    Tavrel::LogService::LogRewardAdsGetReward(slot_id, cfg_id, static_cast<int>(LogAdsState::VIEW_ADS));
}
}  // namespace AdWatch
