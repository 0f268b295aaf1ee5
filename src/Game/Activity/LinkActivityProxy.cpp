/*
 * Holds the player's state for a login-reward and a summon promotion, and fetches it while the
 * login waits. The start-up is a chain: the login gate calls Initialize, the configuration reply
 * stores the login state and sends the summon request, and the summon reply runs the waiting
 * continuation. A failure of either request runs the continuation early. Later replies replace the
 * stored state whole and notify the observers.
 */
#include "Game/Activity/LinkActivityProxy.h"

#include "Game/Login/LoginStartup.h"
#include "Game/Player/UserSession.h"
#include "engine/core/StartOverInstance.h"
#include "framework/core/Observer.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/ResultCode.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
// The lobby and the third start-up wave wait for the link activities.
const bool kLoginStep = LoginStartup::addGate("LinkActivityProxy.Initialize", [](std::function<void()> done) {
    LinkActivityProxy::getInstance().Initialize(std::move(done));
});
}  // namespace

LinkActivityProxy& LinkActivityProxy::getInstance() {
    return engine::instanceUntilStartOver<LinkActivityProxy>([] { return new LinkActivityProxy; });
}

// The continuation is stored before the first request goes out, because the reply and failure
// handlers take it from there. A day change asks for the login and summon states again but not for
// the configuration.
void LinkActivityProxy::Initialize(std::function<void()> call_back) {
    _init_call_back = std::move(call_back);
    Observer::getInstance().attach(ObserverCode::DAY_CHANGE, {this, &LinkActivityProxy::RequestGetLoginInfo}, false);
    Observer::getInstance().attach(ObserverCode::DAY_CHANGE, {this, &LinkActivityProxy::RequsetGetSummonInfo}, false);
    RequestGetLoginConfig();
}

void LinkActivityProxy::_RunInitCallBack() {
    if (!_init_call_back) return;
    // The member is emptied before the call, so the continuation runs once: a summon reply after a
    // day change, or a call back into here from the continuation, finds nothing to run. The
    // explicit null is needed because a moved-from std::function may still hold a target.
    auto call = std::move(_init_call_back);
    _init_call_back = nullptr;
    call();
}

// The login goes on. A refusal's text comes from the usual handling that runs after this (toasting it here too
// showed it twice); a call that got no answer (code FAIL) is told here, since nothing follows for it.
bool LinkActivityProxy::_OnStartUpFailed(GameService::ResultCode code, const std::string& msg) {
    // After a day change the summon request can also end here; the continuation is gone by then
    // and this does nothing.
    _RunInitCallBack();
    if (code == GameService::ResultCode::FAIL)
        Prompt::autoAlert(msg.empty() ? Lang::get(ServerShared::resultCodeName(code)) : msg);
    return false;
}

void LinkActivityProxy::RequestGetLoginConfig(const engine::Any&) {
    GameService::HttpPost<ProtoMessage::MsgLinkActivityLoginConfig>(
        "lobby/out/link_activity_login_get_config", UserSession::packHttpParam(),
        {this, &LinkActivityProxy::_OnGetLoginConfig}, {this, &LinkActivityProxy::_OnStartUpFailed}, false, false,
        false);
}

void LinkActivityProxy::RequsetGetSummonInfo(const engine::Any&) {
    GameService::HttpPost<ProtoMessage::MsgLinkActivitySummonInfo>(
        "lobby/out/link_activity_summon_get_info", UserSession::packHttpParam(),
        {this, &LinkActivityProxy::_OnGetSummonInfo}, {this, &LinkActivityProxy::_OnStartUpFailed}, false, false,
        false);
}

// The login continuation does not depend on this request, so it has no failure handler of its own.
void LinkActivityProxy::RequestGetLoginInfo(const engine::Any&) {
    GameService::HttpPost<ProtoMessage::MsgUserLinkActivityLoginInfo>(
        "lobby/out/link_activity_login_get_info", UserSession::packHttpParam(),
        {this, &LinkActivityProxy::_OnGetLoginInfo}, {}, false, false, false);
}

void LinkActivityProxy::SignInLogin() {
    // With loginday 3, a rewardday of 2 sends the claim and a rewardday of 3 gives the toast. An
    // absent login state gives the toast too.
    if (logininfo && logininfo->rewardday() < logininfo->loginday()) {
        GameService::HttpPost<ProtoMessage::MsgUserLinkActivityLoginInfo>(
            "lobby/out/link_activity_login_get_reward", UserSession::packHttpParam(),
            {this, &LinkActivityProxy::_OnGetLoginInfo}, {}, false, false, false);
        return;
    }
    Prompt::autoAlert(Lang::get(ServerShared::resultCodeName(ServerShared::ResultCode::TODAY_REWARD_HAVE_RECEIVE)));
}

void LinkActivityProxy::_OnGetLoginConfig(const ProtoMessage::MsgLinkActivityLoginConfig& result) {
    logininfo = result.info();
    loginconfigs.clear();
    // Outside the running state the list stays empty, so GetNowReward finds nothing.
    if (logininfo->state() == kLoginRunning) loginconfigs.assign(result.configs().begin(), result.configs().end());
    RequsetGetSummonInfo();
}

void LinkActivityProxy::_OnGetSummonInfo(const ProtoMessage::MsgLinkActivitySummonInfo& result) {
    summoninfo = result;
    _RunInitCallBack();
    Observer::getInstance().update(ObserverCode::LINK_ACTIVYTY_SUMMON_CHANGE);
}

void LinkActivityProxy::_OnGetLoginInfo(const ProtoMessage::MsgUserLinkActivityLoginInfo& result) {
    logininfo = result;
    Observer::getInstance().update(ObserverCode::LINK_ACTIVYTY_LOGIN_CHANGE);
}

const ProtoMessage::MsgLinkActivityLoginItem* LinkActivityProxy::GetNowReward() const {
    return logininfo ? GetNowReward(logininfo->loginday()) : nullptr;
}

// The pointer leads into loginconfigs, so the next configuration reply invalidates it.
const ProtoMessage::MsgLinkActivityLoginItem* LinkActivityProxy::GetNowReward(int day) const {
    for (const auto& item : loginconfigs)
        if (item.day() == day) return &item;
    return nullptr;
}

std::int32_t LinkActivityProxy::GetShowTime(LinkActivityType type) {
    std::int32_t start = 0, length = 0;
    if (type == LinkActivityType::ACTIVITY_LOGIN) {
        if (!logininfo || logininfo->state() == 0) return 0;
        start = logininfo->starttime();
        length = kLoginShowSeconds;
    } else {
        if (!summoninfo || summoninfo->state() == 0) return 0;
        start = summoninfo->starttime();
        length = kSummonShowSeconds;
    }
    // With a start of 1000 and a present time of 5000, the login promotion has 604800 + 1000 -
    // 5000 = 601800 seconds left. The early returns above leave `time` as it was.
    time = length + start - Tavrel::TimeUtil::now();
    return time < 0 ? 0 : time;
}

std::int32_t LinkActivityProxy::GetSuiPian(std::int32_t cid) const {
    auto found = max_suipian_dic.find(cid);
    // -1 tells a cid that was never set from one stored as 0.
    return found == max_suipian_dic.end() ? -1 : found->second;
}
