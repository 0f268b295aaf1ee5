/*
 * Shows one tower's page around its next layer to fight, with data from SkyTowerProxy and the
 * layer records. OnShowScene picks the tower, listens for SKY_TOWER_INFO and SKY_MOVE, then either
 * requests the tower's info or draws what the proxy holds. RefreshList builds the window of layers
 * and may leave a climb pending in ismove; a later SKY_MOVE notice lets OnMove carry it out.
 * Countdown runs beside this through the scheduler, and OnHideScene has to undo both the listeners
 * and that registration.
 */
#include "Game/Tower/ui/SkyTowerUIScene.h"

#include "Game/Common/WidgetRefs.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Lobby/MainMenu.h"
#include "Game/Rank/RankScreens.h"
#include "Game/Tower/SkyTowerCommand.h"
#include "Game/Tower/SkyTowerProxy.h"
#include "Game/Tower/TowerScreens.h"
#include "Game/Tower/ui/SkyTowerLayerUIDialog.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/ObserverCode.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/NoticeBarUIFlow.h"
#include "framework/ui/widgets/ScrollScript.h"

namespace {

using WidgetRefs::show;

const Tavrel::ScreenClass<SkyTowerUIScene> kTowerScene{SkyTowerUIScene::PREFAB_PATH};
const Tavrel::ScreenEntry<SkyTowerScreen> kSkyTowerScreen{
    [](const SkyTowerScreen& s) { SkyTowerUIScene::Open(s.tower); }};

constexpr int kShown = 3;           // layers shown below and above the current one
constexpr int kCountdownBelow = 3;  // the countdown runs while fewer stones are held
constexpr int kRankTypeSkyTower = 3;

SkyTowerProxy& towers() { return SkyTowerProxy::getInstance(); }

// Tower number 2, for example, gets rank type 6; the sky tower does not pass through here and
// sends 0.
int rankTypeOf(TowerType tower) { return static_cast<int>(tower) + 4; }
}  // namespace

// Text that is not a number reads as 0 through atoi, and a number outside 0 to 3, such as "7", is
// turned into 0, so both open the sky tower.
void SkyTowerUIScene::Open(const std::string& param) {
    int tower = 0;
    if (!param.empty()) tower = std::atoi(param.c_str());
    if (tower < 0 || tower > 3) tower = 0;
    Open(static_cast<TowerType>(tower));
}

void SkyTowerUIScene::Open(TowerType tower) {
    Tavrel::SceneManager::instance().pushScene<SkyTowerUIScene>(engine::Any(tower));
}

void SkyTowerUIScene::OnAwake() {
    SkyTowerUISceneGen::OnAwake();
    // Without the scroll view m_scrollview stays null, which is why RefreshList and OnMove test it
    // before use.
    if (!c_c_commonscrollview) return;
    engine::Node* holder = c_c_commonscrollview->node();
    m_scrollview = holder->getOrAddComponent<Tavrel::ScrollScript>();
    m_scrollview->itemWidth = 720;
    m_scrollview->itemHeight = 270;
    m_scrollview->columnCount = 1;
    m_scrollview->rowCount = 7;
    m_scrollview->registEvent([this](Tavrel::UITemplate* item, int index) { FillItem(item, index); });
}

void SkyTowerUIScene::OnShowScene(const engine::Any& param) {
    SkyTowerUISceneGen::OnShowScene(param);
    // The parameter must hold a TowerType exactly; with anything else the page keeps the tower it
    // had.
    if (const auto* tower = param.tryGet<TowerType>()) type = *tower;
    const bool sky = type == TowerType::Common;
    show(c_sky_show, sky);
    show(c_profression_show, !sky);
    show(c_m_image_bg_sky, sky);
    show(c_m_image_bg_soldier, type == TowerType::SOLDIER_TOWER);
    show(c_m_image_bg_archer, type == TowerType::ARCHER_TOWER);
    show(c_m_image_bg_wizard, type == TowerType::WIZARD_TOWER);

    // The highest configured layer, which RefreshList needs to recognise the top of the tower, so
    // it is found before any refresh can run.
    max_jump = 0;
    for (const auto& record : ProfressionConfigManager::getInstance().GetConfigs(type))
        max_jump = std::max(max_jump, record.layer);

    towers().observer.attach(ObserverCode::SKY_TOWER_INFO, {this, &SkyTowerUIScene::RefreshList}, false);
    towers().observer.attach(ObserverCode::SKY_MOVE, {this, &SkyTowerUIScene::OnMove}, false);
    // A layer below 1 is taken as info not yet received. The listeners are attached above, so the
    // notice that follows a reply finds RefreshList ready.
    if (towers().GetLayer(type) < 1) {
        SkyTowerCommand::requestSkyTowerInfo(type);
    } else {
        UpdateStone();
        RefreshList();
    }
    MainMenu::dock(c_mainmenu_slot, MainMenuHighLightPos::NONE);
    if (auto* notice = Tavrel::NoticeBarUIFlow::Instance()) notice->showNotice();
    if (sky) towers().in_skytower_scene = true;
    if (towers().stone_count < kCountdownBelow) {
        show(c_text_countdown, true);
        Countdown();
    } else {
        show(c_text_countdown, false);
    }
    c_title_text->setText(Lang::get(towerNameKey(type)));
}

