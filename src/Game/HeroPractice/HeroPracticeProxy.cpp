/*
 * Keeps the player's progress in the hero practice and combines it with the season's configuration
 * to work out task states, red dots and fights. At login Initialize listens for the server's push
 * and requests configuration and progress; a push only triggers a new progress request. The
 * awakening and summon count claims are answered with the same progress message, so they too pass
 * through OnGetInfo, which replaces the whole snapshot. The boss fight and the legend claim change
 * just the fields they concern. A won legend fight leads, once its screen closes, to an optional
 * story and then to the claim.
 */
#include "Game/HeroPractice/HeroPracticeProxy.h"

#include <algorithm>
#include <array>

#include "Game/Campaign/FightScreens.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Common/PushRead.h"
#include "Game/Guide/GuideManager.h"
#include "Game/Hero/HeroHooks.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/HeroPractice/HeroPracticeConfigManager.h"
#include "Game/HeroPractice/HeroPracticeTables.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/UserSession.h"
#include "Game/Summon/SummonProxy.h"
#include "engine/core/StartOver.h"
#include "engine/core/StartOverInstance.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/assets/CsvNumbers.h"
#include "framework/core/Global.h"
#include "framework/core/Observer.h"
#include "framework/core/TextSplit.h"
#include "framework/net/GameService.h"
#include "framework/net/NetUtil.h"
#include "framework/net/NotifyService.h"
#include "framework/net/ResultCode.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

// The skill list opened without a hero lists the hero of the limited summon, by the kind the practice summons.
const LimitedSummonHero kLimitedSummonHero{+[] {
    LimitedSummonHero::Subject subject{.thing_type = HeroPracticeProxy::getInstance().current_summon_type};
    // Without a running limited summon, or when its place has no config, the subject keeps its
    // default hero_cid and carries only the type.
    if (auto summon = HeroPracticeConfigManager::getInstance().CurrentLimitTimeSummonConfig())
        if (auto& place = SummonProxy::getInstance().GetSummonPlaceInfo(summon->summon_place_id()); place.config)
            subject.hero_cid = place.config->hero_cid();
    return subject;
}};

// Initialising this constant registers the step while the program loads, ahead of any login.
const bool kLoginStep = LoginStartup::add("HeroPracticeCommand.Initialize", [] { HeroPracticeCommand::Initialize(); });

constexpr uint32_t kSuccess = 1;
constexpr int kLineupSlots = 12;
constexpr const char* kFightBackground = "WorldBoss";

HeroPracticeProxy& proxy() { return HeroPracticeProxy::getInstance(); }
HeroPracticeConfigManager& configs() { return HeroPracticeConfigManager::getInstance(); }
const Tavrel::CommonGlobalConfig& globals() { return Tavrel::CommonGlobalConfig::Instance(); }

std::optional<int32_t> decimal(const std::string& text) {
    // The int32_t bounds go into the parser, so the cast below cannot cut a larger number short.
    auto value = Tavrel::CsvNumbers::parseInteger(text, INT32_MIN, INT32_MAX);
    if (!value) return std::nullopt;
    return static_cast<int32_t>(*value);
}

// Empty when no season runs, so callers test the result before using it.
HeroRef featuredHero() {
    auto global = configs().CurrentGlobalConfig();
    return global ? HeroProxy::getInstance().getHero(global->hero_cid()) : HeroRef{};
}

// A hero without awake_info counts as awakened 0 times, and so does an empty reference; callers
// that need to tell them apart check the hero first.
int32_t awakeOf(const HeroRef& hero) { return hero && hero->awake_info ? hero->awake_info->awake() : 0; }
int32_t godAwakeOf(const HeroRef& hero) { return hero && hero->awake_info ? hero->awake_info->god_awake() : 0; }

void replaceSet(std::set<int32_t>& cache, const std::string& text) {
    // Cleared before parsing, so a text that cannot be parsed leaves an empty set rather than the
    // ids of the previous reply.
    cache.clear();
    if (auto parsed = HeroPracticeLists::parseIds(text)) cache = std::move(*parsed);
}

