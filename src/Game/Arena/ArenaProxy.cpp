/*
 * Requests go out through the two local post helpers, and their replies either update the stored
 * state or pass straight to the screens as an observer event. The player's own record and the
 * challenge list are kept in the proxy, while reports and rank lists travel only inside their
 * event. At login the proxy forgets its rank baseline and schedules the evening refresh, and each
 * own record that arrives recomputes the reward's red dots. A login or a screen must therefore ask
 * for the own record before the ranks, the challenge count and the reward state mean anything.
 */
#include "Game/Arena/ArenaProxy.h"

#include "Game/Arena/ArenaScreens.h"
#include "Game/Battle/FightOpponent.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Common/PromptUtils.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/User.h"
#include "Game/Shop/ShopForeignGoods.h"
#include "ZSZZProtocol.pb.h"
#include "engine/core/StartOver.h"
#include "engine/core/StartOverInstance.h"
#include "engine/util/Utf8.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/LocalData.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "update/UpdateExtraPackCtrl.h"

using namespace ProtoMessage;
using ServerShared::LevelOpenID;
using ServerShared::ResultCode;

namespace {

// The constants exist for their initialisers, which register the login steps while the program's
// statics are being built. Initialize is added ahead of the request because it clears last_rank,
// which the reply then sets anew.
const bool kLoginInit = LoginStartup::add("ArenaProxy.Initialize", [] { ArenaProxy::getInstance().Initialize(); });
const bool kLoginSelf =
    LoginStartup::add("ArenaCommand.requestGetSelfUserInfo", [] { ArenaCommand::requestGetSelfUserInfo(); });

// The shop lists the arena's and the honour shop's goods from the arena's table and buys them by the arena.
const ArenaGoods kShopGoods{{.goods =
                                 +[](int32_t shop_type) {
                                     std::vector<ShopForeignGoods> goods;
                                     for (const ArenaShopConfig* row :
                                          ArenaShopConfigManager::getInstance().getConfigList(shop_type))
                                         if (row)
                                             goods.push_back({row->shop_id, row->goods, row->money_type, row->price});
                                     return goods;
                                 },
                             .buy = &ArenaCommand::requestBuyShopGoods,
                             .refresh = &ArenaCommand::requestGetSelfUserInfo}};

constexpr int32_t kDaySeconds = 86400;
constexpr int32_t kYesterdayRewardOffset = 10800;  // yesterday's 21:00 is three hours before today began
constexpr int32_t kNoChallengeLevel = Prompt::kDefaultLevel;
// Hero id 1000 stands for the main hero, whose picture is row 1001's.
constexpr int32_t kMainHeroId = 1000;
constexpr int32_t kMainHeroRow = 1001;
constexpr size_t kNameUnits = 6;

// Asks without prompting, so login and background refreshes stay quiet for a player whose level is
// too low; ShowMainUI uses the prompting check instead.
bool arenaOpen() { return Utils::CheckLevelOpen(static_cast<int32_t>(LevelOpenID::AREAN)); }

ArenaProxy& proxy() { return ArenaProxy::getInstance(); }

// Both overloads pack the form with the player's parameters and pass the same three flags, so the
// requests here go out alike. Leaving out fail gives an empty callback.
void post(const std::string& path, Tavrel::HttpForm form, engine::Callback<void()> done,
          GameService::LocalFailCallBack fail = {}) {
    GameService::HttpPost(path, User::packHttpParam(std::move(form)), std::move(done), std::move(fail), true, false,
                          true);
}

template <class T>
void post(const std::string& path, Tavrel::HttpForm form, GameService::SuccessCallBack<T> done,
          GameService::LocalFailCallBack fail = {}) {
    GameService::HttpPost<T>(path, User::packHttpParam(std::move(form)), std::move(done), std::move(fail), true, false,
                             true);
}

// An id without a hero row gives an empty path. Id 1000 is swapped for 1001 before the lookup.
std::string heroAvatarOf(int32_t config_id) {
    if (config_id == kMainHeroId) config_id = kMainHeroRow;
    engine::Ptr<HeroConfig> row = HeroConfig::Get(config_id);
    return row ? row->avatar_path : std::string{};
}

// Returns true where onStartChallengeFail returns false to let the usual handling speak, so a
// refused reward request shows the player nothing.
bool silent(ResultCode, const std::string&) { return true; }

}  // namespace

