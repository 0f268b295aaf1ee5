/*
 * Asks the server for the war's state, stores the replies and leads the player to a matching
 * screen. The requests in ZSZZCommand hand their replies to the one shared ZSZZProxy, which
 * updates its fields first and then tells listeners through Observer. A fight and a viewed report
 * take the same path: OnFight posts the report, _ReportView receives it, decodes it and opens the
 * battle screen, and _onResultClosed finishes once the result is closed. Fight prices and rank
 * rewards come from two config tables, each with its own manager.
 */
#include "Game/Arena/ZSZZProxy.h"

#include <algorithm>

#include "Game/Arena/ArenaProxy.h"
#include "Game/Arena/ArenaScreens.h"
#include "Game/Battle/StoredReport.h"
#include "Game/Campaign/FightScreens.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Common/PushRead.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/Heroes.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/User.h"
#include "Game/Shop/ShopScreens.h"
#include "UserProtocol.pb.h"
#include "engine/core/StartOverInstance.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Observer.h"
#include "framework/core/TextSplit.h"
#include "framework/net/GameService.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "protocol/GameUtils.h"

using namespace ProtoMessage;
using ServerShared::ResultCode;

namespace {

// The constant exists so that its initializer runs add() during static initialization; the lambda
// only runs when the login steps do.
const bool kLoginStep =
    LoginStartup::add("ZSZZCommand.RequestInfoAndPostRedDot", [] { ZSZZCommand::RequestInfoAndPostRedDot(); });

// Used both for the price shown when buying fights and for the award shown after a fight.
constexpr int32_t kGoldMoney = 2;

ZSZZProxy& proxy() { return ZSZZProxy::getInstance(); }

std::vector<std::string> splitBars(const std::string& text) {
    std::vector<std::string> parts;
    // Empty text means no parts, so callers can test the list with empty() and never meet one
    // blank id.
    if (text.empty()) return parts;
    for (const std::string& part : Tavrel::splitText(text, '|')) parts.push_back(part);
    return parts;
}

// Shared sender for the requests answered with MsgZSZZInfoResult. Leaving out `fail` passes an
// empty callback on to HttpPost.
void post(const std::string& path, Tavrel::HttpForm form, engine::Callback<void(const MsgZSZZInfoResult&)> done,
          GameService::LocalFailCallBack fail = {}) {
    GameService::HttpPost<MsgZSZZInfoResult>(path, User::packHttpParam(std::move(form)), std::move(done),
                                             std::move(fail), true, false, true);
}

void onInfo(const MsgZSZZInfoResult& msg) { proxy().UpdateInfo(msg); }

// Toasts the code's text and, for a stage or rank the server has moved on, asks again.
bool failCallback(ResultCode code, const std::string&) {
    Utils::alertCode(code);
    // RequestInfo carries no failCallback, so an error answered to this second request cannot
    // start another round from here.
    if (code == ResultCode::ZSZZ_STATE_ERROR || code == ResultCode::ZSZZ_RANK_EXPIRE) ZSZZCommand::RequestInfo();
    return true;
}

void routeByStage(const MsgZSZZInfoResult& msg) {
    ZSZZProxy& zszz = proxy();
    // Must come before the switch, which reads the stored state rather than the message. A reply
    // without user info is therefore routed by the state already held.
    zszz.UpdateInfo(msg);
    switch (zszz.state) {
        case ZSZZState::NONE:
        case ZSZZState::SIGN_UP:
        case ZSZZState::WAIT_FIGHT:
            // UpdateInfo sets arena_info but does not clear it, so one announced season is enough
            // to pass here on later replies that leave it out.
            if (zszz.arena_info)
                Tavrel::openScreen(ZSZZSignUpScreen{});
            else
                Prompt::autoAlert(Lang::get("ZSZZ_NOT_READY"));
            return;
        case ZSZZState::FIGHT:
            Tavrel::openScreen(ZSZZScreen{});
            return;
        case ZSZZState::CAN_GET_REWARD:
            Tavrel::openScreen(ZSZZGetRewardScreen{});
            return;
        default:
            return;
    }
}

}  // namespace

