/*
 * Keeps the server's last word on the activity and answers questions from it. A login startup step
 * runs RequestInfo, whose reply replaces the whole state through OnInfoGet; a successful claim
 * only adds its day through OnLoginRewardGet. Both then fire the same event and post the red dot
 * again. The queries compute their answers from that state, the clock and the config tables, and
 * each request does nothing while the function is closed.
 */
#include "Game/LifeActivity/UserBackProxy.h"

#include "CommonProtocol.pb.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/PromptUtils.h"
#include "Game/LifeActivity/UserBackConfigs.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/UserSession.h"
#include "engine/core/StartOverInstance.h"
#include "engine/util/Number.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/LocalData.h"
#include "framework/core/Observer.h"
#include "framework/core/TextSplit.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

using ServerShared::TaskState;

namespace {
constexpr int32_t kDaySeconds = 24 * 3600;
constexpr const char* kFunction = "user_back";
constexpr const char* kActedKey = "user_back_login_pop";

// Only registers the step during static initialisation; the request itself waits until the login
// startup runs it.
const bool kStartup = LoginStartup::add("UserBackCommand.RequestInfo", [] { UserBackCommand::RequestInfo(); });

bool functionOpen() { return Utils::CheckFunctionOpen(kFunction); }
}  // namespace

// The constructor is private, so the factory lambda sits inside this member, where it may call it.
UserBackProxy& UserBackProxy::getInstance() {
    return engine::instanceUntilStartOver<UserBackProxy>([] { return new UserBackProxy; });
}

// Repeated days merge: "2|2|4" gives {2, 4}.
std::set<int32_t> UserBackProxy::parseDays(const std::string& text) {
    std::set<int32_t> days;
    if (text.empty()) return days;
    for (const std::string& piece : Tavrel::splitText(text, '|'))
        if (auto day = engine::tryParseNumber<int32_t>(piece)) days.insert(*day);
    return days;
}

std::map<int32_t, int32_t> UserBackProxy::parseCounts(const std::string& text) {
    std::map<int32_t, int32_t> counts;
    if (text.empty()) return counts;
    for (const std::string& piece : Tavrel::splitText(text, '|')) {
        auto colon = piece.find(':');
        if (colon == std::string::npos) continue;
        // Both halves must be readable or the pair is dropped: "3:1|4:x|5:2" keeps packs 3 and 5.
        // The test below asks whether a number was read, not whether it is nonzero, so "3:0" is
        // kept as a count of 0.
        auto id = engine::tryParseNumber<int32_t>(std::string_view(piece).substr(0, colon));
        auto count = engine::tryParseNumber<int32_t>(std::string_view(piece).substr(colon + 1));
        // A pack listed twice keeps its last count.
        if (id && count) counts[*id] = *count;
    }
    return counts;
}

void UserBackProxy::OnInfoGet(const ProtoMessage::MsgActivityUserBackResult& reply) {
    // The day below counts whole days since this time: 172800 seconds gives 172800 / 86400 + 1 =
    // 3, and 172799 gives 2. It is not worked out again until the next info reply.
    activity_start_time = reply.activity_start_time();
    // Toward zero: a start later today still counts as day 1.
    day_cur = (Tavrel::TimeUtil::getTimeOfToday() - activity_start_time) / kDaySeconds + 1;
    login_count = reply.info().login_count();
    _hash_set_login_reward_get = parseDays(reply.info().login_reward_get());
    _dic_gift_id_buy_count = parseCounts(reply.info().gift_buy());
    // Fired only after every field is replaced, so listeners never read a mix of old and new
    // state.
    Observer::getInstance().update(ObserverCode::ACTIVITY_USER_BACK_INFO);
    postLoginRedDot();
}

// The claim's reply carries only a result code, so the day is recorded here instead of being read
// from the server again.
void UserBackProxy::OnLoginRewardGet(int32_t day) {
    _hash_set_login_reward_get.insert(day);
    Observer::getInstance().update(ObserverCode::ACTIVITY_USER_BACK_INFO);
    postLoginRedDot();
}

// Posts false as well as true, so claiming the last open day also clears the dot.
void UserBackProxy::postLoginRedDot() const {
    Tavrel::RedDotManager::instance().postEvent(Tavrel::RedDotNodes::USER_BACK_LOGIN, _CheckLoginRewardRedDot());
}

