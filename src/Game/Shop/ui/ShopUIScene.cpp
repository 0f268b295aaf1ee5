/*
 * Runs the shop scene: it opens on a requested tab, shows one panel at a time and keeps toggles,
 * bubble text and panel in step. The tab number is the shared key, indexing _panels, kTabs and the
 * cases of toggle(), so the three must keep the same order. Clicks go through _onTabClick and its
 * gates, while code goes through SwitchPanel; both end in _showPanel, which records the panel in
 * _tab_show. Toggles are set without notification throughout, so setting one never counts as a
 * click.
 */
#include "Game/Shop/ui/ShopUIScene.h"

#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Player/widgets/UserInfoTopUITpl.h"
#include "Game/Shop/ShopScreens.h"
#include "Game/Shop/ui/ItemShopRubyUITpl.h"
#include "Game/Shop/ui/ShopPanels.h"
#include "engine/util/Number.h"
#include "framework/assets/SpineManager.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/net/LogService.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/NoticeBarUIFlow.h"
#include "framework/ui/text/Prompt.h"

namespace F = ServerShared::FunctionName;
using ServerShared::LevelOpenID;

namespace {
// A ShopScreen request is turned into a push of the scene on the tab it carries.
const Tavrel::ScreenEntry<ShopScreen> kShopScreen{[](const ShopScreen& s) { ShopUIScene::Open(s.tab); }};
const Tavrel::ScreenClass<ShopUIScene> kShop{ShopUIScene::PREFAB_PATH};

constexpr const char* kShopkeeper = "YD0";

// What differs between the tabs, in toggle-strip order. A refused click on any tab turns the toggle of the panel
// on view on again.
struct TabRow {
    // A negative value skips the level test in _onTabClick; the function test still applies.
    int level_open;  // a LevelOpenID, or -1 for none
    const char* function;
    const char* click_log;
    const char* bubble;
};
// Indexed by the ShopTab value, so a new or moved tab must change here, in _panels, in toggle()
// and in kTabCount together.
const TabRow kTabs[ShopUIScene::kTabCount] = {
    {-1, F::SHOP_MYSTICAL, "shop_mystery", "SHOP_SCENE_BUBBLE_MYSTICAL"},
    {-1, F::SHOP_GOLD, "shop_gold", "SHOP_SCENE_BUBBLE_GOLD"},
    {-1, F::SHOP_STAR_STONE, "shop_star_stone", "SHOP_SCENE_BUBBLE_STAR_STONE"},
    {static_cast<int>(LevelOpenID::GUILD), F::SHOP_GUILD, "shop_guild", "SHOP_SCENE_BUBBLE_GUILD"},
    {static_cast<int>(LevelOpenID::AREAN), F::SHOP_ARENA, "shop_arena", "SHOP_SCENE_BUBBLE_ARENA"},
    {static_cast<int>(LevelOpenID::HONOR_ARENA), F::SHOP_HONOR, "shop_honor", "SHOP_SCENE_BUBBLE_HONOR"},
    {static_cast<int>(LevelOpenID::ABYSS), F::SHOP_ABYSS, "shop_abyss", "SHOP_SCENE_BUBBLE_ABYSS"},
    {static_cast<int>(LevelOpenID::GUILD_APPLE), F::SHOP_GUILD_APPLE, "shop_guild_apple",
     "SHOP_SCENE_BUBBLE_GUILD_APPLE"},
};

// A layout without this panel gives a null slot, which the users of _panels have to allow for.
template <class Panel, class Binder>
Tavrel::UITemplate* attach(const engine::Ref<Binder>& binder) {
    if (!binder) return nullptr;
    return Tavrel::SceneObjectEx::AddComponentIfNeeded<Panel>(binder->node());
}
}  // namespace

void ShopUIScene::Open(const std::string& param) {
    engine::Any any;
    // An empty text leaves the parameter unset, and tabOf reads that as tab 0.
    if (!param.empty()) any = param;
    Tavrel::SceneManager::instance().pushScene<ShopUIScene>(any);
}

void ShopUIScene::Open(ShopTab tab) { Tavrel::SceneManager::instance().pushScene<ShopUIScene>(engine::Any(tab)); }

namespace {
// The shop scene on view takes the tab; otherwise the scene opens on it.
void showShopTab(ShopTab tab) {
    // Pop-ups are cleared in both cases, so none is left over the tab that is about to be shown.
    Tavrel::PopUpManager::instance().RemoveAllPopUp();
    auto* shown = dynamic_cast<ShopUIScene*>(Tavrel::UIManager::instance().peekUI(ShopScreen::kClass));
    // A shop scene that exists but is not showing is not switched; a new one is pushed instead.
    if (shown && shown->IsShow()) {
        shown->SwitchPanel(tab);
        return;
    }
    ShopUIScene::Open(tab);
}
}  // namespace