void replaceCounts(std::map<int32_t, int32_t>& cache, const std::string& text) {
    cache.clear();
    if (auto parsed = HeroPracticeLists::parseCounts(text)) cache = std::move(*parsed);
}

// Every round may be left early.
bool leaveAnyRound(int) { return true; }

}  // namespace

// The tab shown last, the tabs whose dot was seen, the notices and confirmations already shown are the client's own
// marks, put back with the others when a run of screens starts each over.
[[maybe_unused]] static const bool kMarksHeld = engine::holdsMarks([] {
    const auto& now = HeroPracticeProxy::getInstance();
    return [shown = now.current_show_activity, summon_seen = now.limit_time_summon_tab_reddot_has_show,
            gift_seen = now.gift_tab_reddot_has_show, tips = now.need_show_tips, asked = now.show_two_ok_dialog] {
        // The instance is fetched again here instead of keeping the one read above, because it
        // lasts only until the start over; the marks themselves were captured by value.
        auto& practice = HeroPracticeProxy::getInstance();
        practice.current_show_activity = shown;
        practice.limit_time_summon_tab_reddot_has_show = summon_seen;
        practice.gift_tab_reddot_has_show = gift_seen;
        practice.need_show_tips = tips;
        practice.show_two_ok_dialog = asked;
    };
});

// ---- lists ----

std::optional<std::set<int32_t>> HeroPracticeLists::parseIds(const std::string& text) {
    // An empty text is a valid empty list, while one bad piece rejects the whole text. \"3|5|3\"
    // gives 3 and 5, and \"3|x\" gives no value.
    std::set<int32_t> ids;
    if (text.empty()) return ids;
    for (const auto& piece : Tavrel::splitText(text, '|')) {
        auto id = decimal(piece);
        if (!id) return std::nullopt;
        ids.insert(*id);
    }
    return ids;
}

// \"7:2|9:1\" gives a count of 2 for id 7 and 1 for id 9. A piece without exactly one id and one
// count is refused, and so is a repeated id as in \"7:2|7:3\", since neither count could be
// preferred.
std::optional<std::map<int32_t, int32_t>> HeroPracticeLists::parseCounts(const std::string& text) {
    std::map<int32_t, int32_t> counts;
    if (text.empty()) return counts;
    for (const auto& piece : Tavrel::splitText(text, '|')) {
        auto pair = Tavrel::splitText(piece, ':');
        if (pair.size() != 2) return std::nullopt;
        auto id = decimal(pair[0]);
        auto count = decimal(pair[1]);
        if (!id || !count || !counts.emplace(*id, *count).second) return std::nullopt;
    }
    return counts;
}

// Writes all twelve places in order, leaving empty ones blank, so a hero's place can be read from
// the separators. Hero a at position 1 and b at 3 give \"a||b\" followed by nine more bars.
std::string HeroPracticeLists::teamOfLineup() {
    std::array<std::string, kLineupSlots> slots;
    auto& heroes = HeroProxy::getInstance();
    for (const auto& hid : heroes.lst_hid_in_battle) {
        HeroRef hero = heroes.getHero(hid);
        // Positions count from 1. Anything outside 1 to 12 is skipped, as it would index past the
        // array.
        if (!hero || hero->position < 1 || hero->position > kLineupSlots) continue;
        slots[hero->position - 1] = hid;
    }
    std::string team;
    for (int i = 0; i < kLineupSlots; ++i) {
        if (i) team += '|';
        team += slots[i];
    }
    return team;
}

// ---- awakening rows ----

