/*
 * Runs a scene of tabs in which each toggle is paired with one panel. OnAwake builds the pairs,
 * and the later methods look panels up there. A click handler checks its conditions, then goes to
 * ShowPanel, which hides the active panel and brings up the new one, or to _Refuse, which puts the
 * toggles back. OnPush draws the first tab itself and clears the refresh flag, so an OnShowScene
 * coming after it does not draw the codex a second time, while later shows do.
 */
#include "Game/HeroArchive/ui/HeroArchiveUIScene.h"

#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/widgets/AttributeWidgets.h"
#include "Game/Hero/widgets/IconHero02UITpl.h"
#include "Game/HeroArchive/HeroArchiveScreens.h"
#include "Game/HeroArchive/ui/HeroArchivePanelUITpl.h"
#include "Game/HeroArchive/ui/HeroPalacePanelUITpl.h"
#include "Game/HeroGrowth/widgets/HeroTalentUITpl.h"
#include "Game/Lobby/MainMenu.h"
#include "Game/Skin/ui/HeroSkinPanelUITpl.h"
#include "Game/Skin/ui/SkinCollectScreens.h"
#include "engine/ui/Toggle.h"
#include "framework/assets/AssetsHost.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/UIManager.h"

namespace {
const Tavrel::ScreenClass<HeroArchiveUIScene> kScene{"Main/HeroArchive/HeroArchiveUIScene"};
constexpr const char* kSwitchSound = "btn_switch1";

bool levelOpen(ServerShared::LevelOpenID id) { return Utils::CheckLevelOpen(static_cast<int32_t>(id)); }

using WidgetRefs::show;
}  // namespace

static const Tavrel::ScreenEntry<HeroArchiveScreen> kHeroArchiveScreenEntry{
    [](const HeroArchiveScreen&) { HeroArchiveUIScene::Open(); }};

void HeroArchiveUIScene::Open(const std::string&) { Tavrel::SceneManager::instance().pushScene<HeroArchiveUIScene>(); }

// Each panel component is taken from its widget's node or added there. A tab whose widget is
// missing keeps a null panel, and ShowPanel ignores such a tab.
void HeroArchiveUIScene::OnAwake() {
    HeroArchiveUISceneGen::OnAwake();
    if (c_heroarchivepaneluitpl)
        _panel_archive =
            Tavrel::SceneObjectEx::AddComponentIfNeeded<HeroArchivePanelUITpl>(c_heroarchivepaneluitpl->node());
    if (c_heropalacepaneluitpl)
        _panel_palace =
            Tavrel::SceneObjectEx::AddComponentIfNeeded<HeroPalacePanelUITpl>(c_heropalacepaneluitpl->node());
    Tavrel::IUIPanel* talent = nullptr;
    if (c_herotalentuitpl)
        talent = Tavrel::SceneObjectEx::AddComponentIfNeeded<HeroTalentUITpl>(c_herotalentuitpl->node());
    Tavrel::IUIPanel* collections = nullptr;
    if (c_heroskincollectpaneluitpl)
        collections =
            Tavrel::SceneObjectEx::AddComponentIfNeeded<HeroSkinCollectPanelUITpl>(c_heroskincollectpaneluitpl->node());
    Tavrel::IUIPanel* skins = nullptr;
    if (c_heroskinpaneluitpl)
        skins = Tavrel::SceneObjectEx::AddComponentIfNeeded<HeroSkinPanelUITpl>(c_heroskinpaneluitpl->node());
    // The order matters to GetCurActiveToggle, which returns the first pair whose panel node is
    // active.
    _panel_dict = {{c_toggle_tab_acrhive.get(), _panel_archive},
                   {c_toggle_tab_skin.get(), collections},
                   {c_toggle_tab_skin_all.get(), skins},
                   {c_toggle_tab_palace.get(), _panel_palace},
                   {c_toggle_tab_talent.get(), talent}};
    show(c_toggle_tab_palace, !Tavrel::AssetsHost::isReview());
}

// The toggles are set without notification, because a notified change would run the click
// handlers, with their sound and a second ShowPanel.
void HeroArchiveUIScene::OnPush(const engine::Any& param) {
    HeroArchiveUISceneGen::OnPush(param);
    for (const Tab& tab : _panel_dict)
        if (tab.toggle) tab.toggle->setIsOnWithoutNotify(false);
    if (c_toggle_tab_acrhive) c_toggle_tab_acrhive->setIsOnWithoutNotify(true);
    // The true forces a redraw even when the codex node is already active.
    ShowPanel(c_toggle_tab_acrhive.get(), true);
    _need_refresh = false;
}

void HeroArchiveUIScene::OnShowScene(const engine::Any& param) {
    // Checked on each show and not once in OnAwake, since the player's level can rise while the
    // scene exists.
    show(c_toggle_tab_talent, levelOpen(ServerShared::LevelOpenID::HERO_TALENT));
    HeroArchiveUISceneGen::OnShowScene(param);
    if (_need_refresh) RefreshHeroArchive();
    _need_refresh = true;
    MainMenu::dock(c_mainmenu_slot, MainMenuHighLightPos::HERO);
    show(c_toggle_tab_skin, !Tavrel::AssetsHost::isReview());
    show(c_toggle_tab_skin_all, !Tavrel::AssetsHost::isReview());
}