void Utils::ShowGoShopDialog(ShopTab type) {
    // The callback needs an owner object, and this function has no instance to offer. A static one
    // outlives the dialog however long it stays open.
    static engine::Object owner;
    Prompt::OKCancel options;
    options.ok_click_callback = {&owner, [type] { showShopTab(type); }};
    options.ok_text = Lang::get("BUY");
    options.cancel_text = Lang::get("CANCEL");
    Prompt::alertOKCancel("", std::move(options));
}

// The enum, int and text forms are separate types inside Any, so each is tested on its own. The
// text "3" gives 3, an empty text gives 0, and text that does not parse gives -1, which
// SwitchPanel ignores. An int is returned unchecked; the range test is SwitchPanel's.
int ShopUIScene::tabOf(const engine::Any& param) {
    if (param.is<ShopTab>()) return static_cast<int>(param.get<ShopTab>());
    if (param.is<int>()) return param.get<int>();
    if (param.is<std::string>()) {
        const auto& text = param.get<std::string>();
        if (text.empty()) return 0;
        return engine::parseLenient<int>(text, -1);
    }
    return 0;
}

void ShopUIScene::OnAwake() {
    ShopUISceneGen::OnAwake();
    // Each index is the tab's number, so the order of these lines does not matter but the indices
    // do.
    _panels[0] = attach<PanelShopMysticalUITpl>(c_panelshopmysteryuitpl);
    _panels[2] = attach<PanelShopStarStoneUITpl>(c_panelshopstarstoneuitpl);
    _panels[1] = attach<PanelShopGoldUITpl>(c_panelshopgolduitpl);
    _panels[3] = attach<PanelShopGuildUITpl>(c_panelshopguilduitpl);
    _panels[4] = attach<PanelShopArenaUITpl>(c_panelshoparenauitpl);
    _panels[5] = attach<PanelShopHonorUITpl>(c_panelshophonoruitpl);
    _panels[6] = attach<PanelShopAbyssUITpl>(c_panelshopabyssuitpl);
    _panels[7] = attach<PanelShopGuildAppleUITpl>(c_panelshopguildappleuitpl);
    // The gold packs' panel is kept bound but no tab shows it; its cells get their class all the same.
    if (c_panelshopdiamonduitpl)
        for (int i = 1; i <= 6; ++i)
            if (engine::Node* cell =
                    c_panelshopdiamonduitpl->node()->findDeep("ItemShopRubyUITpl_" + std::to_string(i)))
                Tavrel::SceneObjectEx::AddComponentIfNeeded<ItemShopRubyUITpl>(cell);
}

// Returns null both for a tab out of range and for a panel the layout does not have.
Tavrel::UITemplate* ShopUIScene::panel(ShopTab tab) const {
    int index = static_cast<int>(tab);
    if (index < 0 || index >= kTabCount) return nullptr;
    return _panels[index].get();
}

engine::Toggle* ShopUIScene::toggle(int tab) const {
    switch (tab) {
        case 0:
            return c_toggle_mystery.get();
        case 1:
            return c_toggle_gold.get();
        case 2:
            return c_toggle_star_stone.get();
        case 3:
            return c_toggle_guild.get();
        case 4:
            return c_toggle_arena.get();
        case 5:
            return c_toggle_honor.get();
        case 6:
            return c_toggle_abyss.get();
        case 7:
            return c_toggle_apple.get();
        default:
            return nullptr;
    }
}

void ShopUIScene::OnShowScene(const engine::Any& param) {
    ShopUISceneGen::OnShowScene(param);
    // The shopkeeper is created only when none is held, so a repeated show does not add a second
    // one; OnHide destroys it.
    if (c_sceneobject_hero_skin && !_spine_hero)
        _spine_hero = Tavrel::SpineManager::getInstance().getSpine(kShopkeeper, c_sceneobject_hero_skin->node(), true,
                                                                   Tavrel::SpineMaterialType::NOMRAL, false);
    // The tab is read out before the stored parameter is emptied, so the result holds even if
    // param refers to that stored value.
    int tab = tabOf(param);
    SetShowParam({});
    if (auto* notice = Tavrel::NoticeBarUIFlow::Instance()) notice->showNotice();
    SwitchPanel(static_cast<ShopTab>(tab));
    if (UserInfoTopUITpl* top = UserInfoTopUITpl::Instance(); top && c_topinfo_slot)
        top->Show(c_topinfo_slot->node(), true, false);
    // These checks only decide whether the two toggles can be seen. They use other function names
    // than the click gates in kTabs, so a visible toggle can still refuse a click.
    if (c_toggle_apple) c_toggle_apple->node()->setActive(Utils::CheckFunctionOpen(F::GUILD_APPLE));
    if (c_toggle_abyss) c_toggle_abyss->node()->setActive(Utils::CheckFunctionOpen(F::ABYSS));
}