ZSZZProxy& ZSZZProxy::getInstance() {
    // The lambda stands inside a member function because the constructor is private.
    return engine::instanceUntilStartOver<ZSZZProxy>([] { return new ZSZZProxy; });
}

ZSZZProxy::ZSZZProxy() {
    // OnFight only posts the event; this subscription is what turns it into a replay. It exists
    // before any post from OnFight, since that needs the instance.
    Observer::getInstance().attach(ObserverCode::ZSZZ_REPORT_VIEW, {this, &ZSZZProxy::_ReportView});
}

std::vector<std::string> ZSZZProxy::team_defend() const {
    // Returns a copy. Without a stored team the lineup is read at each call, so a lineup change
    // shows here at once.
    return _team_defend ? *_team_defend : HeroProxy::getInstance().lst_hid_in_battle;
}

void ZSZZProxy::UpdateInfo(const MsgZSZZInfoResult& msg) {
    // Each of the three parts is optional in a reply, and a missing part leaves its fields as they
    // were.
    if (msg.has_user_info()) {
        const MsgZSZZUserInfo& user = msg.user_info();
        arena_id = user.arena_id();
        battle_group_id = user.battle_group_id();
        sign_up_time_end = user.sign_up_time_end();
        fight_time_start = user.fight_time_start();
        fight_time_end = user.fight_time_end();
        state = static_cast<ZSZZState>(user.state());
        fight_count = user.fight_count();
        fight_count_buy = user.fight_count_buy();
        // An empty team resets the optional instead of storing an empty list; otherwise
        // team_defend() would return no heroes rather than the battle lineup.
        if (user.team_defend().empty())
            _team_defend.reset();
        else
            _team_defend = splitBars(user.team_defend());
    }
    if (msg.has_arena_info()) arena_info = msg.arena_info();
    if (msg.has_group_info()) {
        const MsgZSZZBattleGroupInfo& group = msg.group_info();
        // Has to be set before the loop below, because _CreateRototInfo takes the robot's face
        // from the first id in robot_team.
        robot_team = splitBars(group.team_robot());
        robot_quality_level = group.robot_quality_level();
        // Both start afresh so that nobody from the previous ranking lingers. With entries at
        // ranks 1, 3 and 7, rank_max becomes 7 and ranks 2, 4, 5 and 6 are left for the robot.
        rank_max = 0;
        _dic__rank__user_infos.clear();
        for (const MsgZSZZUserRankInfo& entry : group.user_infos()) {
            rank_max = std::max(rank_max, entry.rank());
            _dic__rank__user_infos[entry.rank()] = entry;
            if (entry.uid() == User::uid) {
                rank_self = entry.rank();
                _CreateRototInfo(entry);
            }
        }
    }
    // Posted last, so listeners read a complete update, and also when the reply carried none of
    // the parts.
    Observer::getInstance().update(ObserverCode::ZSZZ_INFO_UPDATE);
}

void ZSZZProxy::UpdateInfoAndPostRedDot(const MsgZSZZInfoResult& msg) {
    UpdateInfo(msg);
    // A closed level gate holds back only the red dots; the data above is stored either way.
    if (!Utils::CheckLevelOpen(static_cast<int32_t>(ServerShared::LevelOpenID::ZSZZ))) return;
    auto& dots = Tavrel::RedDotManager::instance();
    switch (state) {
        case ZSZZState::NONE:
            dots.postEvent(Tavrel::RedDotNodes::ZSZZ_SIGN_UP, true);
            return;
        case ZSZZState::FIGHT:
            // Posts false when no fights are left, unlike the other two stages, which only post
            // true. SIGN_UP and WAIT_FIGHT post nothing.
            dots.postEvent(Tavrel::RedDotNodes::ZSZZ_FIGHT_COUNT_VOID, fight_count > 0);
            return;
        case ZSZZState::CAN_GET_REWARD:
            dots.postEvent(Tavrel::RedDotNodes::ZSZZ_CAN_GET_REWARD_VOID, true);
            return;
        default:
            return;
    }
}