void AwakeTaskConfig::unpack(const ProtoMessage::MsgActivityHeroPracticeAwakeConfig& config) {
    using S = ServerShared::TaskState;
    cfg_id = config.task_id();
    normal_awake_count = config.normal_awake_count();
    god_awake_count = config.god_awake_count();
    reward = config.reward();
    // The state is a snapshot of the hero and the claimed sets at this moment; a later awakening
    // or claim shows only after unpacking again.
    const auto& practice = proxy();
    HeroRef hero = featuredHero();
    if (!hero) {
        state = S::ACCEPT;
    } else if (normal_awake_count >= 0) {
        // A normal count of 0 or more makes this a normal awakening row, whatever the god count
        // says. The claimed check comes first, because a claimed row still meets its count. With a
        // count of 3, an unclaimed row is ACCEPT at 2 awakenings and COMPLETE at 3.
        if (practice.IfGetNoramlAwakeReward(normal_awake_count))
            state = S::GET_REWARD;
        else
            state = awakeOf(hero) < normal_awake_count ? S::ACCEPT : S::COMPLETE;
    } else if (god_awake_count < 0) {
        // Both counts are negative, so the row asks for nothing.
        state = S::NONE;
    } else if (!hero->if_advance) {
        // God awakening rows wait for the hero to be advanced. Without this test a row with god
        // count 0 would be complete at once.
        state = S::ACCEPT;
    } else if (practice.IfGetGodAwakeReward(god_awake_count)) {
        state = S::GET_REWARD;
    } else {
        state = godAwakeOf(hero) < god_awake_count ? S::ACCEPT : S::COMPLETE;
    }
}

// ---- state ----

HeroPracticeProxy& HeroPracticeProxy::getInstance() {
    return engine::instanceUntilStartOver<HeroPracticeProxy>([] { return new HeroPracticeProxy; });
}

bool HeroPracticeProxy::CheckActivityOpen() const { return configs().CheckActivityOpen(); }

std::string HeroPracticeProxy::EntranceName() const {
    auto global = configs().CurrentGlobalConfig();
    return global ? global->entrance_name() : std::string{};
}

std::string HeroPracticeProxy::EntranceIcon() const {
    auto global = configs().CurrentGlobalConfig();
    return global ? global->entrance_img_icon() : std::string{};
}

// An empty name also holds back the lobby greeting, which is due only when there is a figure to
// show.
std::string HeroPracticeProxy::ScreenFigureName() const {
    auto global = configs().CurrentGlobalConfig();
    return global ? global->screen_spine_hero() : std::string{};
}

void HeroPracticeProxy::OnGetInfo(const ProtoMessage::MsgActivityHeroPracticeInfoResult& result) {
    // A failed reply leaves the last known progress standing, and no observer is told.
    if (result.result_code() != kSuccess) return;
    // A successful reply without info resets the progress to defaults: zero counts and empty
    // lists.
    info = result.has_info() ? result.info() : ProtoMessage::MsgActivityHeroPracticeInfo{};
    // These sets and maps are parsed copies of text fields in info. They have to be rebuilt
    // whenever info changes, and before the observers below read them.
    replaceSet(_hashset_normal_awake_reward_get, info.normal_awake_reward_get());
    replaceSet(_hashset_god_awake_reward_get, info.god_awake_reward_get());
    replaceSet(_hashset_summon_count_reward_get, info.summon_count_reward_get());
    _rebuildLegendSet();
    replaceCounts(_dic_gift_buy_count, info.gift_buy());
    replaceCounts(_dic_every_day_gift_buy_count, info.every_day_gift_buy());
    Observer::getInstance().update(ObserverCode::HERO_PRACTICE_GET_INFO);
}

void HeroPracticeProxy::_rebuildLegendSet() {
    // Kept apart from OnGetInfo because a legend claim changes this one list and needs no other
    // rebuilt.
    replaceSet(_hashset_hero_legend_reward_get, info.hero_legend_reward_get());
}

