#pragma once
// Plays one rewarded video for a named placement and gives one answer: success once the video was watched to
// its reward, or failure with an error text ("1": no video available). It never asks the game server for
// rewards: after a success every caller sends its own reward request. With ads switched off for the player's
// server entry the answer is success at once, before WatchAds returns.
//
// Callers follow the watch sequence of AdWatch (mute, watch, logs, restore, reward).

#include <functional>
#include <mutex>
#include <optional>
#include <queue>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "platform/AdService.h"

enum class AdsInitState { UnInit = 0, Initing = 1, Inited = 2 };
enum class WatchAdState { Free = 0, LoadWaitting = 1, Watching = 2 };
enum class LogAdsState { GIVE_UP = 0, VIEW_ADS = 1, SDK_CALLBACK_SUCCESS = 2, RECEIVE_REWARD = 3 };

// Who the player is, for the ad analytics payload; the account layer sets it.
struct AdPlayerInfo {
    int64_t serverId = 0;
    std::string roleId;
    std::string roleName;
    // The server entry's ads switch; nothing while the entry is unknown.
    std::optional<bool> entryOpenAds;
};

class AdsManager : public engine::Object {
  public:
    using Answer = engine::Callback<void(bool, const std::string&)>;

    static AdsManager& Instance();

    void WatchAds(const std::string& watch_gongneng, Answer callback);
    bool IsAdsOpen() const;
    void LoadAds();
    std::string GetJsonStringInfo() const;

    static void setPlayerInfo(std::function<AdPlayerInfo()> provider);

    bool gm_open_ads = true;
    std::string codeId;
    AdsInitState initState() const { return _initState; }

  private:
    AdsManager();
    void _InitSDK();
    void ShowAd();
    void LoadAd(const std::string& placement);
    void OnAdVideoComplete() { _videoPlayComplete = true; }
    void OnAdClose() { _CallBackHandler(_videoPlayComplete, ""); }
    void OnAdError(const std::string& text) { _CallBackHandler(false, text); }
    void _CallBackHandler(bool success, const std::string& error);
    void onEvent(const platform::AdEventRecord& event);
    void report(const std::string& key);
    void _LogRewardAdsAction(const std::string& action);
    void _AddMainThreadAction(std::function<void()> action);
    void _OnMainTreadProcess();

    bool _videoPlayComplete = false;
    AdsInitState _initState = AdsInitState::UnInit;
    Answer _adsWachCallbak;
    WatchAdState _watchAdState = WatchAdState::Free;
    bool _autoLoadAfterInit = false;
    std::queue<std::function<void()>> _mainTreadActions;
    std::mutex _actionsLock;
    std::string _watch_gongneng;
    bool isStartAd = false;
    bool isEndtAd = false;
};

namespace AdUtils {
void DoFailed(int reason, const std::string& msg);
}  // namespace AdUtils

// The caller's side of one video: mutes what plays, watches, posts the reward logs, restores the sound and
// then calls onReward (success) or reports the failure with the given reason.
namespace AdWatch {
void watch(const std::string& placement, int slot_id, int cfg_id, int failReason, engine::Callback<void()> onReward);
// The sound events the last watches posted ("bgm_mute", ...), for tests and journeys.
const std::vector<std::string>& soundEvents();
// Plays sound events; the audio layer plugs in. Without one they are only recorded.
void setSoundPoster(std::function<void(const std::string&)> poster);
}  // namespace AdWatch