// Whether the day's first entry is still to come is the client's own mark (the arena's home shows its champions
// once and then clears it), put back with the others when a run of screens starts each over.
[[maybe_unused]] static const bool kMarksHeld = engine::holdsMarks([] {
    // The outer function copies the mark at the moment it is called; the returned one looks the
    // proxy up again, since by then getInstance may give a new object.
    return [kept = ArenaProxy::getInstance().day_first_enter] { ArenaProxy::getInstance().day_first_enter = kept; };
});

ArenaProxy& ArenaProxy::getInstance() {
    return engine::instanceUntilStartOver<ArenaProxy>([] { return new ArenaProxy; });
}

// The uid in front keeps the visit days of several accounts on one device apart.
std::string ArenaProxy::RedDotTimeKey() { return User::uid + "ARENA_RED_DOT_TIME"; }

void ArenaProxy::Initialize() {
    last_rank = 0;
    const int32_t today = Tavrel::TimeUtil::today();
    const int32_t now = Tavrel::TimeUtil::now();
    // The wait runs to the coming 21:00. At 20:00, 72000 seconds into the day, it is 75600 - 72000
    // = 3600; at 22:00 today's time has passed, so it is 75600 + 86400 - 79200 = 82800.
    const int32_t due =
        now <= today + kRewardSecondOfDay ? today + kRewardSecondOfDay : today + kRewardSecondOfDay + kDaySeconds;
    Tavrel::Scheduler::getInstance().RegisterPoint({this, &ArenaProxy::_onRewardTime}, due - now);
    if (arenaOpen()) {
        const int last_visit = Tavrel::LocalData::getInstance().getInt(RedDotTimeKey());
        Tavrel::RedDotManager::instance().postEvent(Tavrel::RedDotNodes::ARENA_ENTRANCE, last_visit < today);
    }
}

void ArenaProxy::_onRewardTime() {
    ArenaCommand::requestGetSelfUserInfo();
    ArenaCommand::RequestTriggerRankReward();
}

void ArenaProxy::onGetSelfUserInfo(const MsgArenaUserDetailInfo& msg) {
    const uint32_t old_last_rank = last_rank;
    self_user_detail_info = msg;
    has_self_info = true;
    // last_rank is the rank before this reply, so it must be taken before rank is overwritten.
    // After login a first reply of 50 gives last_rank 50 and rank 50; a second of 40 gives 50 and
    // 40; a third of 40 gives 40 and 40. Zero means no earlier rank is known.
    last_rank = old_last_rank != 0 ? rank : msg.brief_info().rank();
    rank = msg.brief_info().rank();
    last_reward_time = msg.last_rewarded_time();
    // A zero in the reply leaves the rank learned earlier in place.
    if (msg.yesterday_rank() != 0) yesterday_rank = msg.yesterday_rank();
    // Reads last_reward_time, so it has to follow the assignment above. The observers come last
    // and find the whole record already updated.
    const bool receivable = is_today_rank_reward_can_receive();
    Tavrel::RedDotManager::instance().postEvent(Tavrel::RedDotNodes::RANK_ARENA_BUTTON, receivable);
    Tavrel::RedDotManager::instance().postEvent(Tavrel::RedDotNodes::ARENA_ENTRANCE, receivable);
    observer.update(OBSERVER_ARENA_CHALLENGE_PANEL_SELF_INFO_UPDATE);
    observer.update(OBSERVER_ARENA_SHOP_PANEL_SELF_INFO_UPDATE);
    observer.update(OBSERVER_ARENA_RANK_SELF_INFO_UPDATE);
}

void ArenaProxy::onGetChallengeList(const MsgArenaUserBriefInfoList& msg) {
    // Replaces the whole list, so pointers or references to entries of the former one are no
    // longer valid.
    challenge_user_list.assign(msg.user_list().begin(), msg.user_list().end());
    observer.update(OBSERVER_ARENA_CHALLENGE_PANEL_CHALLENGE_LIST_UPDATE);
}

