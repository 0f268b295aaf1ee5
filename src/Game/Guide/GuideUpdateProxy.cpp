/*
 * Keeps the update notices the server sends and picks the one to show. Login startup calls
 * Initialize, which subscribes to the day change; each such event posts a request, and its reply
 * replaces both lists, picks again and then notifies observers. The choice is stored as an index
 * into the configs, so it has to be worked out anew whenever they are replaced.
 */
#include "Game/Guide/GuideUpdateProxy.h"

#include "Game/Login/LoginStartup.h"
#include "Game/Player/UserSession.h"
#include "engine/core/StartOverInstance.h"
#include "framework/core/Observer.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "update/UpdateClient.h"
#include "update/Version.h"

namespace {
const bool kLoginStep =
    LoginStartup::add("GuideUpdateProxy.Initialize", [] { GuideUpdateProxy::getInstance().Initialize(); });
constexpr int kOpen = 1;
constexpr int kReceived = 1;
}  // namespace

GuideUpdateProxy& GuideUpdateProxy::getInstance() {
    return engine::instanceUntilStartOver<GuideUpdateProxy>([] { return new GuideUpdateProxy; });
}

void GuideUpdateProxy::Initialize() {
    // Keeps a repeated call from attaching a second observer, which would send the request twice a
    // day.
    if (_initialized) return;
    _initialized = true;
    Observer::getInstance().attach(ObserverCode::DAY_CHANGE, {this, &GuideUpdateProxy::_RequestGuideUpdateInfo});
}

void GuideUpdateProxy::_RequestGuideUpdateInfo(const engine::Any&) {
    GameService::HttpPost<ProtoMessage::MsgGuideUpdateRewardInfoResult>(
        "lobby/out/get_guide_update_info",
        UserSession::packHttpParam({{"package_version", Game::UpdateClient::Instance().client_base_version()}}),
        {this, &GuideUpdateProxy::_GuideUpdateInfoResult}, {}, false, false, false);
}

void GuideUpdateProxy::_GuideUpdateInfoResult(const ProtoMessage::MsgGuideUpdateRewardInfoResult& result) {
    _rewardInfos.clear();
    _configs.clear();
    _configs.assign(result.configs().begin(), result.configs().end());
    _rewardInfos.assign(result.rewardinfos().begin(), result.rewardinfos().end());
    // Must come before the notification, since observers may read the choice as soon as they are
    // told.
    SetMaxVersionConfig();
    Observer::getInstance().update(ObserverCode::UPDATE_GUIDE_UPDATE_INFO);
}

void GuideUpdateProxy::SetMaxVersionConfig() {
    _maxconfig.reset();
    std::int64_t now = Tavrel::TimeUtil::now();
    for (std::size_t i = 0; i < _configs.size(); ++i) {
        const auto& config = _configs[i];
        // Both ends of the period count as open: a config whose end time equals now still
        // qualifies.
        if (config.is_open() != kOpen || config.open_time() > now || config.end_time() < now) continue;
        if (!_maxconfig ||
            Tavrel::Version(config.version_id()).isNewerThan(Tavrel::Version(_configs[*_maxconfig].version_id())))
            _maxconfig = i;
    }
    if (!_maxconfig) return;
    const std::string& chosen = _configs[*_maxconfig].version_id();
    for (const auto& info : _rewardInfos) {
        if (info.version_id() != chosen) continue;
        // A collected reward leaves no notice at all, with no fallback to an older version: if 1.2
        // and 1.3 are open and 1.3 is collected, 1.2 is not offered.
        if (info.isreward() == kReceived) _maxconfig.reset();
        return;
    }
}

// Null when nothing is open or the newest reward was collected. The pointer leads into the stored
// configs, so don't keep it past the next reply.
const ProtoMessage::MsgGuideUpdateConfig* GuideUpdateProxy::GetMaxVersionConfig() const {
    return _maxconfig ? &_configs[*_maxconfig] : nullptr;
}

std::optional<int> GuideUpdateProxy::MaxVersionEndTime() const {
    const auto* notice = GetMaxVersionConfig();
    if (!notice) return std::nullopt;
    return static_cast<int>(notice->end_time());
}