void ShopUIScene::OnHide() {
    ShopUISceneGen::OnHide();
    Tavrel::SpineManager::destroySpine(_spine_hero);
    // Hides the panels but leaves _tab_show pointing at the last one, which _showPanel has to cope
    // with on the next show.
    _HideAll();
    if (auto* notice = Tavrel::NoticeBarUIFlow::Instance()) notice->hideNotice();
}

// An index outside 0 to 7 changes nothing, so the current panel stays. Otherwise the toggles are
// set silently, and no gate, sound or click log runs.
void ShopUIScene::SwitchPanel(ShopTab tab) {
    int index = static_cast<int>(tab);
    if (index < 0 || index >= kTabCount) return;
    for (int i = 0; i < kTabCount; ++i)
        if (auto* t = toggle(i)) t->setIsOnWithoutNotify(i == index);
    _showPanel(_panels[index].get());
}

void ShopUIScene::_showPanel(Tavrel::UITemplate* panel) {
    // The old panel is hidden only when it differs from the new one, so choosing the same tab
    // again does not hide and reshow it. SetVisible(true) below is unconditional because _HideAll
    // may have hidden the very panel _tab_show still names.
    if (_tab_show && _tab_show.get() != panel) _tab_show->SetVisible(false);
    _tab_show = panel;
    if (panel) panel->SetVisible(true);
    _updateBubbleText();
}

void ShopUIScene::_updateBubbleText() {
    for (int i = 0; i < kTabCount; ++i) {
        // Without the test on _tab_show, a null panel would match the first empty slot and show
        // that tab's text. With no match the bubble keeps its previous text.
        if (_tab_show && _panels[i].get() == _tab_show.get()) {
            if (c_text_frame) c_text_frame->setText(Lang::get(kTabs[i].bubble));
            return;
        }
    }
}

void ShopUIScene::_onTabClick(ShopTab tab, bool on) {
    // A toggle also reports when it goes off; only the one going on selects a panel.
    if (!on) return;
    postSound("btn_switch1");
    int index = static_cast<int>(tab);
    const TabRow& row = kTabs[index];
    // The level gate comes first and short-circuits, so a tab refused for its level does not
    // prompt about its function as well.
    bool open = (row.level_open < 0 || Utils::CheckLevelOpenAndPrompt(row.level_open, true)) &&
                Utils::CheckFunctionOpenAndPrompt(row.function, true);
    if (!open) {
        // The click has already turned this toggle on. If gold is on view and guild refuses, guild
        // goes off here and _ShowPreToggle turns gold on again; _tab_show was never changed, so it
        // still names the gold panel.
        if (auto* t = toggle(index)) t->setIsOnWithoutNotify(false);
        _ShowPreToggle();
        return;
    }
    _showPanel(_panels[index].get());
    // Logged only after the gates pass, whereas the sound above also plays for a refused click.
    Tavrel::LogService::LogButtonClick(row.click_log);
}

void ShopUIScene::_ShowPreToggle() {
    if (!_tab_show) return;
    for (int i = 0; i < kTabCount; ++i)
        if (_panels[i].get() == _tab_show.get())
            if (auto* t = toggle(i)) t->setIsOnWithoutNotify(true);
    if (c_toggle_honor) {
        // Whatever its state before, the honor toggle's node ends up active after this pair.
        c_toggle_honor->node()->setActive(false);
        c_toggle_honor->node()->setActive(true);
    }
}

void ShopUIScene::_HideAll() {
    static constexpr int kOrder[] = {0, 1, 2, 3, 4, 5, 6, 7};
    for (int i : kOrder)
        if (_panels[i]) _panels[i]->SetVisible(false);
    // The toggles are cleared silently as well, so hiding the scene does not run the click
    // handlers.
    for (int i : kOrder)
        if (auto* t = toggle(i)) t->setIsOnWithoutNotify(false);
}

// The handlers pass the on flag through untouched; _onTabClick does the filtering for all of them.
void ShopUIScene::_OnClickToggle_mystery(bool on) { _onTabClick(ShopTab::TAB_MYSTICAL, on); }
void ShopUIScene::_OnClickToggle_gold(bool on) { _onTabClick(ShopTab::TAB_GOLD, on); }
void ShopUIScene::_OnClickToggle_star_stone(bool on) { _onTabClick(ShopTab::TAB_STAR_STONE, on); }
void ShopUIScene::_OnClickToggle_guild(bool on) { _onTabClick(ShopTab::TAB_GUILD, on); }
void ShopUIScene::_OnClickToggle_arena(bool on) { _onTabClick(ShopTab::TAB_ARENA, on); }
void ShopUIScene::_OnClickToggle_honor(bool on) { _onTabClick(ShopTab::TAB_HONOR, on); }
void ShopUIScene::_OnClickToggle_abyss(bool on) { _onTabClick(ShopTab::TAB_ABYSS, on); }
void ShopUIScene::_OnClickToggle_apple(bool on) { _onTabClick(ShopTab::TAB_GUILD_APPLE, on); }
