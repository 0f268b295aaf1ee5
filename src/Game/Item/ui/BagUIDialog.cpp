/*
 * Runs the bag pop-up: it ties each tab's toggle to a panel and an optional opening check, picks
 * the tab to show, and moves the highlight. Registration happens once in OnAwake and has to come
 * before the first showing, which asks the panel control for a tab by number. Goods and shard
 * panels are created here, while the others come from BagTabs. Each showing starts listening for
 * level changes and each hiding stops it.
 */
#include "Game/Item/ui/BagUIDialog.h"

#include "Game/Common/GateUtils.h"
#include "Game/Item/BagProxy.h"
#include "Game/Item/ItemScreens.h"
#include "Game/Item/ui/BagPanels.h"
#include "Game/Player/User.h"
#include "engine/util/Number.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/effects/UIEffects.h"

namespace {
const Tavrel::ScreenClass<BagUIDialog> kBag{"Bag/BagUIDialog"};

constexpr int kDebrisBagLevel = 11;
// This level and the relic level are each used twice, in the tab's opening check and for the
// toggle's visibility, so the two can't drift apart.
constexpr int kSpecialArmorLevel = 26;
constexpr int kRelicLevel = 29;
// The chosen tab's highlight.
constexpr const char* kTabEffect = "sijieanniu_Effect_02";
constexpr float kTabEffectLife = 10;
}  // namespace

namespace {
// The panel another feature binds on a tab's node (BagTabs).
template <class Binder>
Tavrel::UITemplate* tabPanel(BagTab tab, const engine::Ref<Binder>& binder) {
    // A missing node gives null, and the registration below then leaves that tab out.
    return binder ? BagTabs::bind(tab, binder->node()) : nullptr;
}
}  // namespace

// Reuses a panel already on the node and adds one only if there is none, so a node doesn't end up
// with two panels of the same class.
template <class Panel, class Binder>
Panel* BagUIDialog::attach(const engine::Ref<Binder>& binder) {
    if (!binder) return nullptr;
    engine::Node* node = binder->node();
    if (auto found = node->getComponent<Panel>()) return found.get();
    return node->addComponent<Panel>();
}

static const Tavrel::ScreenEntry<BagScreen> kBagScreenEntry{[](const BagScreen& s) { BagUIDialog::Open(s.tab); }};

// An empty text leaves the parameter unset, which lets OnShowDialog choose the tab. Otherwise the
// text is a tab number: "2" opens the goods tab.
void BagUIDialog::Open(const std::string& param) {
    Tavrel::PopUpOptions options;
    if (!param.empty()) options.param = param;
    Tavrel::PopUpManager::instance().AddPopUp<BagUIDialog>(options);
}

void BagUIDialog::OnAwake() {
    BagUIDialogGen::OnAwake();
    auto act = [this](engine::Toggle* toggle) { onTabClick(toggle); };
    auto reg = [&](BagTab tab, Tavrel::UITemplate* panel, const engine::Ref<engine::Toggle>& toggle,
                   std::function<bool()> check) {
        // A tab is registered only with both its panel and its toggle. A layout lacking either one
        // simply has no such tab.
        if (panel && toggle) _panel_control.Regist(static_cast<int>(tab), panel, toggle.get(), std::move(check), act);
    };
    // The empty check means armor has no opening condition here, unlike the other five tabs.
    reg(BagTab::TAB_ARMOR, tabPanel(BagTab::TAB_ARMOR, c_panelbagarmoruitpl), c_toggle_tab_equipment, {});
    reg(BagTab::TAB_DEBRIS, attach<PanelBagDebris>(c_panelbagdebrisuitpl), c_toggle_tab_chip,
        [] { return Utils::CheckFunctionAndLevelOpenAndPrompt(kDebrisBagLevel, "bag_heropiece"); });
    reg(BagTab::TAB_GEM, tabPanel(BagTab::TAB_GEM, c_panelbaggemuitpl), c_toggle_tab_jewel,
        [] { return Utils::CheckFunctionOpenAndPrompt("bag_gem"); });
    reg(BagTab::TAB_GOODS, attach<PanelBagGoods>(c_panelbaggoodsuitpl), c_toggle_tab_prop,
        [] { return Utils::CheckFunctionOpenAndPrompt("bag_item"); });
    reg(BagTab::TAB_ARMOR_SPECIAL, tabPanel(BagTab::TAB_ARMOR_SPECIAL, c_panelbagarmorspecialuitpl),
        c_toggle_tab_armor_special,
        [] { return Utils::CheckFunctionAndLevelOpenAndPrompt(kSpecialArmorLevel, "bag_special_armor"); });
    reg(BagTab::TAB_RELIC, tabPanel(BagTab::TAB_RELIC, c_panelbagrelicuitpl), c_toggle_tab_relic,
        [] { return Utils::CheckFunctionAndLevelOpenAndPrompt(kRelicLevel, "relic"); });
}

