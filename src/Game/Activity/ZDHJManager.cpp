/*
 * Holds the configuration, the player's scores and the requests of a repeating activity in which
 * each day has its own score rewards. Login loads the configuration once, while scores and claimed
 * rewards come from a separate info request. The two sides meet through the day number, counted
 * from 1, and the reward id. When the activity's window has run out, the time queries move it
 * forward by whole periods before they answer. Replies and claims announce themselves through
 * observer codes after the data is stored.
 */
#include "Game/Activity/ZDHJManager.h"

#include <algorithm>
#include <numeric>

#include "CommonProtocol.pb.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Common/PushRead.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/UserSession.h"
#include "engine/core/StartOverInstance.h"
#include "framework/core/Observer.h"
#include "framework/core/ObserverCode.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/net/ResultCode.h"

namespace {
const bool kLoginStep = LoginStartup::add("ZDHJCommand.initialize", [] { ZDHJCommand::initialize(); });
constexpr int32_t kDaySeconds = 86400;
constexpr int32_t kLevelOpenZDHJ = static_cast<int32_t>(ServerShared::LevelOpenID::ZDHJ);
constexpr const char* kDateFormat = "yyyy/MM/dd";

void fire(ObserverCode code) { Observer::getInstance().update(code); }

// The command's object: owns the reply callbacks and the day-change listener.
class ZDHJRequests : public engine::Object {
  public:
    // Made afresh when the game starts over, which starts the battle horn again at the next login.
    static ZDHJRequests& instance() {
        return engine::instanceUntilStartOver<ZDHJRequests>([] { return new ZDHJRequests; });
    }
    // Gives the day-change listener a member function of a living object to bind to; the work is
    // done in the free function.
    void onCheckReward(const engine::Any& obj) { ZDHJCommand::requestZDHJCheckReward(obj); }
    // Set by initialize, so that a second call neither loads nor attaches again.
    bool init = false;
};
}  // namespace

// ---- a day ----

void ZDHJDayConfig::unpack(const ProtoMessage::MsgZDHJDayConfig& config,
                           std::map<int32_t, ProtoMessage::MsgZDHJScoreRewardConfig>& dic__reward_id__reward_config) {
    day = config.day();
    lang_day_name = config.lang_day_name();
    lang_activity = config.lang_activity();
    lang_title = config.lang_title();
    rewards_show = config.rewards_show();
    lang_task_name = config.lang_task_name();
    activity_type = config.activity_type();
    activity_params = config.activity_params();
    // If a condition id occurs twice within a day, the later entry wins.
    for (const auto& score : config.score_configs())
        dic__condition_id__score_add[score.task_condition_id()] = score.score_add();
    // Each reward is stored twice: in the day's own list, and in the map shared by all days for
    // lookup by id. The list is only appended to, so unpack expects a fresh object.
    for (const auto& reward : config.score_reward_configs()) {
        lst_reward_config.push_back(reward);
        dic__reward_id__reward_config[reward.reward_id()] = reward;
    }
}

// ---- the configuration ----

ZDHJConfigManager& ZDHJConfigManager::getInstance() {
    return engine::instanceUntilStartOver<ZDHJConfigManager>([] { return new ZDHJConfigManager; });
}

void ZDHJConfigManager::unpackConfigs(const ProtoMessage::MsgZDHJConfigResult& result) {
    ifRequestSuc = true;
    if (result.has_start_time_config()) {
        _config_time = result.start_time_config();
        time_open = Tavrel::TimeUtil::formatTime(_config_time->start_time(), kDateFormat) + " - " +
                    Tavrel::TimeUtil::formatTime(_config_time->end_time(), kDateFormat);
    } else {
        // Without a window, getDayNow and getTimeLeft give 0 and ifZDHJOpen gives false.
        _config_time.reset();
    }
    // Both containers are refilled from nothing, so pointers handed out earlier by getDayConfig
    // and getRewardConfig are invalid from here on.
    lst_day_config.clear();
    _dic__reward_id__reward_config.clear();
    for (const auto& config : result.day_configs()) {
        ZDHJDayConfig day;
        day.unpack(config, _dic__reward_id__reward_config);
        lst_day_config.push_back(std::move(day));
    }
    // getDayConfig finds a day by its position, so this order decides which entry answers for
    // which day. Entries that compare equal keep the server's order.
    std::stable_sort(lst_day_config.begin(), lst_day_config.end(),
                     [](const ZDHJDayConfig& a, const ZDHJDayConfig& b) { return a.compareTo(b) < 0; });
    fire(ObserverCode::ZDHJ_REWARD);
}

// Gives null for an unknown id, or before the configuration has arrived. The pointer must not be
// kept beyond the next unpackConfigs.
const ProtoMessage::MsgZDHJScoreRewardConfig* ZDHJConfigManager::getRewardConfig(int32_t reward_id) const {
    auto found = _dic__reward_id__reward_config.find(reward_id);
    return found == _dic__reward_id__reward_config.end() ? nullptr : &found->second;
}

