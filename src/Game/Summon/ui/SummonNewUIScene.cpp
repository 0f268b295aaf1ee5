/*
 * Turns the parameter of a show into a tab and shows the panel registered under that tab's number.
 * Both Open overloads pack their argument into the scene parameter, and TabOf unpacks it in
 * OnShowScene. OnAwake has to fill _panel_control first, since Show can only pick among registered
 * panels.
 */
#include "Game/Summon/ui/SummonNewUIScene.h"

#include "Game/Common/GateUtils.h"
#include "Game/Lobby/MainMenu.h"
#include "Game/Summon/SummonCommand.h"
#include "Game/Summon/SummonScreens.h"
#include "Game/Summon/ui/PanelSummonHeroUITpl.h"
#include "Game/Summon/ui/PanelSummonRelicUITpl.h"
#include "engine/util/Number.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/NoticeBarUIFlow.h"

using ServerShared::SummonTab;

namespace {
const Tavrel::ScreenClass<SummonNewUIScene> kSummonScene{SummonNewUIScene::PREFAB_PATH};

// Returns null when the layout has no such binder; OnAwake then leaves that tab unregistered.
template <class Panel, class Binder>
Panel* attach(const engine::Ref<Binder>& binder) {
    return binder ? Tavrel::SceneObjectEx::AddComponentIfNeeded<Panel>(binder->node()) : nullptr;
}
}  // namespace

// Nothing refers to this object by name: constructing it hands over the function that opens the
// scene at a SummonScreen's tab.
static const Tavrel::ScreenEntry<SummonScreen> kSummonScreenEntry{
    [](const SummonScreen& s) { SummonNewUIScene::Open(s.tab); }};

void SummonNewUIScene::Open(const std::string& param) {
    engine::Any arg;
    // Empty text travels as an empty parameter, so TabOf falls through to the hero tab instead of
    // parsing a number from nothing.
    if (!param.empty()) arg = param;
    Tavrel::SceneManager::instance().pushScene<SummonNewUIScene>(arg);
}

void SummonNewUIScene::Open(SummonTab tab) { Tavrel::SceneManager::instance().pushScene<SummonNewUIScene>(tab); }

// The order of the tests does not matter, as a parameter holds one type at a time. Text "1" and
// the integer 1 both give the tab whose value is 1.
SummonTab SummonNewUIScene::TabOf(const engine::Any& param) {
    if (const auto* tab = param.tryGet<SummonTab>()) return *tab;
    if (const auto* text = param.tryGet<std::string>()) return static_cast<SummonTab>(engine::parseLenient<int>(*text));
    if (const auto* number = param.tryGet<int>()) return static_cast<SummonTab>(*number);
    return SummonTab::HERO;
}

void SummonNewUIScene::OnAwake() {
    SummonNewUISceneGen::OnAwake();
    auto* hero = attach<PanelSummonHeroUITpl>(c_panelsummonherouitpl);
    auto* relic = attach<PanelSummonRelicUITpl>(c_panelsummonrelicuitpl);
    if (hero && c_toggle_tab_hero)
        _panel_control.Regist(static_cast<int>(SummonTab::HERO), hero, c_toggle_tab_hero.get());
    // This check also prompts the player, while the one in OnShowScene silently hides the toggle.
    // Both use the same id and function name and should change together.
    if (relic && c_toggle_tab_relic)
        _panel_control.Regist(static_cast<int>(SummonTab::RELIC), relic, c_toggle_tab_relic.get(), [] {
            return Utils::CheckFunctionAndLevelOpenAndPrompt(kRelicLevelOpenId, kRelicFunction);
        });
}

void SummonNewUIScene::OnShowScene(const engine::Any& param) {
    SummonNewUISceneGen::OnShowScene(param);
    const SummonTab tab = TabOf(param);
    if (c_toggle_tab_relic)
        c_toggle_tab_relic->node()->setActive(Utils::CheckFunctionAndLevelOpen(kRelicLevelOpenId, kRelicFunction));
    // The panel is shown before fresh states are requested, because the relic panel listens only
    // between its OnShow and OnHide.
    _panel_control.Show(static_cast<int>(tab));
    SummonCommand::RequestSummonInfo();
    if (auto* notice = Tavrel::NoticeBarUIFlow::Instance()) notice->showNotice();
    MainMenu::dock(c_mainmenu_slot, MainMenuHighLightPos::NONE);
}

// Undoes the showNotice of OnShowScene; the notice bar may be absent in either place.
void SummonNewUIScene::OnHideScene() {
    if (auto* notice = Tavrel::NoticeBarUIFlow::Instance()) notice->hideNotice();
    SummonNewUISceneGen::OnHideScene();
}

void SummonNewUIScene::_OnClickButton_close() {
    SummonNewUISceneGen::_OnClickButton_close();
    Tavrel::SceneManager::instance().popScene();
}