// Changes only the count in the stored record, which is enough for the check in
// requestStartChallenge to pass without fetching the record again.
void ArenaProxy::OnBuyChallengeCount(int32_t left) {
    self_user_detail_info.set_left_challenge_count(left);
    observer.update(OBSERVER_ARENA_BUY_CHALLENGE_RESULT);
}

// A reward waits when the last one was taken before the latest 21:00. Taken at 22:00 yesterday,
// two hours before today began, it is not due at noon, as -7200 is not below -10800; from 21:00
// today it is, as -7200 is below 75600. A zero time, as before the first reply, gives false.
bool ArenaProxy::is_today_rank_reward_can_receive() const {
    if (last_reward_time == 0) return false;
    const int32_t today = Tavrel::TimeUtil::today();
    const int32_t settle = today + kRewardSecondOfDay;
    if (Tavrel::TimeUtil::now() < settle) return last_reward_time < today - kYesterdayRewardOffset;
    return last_reward_time < settle;
}

// At exactly 21:00 the answer is already tomorrow's time, matching the moment
// is_today_rank_reward_can_receive turns to today's settlement.
int32_t ArenaProxy::next_reward_time() const {
    const int32_t settle = Tavrel::TimeUtil::today() + kRewardSecondOfDay;
    return Tavrel::TimeUtil::now() < settle ? settle : settle + kDaySeconds;
}

// A challenger's name may be a text key (the arena's own challengers), so the fight's card reads it as the
// challenger's row shows it.
void ArenaProxy::SetOtherFaceInfo(const MsgArenaUserBriefInfo& target) {
    FightOpponent::set(target.face(), target.face_frame_id(), Lang::get(target.name()), true);
}

// The report carries a hero id instead of a picture, so the picture comes from the hero table. The
// last argument tells whether the player attacked, hence the reversed passive.
void ArenaProxy::SetOtherFaceInfo(const MsgArenaReportInfo& report, const std::string& name, bool passive) {
    FightOpponent::set(heroAvatarOf(report.opponent_config_id()), report.opponent_face_frame_id(), name, !passive);
}

void ArenaProxy::SetOtherFaceInfo(const MsgZSZZUserRankInfo& target) {
    FightOpponent::set(target.face(), target.face_frame_id(), target.name(), true);
}

void ArenaProxy::SetOtherFaceInfo(const MsgZSZZUserReportBase& report) {
    FightOpponent::set(report.opponent_face(), report.opponent_face_frame_id(),
                       report.is_robot() ? Lang::get("ZSZZ_ROBOT_NAME") : report.opponent_name(), report.is_attack());
}

std::string ArenaProxy::CheckNameLength(const std::optional<std::string>& name) {
    if (!name) return "...";
    std::string cut = engine::utf16Cut(*name, kNameUnits);
    // Equal sizes mean nothing was cut off, and the length test still sends a name of exactly six
    // units on to the dots: "abcde" stays as it is, "abcdef" becomes "abcdef...". An empty name
    // stays empty.
    if (cut.size() == name->size() && engine::utf16Length(*name) < kNameUnits) return *name;
    return cut + "...";
}

// --- tables ---

void ArenaRewardConfig::FromRow(const Tavrel::DataRow& row) {
    // The fields are filled in argument order starting from column 0, so this order has to follow
    // the table's columns.
    row.read(0, rid, rank_min, rank_max, gold, medal, prestige);
}

std::vector<const ArenaRewardConfig*> ArenaRewardConfig::Rows() {
    std::vector<const ArenaRewardConfig*> rows;
    for (const auto& [key, row] : getManager().GetAllConfig()) rows.push_back(&*row);
    return rows;
}

// Both ends of a band belong to it. The 64-bit parameter takes an unsigned rank without turning it
// negative, and callers must be ready for null.
const ArenaRewardConfig* ArenaRewardConfig::GetRankRewardConfig(int64_t rank) {
    for (const ArenaRewardConfig* row : Rows())
        if (row->rank_min <= rank && rank <= row->rank_max) return row;
    return nullptr;
}