void BagUIDialog::OnShowDialog(const engine::Any& param) {
    BagUIDialogGen::OnShowDialog(param);
    // With no tab asked for, a full armor bag opens on armor and otherwise the goods come first. A
    // parameter of one of the three types below overrides this.
    BagTab tab = BagProxy::getInstance().IfArmorFull() ? BagTab::TAB_ARMOR : BagTab::TAB_GOODS;
    if (_show_param.is<BagTab>()) {
        tab = _show_param.get<BagTab>();
    } else if (_show_param.is<std::string>()) {
        tab = static_cast<BagTab>(engine::parseLenient<int>(_show_param.get<std::string>()));
        // Text and int requests are cleared once read, while a BagTab value is left in place.
        _show_param = {};
    } else if (_show_param.is<int>()) {
        tab = static_cast<BagTab>(_show_param.get<int>());
        _show_param = {};
    }
    _panel_control.Show(static_cast<int>(tab));
    // The highlight is set by hand here, which also plays the switch sound. A tab that was not
    // registered has no toggle, and this step is skipped.
    if (auto* toggle = _panel_control.GetToggle(static_cast<int>(tab))) onTabClick(toggle);
    User::observer.attach(User::OBSERVER_LEVEL_CHANGE, {this, &BagUIDialog::onLevelChange});
    // Relics are decided at each showing only.
    if (c_toggle_tab_relic) c_toggle_tab_relic->node()->setActive(Utils::CheckLevelOpen(kRelicLevel));
}

void BagUIDialog::OnHideDialog() {
    // Pairs with the attach in OnShowDialog, so a hidden bag no longer reacts to level changes.
    User::observer.detach(User::OBSERVER_LEVEL_CHANGE, {this, &BagUIDialog::onLevelChange});
    BagUIDialogGen::OnHideDialog();
}

// Only the special armor toggle follows the level while the bag is open. The relic toggle keeps
// its state until the next showing.
void BagUIDialog::onLevelChange(const engine::Any&) {
    if (c_toggle_tab_armor_special)
        c_toggle_tab_armor_special->node()->setActive(Utils::CheckLevelOpen(kSpecialArmorLevel));
}

void BagUIDialog::PlayOpenSound() { postSound("dialog_open"); }

void BagUIDialog::onTabClick(engine::Toggle* toggle) {
    postSound("btn_switch1");
    auto* effects = Tavrel::UIEffectManager::Instance();
    if (!effects) return;
    // The old highlight has to go before its handle is overwritten, or two tabs would be lit at
    // once with no way left to remove the first. A null toggle just clears the highlight.
    if (_effect_toggle) effects->Despawn(_effect_toggle.get());
    _effect_toggle = toggle ? effects->Play(kTabEffect, toggle->node(), true, false, 0, kTabEffectLife) : nullptr;
}

void BagUIDialog::_OnClickbtn_close() {
    BagUIDialogGen::_OnClickbtn_close();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}