void SkyTowerUIScene::OnHideScene() {
    towers().observer.detach(ObserverCode::SKY_TOWER_INFO, {this, &SkyTowerUIScene::RefreshList});
    towers().observer.detach(ObserverCode::SKY_MOVE, {this, &SkyTowerUIScene::OnMove});
    if (auto* notice = Tavrel::NoticeBarUIFlow::Instance()) notice->hideNotice();
    towers().in_skytower_scene = false;
    // A registration left behind would go on calling Countdown on a hidden page.
    StopCountdown();
    SkyTowerUISceneGen::OnHideScene();
}

void SkyTowerUIScene::UpdateStone() {
    c_text_count_key->setText(std::to_string(towers().stone_count));
    // Any running countdown is dropped first, so that starting it here does not leave two
    // registrations.
    StopCountdown();
    if (towers().stone_count < kCountdownBelow) Countdown();
}

void SkyTowerUIScene::RefreshList(const engine::Any&) {
    const auto& records = ProfressionConfigManager::getInstance().GetConfigs(type);
    auto& configs = ProfressionConfigManager::getInstance();
    // The layer to fight is the one after the last beaten: 12 beaten gives 13. At the top no such
    // record exists, and the page stays on the last layer.
    layer_jump = towers().GetLayer(type) + 1;
    if (!configs.Find(type, layer_jump)) layer_jump -= 1;

    skylist.clear();
    // At the very start an entry for layer 0 is put below layer 1, so layer 1 does not stand at
    // the bottom of the list.
    if (layer_jump == 1) skylist.push_back({.type = type, .layer = 0});
    for (const auto& record : records) {
        // With layer_jump 13 this keeps layers 10 to 16, and showNum becomes 3, the index of layer
        // 13 in skylist.
        if (record.layer < layer_jump - kShown || record.layer > layer_jump + kShown) continue;
        skylist.push_back(record);
        if (record.layer == layer_jump) showNum = static_cast<int32_t>(skylist.size()) - 1;
    }
    auto last = diclastlayer.find(type);
    const int32_t last_layer = last == diclastlayer.end() ? 0 : last->second;
    // Near either end the list has a fixed position and no climb starts: with 100 layers that
    // means layers 1 and 2, and 98 to 100. Between them a climb is due when this page showed the
    // tower before at another layer; a last_layer of 0 means it has not.
    if (layer_jump <= 2) {
        showNum = 0;
    } else if (layer_jump > max_jump - kShown) {
        showNum = 2;
    } else if (last_layer != 0 && last_layer != layer_jump) {
        ismove = true;
    }
    // A pending climb starts one row early. Going from 12 to 13 in the window 10 to 16, showNum
    // drops from 3 to 2, the row of the beaten layer 12, and OnMove then runs the list on.
    if (ismove) showNum -= 1;
    diclastlayer[type] = layer_jump;
    if (m_scrollview)
        m_scrollview->RefreshScrollView<ItemSkyTowerLayerUITpl>(static_cast<int>(skylist.size()), showNum);

    c_text_count_key->setText(std::to_string(towers().stone_count));
    if (type != TowerType::Common) {
        const int32_t left = towers().GetBattle_num(type);
        c_battle_num->setText(left < 1 ? Lang::get("PROFRESSION_BATTLE_ZERO_NUM")
                                       : Lang::format("PROFRESSION_BATTLE_NUM", std::to_string(left)));
    }
    if (towers().stone_count < kCountdownBelow) {
        StopCountdown();
        Countdown();
    }
}

