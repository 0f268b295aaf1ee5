/*
 * Holds the player's hot activity progress, that is wish scores and bought counts, and derives red
 * dots and display facts from it. HotActivityCommand sends the requests; replies go to
 * HotActivityProxy, or to HotActivityConfigManager for the configuration, and these replace their
 * maps and notify observers. A red dot starts from the kind's show type, which picks a rule; the
 * rule finds the running instance, then joins its configuration with the task store or the wish
 * score. The configuration must therefore have arrived before any dot can light.
 */
#include "Game/Activity/HotActivityProxy.h"

#include <algorithm>
#include <charconv>

#include "Game/Common/LinkUtils.h"
#include "Game/Common/TextUtils.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/UserSession.h"
#include "engine/core/StartOver.h"
#include "engine/core/StartOverInstance.h"
#include "framework/core/Observer.h"
#include "framework/core/TextSplit.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/ui/text/Lang.h"

namespace {

const bool kLoginStep = LoginStartup::add("HotActivityCommand.initaialize", [] { HotActivityCommand::initaialize(); });

// Asks TaskProxy for hot activity tasks of all instances at once; GetTaskInfoShowByType then
// narrows them to one instance.
constexpr int kTaskTypeActivityHot = 31;

// The whole text must be a number: "12" passes, while "", " 12", "12x" and a value too large for
// int fail. On "12x" out already holds 12 when false is returned, so use it only after true.
bool parseInt(std::string_view text, int& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

struct WishFacts {
    ActivityHotId id;
    const char* name_key;
    // Handed out as this key by GetPlayTips, whereas name_key is looked up through Lang first.
    const char* play_tips;
    int hero_tab;
};

constexpr WishFacts kWishFacts[] = {
    {ActivityHotId::WISH_GEM, "XING_CHEN_SHI_LIAN", "ACTIVE_WISH_BUTTON_TIPS_GEM", 4},
    {ActivityHotId::WISH_SPECIAL_ARMOR, "Smelt", "ACTIVE_WISH_BUTTON_TIPS_ARTIFACT", 5},
    {ActivityHotId::WISH_SHEN_HE, "MAO_XIAN", "ACTIVE_WISH_BUTTON_TIPS_CORE", 0},
    {ActivityHotId::WISH_TRAIN, "TIAN_KONG_TA", "ACTIVE_WISH_BUTTON_TIPS_TRAIN", 2},
};

// Null for a kind that is not a wish; the callers turn that into an empty string or no action.
const WishFacts* wishFacts(ActivityHotId id) {
    for (const auto& facts : kWishFacts)
        if (facts.id == id) return &facts;
    return nullptr;
}

}  // namespace

// The tab the scene showed last is a mark of the client's own, put back with the others when a run of screens starts
// each over.
[[maybe_unused]] static const bool kMarksHeld = engine::holdsMarks([] {
    // The value is copied when the mark is taken. The restoring function asks for the singleton
    // again instead of keeping a reference, because starting over may have replaced the instance.
    return [kept = HotActivityProxy::getInstance().current_show_activity] {
        HotActivityProxy::getInstance().current_show_activity = kept;
    };
});

// ---- bought counts ----

void ActivityHotShopModel::Unpack(const ProtoMessage::MsgActivityHotShopInfo& info) {
    activity_cfg_id = info.activity_cfg_id();
    item_buy = info.item_buy();
    _dic__cfg_id__count.clear();
    // The record is a list of id and count pairs: "101:2|102:5" gives 2 for goods 101 and 5 for
    // goods 102.
    for (const auto& piece : Tavrel::splitText(item_buy, '|')) {
        auto parts = Tavrel::splitText(piece, ':');
        int cfg_id = 0, count = 0;
        // A piece that is not two decimal numbers is skipped.
        if (parts.size() < 2 || !parseInt(parts[0], cfg_id) || !parseInt(parts[1], count)) continue;
        // A repeated id keeps its last count; parts after the second are ignored, so "7:1:9"
        // stores 1 for 7.
        _dic__cfg_id__count[cfg_id] = count;
    }
}

int ActivityHotShopModel::GetBuyCount(int cfg_id) const {
    // Goods missing from the record count as bought 0 times.
    auto found = _dic__cfg_id__count.find(cfg_id);
    return found == _dic__cfg_id__count.end() ? 0 : found->second;
}

// ---- state holder ----

HotActivityProxy& HotActivityProxy::getInstance() {
    return engine::instanceUntilStartOver<HotActivityProxy>([] { return new HotActivityProxy; });
}

// Replies to a wish reward claim come here too. The map is emptied first, so a kind absent from
// the reply has no score info afterwards, which wishRule treats as a case of its own.
void HotActivityProxy::onGetInfo(const ProtoMessage::MsgActivityHotInfoResult& result) {
    _dic__act_id__score_info.clear();
    for (const auto& info : result.wish_score_infos()) _dic__act_id__score_info.set(info.activity_id(), info);
    Observer::getInstance().update(ObserverCode::UPDATE_HOT_ACTIVITY_INFO);
}

// Serves both the plain shop request and a purchase, so bought counts after a purchase come from
// the server and are not added up locally.
void HotActivityProxy::OnGetShopInfo(const ProtoMessage::MsgActivityHotShopResult& result) {
    _dic__activity_cfg_id__shop_info.clear();
    for (const auto& info : result.shop_infos()) {
        ActivityHotShopModel model;
        model.Unpack(info);
        _dic__activity_cfg_id__shop_info.set(info.activity_cfg_id(), std::move(model));
    }
    Observer::getInstance().update(ObserverCode::UPDATE_ACTIVITY_HOT_SHOP_INFO);
}

const ProtoMessage::MsgActivityHotWishScoreInfo* HotActivityProxy::GetScoreInfo(ActivityHotId id) const {
    return _dic__act_id__score_info.find(static_cast<int>(id));
}

int HotActivityProxy::GetShopBuyCount(int activity_cfg_id, int cfg_id) const {
    const auto* model = _dic__activity_cfg_id__shop_info.find(activity_cfg_id);
    return model ? model->GetBuyCount(cfg_id) : 0;
}

std::vector<TaskInfoPtr> HotActivityProxy::GetTaskInfoShowByType(const ProtoMessage::MsgActivityHotTimeConfig& config,
                                                                 bool show_get_reward) const {
    auto infos = TaskProxy::getInstance().getTaskInfoShowByType(kTaskTypeActivityHot, show_get_reward, true);
    const auto* tasks = HotActivityConfigManager::getInstance().GetDicTaskConfig(config.cfg_id());
    // An instance without configured tasks shows none, rather than the unfiltered tasks of every
    // instance.
    if (!tasks) return {};
    // Drops null entries as well as other instances' tasks. This must precede the sort and lets
    // callers such as taskRule use each info without a check.
    std::erase_if(infos, [tasks](const TaskInfoPtr& info) { return !info || !tasks->contains(info->cfg_id); });
    // A stable sort leaves tasks that taskDisplayOrder ranks equal in the order the store gave
    // them.
    std::stable_sort(infos.begin(), infos.end(), taskDisplayOrder);
    return infos;
}

// Lights for a task in state COMPLETE, finished but not yet paid; once claimed it is in GET_REWARD
// and no longer counts.
bool HotActivityProxy::taskRule(ActivityHotId id) const {
    const auto* config = HotActivityConfigManager::getInstance().GetActivityOpenTimeConfig(id);
    if (!config) return false;
    for (const auto& info : GetTaskInfoShowByType(*config, true))
        if (info->state == ServerShared::TaskState::COMPLETE) return true;
    return false;
}

// Judges the kinds that pair one daily task with a row of day tasks, both picked from the instance
// by the same task condition. Without a running instance, its tasks or a daily task the dot stays
// off.
bool HotActivityProxy::keepRule(ActivityHotId id, int condition, bool need_day_tasks) const {
    auto& configs = HotActivityConfigManager::getInstance();
    const auto* config = configs.GetActivityOpenTimeConfig(id);
    if (!config) return false;
    const auto* tasks = configs.GetDicTaskConfig(config->cfg_id());
    if (!tasks) return false;
    const auto* daily = HotActivity::DailyTask(*tasks, condition);
    if (!daily) return false;
    auto days = HotActivity::DayTasks(*tasks, condition);
    // Comes before the daily check on purpose of order: when day tasks are required and there are
    // none, even an unclaimed daily task does not light the dot.
    if (need_day_tasks && days.empty()) return false;
    // An unclaimed daily task is enough, whatever its progress, and one the task store does not
    // know counts as unclaimed. The day tasks matter only after the daily reward is taken.
    if (!HotActivity::IsClaimed(daily->task_id())) return true;
    auto& store = TaskProxy::getInstance();
    return std::any_of(days.begin(), days.end(), [&store](const auto& task) {
        const TaskInfo* info = store.getTaskInfo(task.task_id());
        return info && info->state == ServerShared::TaskState::COMPLETE;
    });
}

bool HotActivityProxy::wishRule(ActivityHotId id) const {
    auto& configs = HotActivityConfigManager::getInstance();
    const auto* config = configs.GetActivityOpenTimeConfig(id);
    if (!config) return false;
    const auto* levels = configs.getRewardConfig(config->cfg_id());
    if (!levels || levels->empty()) return false;
    const auto* info = GetScoreInfo(id);
    // Levels are configured but no score has been received for this kind: the dot lights without
    // comparing anything.
    if (!info) return true;
    // Both reward tracks are compared with the highest level taken. With a score of 250, levels 1,
    // 2 and 3 at 100, 200 and 300, and normal level 1 taken, level 2 lights the dot. The second
    // track counts only once is_unlock is set.
    return std::any_of(levels->begin(), levels->end(), [info](const auto& level) {
        bool reached = info->score() >= level.score();
        return (reached && info->get_reward_level_normal() < level.level()) ||
               (reached && info->is_unlock() && info->get_reward_level_unlock() < level.level());
    });
}

bool HotActivityProxy::GetHotActivityRedDot(ActivityHotId id) const {
    switch (GetShowType(id)) {
        case HotActicityShowType::TASK:
            return taskRule(id);
        case HotActicityShowType::RECHARGE:
            return keepRule(id, HotActivity::kChargeKeepCondition, false);
        case HotActicityShowType::CONSUME:
            // Unlike the recharge kind above, this one needs at least one day task to show a dot.
            return keepRule(id, HotActivity::kCostKeepCondition, true);
        case HotActicityShowType::WISH_REWARD:
            return wishRule(id);
        // Shops and unknown kinds have no dot.
        default:
            return false;
    }
}

// The list of running instances ignores the server-age gate, but each rule finds its instance
// through GetActivityOpenTimeConfig, which applies it. On a server still too young, no dot lights
// although the list is not empty.
bool HotActivityProxy::CheckRedDot() const {
    for (const auto& config : HotActivityConfigManager::getInstance().GetAllActiveHotActivityList())
        if (GetHotActivityRedDot(static_cast<ActivityHotId>(config.activity_id()))) return true;
    return false;
}

// This choice drives the red dot rule, so a new kind left out here gets NONE and never a dot.
HotActicityShowType HotActivityProxy::GetShowType(ActivityHotId id) {
    switch (id) {
        case ActivityHotId::CHARGE_ALL:
        case ActivityHotId::CHARGE_DAILY:
        case ActivityHotId::CHARGE_ONCE:
        case ActivityHotId::COST_ALL:
        case ActivityHotId::COST_DAILY:
            return HotActicityShowType::TASK;
        case ActivityHotId::CHARGE_KEEP:
            return HotActicityShowType::RECHARGE;
        case ActivityHotId::COST_KEEP:
            return HotActicityShowType::CONSUME;
        case ActivityHotId::WISH_GEM:
        case ActivityHotId::WISH_SPECIAL_ARMOR:
        case ActivityHotId::WISH_SHEN_HE:
        case ActivityHotId::WISH_TRAIN:
            return HotActicityShowType::WISH_REWARD;
        case ActivityHotId::SHOP:
            return HotActicityShowType::SHOP;
        default:
            return HotActicityShowType::NONE;
    }
}

std::string HotActivityProxy::GetHotActivityFaqId(ActivityHotId id) {
    switch (id) {
        case ActivityHotId::CHARGE_DAILY:
            return "170453";
        case ActivityHotId::CHARGE_ONCE:
            return "170454";
        case ActivityHotId::CHARGE_KEEP:
            return "170455";
        case ActivityHotId::COST_ALL:
            return "170456";
        case ActivityHotId::COST_DAILY:
            return "170457";
        case ActivityHotId::COST_KEEP:
            return "170458";
        case ActivityHotId::WISH_GEM:
            return "170459";
        case ActivityHotId::WISH_SPECIAL_ARMOR:
            return "170461";
        case ActivityHotId::WISH_SHEN_HE:
            return "170460";
        case ActivityHotId::WISH_TRAIN:
            return "170462";
        // Covers CHARGE_ALL and SHOP as well as NONE, which have no case of their own.
        default:
            return "170452";
    }
}

// The levels must be in rising order of score, because the loop stops at the first one not
// reached. With levels 1, 2 and 3 at 100, 200 and 300, a score of 250 gives 2 and a score of 50
// gives 0.
int HotActivityProxy::GetWishLevel(const ProtoMessage::MsgActivityHotWishScoreInfo& info,
                                   const std::vector<ProtoMessage::MsgActivityHotWishRewardConfig>& levels) {
    int level = 0;
    for (const auto& row : levels) {
        if (info.score() < row.score()) break;
        level = row.level();
    }
    return level;
}

// The number of claimed tasks serves as an index: with two claimed from the front it is 2, the
// place of the third. It equals the list's size when all are claimed, so check it before indexing.
int HotActivityProxy::GeConsumeRewardIndex(const std::vector<ProtoMessage::MsgActivityHotTaskConfig>& tasks) {
    return static_cast<int>(std::count_if(tasks.begin(), tasks.end(),
                                          [](const auto& task) { return HotActivity::IsClaimed(task.task_id()); }));
}

std::string HotActivityProxy::GetActiveNameWishTips(ActivityHotId id) {
    const auto* facts = wishFacts(id);
    return facts ? Lang::get(facts->name_key) : std::string();
}

std::string HotActivityProxy::GetPlayTips(ActivityHotId id) {
    const auto* facts = wishFacts(id);
    return facts ? facts->play_tips : std::string();
}

void HotActivityProxy::GotoGetScore(ActivityHotId id) {
    // Kinds without wish facts do nothing; the tab number travels as the link's text parameter.
    if (const auto* facts = wishFacts(id)) LinkUtils::linkStart(LinkType::GOTO_HERO, std::to_string(facts->hero_tab));
}

// ---- requests ----

void HotActivityCommand::initaialize() {
    // Starting over starts it again at the next login; the bus keeps its handlers once each.
    static const bool named = engine::onStartOver([] { _init = false; });
    (void)named;
    // A second call in the same run stops here, before it would request the configuration again.
    if (_init) return;
    _init = true;
    _RequestHotActivityConfig();
    auto& bus = Observer::getInstance();
    // Only the configuration is requested above; scores and, on the next line, bought counts are
    // requested again when the day changes.
    bus.attach(ObserverCode::DAY_CHANGE, {[](const engine::Any& arg) { RequestHotActivityInfo(arg); }}, true);
    bus.attach(ObserverCode::DAY_CHANGE, {[](const engine::Any& arg) { _RequestHotActivityShopInfo(arg); }}, true);
}

void HotActivityCommand::_RequestHotActivityConfig() {
    GameService::HttpPost<ProtoMessage::MsgActivityHotConfigResult>(
        "lobby/out/activity_hot_get_config", UserSession::packHttpParam(),
        {[](const ProtoMessage::MsgActivityHotConfigResult& result) {
            HotActivityConfigManager::getInstance().unpackConfigs(result);
        }},
        {}, false, false, false);
}

namespace {
// Shared by the info request and the reward claim, whose replies are the same message, so a claim
// refreshes the scores without a second request.
void postInfo(const std::string& path, Tavrel::HttpForm form) {
    GameService::HttpPost<ProtoMessage::MsgActivityHotInfoResult>(
        path, UserSession::packHttpParam(std::move(form)), {[](const ProtoMessage::MsgActivityHotInfoResult& result) {
            HotActivityProxy::getInstance().onGetInfo(result);
        }},
        {}, false, false, false);
}
// The shop's counterpart: a purchase answers with the same message as the plain shop request.
void postShop(const std::string& path, Tavrel::HttpForm form) {
    GameService::HttpPost<ProtoMessage::MsgActivityHotShopResult>(
        path, UserSession::packHttpParam(std::move(form)), {[](const ProtoMessage::MsgActivityHotShopResult& result) {
            HotActivityProxy::getInstance().OnGetShopInfo(result);
        }},
        {}, false, false, false);
}
}  // namespace

void HotActivityCommand::RequestHotActivityInfo(const engine::Any&) { postInfo("lobby/out/activity_hot_get_info", {}); }

void HotActivityCommand::RequestGetWishReward(int activity_id, bool is_normal) {
    postInfo("lobby/out/activity_hot_get_wish_reward", {{"activity_id", activity_id}, {"is_normal", is_normal}});
}

void HotActivityCommand::_RequestHotActivityShopInfo(const engine::Any&) {
    postShop("lobby/out/activity_hot_get_shop_info", {});
}

void HotActivityCommand::RequestShopBuy(int activity_cfg_id, int cfg_id, int count) {
    postShop("lobby/out/activity_hot_shop_buy",
             {{"activity_cfg_id", activity_cfg_id}, {"cfg_id", cfg_id}, {"count", count}});
}

// ---- shared helpers of the panels and rules ----

namespace HotActivity {

// Takes the first match in the map's order. The result points into the configuration and ends with
// the next configuration reply.
const ProtoMessage::MsgActivityHotTaskConfig* DailyTask(const HotActivityConfigManager::TaskMap& tasks, int condition) {
    for (const auto& [id, task] : tasks)
        if (task.is_daily() && task.task_condition() == condition) return &task;
    return nullptr;
}

// Returns copies in the map's order, so position in the list follows the order in which the tasks
// arrived.
std::vector<ProtoMessage::MsgActivityHotTaskConfig> DayTasks(const HotActivityConfigManager::TaskMap& tasks,
                                                             int condition) {
    std::vector<ProtoMessage::MsgActivityHotTaskConfig> days;
    for (const auto& [id, task] : tasks)
        if (!task.is_daily() && task.task_condition() == condition) days.push_back(task);
    return days;
}

// A task the store does not know counts as not claimed; COMPLETE does too, since its reward is
// still waiting.
bool IsClaimed(int task_id) {
    const TaskInfo* info = TaskProxy::getInstance().getTaskInfo(task_id);
    return info && info->state == ServerShared::TaskState::GET_REWARD;
}

// Keeps the text key, rest style and colour in one place, so callers supply just the remaining
// time.
std::string CountDownText(int remaining) {
    return Utils::GetDayCountDownText("ACTIVITY_TIME", remaining, Utils::DayRest::Units, "#00FF00");
}

}  // namespace HotActivity
