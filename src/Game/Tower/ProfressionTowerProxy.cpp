/*
 * Fetches the profession towers' settings, keeps them by tower type, and answers from them whether
 * a tower is open today and how many fights it allows. The startup hook runs Initialize, which
 * sends the settings request and attaches the day-change handler. Tower info replies go to
 * SkyTowerProxy, which then calls UpdateProfressionRedDot here. That call combines both proxies'
 * state and does its work once, until a day change clears isRedInit.
 */
#include "Game/Tower/ProfressionTowerProxy.h"

#include "Game/Common/LevelOpenConfig.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/UserSession.h"
#include "Game/Tower/SkyTowerCommand.h"
#include "Game/Tower/SkyTowerProxy.h"
#include "engine/core/StartOver.h"
#include "engine/core/StartOverInstance.h"
#include "framework/core/ObserverCode.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
const bool kStartup =
    LoginStartup::add("ProfressionTowerProxy.Initialize", [] { ProfressionTowerProxy::getInstance().Initialize(); });

bool professionLevelOpen() { return LevelOpenConfig::CheckLevelOpen(ServerShared::LevelOpenID::PROFESSION_TOWER); }
}  // namespace

// Whether the towers' dots were lit this session is the client's own mark, held with the dots it lit: put back with
// the others when a run of screens starts each over.
[[maybe_unused]] static const bool kMarksHeld = engine::holdsMarks([] {
    return [kept = ProfressionTowerProxy::getInstance().isRedInit] {
        // Calls getInstance again rather than keeping a reference, so the mark lands on whichever
        // instance is current when it is put back.
        ProfressionTowerProxy::getInstance().isRedInit = kept;
    };
});

ProfressionTowerProxy& ProfressionTowerProxy::getInstance() {
    return engine::instanceUntilStartOver<ProfressionTowerProxy>([] { return new ProfressionTowerProxy; });
}

void ProfressionTowerProxy::Initialize() {
    RequestProfressionTowerConfig();
    Observer::getInstance().attach(ObserverCode::DAY_CHANGE, {this, &ProfressionTowerProxy::onDayChange}, false);
}

void ProfressionTowerProxy::RequestProfressionTowerConfig() {
    GameService::HttpPost<ProtoMessage::MsgProfressionTowerConfigResult>(
        "lobby/out/profression_tower_get_config", UserSession::packHttpParam(),
        {this, &ProfressionTowerProxy::OnGetProfressionConfig}, {}, false, false, false);
}

void ProfressionTowerProxy::OnGetProfressionConfig(const ProtoMessage::MsgProfressionTowerConfigResult& result) {
    // Cleared first so that a tower missing from the new reply does not keep its old settings.
    _dic_config.clear();
    for (const auto& config : result.configs()) _dic_config[static_cast<TowerType>(config.type())] = config;
}

void ProfressionTowerProxy::onDayChange(const engine::Any&) {
    // Must be cleared before the reply arrives, or UpdateProfressionRedDot would return at once.
    // Any profession tower type would do in the request, since one reply covers them all.
    isRedInit = false;
    SkyTowerCommand::requestSkyTowerInfo(TowerType::ARCHER_TOWER);
}

bool ProfressionTowerProxy::IsOpen(TowerType tower, bool is_showalert) const {
    if (!professionLevelOpen()) return false;
    // With week_time "1|3|5", day 3 is found and day 2 is not. Day numbers have one digit, so a
    // match cannot be part of a longer number. A tower without settings gives an empty text and
    // counts as closed.
    const bool open = GetOpenTime(tower).find(std::to_string(Tavrel::TimeUtil::getDayOfWeek())) != std::string::npos;
    if (!open && is_showalert) Prompt::autoAlert(Lang::get("PROFRESSION_TIME_ERROR"));
    return open;
}

int32_t ProfressionTowerProxy::GetBattleMaxNum(TowerType tower) const {
    auto found = _dic_config.find(tower);
    return found == _dic_config.end() ? 0 : found->second.max_num();
}

std::string ProfressionTowerProxy::GetOpenTime(TowerType tower) const {
    auto found = _dic_config.find(tower);
    return found == _dic_config.end() ? std::string{} : found->second.week_time();
}

void ProfressionTowerProxy::UpdateProfressionRedDot() {
    if (isRedInit) return;
    isRedInit = true;
    if (!professionLevelOpen()) return;
    namespace Nodes = Tavrel::RedDotNodes;
    const std::pair<TowerType, std::string_view> dots[] = {{TowerType::SOLDIER_TOWER, Nodes::PROFRESSION_SOLDIER},
                                                           {TowerType::ARCHER_TOWER, Nodes::PROFRESSION_ARCHER},
                                                           {TowerType::WIZARD_TOWER, Nodes::PROFRESSION_WIZARD}};
    auto& towers = SkyTowerProxy::getInstance();
    for (const auto& [tower, node] : dots) {
        // With 3 fights allowed, 1 made and layer 40 of 100 reached, the dot is on; at layer 100
        // it is off. False is posted too, so a dot lit the day before goes out.
        const bool on =
            IsOpen(tower, false) && towers.GetBattle_num(tower) > 0 && towers.GetLayer(tower) < towerLayerCount(tower);
        Tavrel::RedDotManager::instance().postEvent(node, on);
    }
}