void SkyTowerUIScene::FillItem(Tavrel::UITemplate* item, int index) {
    auto* layer_item = dynamic_cast<ItemSkyTowerLayerUITpl*>(item);
    if (!layer_item || index < 0 || index >= static_cast<int>(skylist.size())) return;
    layer_item->setInfo(skylist[index], layer_jump);
    // This row is the layer just below the current one. Its figure is hidden at once unless a
    // climb is pending; then it stays visible so that OnMove can fade it.
    if (skylist[index].layer + 1 == layer_jump) {
        m_beforeitem = layer_item;
        if (!ismove) layer_item->SetFade("hide");
    }
}

// Fades the beaten layer's figure, after the list has run if a climb is pending, otherwise at
// once. While the list runs ismoveing turns further notices away, and the run's callback clears
// it.
void SkyTowerUIScene::OnMove(const engine::Any&) {
    if (ismoveing) return;
    if (ismove && m_scrollview) {
        ismoveing = true;
        m_scrollview->SetRun({this, [this] {
                                  ismoveing = false;
                                  if (m_beforeitem) m_beforeitem->SetFade("fade");
                              }});
    } else if (m_beforeitem) {
        m_beforeitem->SetFade("fade");
    }
    // Cleared here so that the next refresh does not shift showNum again for a climb already made.
    ismove = false;
}

void SkyTowerUIScene::Countdown() {
    auto& state = towers();
    if (state.refresh_time != 0) {
        // The refresh interval less the time since the last refresh: 600 with 200 gone leaves 400.
        // The text is held at 0 when the time has run over.
        const int32_t remaining = Tavrel::CommonGlobalConfig::Instance().SKY_STONE_REFRESH_TIME -
                                  (Tavrel::TimeUtil::now() - state.refresh_time);
        c_text_countdown->setText(SkyTowerProxy::GetTime(std::max(remaining, 0)));
        if (remaining < 1) {
            // The reply carries the new stones, and its refresh starts the countdown again.
            SkyTowerCommand::requestSkyTowerInfo(TowerType::Common);
            return;
        }
    }
    if (state.stone_count >= kCountdownBelow) {
        show(c_text_countdown, false);
        return;
    }
    show(c_text_countdown, true);
    // Keeps the countdown going. The branches that return above register nothing, so it ends
    // there.
    Tavrel::Scheduler::getInstance().RegisterPoint({this, &SkyTowerUIScene::Countdown}, 1);
}

void SkyTowerUIScene::StopCountdown() {
    Tavrel::Scheduler::getInstance().UnregisterPoint({this, &SkyTowerUIScene::Countdown});
}

void SkyTowerUIScene::OpenCurrentLayer(bool profession_dialog) {
    const ProfressionTowerConfig* record = ProfressionConfigManager::getInstance().Find(type, layer_jump);
    if (!record) return;  // the tower's info has not come yet
    // The dialogs get a copy of the record, not a pointer into the configuration.
    ProfressionTowerConfig shown = *record;
    if (profession_dialog && shown.type == TowerType::Common) {
        Tavrel::PopUpManager::instance().AddPopUp<ProfressionTowerLayerUIDialog>(
            {.param = engine::Any(shown), .show_mask = true, .click_mask_close = true, .mask_alpha = 0.5f});
        return;
    }
    SkyTowerLayerUIDialog::OpenFor(shown);
}

void SkyTowerUIScene::_OnClickButton_add_key() {
    SkyTowerUISceneGen::_OnClickButton_add_key();
    SkyTowerCommand::showBuySkyStoneDialog();
}

void SkyTowerUIScene::_OnClickButton_fight_all() {
    SkyTowerUISceneGen::_OnClickButton_fight_all();
    SkyTowerCommand::requestSkyTowerSweep();
}

void SkyTowerUIScene::_OnClickButton_change() {
    SkyTowerUISceneGen::_OnClickButton_change();
    OpenCurrentLayer(false);
}

void SkyTowerUIScene::_OnClickButton_change_profression() {
    SkyTowerUISceneGen::_OnClickButton_change_profression();
    OpenCurrentLayer(true);
}

void SkyTowerUIScene::_OnClickButton_rank() {
    SkyTowerUISceneGen::_OnClickButton_rank();
    openRankScreen(RankScreen{std::to_string(kRankTypeSkyTower), type == TowerType::Common ? 0 : rankTypeOf(type)});
}

void SkyTowerUIScene::_OnClickButton_help() {
    SkyTowerUISceneGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{type == TowerType::Common ? kSkyFaq : kProfessionFaq});
}

void SkyTowerUIScene::_OnClickButton_return() {
    SkyTowerUISceneGen::_OnClickButton_return();
    Tavrel::SceneManager::instance().popScene();
}
