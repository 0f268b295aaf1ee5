/*
 * Runs a scene of three panels and decides which of them it opens on. Open pushes the scene with a
 * parameter, OnShowScene turns that into a tab number, and pick sets the toggles and runs the
 * handler a click would run. The handlers test their own gates and end in showOnly, which leaves
 * one panel active. While shown, the scene listens for level and armor changes and keeps a flag
 * raised on ArmorProxy; OnHideScene undoes both.
 */
#include "Game/Armor/ui/ArmorMakeUIScene.h"

#include "Game/Armor/ArmorProxy.h"
#include "Game/Armor/ArmorScreens.h"
#include "Game/Armor/ui/ArmorFusion.h"
#include "Game/Armor/ui/ArmorIllusionScreens.h"
#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Item/widgets/CountSelect.h"
#include "Game/Lobby/MainMenu.h"
#include "Game/Player/User.h"
#include "Game/Player/widgets/UserInfoTopUITpl.h"
#include "engine/ui/Toggle.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/net/LogService.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/ButtonClickName.h"

using ServerShared::LevelOpenID;

namespace {

using WidgetRefs::show;

const Tavrel::ScreenClass<ArmorMakeUIScene> kScene{ArmorMakeUIScene::OBJECT_TEMPLATE_PATH};
constexpr const char* kMakeNormalFunction = "smelt_make_normal";
constexpr const char* kIllusionFunction = "armor_illusion";

int32_t gate(LevelOpenID id) { return static_cast<int32_t>(id); }

// Accepts a tab as an int or as text, so the int 3 and the text "3" both lead to the illusion tab.
// An empty value or another type gives nullopt, which OnShowScene takes as fusion.
std::optional<int> tabOf(const engine::Any& param) {
    if (param.empty()) return std::nullopt;
    if (const int* tab = param.tryGet<int>()) return *tab;
    if (const std::string* text = param.tryGet<std::string>()) return CountSelect::parseCount(*text);
    return std::nullopt;
}
}  // namespace

static const Tavrel::ScreenEntry<ArmorMakeScreen> kArmorMakeScreenEntry{
    [](const ArmorMakeScreen& s) { ArmorMakeUIScene::Open(s.tab); }};

void ArmorMakeUIScene::Open(const std::string& param) {
    engine::Any shown;
    // An empty string becomes an empty Any, so tabOf reports no tab instead of passing blank text
    // to parseCount.
    if (!param.empty()) shown = param;
    Tavrel::SceneManager::instance().pushScene<ArmorMakeUIScene>(shown);
}

void ArmorMakeUIScene::OnAwake() {
    ArmorMakeUISceneGen::OnAwake();
    // A slot absent from the template leaves its panel reference empty, which is why pick and
    // showOnly test for null.
    if (c_panelfusionuitpl)
        _panel_fusion = Tavrel::SceneObjectEx::AddComponentIfNeeded<PanelFusionUITpl>(c_panelfusionuitpl->node());
    if (c_panelarmormakeuitpl)
        _panel_make = Tavrel::SceneObjectEx::AddComponentIfNeeded<PanelArmorMakeUITpl>(c_panelarmormakeuitpl->node());
    if (c_panelillusionuitpl)
        _panel_illusion = Tavrel::SceneObjectEx::AddComponentIfNeeded<PanelIllusionUITpl>(c_panelillusionuitpl->node());
}

void ArmorMakeUIScene::OnShowScene(const engine::Any& param) {
    ArmorMakeUISceneGen::OnShowScene(param);
    if (UserInfoTopUITpl* top = UserInfoTopUITpl::Instance(); top && c_topinfo_slot)
        top->Show(c_topinfo_slot->node(), false, false);
    MainMenu::dock(c_mainmenu_slot, MainMenuHighLightPos::NONE);
    std::optional<int> tab = tabOf(_show_param);
    _show_param = {};
    if (!tab) {
        pick(ArmorMakeTab::TAB_FUSION);
    } else if (*tab == ArmorMakeTab::TAB_ARMOR_ILLUSION) {
        // A closed illusion gate prompts the player before falling back to fusion, while the
        // making gate below falls back without a prompt.
        pick(Utils::CheckFunctionAndLevelOpenAndPrompt(gate(LevelOpenID::ARMOR_ILLUSION), kIllusionFunction)
                 ? *tab
                 : ArmorMakeTab::TAB_FUSION);
    } else if (*tab == ArmorMakeTab::TAB_ARMOR_MAKE) {
        pick(Utils::CheckFunctionAndLevelOpen(gate(LevelOpenID::ARMOR_MAKE_NORMAL), kMakeNormalFunction)
                 ? *tab
                 : ArmorMakeTab::TAB_FUSION);
    } else if (*tab == ArmorMakeTab::TAB_ARMOR_SPECIAL_MAKE || *tab == ArmorMakeTab::TAB_FUSION) {
        pick(*tab);
    }
    ArmorProxy::getInstance().in_make_scene = true;
    // Attached on each show and detached in OnHideScene with the same target and method pairs. The
    // two places must stay matched, or a hidden scene would go on receiving events.
    User::observer.attach(User::OBSERVER_LEVEL_CHANGE, {this, &ArmorMakeUIScene::_onLevelChange});
    ArmorProxy::getInstance().observer.attach(ArmorConst::OBSERVER_ARMOR_CHANGE,
                                              {this, &ArmorMakeUIScene::_onArmorUpdate});
}

