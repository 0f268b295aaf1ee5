/*
 * Keeps the client's copy of the arena season and turns player actions into server requests. An
 * info reply replaces that copy and then runs OnInfoReload, which redraws listeners and, through
 * onInfoReloaded, the red dots. Replies that carry just the player's part are written into the
 * copy, while those with a bare result code leave the details to a later reload. Pushed step
 * numbers arrive as text through stepPush and set the dots before fresh info is in. Most actions
 * check the stored step or the sign-up first, so they do nothing useful until a first info reply
 * has come.
 */
#include "Game/HonorArena/HonorArenaDataManager.h"

#include <cstdlib>

#include "Game/Common/GateUtils.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/HonorArena/HonorArenaConfigs.h"
#include "Game/HonorArena/HonorArenaScreens.h"
#include "Game/Player/User.h"
#include "Game/Player/UserParts.h"
#include "UserProtocol.pb.h"
#include "engine/core/Log.h"
#include "engine/core/StartOverInstance.h"
#include "framework/core/Global.h"
#include "framework/core/LocalData.h"
#include "framework/core/MathUtil.h"
#include "framework/core/Observer.h"
#include "framework/core/ObserverCode.h"
#include "framework/core/TextSplit.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/net/NetData.h"
#include "framework/net/NotifyService.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

using Tavrel::TimeUtil;
using Step = HonorArenaStep;
namespace Dots = Tavrel::RedDotNodes;

constexpr const char* kSceneClass = "HonorArenaUIScene";

HonorArenaDataManager& manager() { return HonorArenaDataManager::getInstance(); }

// It reaches the holder at each reply, not the one of the process's start, which starting over replaces.
const bool kUserInfo = [] {
    // Registered while the program's statics are built, before any lobby reply can arrive. The
    // leading plus turns the captureless lambda into a plain function pointer.
    UserParts::setInfoReceiver(
        UserParts::InfoHolder::HonorArena,
        +[](const ProtoMessage::MsgLobbyUserInfoResult& r) { manager().onGetUserInfo(r); });
    // The value has no use of its own; a namespace constant needs an initializer, and that is what
    // runs the registration.
    return true;
}();

bool levelOpen() { return Utils::CheckLevelOpen(HonorArenaDataManager::kLevelOpen); }

void dot(std::string_view node, bool on) { Tavrel::RedDotManager::instance().postEvent(node, on); }

const HonorArenaConstConfig& constants() { return HonorArenaConstConfig::Instance(); }

// Binds the shared failure handler to the holder of the moment, so it is built anew for each
// request and not kept in a static.
GameService::LocalFailCallBack failHandler() { return {&manager(), &HonorArenaDataManager::_onHttpFail}; }

// Null while the scene does not exist. A scene that exists may still be hidden, so callers that
// care ask IsShow too.
Tavrel::UITemplate* scene() { return Tavrel::UIManager::instance().GetUI(kSceneClass); }

// Prefixed with the uid so that accounts on one device keep separate visit times: uid 223 reads
// "223HONOR_ARENA_TIME".
std::string visitKey() { return User::uid + HonorArenaDataManager::kVisitKey; }

void dayChanged(const engine::Any&) { manager().ReloadInfo(); }

// Accepts a whole decimal number and nothing else: "3" gives step 3, while "3x" stops at the x and
// is dropped. A number outside the enum, such as 42, still goes through and simply puts the three
// dots out.
void stepPush(Tavrel::NetData& data) {
    const std::string text = data.readString();
    char* end = nullptr;
    const long step = std::strtol(text.c_str(), &end, 10);
    // The empty text needs its own test: strtol returns 0 for it with end at the terminator, which
    // would pass as SIGN_UP. The bounds keep the cast to int32_t from cutting off digits where
    // long is wider.
    if (text.empty() || *end != '\0' || step < INT32_MIN || step > INT32_MAX) {
        engine::log::warn("honor arena: a step change that names no step: {}", text);
        return;
    }
    manager().onStepChange(static_cast<int32_t>(step));
}

}  // namespace