int64_t ZSZZProxy::WeakestLineupFightValue() {
    int64_t weakest = 0;
    // Tells "no hero yet" apart from a real value: starting the minimum at 0 would keep it at 0.
    // Heroes of 1200, 900 and 1500 give 900, and empty slots are skipped.
    bool any = false;
    for (const HeroRef& hero : HeroProxy::getInstance().getHeroListInBattle()) {
        if (!hero) continue;
        weakest = any ? std::min(weakest, hero->fight_value) : hero->fight_value;
        any = true;
    }
    return weakest;
}

// Builds a template without a rank; GetUserRankInfo fills that in for each place asked about.
// Level and entry name are the player's own.
void ZSZZProxy::_CreateRototInfo(const MsgZSZZUserRankInfo& self) {
    const auto& global = Tavrel::CommonGlobalConfig::Instance();
    MsgZSZZUserRankInfo robot;
    robot.set_name(Lang::get("ZSZZ_ROBOT_NAME"));
    robot.set_face(robot_team.empty() ? std::string{} : robot_team.front() + ".png");
    robot.set_face_frame_id(0);
    robot.set_uid(global.ZSZZ_ROBOT_UID);
    robot.set_level(self.level());
    robot.set_entry_name(self.entry_name());
    // A full team of the player's weakest hero: with a weakest of 900 and a team maximum of 5 this
    // would be 4500.
    robot.set_fight_power(WeakestLineupFightValue() * global.BATTLE_TEAM_HERO_COUNT_MAX);
    robot.set_is_robot(true);
    _robot_rank_info = robot;
}

std::optional<MsgZSZZUserRankInfo> ZSZZProxy::GetUserRankInfo(int32_t rank) const {
    auto found = _dic__rank__user_infos.find(rank);
    // A real player's entry wins over the robot. find() is used because operator[] would insert a
    // blank entry and cannot be called on a const map.
    if (found != _dic__rank__user_infos.end()) return found->second;
    if (!_robot_rank_info) return std::nullopt;
    // The rank goes on a copy, so the template stays usable for every other rank.
    MsgZSZZUserRankInfo robot = *_robot_rank_info;
    robot.set_rank(rank);
    return robot;
}

int32_t ZSZZProxy::CalculaterPriceBuyCount(int32_t count) const {
    int32_t total = 0;
    auto& costs = ZszzFightCountCostConfig::Manager();
    // Prices continue from the fights already bought: with 2 bought and a count of 3, it adds the
    // costs of the 3rd, 4th and 5th. A count of 0 costs 0.
    for (int32_t i = 1; i <= count; ++i) total += costs.GetCost(fight_count_buy + i);
    return total;
}

void ZSZZProxy::OnFight(const MsgZSZZBattleReportResult& msg) {
    if (msg.report().empty()) return Prompt::autoAlert(Lang::get("BATTLE_REPORT_EXPIRE"));
    Observer::getInstance().update(ObserverCode::ZSZZ_REPORT_VIEW, msg);
}