// Before the first info reply the start is 0, which puts the window in 1970, so an activity of
// ordinary length reads as closed.
bool UserBackProxy::IfActivityOpen() const {
    if (!functionOpen()) return false;
    const int64_t now = Tavrel::TimeUtil::now();
    // Widened to 64 bits before adding, so a late start plus the duration cannot overflow int32_t.
    const int64_t end =
        static_cast<int64_t>(activity_start_time) + Tavrel::CommonGlobalConfig::Instance().USER_BACK_ACTIVITY_TIME;
    return activity_start_time <= now && now <= end;
}

// With a start of 1000 and a duration of 500, this gives 0 at 1500 although IfActivityOpen still
// counts that second as open.
int32_t UserBackProxy::TimeLeft() const {
    const int64_t left = static_cast<int64_t>(activity_start_time) +
                         Tavrel::CommonGlobalConfig::Instance().USER_BACK_ACTIVITY_TIME - Tavrel::TimeUtil::now();
    return left > 0 ? static_cast<int32_t>(left) : 0;
}

// GET_REWARD means already claimed and COMPLETE means ready to claim. The claimed set is checked
// first, as a claimed day also passes the count test. With login_count 3 and day 2 claimed, day 2
// is GET_REWARD, day 3 COMPLETE and day 4 ACCEPT.
TaskState UserBackProxy::GetLoginTaskState(int32_t day) const {
    if (_hash_set_login_reward_get.contains(day)) return TaskState::GET_REWARD;
    if (login_count < day) return TaskState::ACCEPT;
    return TaskState::COMPLETE;
}

// A pack missing from the server's list has not been bought, so it counts as 0.
int32_t UserBackProxy::GetGiftBuyCount(int32_t gift_id) const {
    auto found = _dic_gift_id_buy_count.find(gift_id);
    return found == _dic_gift_id_buy_count.end() ? 0 : found->second;
}

bool UserBackProxy::CheckGiftCanBuy(int32_t gift_id) const {
    auto row = ActivityUserBackGiftConfig::Get(gift_id);
    // An id without a config row cannot be bought.
    return row && GetGiftBuyCount(gift_id) < row->buy_count;
}

bool UserBackProxy::_CheckLoginRewardRedDot() const {
    for (const auto& [day, row] : ActivityUserBackLoginConfig::ConfigMap())
        if (GetLoginTaskState(row->login_day) == TaskState::COMPLETE) return true;
    return false;
}

namespace UserBackCommand {

// While the function is closed the proxy keeps the state it had.
void RequestInfo() {
    if (!functionOpen()) return;
    GameService::HttpPost<ProtoMessage::MsgActivityUserBackResult>(
        "lobby/out/activity_user_back_get_info", UserSession::packHttpParam(),
        {&UserBackProxy::getInstance(), &UserBackProxy::OnInfoGet}, {}, false, false, false);
}

void RequestGetLoginReward(int32_t day) {
    if (!functionOpen()) return;
    auto& proxy = UserBackProxy::getInstance();
    if (proxy.login_count < day) return Prompt::autoAlert(Lang::get("ACTIVITY_USER_BACK_LOGIN_NOT_ENOUGH"));
    GameService::HttpPost<ProtoMessage::MsgResultCodeOnly>("lobby/out/activity_user_back_get_login_reward",
                                                           UserSession::packHttpParam({{"day", day}}),
                                                           {&proxy, [day](const ProtoMessage::MsgResultCodeOnly&) {
                                                                // Stored before OnLoginRewardGet fires its event, so
                                                                // listeners already find the flag set.
                                                                Tavrel::LocalData::getInstance().setInt(kActedKey, 1);
                                                                UserBackProxy::getInstance().OnLoginRewardGet(day);
                                                            }});
}

// The reply changes nothing in the proxy; its handler only leaves the game for the account change.
void RequestGoTo() {
    if (!functionOpen()) return;
    GameService::HttpPost<ProtoMessage::MsgResultCodeOnly>(
        "lobby/out/activity_user_back_go_to_new_entry", UserSession::packHttpParam(),
        {&UserBackProxy::getInstance(),
         [](const ProtoMessage::MsgResultCodeOnly&) { Utils::AccountChangeExitGame(); }});
}

}  // namespace UserBackCommand