void HeroPracticeProxy::ChallgeBossSucc(const ProtoMessage::MsgActivityChallengeBossResult& result) {
    if (result.result_code() != kSuccess) return;
    // The number of challenges is taken from the server rather than counted up here; the red dot
    // of the boss tab compares it with the limit.
    info.set_challenge_num(result.challenge_num());
    info.set_max_damage_value(result.max_damage_value());
    // The job comes from the first boss row with the season hero's hero_cid, and stays 0 when no
    // season runs or no row matches.
    int32_t job = 0;
    if (auto global = configs().CurrentGlobalConfig())
        for (const auto& entry : HeroPracticeBossNpcConfig::ConfigMap())
            if (entry.second->hero_cid == global->hero_cid()) {
                job = entry.second->job;
                break;
            }
    BossFightScreen param;
    param.bg_path = kFightBackground;
    param.boss_job = job;
    // The screen gets its own shared copy of the report, independent of the reply passed in.
    param.report = std::make_shared<ProtoMessage::MsgLobbyBattleReport>(result.lobby_battle_report());
    param.challenge_boss_damage_value = result.cur_damage_value();
    param.result_type = FightResultType::HERO_PRACTICE_CHALLENGE_BOSS;
    param.can_return = {this, &leaveAnyRound};
    Tavrel::openScreen(param);
}

// The stage number decides which stage is unlocked next. With five stages, claiming stage 4 marks
// stage 5 for the effect, and claiming stage 5 marks nothing.
void HeroPracticeProxy::PlayHeroLegendCompleteOne(const ProtoMessage::MsgActivityHeroPracticeLegendResult& result,
                                                  int32_t stage_number) {
    if (result.result_code() != kSuccess) return;
    // The text and its parsed set change together, ahead of both updates below, so observers that
    // redraw already find the stage claimed.
    info.set_hero_legend_reward_get(result.hero_legend_reward_get());
    _rebuildLegendSet();
    // The next stage plays its unlock effect once the reward dialog closes; set only once the claim is through,
    // so a failed claim leaves the panel redrawing as before.
    if (globals().HERO_PRACTICE_HERO_LEGEND_COUNT >= stage_number + 1) need_show_unlock_effect_index = stage_number + 1;
    std::vector<ProtoMessage::MsgThing> rewards(result.reward().begin(), result.reward().end());
    Observer::getInstance().update(ObserverCode::HERO_PRACTICE_PLAY_HERO_LEGEND_GET_REWARD, engine::Any(rewards));
    // Sent separately from the reward update, with the tab's type as payload so that a listener
    // knows which dot to work out again.
    Observer::getInstance().update(ObserverCode::HERO_PRACTICE_UPDATE_TAB_REDDOT,
                                   engine::Any(HeroPracticeActivityType::PLAY_HERO_LEGAND));
}

int32_t HeroPracticeProxy::GetGiftBuyCount(int32_t gift_id) const {
    // A gift missing from the list has not been bought, so it counts as 0.
    auto found = _dic_gift_buy_count.find(gift_id);
    return found == _dic_gift_buy_count.end() ? 0 : found->second;
}

int32_t HeroPracticeProxy::GetEveryDayGiftBuyCount(int32_t gift_id) const {
    auto found = _dic_every_day_gift_buy_count.find(gift_id);
    return found == _dic_every_day_gift_buy_count.end() ? 0 : found->second;
}

bool HeroPracticeProxy::IfHaveSummonCountTaskRewardNotGet() const {
    // Reaching the needed count exactly is enough. A task for 10 summons counts at 10, as long as
    // its reward is unclaimed.
    for (const auto& task : configs().CurrentLstSummonCountConfig())
        if (task.need_summon_count() <= info.summon_count() && !IfGetSummonCountReward(task.task_id())) return true;
    return false;
}

int32_t HeroPracticeProxy::GetSummonCountTaskReachId() const {
    int32_t reached = 0;
    for (const auto& task : configs().CurrentLstSummonCountConfig()) {
        // Stops at the first task out of reach, so it relies on the reply listing tasks by rising
        // need. For needs of 10, 20 and 30 and 25 summons the result is the id of the second task;
        // below 10 it is 0.
        if (task.need_summon_count() > info.summon_count()) break;
        reached = task.task_id();
    }
    return reached;
}