void ZSZZProxy::_ReportView(const engine::Any& payload) {
    // With no war scene shown the event is dropped and _fight keeps its earlier content.
    if (!transform_show) return;
    const auto* msg = payload.tryGet<MsgZSZZBattleReportResult>();
    if (!msg) return;
    auto report = std::make_shared<MsgLobbyBattleReport>();
    // A damaged stored report is not replayed.
    if (!DecodeStoredReport(msg->report(), *report)) return Prompt::autoAlert(Lang::get("BATTLE_REPORT_EXPIRE"));
    // Kept as a copy because _onResultClosed needs the ranks and the history flag after this
    // payload is gone. Set only once the report has decoded.
    _fight = *msg;
    const std::string opponent = msg->is_robot() ? Lang::get("ZSZZ_ROBOT_NAME") : msg->opponent_name();
    const std::string& attacker = msg->is_attack() ? User::name : opponent;
    const std::string& defender = msg->is_attack() ? opponent : User::name;
    PVPFightAward gold;
    gold.money_type = kGoldMoney;
    gold.count = ServerShared::GameUtils::ZSZZScore2Gold(msg->score_add());
    // The report tells whether the attacker won, so the player wins when that matches the player's
    // side: a failed attack on a defending player compares false with false and is a win.
    const bool win = report->report().is_attack_win() == msg->is_attack();
    Tavrel::openScreen(PvpBattleScreen{
        attacker, defender, report, win, {gold}, {this, &ZSZZProxy::_onResultClosed}, FightResultType::PVP});
}

void ZSZZProxy::_onResultClosed() {
    // Watching an old report changes nothing on the ladder, so it neither asks again nor plays the
    // effect.
    if (_fight.is_history()) return;
    ZSZZCommand::RequestInfo();
    // The scene may have closed during the battle, so both it and its callback are checked before
    // the call.
    if (_fight.before_rank() != _fight.after_rank() && transform_show && play_rank_effect)
        play_rank_effect(static_cast<uint32_t>(_fight.after_rank()));
}

void ZSZZProxy::UpdateReportHistory(const MsgZSZZBattleReportHistoryResult& msg) {
    lst_report_base.assign(msg.reports().begin(), msg.reports().end());
    // Newest first, with equal times left in the server's order: 100, 300, 300 becomes 300, 300,
    // 100.
    std::stable_sort(lst_report_base.begin(), lst_report_base.end(),
                     [](const auto& a, const auto& b) { return a.fight_time() > b.fight_time(); });
    Observer::getInstance().update(ObserverCode::ZSZZ_REPORT_HISTORY_UPDATE);
}

void ZSZZProxy::OnDefendInfo(const MsgOtherUserInfoResult& msg) {
    ZSZZDefendTeam team;
    team.name = msg.user_info().name();
    for (const auto& hero : msg.hero_infos()) team.heroes.push_back(Heroes::record(hero));
    // The team is not stored in the proxy; listeners get it only through this event.
    Observer::getInstance().update(ObserverCode::ZSZZ_DEFEND_INFO, team);
}

// --- tables ---

void ZszzFightCountCostConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, count, cost); }

void ZszzFightCountCostConfigManager::OnConfigLoaded(const int32_t&, ZszzFightCountCostConfig& row) {
    // Follows the highest count, whatever order the rows load in: rows 1, 5 and 3 costing 50, 100
    // and 80 leave 5 and 100.
    if (row.count > config_count_max) {
        config_count_max = row.count;
        price_last = row.cost;
    }
}

int32_t ZszzFightCountCostConfigManager::GetCost(int32_t n) {
    // The result is dropped. The call asks for the rows first, because OnConfigLoaded fills the
    // two fields read below.
    GetAllConfig();
    // With rows 1, 3 and 5, fight 3 has its own row, 4 falls in a gap and 5 or more skips the
    // lookup; the last two cases give the price of row 5.
    if (n < config_count_max)
        if (engine::Ptr<ZszzFightCountCostConfig> row = ZszzFightCountCostConfig::Get(n)) return row->cost;
    return price_last;
}

// The argument order is the column order, starting at column 0.
void ZszzRankRewardConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, cfg_id, rank_min, rank_max, reward); }

ZszzRankRewardConfig* ZszzRankRewardConfigManager::GetConfigByRank(int32_t rank) {
    // Both ends of a band are inclusive. The pointer returned refers to the table's own row, so
    // the caller must not delete it.
    for (const auto& [key, row] : GetAllConfig())
        if (row->rank_min <= rank && rank <= row->rank_max) return &*row;
    return nullptr;
}