ZDHJDayConfig* ZDHJConfigManager::getDayConfig(int32_t day) {
    // Rejects day 0, which getDayNow gives when there is no window, as well as days past the
    // configured ones.
    if (day < 1 || day > static_cast<int32_t>(lst_day_config.size())) return nullptr;
    return &lst_day_config[day - 1];
}

std::string ZDHJConfigManager::getTaskNameLang(int32_t day) {
    const ZDHJDayConfig* config = getDayConfig(day);
    return config ? config->lang_task_name : std::string();
}

bool ZDHJConfigManager::_windowValid() const {
    return _config_time && _config_time->end_time() > _config_time->start_time();
}

// Moves an expired window forward and tells whether it did. With start 1000, end 1700 and now
// 2500, the period is 700 and (2500 - 1700) / 700 + 1 = 2, so the window becomes 2400 to 3100. At
// exactly 1700 it moves once, to 1700 to 2400.
bool ZDHJConfigManager::_checkActivityTimeChange(int32_t time_now) {
    // The end itself is outside the window: from that second on the window moves.
    if (!_config_time || time_now < _config_time->end_time()) return false;
    // Guarantees a positive period, as an end equal to the start would divide by zero below.
    if (!_windowValid()) return false;
    // Widening the first operand makes the subtraction run in 64 bits, as does the arithmetic that
    // follows.
    const int64_t period = int64_t{_config_time->end_time()} - _config_time->start_time();
    int64_t start = _config_time->start_time(), end = _config_time->end_time();
    // Whole periods at once, until the window holds now.
    const int64_t periods = (time_now - end) / period + 1;
    start += periods * period;
    end += periods * period;
    // The moved window is written back to the stored configuration, so later queries start from it
    // and need no second move.
    _config_time->set_start_time(static_cast<int32_t>(start));
    _config_time->set_end_time(static_cast<int32_t>(end));
    return true;
}

int32_t ZDHJConfigManager::getDayNow() {
    if (!_config_time) return 0;
    const int32_t now = Tavrel::TimeUtil::now();
    _checkActivityTimeChange(now);
    // Whole days since the start, plus one: 176400 seconds in, that is two days and an hour, gives
    // 2 + 1 = day 3. The window is moved first, so the count starts again at 1 with each period.
    return (now - _config_time->start_time()) / kDaySeconds + 1;
}

int32_t ZDHJConfigManager::getTimeLeft() {
    if (!_config_time) return 0;
    const int32_t now = Tavrel::TimeUtil::now();
    // Moving the window first keeps the result above zero for a valid window, even when the old
    // end has passed.
    _checkActivityTimeChange(now);
    return _config_time->end_time() - now;
}

bool ZDHJConfigManager::ifZDHJOpen() {
    if (!Utils::CheckLevelOpen(kLevelOpenZDHJ) || !_config_time) return false;
    const int32_t now = Tavrel::TimeUtil::now();
    _checkActivityTimeChange(now);
    // The start second belongs to the window and the end second does not, matching the test that
    // moves it.
    return _windowValid() && _config_time->start_time() <= now && now < _config_time->end_time();
}

bool ZDHJConfigManager::checkActivityOpenAndGetParams(ZDHJActivityType type, std::string& str_params) {
    // Cleared before the checks, so a caller that ignores a false result finds no parameters from
    // an earlier call.
    str_params.clear();
    if (!Utils::CheckLevelOpen(kLevelOpenZDHJ)) return false;
    const ZDHJDayConfig* day = getDayConfig(getDayNow());
    // Only today's entry counts; the same type configured on another day does not make it open.
    if (!day || day->activity_type != static_cast<int32_t>(type)) return false;
    str_params = day->activity_params;
    return true;
}

bool ZDHJConfigManager::checkActivityOpen(ZDHJActivityType type) {
    std::string unused;
    return checkActivityOpenAndGetParams(type, unused);
}

// ---- the player's scores ----

ZDHJProxy& ZDHJProxy::getInstance() {
    return engine::instanceUntilStartOver<ZDHJProxy>([] { return new ZDHJProxy; });
}

void ZDHJProxy::onGetScoreInfo(const ProtoMessage::MsgZDHJInfoResult& result) {
    // Position i holds the score of day i + 1, which is how getScoreByDay reads it.
    _lst_score_record.assign(result.score_record().begin(), result.score_record().end());
    // The server's list is the whole truth: ids it offers again after the window moved on are claimable again.
    _hash_set_reward_get.clear();
    _hash_set_reward_get.insert(result.reward_get_id().begin(), result.reward_get_id().end());
    // Sent once both scores and claimed ids are in place, so a listener to either code sees a
    // consistent state.
    fire(ObserverCode::ZDHJ_SCORE);
    fire(ObserverCode::ZDHJ_REWARD);
}

int32_t ZDHJProxy::getScoreByDay(int32_t day) const {
    if (day < 1 || day > static_cast<int32_t>(_lst_score_record.size())) return 0;
    return _lst_score_record[day - 1];
}

int32_t ZDHJProxy::getScoreAll() const {
    return std::accumulate(_lst_score_record.begin(), _lst_score_record.end(), int32_t{0});
}