// Gold 50 and medal 20 give "1:2:50|1:9:20"; prestige is left out, so a screen that shows it must
// read the field.
std::string ArenaRewardConfig::RewardString() const {
    return "1:2:" + std::to_string(gold) + "|1:9:" + std::to_string(medal);
}

void ArenaShopConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, shop_id, shop_type, goods, money_type, price); }

// The pointers lead to the manager's own rows and are not the caller's to delete.
std::vector<ArenaShopConfig*> ArenaShopConfigManager::getConfigList(int32_t shop_type) {
    std::vector<ArenaShopConfig*> rows;
    for (const auto& [key, row] : GetAllConfig())
        if (row->shop_type == shop_type) rows.push_back(&*row);
    return rows;
}

// --- requests ---

namespace ArenaCommand {

namespace {
void onSelf(const MsgArenaUserDetailInfo& msg) { proxy().onGetSelfUserInfo(msg); }
void onList(const MsgArenaUserBriefInfoList& msg) { proxy().onGetChallengeList(msg); }

void onStartChallenge(const MsgArenaChallengeResult& msg) {
    if (msg.result_code() == static_cast<uint32_t>(ResultCode::ARENA_LEFT_CHALLENGE_COUNT_LIMIT))
        Prompt::autoAlert(Lang::get("ARENA_LEFT_CHALLENGE_COUNT_NOT_ENCOUGH"));
    ArenaBattleResult result;
    // The result gets its own shared copy, because the message is only lent to this callback while
    // a replay may need it longer.
    result.challengeResult = std::make_shared<MsgArenaChallengeResult>(msg);
    result.userIsAttacker = true;
    result.is_observer = false;
    proxy().observer.update(ArenaProxy::OBSERVER_ARENA_RECEIVE_CHALLENGE_RESULT, result);
    // A win replaces the stored opponents through onList; a loss leaves the list as it was.
    if (msg.battle_report().report().is_attack_win()) requestRefreshChallengeList();
}

void goBuy() {
    Tavrel::PopUpManager::instance().RemoveAllPopUp();
    Tavrel::openScreen(ArenaBuyCountScreen{});
}

// A refusal's text comes from the usual handling that runs after this (toasting it here too showed it twice); a
// call that got no answer (code FAIL) is told here, since nothing follows for it.
bool onStartChallengeFail(ResultCode code, const std::string& msg) {
    // The client's list is out of date when the server no longer finds the target in it, so a new
    // one is fetched.
    if (code == ResultCode::ARENA_CHALLENGE_TARGET_NOT_IN_LIST) requestRefreshChallengeList();
    if (code == ResultCode::FAIL) Prompt::autoAlert(msg.empty() ? Lang::get(ServerShared::resultCodeName(code)) : msg);
    return false;
}
}  // namespace

void requestGetSelfUserInfo() {
    if (!arenaOpen()) return;
    post<MsgArenaUserDetailInfo>("lobby/out/get_user_arena_user_info", {}, &onSelf);
}

// The screen opens from the reply, after the proxy has taken the record, so it starts with current
// data. If the call fails, the player stays where he is and open pop-ups remain.
void ShowMainUI() {
    if (!Utils::CheckLevelOpenAndPrompt(static_cast<int32_t>(LevelOpenID::AREAN))) return;
    if (Game::UpdateExtraPackCtrl::Instance().IsAnyUpdateing(true)) return;
    post<MsgArenaUserDetailInfo>(
        "lobby/out/get_user_arena_user_info", {}, +[](const MsgArenaUserDetailInfo& msg) {
            proxy().onGetSelfUserInfo(msg);
            Tavrel::PopUpManager::instance().RemoveAllPopUp();
            Tavrel::openScreen(ArenaScreen{});
        });
}

void requestGetChallengeList() { post<MsgArenaUserBriefInfoList>("lobby/out/get_arena_challenge_list", {}, &onList); }

// Ends in the same onList as the plain fetch, so the panel needs only one observer for both.
void requestRefreshChallengeList() {
    post<MsgArenaUserBriefInfoList>("lobby/out/refresh_arena_challenge_list", {}, &onList);
}

void requestStartChallenge(const MsgArenaUserBriefInfo& target) {
    // Checks the stored count, which a purchase raises through OnBuyChallengeCount. The server
    // keeps its own limit, answered in onStartChallenge.
    if (proxy().self_user_detail_info.left_challenge_count() < 1) {
        Prompt::OKCancel options;
        options.ok_click_callback = &goBuy;
        options.close_btn_visible = true;
        options.click_mask_close = true;
        options.exclusive_level = kNoChallengeLevel;
        Prompt::alertOKCancel(Lang::get("ARENA_CHALLENGE_COUNT_LIMIT_GOBUY"), std::move(options));
        return;
    }
    post<MsgArenaChallengeResult>("lobby/out/start_arena_challenge",
                                  {{"target_uid", target.uid()}, {"target_rank", target.rank()}}, &onStartChallenge,
                                  &onStartChallengeFail);
}

// The reports are not stored, so a screen must be attached to the bus before it asks; the same
// holds for both rank lists below.
void requestGetChallengeReportList() {
    post<MsgArenaReportList>(
        "lobby/out/get_arena_challenge_report_list", {}, +[](const MsgArenaReportList& msg) {
            proxy().observer.update(ArenaProxy::OBSERVER_ARENA_REPORT_LIST_UPDATE, msg);
        });
}

// The reply brings no new balance, so the stored record stays unchanged until
// requestGetSelfUserInfo runs again.
void requestBuyShopGoods(int32_t shop_id, int32_t count) {
    post(
        "lobby/out/buy_arena_shop_goods", {{"shop_id", shop_id}, {"buy_count", count}},
        +[] { proxy().observer.update(ArenaProxy::OBSERVER_ARENA_SHOP_ON_GOODS_BUY); });
}

void requestRankList() {
    post<MsgArenaUserBriefInfoList>(
        "lobby/out/get_arena_rank_list", {{"begin_rank", 1}, {"end_rank", 100}},
        +[](const MsgArenaUserBriefInfoList& msg) {
            proxy().observer.update(ArenaProxy::OBSERVER_ARENA_RANK_LIST_UPDATE, msg);
        });
}

// Uses the path of the full list but a code of its own, so a screen showing a hundred ranks is not
// handed these three.
void requestRankTop3List() {
    post<MsgArenaUserBriefInfoList>(
        "lobby/out/get_arena_rank_list", {{"begin_rank", 1}, {"end_rank", 3}},
        +[](const MsgArenaUserBriefInfoList& msg) {
            proxy().observer.update(ArenaProxy::OBSERVER_ARENA_SPLASH_RANK_LIST_UPDATE, msg);
        });
}

void requestAddChallengeCount(uint32_t count) {
    // Widened before multiplying, so a large count cannot overflow: 30000 at a price of 100000 is
    // 3000000000, beyond 32 bits signed. A total equal to the player's gold still goes through.
    const int64_t total = int64_t{count} * Tavrel::CommonGlobalConfig::Instance().ARENA_CHALLENGE_UNIT_PRICE;
    if (total > User::gold) {
        Utils::ShowChargeConfirmDialog();
        return;
    }
    // The reply is the count now left, not the number bought, so it replaces the stored value.
    post<int32_t>(
        "lobby/out/buy_challenge_count", {{"buy_count", count}},
        +[](const int32_t& left) { proxy().OnBuyChallengeCount(left); });
}

void RequestTriggerRankReward() { post("lobby/out/arena_trigger_rank_reward", {}, {}, &silent); }

// Success fetches the own record again; its new reward time is what clears the red dots in
// onGetSelfUserInfo.
void RequestReceiveLastRankReward() {
    post(
        "lobby/out/arena_receive_last_rank_reward", {}, +[] { requestGetSelfUserInfo(); }, &silent);
}

}  // namespace ArenaCommand

// These are the instantiations the header declares extern; without them, files using the tables
// would fail to link.
template class Tavrel::ConfigSingleton<ArenaRewardConfigManager>;
template class Tavrel::ConfigSingleton<ArenaShopConfigManager>;
