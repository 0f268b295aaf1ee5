/*
 * Runs the page on which a player chooses between the sky tower and three profession towers.
 * Refresh redraws the whole page from the tower and opening-time proxies, and runs again on a day
 * change or new tower info while the scene is shown. OnAwake prepares one animated figure per
 * profession tower, and Refresh starts or stops it. The tower buttons lead to SkyTowerUIScene, the
 * profession ones through a check that the tower is open.
 */
#include "Game/Tower/ui/SkyTowerSelectUIScene.h"

#include "Game/Common/WidgetRefs.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Lobby/MainMenu.h"
#include "Game/Tower/ProfressionTowerProxy.h"
#include "Game/Tower/SkyTowerCommand.h"
#include "Game/Tower/SkyTowerProxy.h"
#include "Game/Tower/TowerScreens.h"
#include "Game/Tower/ui/SkyTowerUIScene.h"
#include "engine/anim/Clip.h"
#include "engine/core/Log.h"
#include "framework/core/ObserverCode.h"
#include "framework/net/LogService.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/Lang.h"

namespace {

using WidgetRefs::show;

const Tavrel::ScreenClass<SkyTowerSelectUIScene> kSelect{SkyTowerSelectUIScene::PREFAB_PATH};
const Tavrel::ScreenEntry<SkyTowerSelectScreen> kSkyTowerSelectScreen{
    [](const SkyTowerSelectScreen& s) { SkyTowerSelectUIScene::Open(s.param); }};

// An open tower's figure breathes; a closed one stands still.
constexpr const char* kIdleClip = R"({"name": "idle", "length": 2.4, "loop": true, "curves": [
    {"path": "", "property": "scale", "keys": [[0, 1], [1.2, 1.03], [2.4, 1]]}]})";

// Anything but the soldier and archer towers gets the wizard's dot. That is enough for
// EnterProfession, which is called with the three profession towers only.
std::string_view redDotOf(TowerType tower) {
    namespace Nodes = Tavrel::RedDotNodes;
    switch (tower) {
        case TowerType::SOLDIER_TOWER:
            return Nodes::PROFRESSION_SOLDIER;
        case TowerType::ARCHER_TOWER:
            return Nodes::PROFRESSION_ARCHER;
        default:
            return Nodes::PROFRESSION_WIZARD;
    }
}

// "1|3|5" gives "1", "3" and "5"; a text without a bar gives one entry, even when it is empty.
std::vector<std::string> splitDays(const std::string& text) {
    std::vector<std::string> days;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = text.find('|', start);
        days.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return days;
}

// Builds the text key from the day, so "3" looks up WEEKLY_3. A position past the end gives an
// empty text: for "1|3" the third name is blank.
std::string dayName(const std::vector<std::string>& days, std::size_t i) {
    return i < days.size() ? Lang::get("WEEKLY_" + days[i]) : std::string{};
}
}  // namespace

void SkyTowerSelectUIScene::Open(const std::string&) {
    Tavrel::SceneManager::instance().pushScene<SkyTowerSelectUIScene>();
}

void SkyTowerSelectUIScene::OnAwake() {
    SkyTowerSelectUISceneGen::OnAwake();
    // The order soldier, archer, wizard is shared: _figures takes its index from here, and both
    // the rows in Refresh and the arithmetic in animating rely on it.
    const engine::Ref<engine::Button>* buttons[] = {&c_button_soldier, &c_button_archer, &c_button_wizard};
    for (std::size_t i = 0; i < _figures.size(); ++i) {
        const auto& button = *buttons[i];
        // A skipped button leaves its figure null, which Refresh and animating both test before
        // use.
        if (!button || !button->node()->parent()) continue;
        auto* player = button->node()->parent()->getOrAddComponent<engine::ClipPlayer>();
        std::string error;
        if (auto clip = engine::Clip::parse(kIdleClip, error))
            player->addClip(clip);
        else
            engine::log::error("tower figure clip: {}", error);
        // Whether a figure moves depends on its tower being open, so Refresh has to start it and
        // not the mere enabling of the node.
        player->setPlayOnEnable(false);
        _figures[i] = player;
    }
}

void SkyTowerSelectUIScene::OnShowScene(const engine::Any& param) {
    SkyTowerSelectUISceneGen::OnShowScene(param);
    Observer::getInstance().attach(ObserverCode::DAY_CHANGE, {this, &SkyTowerSelectUIScene::Refresh}, false);
    SkyTowerProxy::getInstance().observer.attach(ObserverCode::SKY_TOWER_INFO, {this, &SkyTowerSelectUIScene::Refresh},
                                                 true);
    auto& towers = SkyTowerProxy::getInstance();
    bool climbed = false;
    // Tower info is requested only while no profession tower has reached layer 1. Layers of 0, 3
    // and 0 already count as climbed and send nothing.
    for (TowerType tower : kProfessionTowers) climbed = climbed || towers.GetLayer(tower) >= 1;
    if (!climbed) SkyTowerCommand::requestSkyTowerInfo(TowerType::ARCHER_TOWER);
    MainMenu::dock(c_mainmenu_slot, MainMenuHighLightPos::NONE);
}