std::vector<AwakeTaskConfig> HeroPracticeProxy::GetSortAwakeTask() const {
    std::vector<AwakeTaskConfig> rows;
    // Rows are built anew on each call, so their states follow the hero and the claims. They are
    // unpacked before sorting, so the comparison sees finished rows.
    for (const auto& config : configs().CurrentLstAwakeTaskConfig()) {
        AwakeTaskConfig row;
        row.unpack(config);
        rows.push_back(std::move(row));
    }
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });
    return rows;
}

bool HeroPracticeProxy::GetHeroPracticeActivityRedDot(HeroPracticeActivityType type) const {
    using T = HeroPracticeActivityType;
    auto& manager = configs();
    // Says only that the season has a row of this type. The open flag, times and function switch
    // are left to the caller, as CheckRedDot does by walking the active list.
    const bool in_season = manager.GetOneActivityConfig(type).has_value();
    switch (type) {
        case T::AWAKE_TASK: {
            if (!manager.CurrentGlobalConfig() || !in_season) return false;
            HeroRef hero = featuredHero();
            if (!hero) return false;
            for (const auto& task : manager.CurrentLstAwakeTaskConfig()) {
                const int32_t normal = task.normal_awake_count(), god = task.god_awake_count();
                // Splits rows as AwakeTaskConfig::unpack does: a normal count of 0 or more wins
                // over the god count. A row with both negative never lights the dot.
                if (normal >= 0) {
                    if (awakeOf(hero) >= normal && !IfGetNoramlAwakeReward(normal)) return true;
                } else if (god >= 1) {
                    if (hero->if_advance && godAwakeOf(hero) >= god && !IfGetGodAwakeReward(god)) return true;
                } else if (god == 0) {
                    // God count 0 is met by advancing the hero alone, so no god awakening is
                    // compared.
                    if (hero->if_advance && !IfGetGodAwakeReward(0)) return true;
                }
            }
            return false;
        }
        case T::SUMMON_COUNT_TASK:
            return in_season && IfHaveSummonCountTaskRewardNotGet();
        case T::LIMIT_TIME_SUMMON:
            // Lit until the tab's mark is set; each configuration reply clears the mark and lights
            // it again.
            return in_season && !limit_time_summon_tab_reddot_has_show;
        case T::GIFT:
            return in_season && !gift_tab_reddot_has_show;
        case T::CHALLENGE_BOSS:
            // Lit while attempts remain. With a limit of 3 it shows after 2 challenges and goes
            // out after the third.
            return in_season && info.challenge_num() < globals().HERO_PRACTICE_CHALLENGE_BOSS_LIMIT_COUNT;
        case T::PLAY_HERO_LEGAND:
            return in_season && CompleteLegendCount() < globals().HERO_PRACTICE_HERO_LEGEND_COUNT;
        default:
            return false;
    }
}

bool HeroPracticeProxy::CheckRedDot() const {
    if (!Utils::CheckLevelOpen(static_cast<int32_t>(ServerShared::LevelOpenID::HERO_PRACTICE))) return false;
    // Walks only the open activities, so a closed one cannot light the lobby entry even with a
    // reward waiting.
    for (const auto& activity : configs().GetAllActiveActivityList())
        if (GetHeroPracticeActivityRedDot(static_cast<HeroPracticeActivityType>(activity.activity_type()))) return true;
    return false;
}

// The result points into the config manager's own table and is not the caller's to free. Null also
// closes the legend activity in IsFunctionOpen.
const std::map<int32_t, PlayHeroLegendConfig*>* HeroPracticeProxy::GetCurrentHeroDicConfig() const {
    auto global = configs().CurrentGlobalConfig();
    if (!global) return nullptr;
    return PlayHeroLegendConfigManager::getInstance().GetDicConfig(global->hero_cid());
}

engine::Shared<engine::Sprite> HeroPracticeProxy::LoadSprite(const std::string& image, int64_t owner_key) const {
    // Without this an empty name would ask for the bare picture folder.
    if (image.empty()) return nullptr;
    return Utils::loadSprite(kPictureFolder + image, owner_key);
}