// Takes a raw number because callers also pass step - 1 and whatever the server sent. It relies on
// the six rounds being consecutive in the enum; a step inserted among them would count as a round.
bool HonorArenaStepExtensions::isPromotion(int32_t step) {
    return step >= static_cast<int32_t>(Step::WAITING_PROMOTION_64_32) &&
           step <= static_cast<int32_t>(Step::WAITING_PROMOTION_2_1);
}

HonorArenaDataManager& HonorArenaDataManager::getInstance() {
    // The factory hands the observer the new object directly, since calling getInstance from
    // inside it would re-enter the creation. A fresh holder has no info and has not tried for the
    // award, so its first info reply tries again.
    return engine::instanceUntilStartOver<HonorArenaDataManager>([] {
        auto* made = new HonorArenaDataManager;
        Observer::getInstance().attach(ObserverCode::DAY_CHANGE, {made, &dayChanged}, false);
        return made;
    });
}

void HonorArenaDataManager::Initialize() {
    static bool done = false;
    if (done) return;
    done = true;
    Tavrel::NotifyService::RegisterNotify(ServerShared::ProcDefination::HONOR_ARENA_STEP_CHANGE,
                                          {&manager(), &stepPush});
    // The listener list keeps duplicates, so a second add would run the dot update twice on each
    // reload.
    manager().OnInfoReload.add({&manager(), &HonorArenaDataManager::onInfoReloaded});
}

// The comparison is strict: at the very second that Monday begins the arena is still closed.
bool HonorArenaDataManager::IsOpen() { return TimeUtil::getTimeOfNextMonday(User::create_time) < TimeUtil::now(); }

// ---- reads ----

int32_t HonorArenaDataManager::getStep() const { return hasStepInfo() ? info->step_info().step() : 0; }

// Answers 0 without step info, as getStep does. For getStep that 0 is also SIGN_UP, so code that
// must tell the two apart asks hasStepInfo first, as stepIs does.
int32_t HonorArenaDataManager::getSeason() const { return hasStepInfo() ? info->step_info().season() : 0; }

std::string HonorArenaDataManager::getTeam() const { return ifSignedUp() ? info->user_info().team() : std::string{}; }

bool HonorArenaDataManager::currentStepIsPromotion() const {
    return hasStepInfo() && HonorArenaStepExtensions::isPromotion(getStep());
}

// A rank of 0 is refused, and the limit itself passes: with a limit of 100, ranks 1 to 100 may
// sign up and 101 may not.
bool HonorArenaDataManager::checkCanSign() const {
    if (!info) return false;
    const int64_t rank = info->rank_for_check_sign_up();  // unsigned, compared as a number
    return rank != 0 && rank <= int64_t{constants().sign_up_need_rank};
}

// The price of the next refresh grows linearly with today's count: a start of 10 and an addition
// of 5 give 25 after three refreshes. The 0 for a player not signed up means no price, not a free
// refresh.
int32_t HonorArenaDataManager::getCurrentRefreshEnemyPrice() const {
    if (!ifSignedUp()) return 0;
    return constants().refresh_price_init +
           info->user_info().refresh_count_today() * constants().refresh_price_addition;
}

// Same rule for the next fight bought: a base of 20 and an addition of 10 cost 40 once two have
// been bought.
int32_t HonorArenaDataManager::_getCurrentBuyFightCountPrice() const {
    if (!ifSignedUp()) return 0;
    return constants().buy_fight_count_price +
           info->user_info().buy_fight_count() * constants().buy_fight_count_price_addition;
}

// A guess stored in another step is hidden, not erased. Null therefore means that nothing is known
// for this step, and both alreadyGuess and noGuessTarget answer false to it.
ProtoMessage::MsgHonorArenaGuess* HonorArenaDataManager::cur_step_guess_info() {
    return _cur_step_guess_info && _guess_info_step == getStep() ? &*_cur_step_guess_info : nullptr;
}

// Stamps the guess with the step held when it is stored, not the one held when it was asked for.
void HonorArenaDataManager::set_cur_step_guess_info(const ProtoMessage::MsgHonorArenaGuess& guess) {
    _cur_step_guess_info = guess;
    _guess_info_step = getStep();
}

bool HonorArenaDataManager::alreadyGuess() {
    auto* guess = cur_step_guess_info();
    return guess && !guess->guess_winner_uid().empty();
}