// Every number other than fusion and illusion counts as making, so normal (1) and special (2)
// share one toggle and panel, and SelectTab tells them apart inside it. Toggles are set without
// notifying because the handler is called directly afterwards; a notifying setter could run it
// twice and repeat the sound and the click log.
void ArmorMakeUIScene::pick(int tab) {
    const bool fusion = tab == ArmorMakeTab::TAB_FUSION;
    const bool illusion = tab == ArmorMakeTab::TAB_ARMOR_ILLUSION;
    const bool make = !fusion && !illusion;
    if (c_toggle_tab_fusion) c_toggle_tab_fusion->setIsOnWithoutNotify(fusion);
    if (c_toggle_tab_make) c_toggle_tab_make->setIsOnWithoutNotify(make);
    if (c_toggle_tab_illusion) c_toggle_tab_illusion->setIsOnWithoutNotify(illusion);
    if (fusion) _OnClickToggle_tab_fusion(true);
    if (illusion) _OnClickToggle_tab_illusion(true);
    if (make) {
        _OnClickToggle_tab_make(true);
        if (_panel_make) _panel_make->SelectTab(tab);
    }
}

void ArmorMakeUIScene::OnHideScene() {
    ArmorProxy::getInstance().in_make_scene = false;
    User::observer.detach(User::OBSERVER_LEVEL_CHANGE, {this, &ArmorMakeUIScene::_onLevelChange});
    ArmorProxy::getInstance().observer.detach(ArmorConst::OBSERVER_ARMOR_CHANGE,
                                              {this, &ArmorMakeUIScene::_onArmorUpdate});
    ArmorMakeUISceneGen::OnHideScene();
}

void ArmorMakeUIScene::showOnly(Tavrel::UITemplate* panel) {
    for (Tavrel::UITemplate* each :
         std::initializer_list<Tavrel::UITemplate*>{_panel_fusion.get(), _panel_make.get(), _panel_illusion.get()})
        if (each) each->node()->setActive(each == panel);
}

// The off notification is ignored, since the toggle being switched on does the whole change. A
// closed gate returns before showOnly, so the current panel stays and no click is logged.
void ArmorMakeUIScene::_OnClickToggle_tab_fusion(bool on) {
    if (!on) return;
    if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::ARMOR_FUSION)) return;
    postSound("btn_switch2");
    showOnly(_panel_fusion.get());
    Tavrel::LogService::LogButtonClick(std::string(Tavrel::ButtonClickName::ARMOR_FUSION));
}

void ArmorMakeUIScene::_OnClickToggle_tab_make(bool on) {
    if (!on) return;
    if (!Utils::CheckLevelOpenAndPrompt(gate(LevelOpenID::ARMOR_MAKE_NORMAL))) return;
    if (!Utils::CheckFunctionOpenAndPrompt(kMakeNormalFunction)) return;
    postSound("btn_switch2");
    showOnly(_panel_make.get());
    Tavrel::LogService::LogButtonClick(std::string(Tavrel::ButtonClickName::ARMOR_MAKE_NORMAL));
}

void ArmorMakeUIScene::_OnClickToggle_tab_illusion(bool on) {
    if (!on) return;
    // Played before the gate, so a refused click still makes a sound; btn_switch2 follows once the
    // gate has passed.
    postSound("btn_click");
    if (!Utils::CheckFunctionAndLevelOpenAndPrompt(gate(LevelOpenID::ARMOR_ILLUSION), kIllusionFunction)) return;
    postSound("btn_switch2");
    showOnly(_panel_illusion.get());
    Tavrel::LogService::LogButtonClick(std::string(Tavrel::ButtonClickName::ARMOR_ILLUSION));
}

void ArmorMakeUIScene::_OnClickbtn_back() {
    ArmorMakeUISceneGen::_OnClickbtn_back();
    Tavrel::SceneManager::instance().popScene();
}

void ArmorMakeUIScene::_onLevelChange(const engine::Any&) {
    show(c_toggle_tab_make, Utils::CheckLevelOpen(gate(LevelOpenID::ARMOR_MAKE_NORMAL)));
    // Making is hidden by level alone, whereas illusion must also not be marked hidden by its
    // function gate.
    show(c_toggle_tab_illusion,
         Utils::CheckLevelOpen(gate(LevelOpenID::ARMOR_ILLUSION)) && !Utils::CheckFunctionHide(kIllusionFunction));
}

void ArmorMakeUIScene::_onArmorUpdate(const engine::Any&) {
    if (!c_toggle_tab_fusion) return;
    // The dot is looked up by node name, so renaming ImageRP in the template would stop these
    // updates without an error.
    if (engine::Node* dot = c_toggle_tab_fusion->node()->find("ImageRP"))
        dot->setActive(ArmorProxy::getInstance().IfInBattleHerosNotHavePowerfulArmorAndUnDressArmorMoreThanTwenty());
}