// ---- requests ----

bool HeroPracticeCommand::_init = false;

void HeroPracticeCommand::Initialize() {
    // Starting over starts it again at the next login, with the push handled by the new holder.
    static const bool named = engine::onStartOver([] { _init = false; });
    (void)named;
    // A second call before a start over would register the push and send both requests again. The
    // hook above is a local static, so it is added once however many logins pass through here.
    if (_init) return;
    _init = true;
    // Registered before the requests go out, so a change pushed while they are under way is not
    // missed.
    Tavrel::NotifyService::RegisterNotify(
        ServerShared::ProcDefination::LOBBY_NOTIFY_USER_HERO_PRACTICE_INFO,
        {&proxy(), [](Tavrel::NetData& data) { HeroPracticeCommand::OnRefreshInfoPush(data.readString()); }});
    // The two replies are handled independently and each sends its own observer code; the lobby
    // entry listens to both, so it does not depend on which comes first.
    _RequestHeroPracticeConfig();
    RequestHeroPracticeInfo();
}

void HeroPracticeCommand::OnRefreshInfoPush(const std::string& text) {
    // The push carries a result code and no progress, so the new state has to be requested.
    ProtoMessage::MsgResultCodeOnly msg;
    if (!Utils::readPushOrAlert(text, msg)) return;
    RequestHeroPracticeInfo();
}

void HeroPracticeCommand::_RequestHeroPracticeConfig() {
    GameService::HttpPost<ProtoMessage::MsgActivityHeroPracticeConfigResult>(
        "lobby/out/activity_hero_practice_get_config", UserSession::packHttpParam(),
        {&proxy(), [](const ProtoMessage::MsgActivityHeroPracticeConfigResult& r) { configs().UnpackConfigs(r); }}, {},
        false, false, false);
}

namespace {
// For requests answered with the full progress message. Sending the reply to OnGetInfo means a
// claim refreshes the sets, counts and observers just like a plain request.
void postForInfo(const std::string& path, Tavrel::HttpForm form) {
    GameService::HttpPost<ProtoMessage::MsgActivityHeroPracticeInfoResult>(
        path, UserSession::packHttpParam(std::move(form)), {&proxy(), &HeroPracticeProxy::OnGetInfo}, {}, false, false,
        false);
}
}  // namespace

void HeroPracticeCommand::RequestHeroPracticeInfo() { postForInfo("lobby/out/activity_hero_practice_get_info", {}); }

// Nothing is marked as claimed here; the row changes only when the reply's list holds its count.
void HeroPracticeCommand::RquestGetAwakeTaskReward(int32_t task_id) {
    postForInfo("lobby/out/activity_hero_practice_get_awake_task_reward", {{"task_id", task_id}});
}

void HeroPracticeCommand::RequestGetSummonCountTaskReward(int32_t task_id) {
    postForInfo("lobby/out/activity_hero_practice_get_summon_count_task_reward", {{"task_id", task_id}});
}

void HeroPracticeCommand::RequestChallengeBoss() {
    GameService::HttpPost<ProtoMessage::MsgActivityChallengeBossResult>(
        "lobby/out/activity_hero_practice_challenge_boss",
        UserSession::packHttpParam({{"team", HeroPracticeLists::teamOfLineup()}}),
        {&proxy(), &HeroPracticeProxy::ChallgeBossSucc}, {}, false, false, false);
}

