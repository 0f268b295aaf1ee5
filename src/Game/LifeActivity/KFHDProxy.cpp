/*
 * Keeps the server-opening event's state on the client and turns it into red dots. At login the
 * proxy is hooked to task and hero updates and the event's state is requested; the reply fills the
 * claim map, which the hero refresh then combines with the hero counts. Task updates recompute the
 * dots of the five task tabs. A hero claim gets the same kind of reply, so both requests end in
 * OnKFHDInfo.
 */
#include "Game/LifeActivity/KFHDProxy.h"

#include <algorithm>
#include <array>

#include "Game/Common/GateUtils.h"
#include "Game/GiftPack/CustomGiftProxy.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/User.h"
#include "Game/Task/TaskProxy.h"
#include "engine/core/StartOverInstance.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Observer.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

using ServerShared::KFHDType;
using ServerShared::TaskType;
namespace Nodes = Tavrel::RedDotNodes;

namespace {
// Initialize is registered ahead of the info request; if the first registration returned false,
// the second would not be made.
const bool kStartup = LoginStartup::add("KFHDProxy.Initialize", [] { KFHDProxy::getInstance().Initialize(); }) &&
                      LoginStartup::add("KFHDCommand.KFHDGetInfo", [] { KFHDCommand::KFHDGetInfo(); });

// The names are the function switches that IfOpen asks about. The return after the switch covers a
// value outside the enum's cases.
const char* functionOf(KFHDType type) {
    switch (type) {
        case KFHDType::QMKH:
            return "qmkh";
        case KFHDType::TSJL:
            return "tsjl";
        case KFHDType::TSHJ:
            return "tshj";
        case KFHDType::CHARGE:
            return "kfcz";
        case KFHDType::CHARGE_KEEP:
            return "kflxcz";
        case KFHDType::COST:
            return "kfxf";
    }
    return "";
}

// The end is the opening time plus the tab's run time: an opening at 1000 with a run time of 500
// ends at 1500. A tab without a row gets a run time of 0 and so ends at the opening itself. The
// cast makes the sum 64 bits wide.
int64_t endOf(KFHDType type) {
    auto row = ActivityKfhdDuringTimeConfig::Get(static_cast<int32_t>(type));
    return static_cast<int64_t>(User::entry_open_time) + (row ? row->during_time : 0);
}

// The node order must follow the claim levels: level 2 gives index 0 and level 7 gives index 5. A
// level outside that range gets an empty view, which _OnHeroUpdate skips.
std::string_view qualityNode(int32_t level) {
    static constexpr std::array<std::string_view, 6> kNodes{Nodes::KFHD_TSJL_R,   Nodes::KFHD_TSJL_R_PLUS,
                                                            Nodes::KFHD_TSJL_SR,  Nodes::KFHD_TSJL_SR_PLUS,
                                                            Nodes::KFHD_TSJL_SSR, Nodes::KFHD_TSJL_SSR_PLUS};
    if (level < KFHDProxy::kFirstClaimLevel || level > KFHDProxy::kLastClaimLevel) return {};
    return kNodes[static_cast<std::size_t>(level - KFHDProxy::kFirstClaimLevel)];
}

// Merges the common parameters into the fields and sends every typed request here with the same
// flags.
template <class T>
void post(const std::string& path, Tavrel::HttpForm fields, GameService::SuccessCallBack<T> done) {
    GameService::HttpPost<T>(path, User::packHttpParam(std::move(fields)), std::move(done), {}, true, false, true);
}
}  // namespace

void ActivityKfhdDuringTimeConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, kfhd_type, during_time); }

KFHDProxy& KFHDProxy::getInstance() {
    return engine::instanceUntilStartOver<KFHDProxy>([] { return new KFHDProxy; });
}

void KFHDProxy::Initialize() {
    auto& bus = Observer::getInstance();
    // A second call on the same instance must not attach the handlers again, or each update would
    // be handled twice.
    if (!_initialized) {
        _initialized = true;
        bus.attach(ObserverCode::TASK_UPDATE, {this, &KFHDProxy::_OnTaskUpdate}, true);
        bus.attach(ObserverCode::UPDATE_HERO_INFO, {this, &KFHDProxy::_OnHeroUpdate}, false);
    }
}

// The end is exclusive: at the very second endOf returns, the tab is closed. The spend tab needs
// its own server flag on top of the event's.
bool KFHDProxy::IfOpen(KFHDType type) const {
    if (!Utils::CheckFunctionOpen(functionOf(type))) return false;
    if (!User::is_kfhd_open) return false;
    if (type == KFHDType::COST && !User::is_czhd_open) return false;
    return Tavrel::TimeUtil::now() < endOf(type);
}

// Uses the same end as IfOpen, so a tab whose function is switched off can still report time left.
int32_t KFHDProxy::GetTimeLeft(KFHDType type) const {
    if (type == KFHDType::COST && !User::is_czhd_open) return 0;
    if (!User::is_kfhd_open) return 0;
    const int64_t left = endOf(type) - Tavrel::TimeUtil::now();
    return left > 0 ? static_cast<int32_t>(left) : 0;
}