// One missing id is enough, since a pairing needs both players.
bool HonorArenaDataManager::noGuessTarget() {
    auto* guess = cur_step_guess_info();
    return guess && (guess->target_user_id_1().empty() || guess->target_user_id_2().empty());
}

// Ids are separated by '|' and compared as text; the main hero may stand in any slot. Too few
// entries and a missing main hero give the same false, so callers show one message for both.
bool HonorArenaDataManager::_checkTeamValid(const std::string& team) {
    if (team.empty()) return false;
    const auto ids = Tavrel::splitText(team, '|');
    if (ids.size() < static_cast<std::size_t>(kMinTeamSize)) return false;
    const std::string& main = HeroProxy::getInstance().main_hid;
    for (const auto& id : ids)
        if (id == main) return true;
    return false;
}

// ---- requests ----

void HonorArenaDataManager::onGetUserInfo(const ProtoMessage::MsgLobbyUserInfoResult&) {
    if (levelOpen() && IsOpen()) ReloadInfo();
}

// Sent without failHandler on purpose of control flow: that handler itself reloads on an invalid
// step, so a reload failing with that code would keep sending itself.
void HonorArenaDataManager::ReloadInfo() {
    GameService::HttpPost<ProtoMessage::MsgHonorArenaInfo>(
        "rank/outer/honor_arena_get_info", User::packHttpParam({{"entry_id", static_cast<int64_t>(User::entry_id)}}),
        {this, &HonorArenaDataManager::onInfo}, {}, false, false, false);
}

// Puts a new message in place instead of editing the old one, so a shared pointer taken earlier
// keeps the earlier state. The listeners come last because they read info.
void HonorArenaDataManager::onInfo(const ProtoMessage::MsgHonorArenaInfo& reply) {
    info = std::make_shared<ProtoMessage::MsgHonorArenaInfo>(reply);
    if (!_has_tried_get_award) {
        _has_tried_get_award = true;
        TryGetAward();
    }
    OnInfoReload();
}

// Refuses locally, with a prompt, before anything is sent. The reply is a bare result code, so a
// reload fetches the new sign-up; the caller's callback runs without waiting for that reload and
// may still see the old info.
void HonorArenaDataManager::SaveSignUpInfo(const std::string& team, Done succes_call_back) {
    if (!stepIs(Step::SIGN_UP)) return Prompt::autoAlert(Lang::get("FAIL"));
    if (!_checkTeamValid(team)) return Prompt::autoAlert(Lang::get("HERO_ARRAY_FIGHT_COUNT_MIN_LIMIT"));
    GameService::HttpPost<ProtoMessage::MsgResultCodeOnly>("rank/outer/honor_arena_save_sign_up_info",
                                                           User::packHttpParam({{"team", team}}),
                                                           {this,
                                                            [succes_call_back](const ProtoMessage::MsgResultCodeOnly&) {
                                                                manager().ReloadInfo();
                                                                if (succes_call_back) succes_call_back();
                                                            }},
                                                           failHandler(), true, false, true);
}

// Follows the path of SaveSignUpInfo, but is open in steps 2 to 7 instead of the sign-up.
void HonorArenaDataManager::SetPromotionTeam(const std::string& team, Done succes_call_back) {
    if (!currentStepIsPromotion()) return Prompt::autoAlert(Lang::get("FAIL"));
    if (!_checkTeamValid(team)) return Prompt::autoAlert(Lang::get("HERO_ARRAY_FIGHT_COUNT_MIN_LIMIT"));
    GameService::HttpPost<ProtoMessage::MsgResultCodeOnly>("rank/outer/honor_arena_set_team",
                                                           User::packHttpParam({{"team", team}}),
                                                           {this,
                                                            [succes_call_back](const ProtoMessage::MsgResultCodeOnly&) {
                                                                manager().ReloadInfo();
                                                                if (succes_call_back) succes_call_back();
                                                            }},
                                                           failHandler(), true, false, true);
}

void HonorArenaDataManager::GetOtherUserInfo(const std::string& target_uid,
                                             Got<ProtoMessage::MsgOtherUserInfoResult> success_call_back) {
    GameService::HttpPost<ProtoMessage::MsgOtherUserInfoResult>(
        "rank/outer/honor_arena_get_user_info", User::packHttpParam({{"target_uid", target_uid}}),
        std::move(success_call_back), failHandler(), true, false, true);
}