// Hiding through HideAllUI gives the panel that was open its OnHidePanel call.
void HeroArchiveUIScene::OnPop() {
    HeroArchiveUISceneGen::OnPop();
    HideAllUI();
}

const HeroArchiveUIScene::Tab* HeroArchiveUIScene::_TabOf(const engine::Toggle* toggle) const {
    for (const Tab& tab : _panel_dict)
        if (tab.toggle == toggle) return &tab;
    return nullptr;
}

// Reads the state from the panel nodes and not from _cur_toggle, so after HideAllUI it returns
// null although _cur_toggle still names the last tab.
engine::Toggle* HeroArchiveUIScene::GetCurActiveToggle() const {
    for (const Tab& tab : _panel_dict)
        if (tab.panel && tab.panel->panelNode() && tab.panel->panelNode()->activeSelf()) return tab.toggle;
    return nullptr;
}

// Panels that are already inactive are skipped, so OnHidePanel reaches only those that were
// showing.
void HeroArchiveUIScene::HideAllUI() {
    for (const Tab& tab : _panel_dict) {
        if (!tab.panel || !tab.panel->panelNode() || !tab.panel->panelNode()->activeSelf()) continue;
        tab.panel->panelNode()->setActive(false);
        tab.panel->OnHidePanel();
    }
}

void HeroArchiveUIScene::ShowPanel(engine::Toggle* toggle, bool is_showing_reshow, const engine::Any& param) {
    if (toggle == GetCurActiveToggle() && !is_showing_reshow) return;
    // The lookup comes before HideAllUI, so a toggle without a panel leaves the current panel on
    // screen.
    const Tab* tab = _TabOf(toggle);
    if (!tab || !tab->panel) return;
    HideAllUI();
    // The node is active before OnShowPanel runs, so the panel draws itself on a live node.
    if (tab->panel->panelNode()) tab->panel->panelNode()->setActive(true);
    tab->panel->OnShowPanel(param);
    _cur_toggle = toggle;
}

void HeroArchiveUIScene::RefreshHeroArchive() {
    if (_panel_archive) _panel_archive->Refresh();
}

// The refused toggle is already on when its handler runs, but ShowPanel was not called, so
// _cur_toggle still names the previous tab. Example: a refused palace click on the codex turns the
// codex toggle on again and the palace one off, and the codex panel never left.
void HeroArchiveUIScene::_Refuse(engine::Toggle* refused) {
    if (_cur_toggle) _cur_toggle->setIsOnWithoutNotify(true);
    if (refused) {
        refused->setIsOnWithoutNotify(false);
        // Toggling the group's holder redraws the toggles in their restored states.
        if (engine::Node* holder = refused->node()->parent()) {
            holder->setActive(false);
            holder->setActive(true);
        }
    }
}

void HeroArchiveUIScene::_OnClickToggle_tab_acrhive(bool on) {
    if (!on) return;
    postSound(kSwitchSound);
    ShowPanel(c_toggle_tab_acrhive.get(), true);
}

void HeroArchiveUIScene::_OnClickToggle_tab_skin(bool on) {
    if (!on) return;
    // The checks stop at the first failure, so a player below the level gets the level prompt and
    // not the function prompt as well.
    const bool open =
        Utils::CheckLevelOpenAndPrompt(static_cast<int32_t>(ServerShared::LevelOpenID::HERO_SKIN_COLLECT)) &&
        Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::HERO_SKIN_COLLECT) &&
        !Tavrel::AssetsHost::isReview();
    if (!open) return _Refuse(c_toggle_tab_skin.get());
    postSound(kSwitchSound);
    ShowPanel(c_toggle_tab_skin.get(), true);
}

void HeroArchiveUIScene::_OnClickToggle_tab_skin_all(bool on) {
    if (!on) return;
    const bool open = Utils::CheckLevelOpenAndPrompt(static_cast<int32_t>(ServerShared::LevelOpenID::HERO_SKIN)) &&
                      Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::HERO_SKIN) &&
                      !Tavrel::AssetsHost::isReview();
    if (!open) return _Refuse(c_toggle_tab_skin_all.get());
    postSound(kSwitchSound);
    ShowPanel(c_toggle_tab_skin_all.get(), true);
}

void HeroArchiveUIScene::_OnClickToggle_tab_palace(bool on) {
    if (!on) return;
    const bool open = Utils::CheckLevelOpenAndPrompt(static_cast<int32_t>(ServerShared::LevelOpenID::HERO_PALACE)) &&
                      Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::HERO_PALACE);
    if (!open) return _Refuse(c_toggle_tab_palace.get());
    postSound(kSwitchSound);
    ShowPanel(c_toggle_tab_palace.get(), true);
}

// No check here: OnShowScene hides this toggle until the level for it is reached.
void HeroArchiveUIScene::_OnClickToggle_tab_talent(bool on) {
    if (!on) return;
    postSound(kSwitchSound);
    ShowPanel(c_toggle_tab_talent.get(), true);
}