// Marks the reward locally after a successful claim, without a new info request. Inserting an id
// already in the set changes nothing.
void ZDHJProxy::getRewardSuccess(int32_t reward_id) {
    _hash_set_reward_get.insert(reward_id);
    fire(ObserverCode::ZDHJ_REWARD);
}

ZDHJTaskState ZDHJProxy::getTaskState(const ProtoMessage::MsgZDHJScoreRewardConfig& config, bool& reward_get,
                                      int& score_percent) const {
    reward_get = ifRewardGet(config.reward_id());
    const int32_t score = getScoreByDay(config.day());
    // A claimed reward reports 100 percent whatever the score is now. A target of 0 with a score
    // of 0 is also settled here, so it does not reach the division below.
    if (reward_get || score >= config.score()) {
        score_percent = 100;
        return reward_get ? ZDHJTaskState::GET_REWARD : ZDHJTaskState::COMPLETE;
    }
    // The cast cuts off the fraction: 45 of 60 gives 75, and 1 of 3 gives 33.
    score_percent = static_cast<int>(static_cast<float>(score) / static_cast<float>(config.score()) * 100.f);
    return ZDHJTaskState::ACCEPT;
}

ZDHJTaskState ZDHJProxy::getTaskState(const ProtoMessage::MsgZDHJScoreRewardConfig& config) const {
    bool reward_get = false;
    int score_percent = 0;
    return getTaskState(config, reward_get, score_percent);
}

// Looks at today's rewards only, so one left unclaimed from an earlier day does not count. Outside
// the configured days the answer is false.
bool ZDHJProxy::ifRewardCanGet() const {
    auto& configs = ZDHJConfigManager::getInstance();
    const int32_t day = configs.getDayNow();
    const int32_t score = getScoreByDay(day);
    const ZDHJDayConfig* config = configs.getDayConfig(day);
    if (!config) return false;
    return std::any_of(config->lst_reward_config.begin(), config->lst_reward_config.end(),
                       [&](const auto& reward) { return !ifRewardGet(reward.reward_id()) && score >= reward.score(); });
}

// ---- the requests ----

namespace ZDHJCommand {

void initialize() {
    auto& requests = ZDHJRequests::instance();
    if (requests.init) return;
    // Set before the request goes out, so a call made while the reply is pending is already turned
    // away.
    requests.init = true;
    requestZDHJConfigs();
    Observer::getInstance().attach(ObserverCode::DAY_CHANGE, {&requests, &ZDHJRequests::onCheckReward}, true);
}

void requestZDHJConfigs() {
    GameService::HttpPost<ProtoMessage::MsgZDHJConfigResult>(
        "lobby/out/zdhj_get_configs", UserSession::packHttpParam(),
        {&ZDHJConfigManager::getInstance(), &ZDHJConfigManager::unpackConfigs}, {}, false, false, false);
}

// Nothing in the reply is used, hence the empty callback. The unnamed argument only lets the
// day-change listener pass its value through.
void requestZDHJCheckReward(const engine::Any&) {
    GameService::HttpPost<ProtoMessage::MsgZDHJConfigResult>(
        "lobby/out/zdhj_check_reward_get", UserSession::packHttpParam(),
        {&ZDHJRequests::instance(), [](const ProtoMessage::MsgZDHJConfigResult&) {}}, {}, false, false, false);
}

void requestZDHJInfo() {
    GameService::HttpPost<ProtoMessage::MsgZDHJInfoResult>(
        "lobby/out/zdhj_get_score_info", UserSession::packHttpParam(),
        {&ZDHJProxy::getInstance(), &ZDHJProxy::onGetScoreInfo}, {}, false, false, false);
}

// Checks locally before asking the server. An unknown id ends silently; otherwise the order of the
// checks decides the message, so a reward with too low a score reports that even if the activity
// is closed too.
void requestGetZDHJReward(int32_t reward_id) {
    auto& configs = ZDHJConfigManager::getInstance();
    auto& proxy = ZDHJProxy::getInstance();
    const auto* reward = configs.getRewardConfig(reward_id);
    if (!reward) return;
    using Code = ServerShared::ResultCode;
    if (proxy.getScoreByDay(reward->day()) < reward->score()) return Utils::alertCode(Code::ZDHJ_SCORE_NOT_ENOUGH);
    if (!configs.ifZDHJOpen()) return Utils::alertCode(Code::ZDHJ_NOT_OPEN);
    if (proxy.ifRewardGet(reward_id)) return Utils::alertCode(Code::ZDHJ_RECEIVE_REPEAT);
    // The callback captures the id rather than the reward pointer, because a new configuration
    // could clear the map before the reply arrives.
    GameService::HttpPost<ProtoMessage::MsgResultCodeOnly>(
        "lobby/out/zdhj_get_score_reward", UserSession::packHttpParam({{"reward_id", reward_id}}),
        {&proxy,
         [reward_id](const ProtoMessage::MsgResultCodeOnly&) { ZDHJProxy::getInstance().getRewardSuccess(reward_id); }},
        {}, false, false, false);
}

}  // namespace ZDHJCommand