void HonorArenaDataManager::FetchPromotionGroupInfo(int32_t zone, int32_t group, int32_t stage,
                                                    GroupGot success_call_back) {
    // Returns without running the callback, so a caller must not wait for it. The steps that pass
    // are the promotion rounds and the wait for the next season.
    if (!hasStepInfo() || stepIs(Step::SIGN_UP) || stepIs(Step::POINT)) return;
    GameService::HttpPost<ProtoMessage::MsgHonorArenaPromotionUserInfoList>(
        "rank/outer/honor_arena_fetch_promotion_group_info", {{"zone", zone}, {"group", group}, {"stage", stage}},
        {this,
         [stage, success_call_back](const ProtoMessage::MsgHonorArenaPromotionUserInfoList& list) {
             // The stage asked for is handed back with the list, so a caller with several requests
             // under way can tell the replies apart.
             if (success_call_back) success_call_back(stage, list);
         }},
        failHandler(), false, false, false);
}

void HonorArenaDataManager::FetchPointRankList(int32_t zone,
                                               Got<ProtoMessage::MsgHonorArenaUserBriefInfoList> success_call_back) {
    // Outside the point step nothing is sent and the callback does not run.
    if (!stepIs(Step::POINT)) return;
    GameService::HttpPost<ProtoMessage::MsgHonorArenaUserBriefInfoList>("rank/outer/honor_arena_fetch_point_rank_list",
                                                                        {{"zone", zone}}, std::move(success_call_back),
                                                                        failHandler(), false, false, false);
}

void HonorArenaDataManager::FetchPromotionReport(const std::string& target_uid, int32_t achievement,
                                                 Got<ProtoMessage::MsgHonorArenaPromotionReport> success_call_back) {
    GameService::HttpPost<ProtoMessage::MsgHonorArenaPromotionReport>(
        "rank/outer/honor_arena_fetch_promotion_report",
        User::packHttpParam({{"target_uid", target_uid}, {"achievement", achievement}}), std::move(success_call_back),
        failHandler(), false, false, false);
}

void HonorArenaDataManager::FetchSeasonZone(int32_t season,
                                            Got<ProtoMessage::MsgHonorArenaSeasonZone> success_call_back) {
    GameService::HttpPost<ProtoMessage::MsgHonorArenaSeasonZone>(
        "rank/outer/honor_arena_fetch_season_zone",
        User::packHttpParam({{"season", season}, {"entry_id", static_cast<int64_t>(User::entry_id)}}),
        std::move(success_call_back), {}, true, false, true);
}

void HonorArenaDataManager::FetchHistory(int32_t season, int32_t zone,
                                         Got<ProtoMessage::MsgHonorArenaPromotionUserInfoList> success_call_back) {
    GameService::HttpPost<ProtoMessage::MsgHonorArenaPromotionUserInfoList>(
        "rank/outer/honor_arena_fetch_promotion_history", User::packHttpParam({{"season", season}, {"zone", zone}}),
        std::move(success_call_back), failHandler(), true, false, true);
}

void HonorArenaDataManager::FetchGuessingInfo(Got<ProtoMessage::MsgHonorArenaGuess> success_call_back) {
    GameService::HttpPost<ProtoMessage::MsgHonorArenaGuess>(
        "rank/outer/honor_arena_fetch_guess_info", User::packHttpParam(),
        {this,
         [success_call_back](const ProtoMessage::MsgHonorArenaGuess& guess) {
             // Stored before the callback runs, so the callback can already ask alreadyGuess and
             // noGuessTarget. Storing does not run OnInfoReload, so the guess dot waits for the
             // next reload.
             manager().set_cur_step_guess_info(guess);
             if (success_call_back) success_call_back(guess);
         }},
        failHandler(), true, false, true);
}

// Leaves the stored guess as it was: alreadyGuess turns true once a guess with a winner uid is
// stored.
void HonorArenaDataManager::SetGuessingTarget(const std::string& target_uid, Done success_call_back) {
    GameService::HttpPost<ProtoMessage::MsgResultCodeOnly>(
        "rank/outer/honor_arena_set_guess_target", User::packHttpParam({{"target_uid", target_uid}}),
        {this,
         [success_call_back](const ProtoMessage::MsgResultCodeOnly&) {
             if (success_call_back) success_call_back();
         }},
        failHandler(), true, false, true);
}