void HeroPracticeCommand::RequestPlayLegendChallengeBoss(const PlayHeroLegendConfig& config,
                                                         const std::vector<std::string>& hid_list) {
    // An empty list is refused as well, since none_of is true for an empty range.
    if (std::none_of(hid_list.begin(), hid_list.end(), [](const std::string& hid) { return !hid.empty(); }))
        return Prompt::autoAlert(Lang::get("HERO_NOT_IN_BATTLE"));
    // Blank places keep their separator, so \"a\", blank, \"b\" becomes \"a||b\". Unlike
    // teamOfLineup this does not pad to twelve; the caller's list sets the length.
    std::string team;
    for (std::size_t i = 0; i < hid_list.size(); ++i) {
        if (i) team += '|';
        team += hid_list[i];
    }
    // The stage is held by value: the fight ends long after the panel that sent it was hidden.
    const int32_t cfg_id = config.id;
    const int32_t number = config.number;
    const int32_t second_dialog_id = config.second_dialog_id;
    auto boss = PlayHeroLegendBossConfig::Get(cfg_id);
    // Looked up now and captured as a number, so the callback needs no pointer to the boss row; 0
    // stands for a stage without one.
    const int32_t boss_job = boss ? boss->job : 0;
    GameService::HttpPost<ProtoMessage::MsgLobbyBattleReport>(
        "lobby/out/activity_hero_practice_play_legend_challenge_boss",
        UserSession::packHttpParam({{"cfg_id", cfg_id}, {"team", team}}),
        {&proxy(),
         [cfg_id, number, second_dialog_id, boss_job](const ProtoMessage::MsgLobbyBattleReport& report) {
             // Kept for the closing callback, which has to tell a win from a loss after this
             // report reference is gone.
             const bool won = report.report().is_attack_win();
             BossFightScreen param;
             param.bg_path = kFightBackground;
             param.boss_job = boss_job;
             param.result_type = FightResultType::HERO_PRACTICE_PLAY_LEGEND_CHALLENGE_BOSS;
             param.report = std::make_shared<ProtoMessage::MsgLobbyBattleReport>(report);
             param.can_return = {&proxy(), &leaveAnyRound};
             // Runs when the fight screen closes, and a loss ends here. After a win with dialog id
             // 0, an unclaimed stage is claimed at once and a claimed one does nothing. With
             // dialog id 12 the story plays in both cases, and the claim follows only if the stage
             // was unclaimed.
             param.close_call_back = {&proxy(), [won, cfg_id, number, second_dialog_id] {
                                          if (!won) return;
                                          // Asked at closing time rather than when the request was
                                          // sent, so a claim made in the meantime is not sent
                                          // twice.
                                          const bool rewarded = proxy().IfGetHeroLegendReward(cfg_id);
                                          if (rewarded && second_dialog_id == 0) return;
                                          if (!rewarded && second_dialog_id == 0)
                                              return RequestPlayLegendGetReward(cfg_id, number);
                                          // Puts the story off to the next frame, so it starts
                                          // after this closing callback has returned.
                                          Tavrel::Global::Instance()->nextFrame(
                                              {&proxy(), [rewarded, cfg_id, number, second_dialog_id] {
                                                   GuideManager::StoryDialogEnd end;
                                                   // For a stage already claimed the end handler stays
                                                   // empty, and the story replays without another
                                                   // claim.
                                                   if (!rewarded)
                                                       end = {&proxy(), [cfg_id, number](GuideStoryDialogConfig&) {
                                                                  RequestPlayLegendGetReward(cfg_id, number);
                                                                  return true;
                                                              }};
                                                   GuideManager::Instance()->StartStoryDialog(second_dialog_id, end);
                                               }});
                                      }};
             Tavrel::openScreen(param);
         }},
        {}, false, false, false);
}

// The server is sent only cfg_id. The stage number stays on the client and travels in the
// callback, where PlayHeroLegendCompleteOne uses it to find the next stage.
void HeroPracticeCommand::RequestPlayLegendGetReward(int32_t cfg_id, int32_t stage_number) {
    GameService::HttpPost<ProtoMessage::MsgActivityHeroPracticeLegendResult>(
        "lobby/out/activity_hero_practice_play_legend_get_reward", UserSession::packHttpParam({{"cfg_id", cfg_id}}),
        {&proxy(),
         [stage_number](const ProtoMessage::MsgActivityHeroPracticeLegendResult& r) {
             proxy().PlayHeroLegendCompleteOne(r, stage_number);
         }},
        {}, false, false, false);
}