// --- requests ---

namespace ZSZZCommand {

namespace {
// Shared by three requests that differ only in what they do with the reply: open a screen, store
// it, or store it and post red dots.
constexpr const char* PATH_INFO = "lobby/out/zszz_get_info";
}

void Show() { post(PATH_INFO, {}, &routeByStage); }

void RequestInfo() { post(PATH_INFO, {}, &onInfo); }

void RequestInfoAndPostRedDot() {
    // The plus turns the lambda into a plain function pointer.
    post(
        PATH_INFO, {}, +[](const MsgZSZZInfoResult& msg) { proxy().UpdateInfoAndPostRedDot(msg); });
}

void SignUp() { post("lobby/out/zszz_sign_up", {}, &onInfo); }

namespace {
void buy(int count) { post("lobby/out/zszz_buy_fight_count", {{"count", count}}, &onInfo, &failCallback); }
// Depends on fight_count_buy as last received, while the purchase itself sends only the count.
int price(int count) { return proxy().CalculaterPriceBuyCount(count); }
}  // namespace

void BuyFightCount() {
    Tavrel::openScreen(BuyCountScreen{Lang::get("ZSZZ_BUY_FIGHT_COUNT"), kGoldMoney, &price, &buy});
}

namespace {
// Serves both new fights and viewed reports; the message's is_history flag separates them later.
void onFight(const MsgZSZZBattleReportResult& msg) { proxy().OnFight(msg); }
}  // namespace

void RequestFight(const std::string& target_uid, int32_t target_rank) {
    GameService::HttpPost<MsgZSZZBattleReportResult>(
        "lobby/out/zszz_fight", User::packHttpParam({{"target_uid", target_uid}, {"target_rank_show", target_rank}}),
        &onFight, &failCallback, true, false, true);
}

void FightRival(const MsgZSZZUserRankInfo& rival, int32_t target_rank) {
    // Set before the request, because the battle screen opens from its reply.
    ArenaProxy::getInstance().SetOtherFaceInfo(rival);
    RequestFight(rival.uid(), target_rank);
}

void GetReward() { post("lobby/out/zszz_get_reward", {}, &onInfo, &failCallback); }

void RequestReportHistory(int32_t arena) {
    GameService::HttpPost<MsgZSZZBattleReportHistoryResult>(
        "lobby/out/zszz_get_report_history", User::packHttpParam({{"arena_id", arena}}),
        +[](const MsgZSZZBattleReportHistoryResult& msg) { proxy().UpdateReportHistory(msg); }, &failCallback, true,
        false, true);
}

void RequestReportView(const std::string& rid) {
    GameService::HttpPost<MsgZSZZBattleReportResult>("lobby/out/zszz_get_report", User::packHttpParam({{"rid", rid}}),
                                                     &onFight, &failCallback, true, false, true);
}

void RequesChangeDefendTeam(const std::vector<std::string>& hero_ids) {
    std::string team;
    // The bar goes only between ids, so a, b and c become "a|b|c", the form splitBars reads back.
    // An empty list sends empty text.
    for (const std::string& id : hero_ids) team += (team.empty() ? "" : "|") + id;
    post("lobby/out/zszz_change_defend_team", {{"team", team}}, &onInfo, &failCallback);
}

void RequestDefendInfo(const std::string& uid) {
    GameService::HttpPost<MsgOtherUserInfoResult>(
        "lobby/out/zszz_view_defend_info", User::packHttpParam({{"uid_defend", uid}}),
        +[](const MsgOtherUserInfoResult& msg) { proxy().OnDefendInfo(msg); }, &failCallback, true, false, true);
}

}  // namespace ZSZZCommand

// These pair with the extern template lines in the header: the code is generated here once, and
// without it other files would have nothing to link to.
template class Tavrel::ConfigSingleton<ZszzFightCountCostConfigManager>;
template class Tavrel::ConfigSingleton<ZszzRankRewardConfigManager>;