void HonorArenaDataManager::FetchPointReport(Got<ProtoMessage::MsgHonorArenaPointReportList> success_call_back) {
    if (!stepIs(Step::POINT)) return;
    GameService::HttpPost<ProtoMessage::MsgHonorArenaPointReportList>(
        "rank/outer/honor_arena_fetch_point_report", User::packHttpParam(), std::move(success_call_back), failHandler(),
        false, false, false);
}

// Edits the shared message in place and runs no listeners; telling them is up to the caller. With
// no info yet it creates one that has a user but no step, so ifSignedUp turns true while stepIs
// stays false.
void HonorArenaDataManager::replaceUserInfo(const ProtoMessage::MsgHonorArenaUserInfo& user) {
    if (!info) info = std::make_shared<ProtoMessage::MsgHonorArenaInfo>();
    *info->mutable_user_info() = user;
}

void HonorArenaDataManager::_buyFightCount(Done success_call_back) {
    GameService::HttpPost<ProtoMessage::MsgHonorArenaUserInfo>(
        "rank/outer/honor_arena_buy_fight_count", User::packHttpParam(),
        {this,
         [success_call_back](const ProtoMessage::MsgHonorArenaUserInfo& user) {
             manager().replaceUserInfo(user);
             if (success_call_back) success_call_back();
         }},
        failHandler(), true, false, true);
}

void HonorArenaDataManager::RefreshEnemy(Done success_call_back) {
    if (!ifSignedUp()) return;
    // The count of refreshes marks the request: two taps before the reply both send, say, 3, so
    // the server can tell a repeat from a further refresh. Once the reply has replaced the user
    // info, the next request carries the new count.
    GameService::HttpPost<ProtoMessage::MsgHonorArenaUserInfo>(
        "rank/outer/honor_arena_refresh_enemy_info",
        User::packHttpParam({{"idempotency", info->user_info().refresh_count_today()}}),
        {this,
         [success_call_back](const ProtoMessage::MsgHonorArenaUserInfo& user) {
             manager().replaceUserInfo(user);
             if (success_call_back) success_call_back();
         }},
        failHandler(), true, false, true);
}

// The order in the reply matters: the user info is replaced first, so the callback sees the new
// points, and the panels redraw after the callback. The report is passed by reference into the
// reply, so a callback that needs it later has to copy it.
void HonorArenaDataManager::Fight(const std::string& enemy_uid, Fought success_call_back) {
    if (!stepIs(Step::POINT) || !ifSignedUp()) return;
    GameService::HttpPost<ProtoMessage::MsgHonorArenaFightResult>(
        "rank/outer/honor_arena_fight", User::packHttpParam({{"enemy_uid", enemy_uid}}),
        {this,
         [success_call_back](const ProtoMessage::MsgHonorArenaFightResult& result) {
             auto& arena = manager();
             arena.replaceUserInfo(result.user_info());
             if (success_call_back) success_call_back(result.point_change(), result.battle_report());
             arena.OnInfoReload();
         }},
        failHandler(), true, false, true);
}

// The price, the count and the limit are read when the prompt opens. The price is for display and
// is not passed to the request.
void HonorArenaDataManager::PromptBuyFightCount() {
    if (!hasStepInfo() || !ifSignedUp()) return;
    const int32_t bought = info->user_info().buy_fight_count();
    const int32_t max = constants().max_buy_fight_count;
    if (bought >= max) return Prompt::autoAlert(Lang::get("SHOP_BUY_MAX"));
    const int32_t price = _getCurrentBuyFightCountPrice();
    // Taken before the purchase, because info already holds the reply's user info when the
    // listeners are told. With 2 fights left they get 3; adding one at that point would start from
    // the new count.
    const int32_t left_after = info->user_info().fight_count_today() + 1;
    Prompt::OKCancel options;
    options.ok_click_callback = {
        this, [left_after] {
            manager()._buyFightCount({&manager(), [left_after] { manager().FightCountChange(left_after); }});
        }};
    Prompt::alertOKCancel(Lang::format("HONOR_ARENA_BUY_FIGHT_COUNT_CHECK", price, bought, max), options);
}