void SkyTowerSelectUIScene::OnHideScene() {
    // The two subscriptions sit on different observers, the global one and the proxy's own, so
    // each must be ended where it was made.
    Observer::getInstance().detach(ObserverCode::DAY_CHANGE, {this, &SkyTowerSelectUIScene::Refresh});
    SkyTowerProxy::getInstance().observer.detach(ObserverCode::SKY_TOWER_INFO, {this, &SkyTowerSelectUIScene::Refresh});
    SkyTowerSelectUISceneGen::OnHideScene();
}

void SkyTowerSelectUIScene::Refresh(const engine::Any&) {
    c_text_name_sky->setText(Lang::get(towerNameKey(TowerType::Common)));
    struct Row {
        TowerType tower;
        engine::Ref<engine::Text> name, progress, time;
        engine::Ref<engine::Image> lock;
    };
    const Row rows[] = {
        {TowerType::SOLDIER_TOWER, c_text_name_soldier, c_text_guanka_soldier, c_text_time_soldier, c_suo_soldier},
        {TowerType::ARCHER_TOWER, c_text_name_archer, c_text_guanka_archer, c_text_time_archer, c_suo_archer},
        {TowerType::WIZARD_TOWER, c_text_name_wizard, c_text_guanka_wizard, c_text_time_wizard, c_suo_wizard}};
    auto& settings = ProfressionTowerProxy::getInstance();
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        row.name->setText(Lang::get(towerNameKey(row.tower)));
        const int32_t count = towerLayerCount(row.tower);
        // The stage shown is the next one to fight, capped at the tower's height: with 100 layers,
        // a GetLayer of 7 shows 8/100 and a GetLayer of 100 stays at 100/100.
        const int32_t next = std::min(SkyTowerProxy::getInstance().GetLayer(row.tower) + 1, count);
        row.progress->setText(Lang::format("TRIAL_STAGE", std::to_string(next) + "/" + std::to_string(count)));
        const auto days = splitDays(settings.GetOpenTime(row.tower));
        // The text takes exactly three day names, and dayName fills the places of missing days
        // with blanks.
        row.time->setText(Lang::format("PROFRESSION_DESC", dayName(days, 0), dayName(days, 1), dayName(days, 2)));
        const bool open = settings.IsOpen(row.tower, false);
        // The opening days and the lock appear only on a closed tower.
        show(row.time, !open);
        show(row.lock, !open);
        if (_figures[i]) {
            // A figure already moving is left alone, because Refresh can run many times while the
            // scene is up and starting again would make it jump. The stop covers a tower that
            // closes when the day changes.
            if (open && !_figures[i]->isPlaying())
                _figures[i]->play("idle");
            else if (!open)
                _figures[i]->stop();
        }
    }
}

bool SkyTowerSelectUIScene::animating(TowerType tower) const {
    // Towers are expected to be numbered from 1 in the order of _figures. A value of 0 wraps round
    // to a huge unsigned index, which the size test below turns into false.
    const auto i = static_cast<std::size_t>(tower) - 1;
    return i < _figures.size() && _figures[i] && _figures[i]->isPlaying();
}

void SkyTowerSelectUIScene::EnterProfession(TowerType tower) {
    // A closed tower stops here, before the scene opens and before its red dot is switched off, so
    // the dot survives a refused tap.
    if (!ProfressionTowerProxy::getInstance().IsOpen(tower, true)) return;
    SkyTowerUIScene::Open(tower);
    Tavrel::RedDotManager::instance().postEvent(redDotOf(tower), false);
}

void SkyTowerSelectUIScene::_OnClickbutton_sky() {
    SkyTowerSelectUISceneGen::_OnClickbutton_sky();
    // Unlike the profession towers, this one is entered without asking IsOpen.
    SkyTowerUIScene::Open(TowerType::Common);
    Tavrel::LogService::LogButtonClick("pve_skytower");
}

void SkyTowerSelectUIScene::_OnClickButton_Soldier() {
    SkyTowerSelectUISceneGen::_OnClickButton_Soldier();
    EnterProfession(TowerType::SOLDIER_TOWER);
}

void SkyTowerSelectUIScene::_OnClickButton_Archer() {
    SkyTowerSelectUISceneGen::_OnClickButton_Archer();
    EnterProfession(TowerType::ARCHER_TOWER);
}

void SkyTowerSelectUIScene::_OnClickButton_Wizard() {
    SkyTowerSelectUISceneGen::_OnClickButton_Wizard();
    EnterProfession(TowerType::WIZARD_TOWER);
}

void SkyTowerSelectUIScene::_OnClickButton_help() {
    SkyTowerSelectUISceneGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{kFaqId});
}

void SkyTowerSelectUIScene::_OnClickButton_return() {
    SkyTowerSelectUISceneGen::_OnClickButton_return();
    // Takes back the push made by Open, returning to the scene below.
    Tavrel::SceneManager::instance().popScene();
}