int32_t KFHDProxy::GetKFHDTimeLeft() const {
    return std::max({GetTimeLeft(KFHDType::QMKH), GetTimeLeft(KFHDType::TSJL), GetTimeLeft(KFHDType::TSHJ),
                     GetTimeLeft(KFHDType::CHARGE)});
}

bool KFHDProxy::IfKFHDRedDot() const {
    return _red_dot_qmkh || _red_dot_tsjl || _red_dot_tshj || _red_dot_kfcz || _red_dot_kflxcz || _red_dot_kfxf;
}

// The lookup gives null for a level the server has not listed, so before the first reply no level
// can be claimed.
bool KFHDProxy::CheckTSJLCanGet(int32_t quality_level) const {
    const bool* claimed = _dic__quality_level__can_get.find(quality_level);
    return claimed && !*claimed;
}

// Posts the flag when it is false too, since that is what puts a dot out. The hero-claim dot is
// not touched here because it depends on heroes, not tasks.
void KFHDProxy::_OnTaskUpdate(const engine::Any&) {
    auto& tasks = TaskProxy::getInstance();
    auto& dots = Tavrel::RedDotManager::instance();
    auto one = [&](bool& flag, KFHDType type, TaskType task_type, std::string_view node) {
        flag = IfOpen(type) && tasks.haveTypeTaskReward(task_type);
        dots.postEvent(node, flag);
    };
    one(_red_dot_qmkh, KFHDType::QMKH, TaskType::QMKH, Nodes::KFHD_QMKH);
    one(_red_dot_tshj, KFHDType::TSHJ, TaskType::TSHJ, Nodes::KFHD_TSHJ);
    one(_red_dot_kfcz, KFHDType::CHARGE, TaskType::KFCZ, Nodes::KFHD_KFCZ);
    one(_red_dot_kflxcz, KFHDType::CHARGE_KEEP, TaskType::KFLXCZ, Nodes::KFHD_KFLXCZ);
    one(_red_dot_kfxf, KFHDType::COST, TaskType::KFXF, Nodes::KFHD_KFXF);
}

// Starts from false and turns the tab's dot on if at least one level can be claimed. For level 2
// the heroes counted are those of level 1, and the main ones are left out. With an empty claim map
// no node is posted.
void KFHDProxy::_OnHeroUpdate(const engine::Any&) {
    _red_dot_tsjl = false;
    const bool open = IfTSJLOpen();
    const int32_t need = Tavrel::CommonGlobalConfig::Instance().TSJL_COUNT_NEED;
    auto& dots = Tavrel::RedDotManager::instance();
    for (const auto& [level, claimed] : _dic__quality_level__can_get) {
        std::string_view node = qualityNode(level);
        if (node.empty()) continue;
        const bool on =
            open && !claimed && HeroProxy::getInstance().GetHeroCountByQualityLevelWithoutMain(level - 1) >= need;
        if (on) _red_dot_tsjl = true;
        dots.postEvent(node, on);
    }
}

// The flags are listed in level order, so index 0 (r) becomes level 2 and index 5 (ssr_plus) level
// 7. The map is filled before the hero refresh, which reads it.
void KFHDProxy::OnKFHDInfo(const ProtoMessage::MsgActivityKFHDInfoResult& reply) {
    const auto& info = reply.info();
    const std::array<bool, 6> flags{info.r(), info.r_plus(), info.sr(), info.sr_plus(), info.ssr(), info.ssr_plus()};
    for (std::size_t i = 0; i < flags.size(); ++i)
        _dic__quality_level__can_get.set(kFirstClaimLevel + static_cast<int32_t>(i), flags[i]);
    _OnHeroUpdate();
    if_tshj_get_reward = reply.if_tshj_get_reward();
}

namespace KFHDCommand {

void KFHDGetInfo() {
    if (!User::is_kfhd_open) return;
    post<ProtoMessage::MsgActivityKFHDInfoResult>(
        "lobby/out/activity_kfhd_get_info", {},
        {&KFHDProxy::getInstance(), [](const ProtoMessage::MsgActivityKFHDInfoResult& reply) {
             auto& proxy = KFHDProxy::getInstance();
             proxy.OnKFHDInfo(reply);
             // Must come after OnKFHDInfo, which has just stored whether the race reward was paid.
             // The event flag is read again because it may have changed while the request was
             // under way.
             if (User::is_kfhd_open && !proxy.IfTSHJOpen() && !proxy.if_tshj_get_reward)
                 GameService::HttpPost("lobby/out/activity_tshj_get_reward", User::packHttpParam());
         }});
}

// A closed tab shows a prompt and sends nothing. The reply carries the claim flags anew, so
// OnKFHDInfo also puts out the dot of the level just claimed.
void TSJLGetHero(int32_t quality_level) {
    if (!KFHDProxy::getInstance().IfTSJLOpen()) return Prompt::autoAlert(Lang::get("ACTIVITY_END"));
    CustomGiftProxy::setCanNotify(false, true);
    post<ProtoMessage::MsgActivityKFHDInfoResult>("lobby/out/activity_tsjl_get_hero",
                                                  {{"quality_level", quality_level}},
                                                  {&KFHDProxy::getInstance(), &KFHDProxy::OnKFHDInfo});
}

}  // namespace KFHDCommand

template class Tavrel::ConfigSingleton<ActivityKfhdDuringTimeConfigManager>;