// The random wait spreads out the requests of the many clients that are told of a step change at
// the same moment.
void HonorArenaDataManager::TryGetAward() {
    const int delay = Tavrel::MathUtil::random(0, kAwardDelayMax);
    Tavrel::Global::Instance()->registerScheduleOnce(static_cast<float>(delay),
                                                     {this, &HonorArenaDataManager::sendAwardTry});
}

void HonorArenaDataManager::sendAwardTry() {
    GameService::HttpPost<ProtoMessage::MsgResultCodeOnly>("rank/outer/honor_arena_try_get_award",
                                                           User::packHttpParam(), {}, failHandler(), true, false, true);
}

// ---- the push and the red dots ----

void HonorArenaDataManager::onStepChange(int32_t step) {
    // The pushed step is not written into info, which keeps the earlier step until a reload.
    if (!IsOpen() || !levelOpen()) return;
    TryGetAward();
    // With the scene in view the reload does the rest: its reply redraws the panels and sets the
    // dots, so the prompt and the dots below are skipped.
    if (auto* shown = scene(); shown && shown->IsShow()) return ReloadInfo();
    // A waiting step ends when its round begins, so the round to announce is step - 1. A push of 3
    // announces round 2, the 64 to 32; a push of 2 announces nothing, and 8 announces the final.
    if (HonorArenaStepExtensions::isPromotion(step - 1) && ifSignedUp()) {
        const auto& user = info->user_info();
        // The push carries no player data, so this goes by the last user info received. The lower
        // bound keeps out a rank of 0.
        if (user.point_rank() >= 1 && user.point_rank() <= 64 && user.die_out() == 0) {
            const std::string title = Lang::get("HONOR_ARENA_TOP_TITLE_FIGHT" + std::to_string(step - 1));
            Prompt::OKCancel options;
            options.ok_click_callback = {this, [] { Tavrel::openScreen(HonorArenaScreen{}); }};
            Prompt::alertOKCancel(Lang::format("HONOR_ARENA_YOUR_PROMOTION_START", title), options);
        }
    }
    // Each dot is posted on or off, so entering step 1 also puts out the sign-up dot. The next
    // reload sets them again with the finer checks of onInfoReloaded, such as today's visit or a
    // guess already made.
    dot(Dots::HONOR_ARENA_SIGN_UP, step == static_cast<int32_t>(Step::SIGN_UP) && checkCanSign());
    dot(Dots::HONOR_ARENA_POINT, step == static_cast<int32_t>(Step::POINT) && ifSignedUp());
    dot(Dots::HONOR_ARENA_GUESS, HonorArenaStepExtensions::isPromotion(step));
}

void HonorArenaDataManager::onInfoReloaded() {
    if (!hasStepInfo()) return;
    const bool open = levelOpen();
    // The stored visit counts if it is not before the start of today: with a day starting at
    // 1000000, a visit at 1000500 counts and one at 999999 does not.
    const bool visited_today = Tavrel::LocalData::getInstance().getInt(visitKey()) >= TimeUtil::getTimeOfToday();
    dot(Dots::HONOR_ARENA_POINT, ifSignedUp() && !visited_today && stepIs(Step::POINT) && open);
    // Before the guess of this step has been fetched, both guess checks are false, so can_guess
    // and the level alone light the dot.
    dot(Dots::HONOR_ARENA_GUESS, info->can_guess() && !noGuessTarget() && !alreadyGuess() && open);
    dot(Dots::HONOR_ARENA_SIGN_UP, stepIs(Step::SIGN_UP) && checkCanSign() && !ifSignedUp() && open);
    if (scene() && CheckMenuItemState) CheckMenuItemState();
}

// True marks the failure as handled here; any other code is returned as not handled. The stored
// step was out of date, so the reload brings the client back in line with the server.
bool HonorArenaDataManager::_onHttpFail(ServerShared::ResultCode code, const std::string&) {
    if (code != ServerShared::ResultCode::HONOR_ARENA_INVALID_STEP) return false;
    ReloadInfo();
    return true;
}
