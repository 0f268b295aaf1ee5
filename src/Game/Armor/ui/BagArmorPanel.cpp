/*
 * Fills the bag's armor page a few cells per frame and carries its buttons to buying room, fusion
 * and selling. PanelBagArmor::rebuild takes a snapshot of the unworn pieces and registers step
 * with the frame pump; step spawns cells from a shared pool until the snapshot is used up, then
 * unregisters itself. Store changes start the fill over, while bag and monthly card changes touch
 * just the count text. The pump registration and the three subscriptions must be undone when the
 * panel hides. DialogSellArmors supplies the armor side of the general sale dialog.
 */
#include "Game/Armor/ui/BagArmorPanel.h"

#include "Game/Armor/ArmorProxy.h"
#include "Game/Armor/ArmorScreens.h"
#include "Game/Armor/widgets/IconArmor.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/MonthCardUtils.h"
#include "Game/GiftPack/GiftDataManager.h"
#include "Game/Item/BagProxy.h"
#include "Game/Item/widgets/BagTabs.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Global.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/ButtonClickName.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "update/VersionProxy.h"

namespace {
const BagTabPanel kArmorTab{BagTab::TAB_ARMOR, &BagTabs::bindOn<PanelBagArmor>};
const Tavrel::ScreenClass<ItemBagArmor> kArmorCell{ItemBagArmor::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<DialogSellArmors> kArmorSaleDialog{"Bag/BagSaleUIDialog"};

const SaleKind kArmorSale{
    {1, 2, 3, 4},
    {"ARMOR_QUALITY_WHITE_ATTR", "ARMOR_QUALITY_GREEN_ATTR", "ARMOR_QUALITY_BLUE_ATTR", "ARMOR_QUALITY_PURPLE_ATTR"},
    "ARMOR",
    "ARMOR_SELL_QUALITY_ALL",
    true};

// A plain function for the pool's hook, so that a pooled cell drops its armor id and icon content.
void clearArmorCell(ItemBagArmor* cell) { cell->clear(); }

// The cells of every bag come from one pool built from the cell's own template.
Tavrel::SceneObjectPoolAutoSetTemplate<ItemBagArmor>& armorCells() {
    // Built on first use and shared by the panels, so calls to it pass the panel's id() as a key;
    // that way one panel gives back its own cells and not another's.
    static Tavrel::SceneObjectPoolAutoSetTemplate<ItemBagArmor> pool(
        [] {
            auto path = Tavrel::UIManager::instance().GetUIPath(Tavrel::screenClassName<ItemBagArmor>());
            return Tavrel::uiHost().instantiateTemplate(path);
        },
        {}, {}, {}, {&clearArmorCell});
    return pool;
}
}  // namespace

void ItemBagArmor::OnAwake() {
    ItemBagArmorUITplGen::OnAwake();
    if (c_iconarmoruitpl) _ui_armor = Tavrel::SceneObjectEx::AddComponentIfNeeded<IconArmor>(c_iconarmoruitpl->node());
}

void ItemBagArmor::OnHide() {
    clear();
    ItemBagArmorUITplGen::OnHide();
}

void ItemBagArmor::setArmorInfo(const HeroArmorPtr& armor) {
    // A null armor leaves the cell as it was; use clear() to empty it.
    if (!armor) return;
    string_id = armor->armor_id;
    if (_ui_armor) _ui_armor->setInfo(armor);
    if (c_text_level) c_text_level->setText("LV " + std::to_string(armor->level));
}

void ItemBagArmor::setClickCallBack(engine::Callback<void(const std::string&)> callback) {
    if (_ui_armor) _ui_armor->armor_id_select_call_back = std::move(callback);
}

void ItemBagArmor::clear() {
    string_id.clear();
    if (_ui_armor) _ui_armor->clear();
}

void ItemBagArmor::setArmorIconEffectLocalOffset(float x, float y) {
    if (!_ui_armor || !_ui_armor->icon_effect()) return;
    // The offset is added to the icon's position, not to the effect's current one, so repeated
    // calls do not drift: an icon at (10, 20) with offset (3, -5) puts the effect at (13, 15) each
    // time.
    auto at = _ui_armor->node()->anchoredPosition();
    _ui_armor->icon_effect()->setAnchoredPosition({at.x + x, at.y + y});
}

void ItemBagArmor::AddQualityEffectIfNull() {
    if (_ui_armor) _ui_armor->AddQualityEffectIfNull();
}

void PanelBagArmor::OnShow() {
    PanelBagArmorUITplGen::OnShow();
    Observer::getInstance().attach(ObserverCode::BAG_INFO, {this, &PanelBagArmor::refreshCount});
    GiftDataManager::getInstance().MonthChange.add({this, &PanelBagArmor::onMonthCardChange});
    ArmorProxy::getInstance().observer.attach(ArmorProxy::ARMOR_CHANGE, {this, &PanelBagArmor::rebuild});
}

void PanelBagArmor::OnHide() {
    Observer::getInstance().detach(ObserverCode::BAG_INFO, {this, &PanelBagArmor::refreshCount});
    GiftDataManager::getInstance().MonthChange.remove({this, &PanelBagArmor::onMonthCardChange});
    ArmorProxy::getInstance().observer.detach(ArmorProxy::ARMOR_CHANGE, {this, &PanelBagArmor::rebuild});
    // The fill may still be under way when the panel hides. It is stopped before the cells go back
    // and the snapshot is dropped, so no further cells are spawned for a hidden panel.
    if (auto* pump = Tavrel::Global::Instance()) pump->unregisterUpdate({this, &PanelBagArmor::step});
    armorCells().DespawnToHideLayer(static_cast<int>(id()));
    _armors.reset();
    PanelBagArmorUITplGen::OnHide();
}

void PanelBagArmor::OnDestroyed() {
    // Repeated here for a panel destroyed without a hide before it; the pump would otherwise be
    // left with a callback into a dead object.
    if (auto* pump = Tavrel::Global::Instance()) pump->unregisterUpdate({this, &PanelBagArmor::step});
    PanelBagArmorUITplGen::OnDestroyed();
}

std::vector<ItemBagArmor*> PanelBagArmor::cells() const { return armorCells().GetActive(static_cast<int>(id())); }

void PanelBagArmor::refreshCount(const engine::Any&) {
    if (!c_text_count) return;
    // Counts from the store and not from _armors, which is empty again once the fill has finished.
    c_text_count->setText(BagTabs::countText(static_cast<int>(ArmorProxy::getInstance().undressedArmorCount()),
                                             BagProxy::getInstance().GetArmorCapacity()));
}

void PanelBagArmor::rebuild(const engine::Any&) {
    // A change in the middle of a fill lands here too: the cells made so far go back and _step
    // returns to 0, so the new list is laid out from its start.
    armorCells().DespawnToHideLayer(static_cast<int>(id()));
    _step = 0;
    _armors = ArmorProxy::getInstance().getUndressedArmors();
    refreshCount();
    if (!_armors->empty()) postSound("card_open");
    if (auto* pump = Tavrel::Global::Instance()) pump->registerUpdate({this, &PanelBagArmor::step});
}

void PanelBagArmor::step() {
    engine::Node* content = BagTabs::contentOf(c_content_thing);
    // Twelve armors take three frames, with 5, 5 and 2 cells. _step keeps the place between
    // frames, made counts within one.
    for (int made = 0; _armors && _step < _armors->size() && made < kCellsPerFrame; ++made) {
        const HeroArmorPtr& armor = (*_armors)[_step++];
        ItemBagArmor* cell = armorCells().Spawn(content, static_cast<int>(id()));
        if (!cell) break;
        cell->node()->setName("Scene_Bag_Armor_" + armor->armor_id);
        cell->setArmorInfo(armor);
        cell->setClickCallBack({this, &PanelBagArmor::onArmorClick});
        // A cell reused from the pool may sit anywhere among its siblings; moving it last keeps
        // the cells in the order of the list.
        cell->node()->setAsLastSibling();
    }
    // Falls through in the same frame that places the last cell. An empty list gets here on its
    // first call, so it unregisters at once.
    if (_armors && _step < _armors->size()) return;
    _armors.reset();
    if (auto* pump = Tavrel::Global::Instance()) pump->unregisterUpdate({this, &PanelBagArmor::step});
}

void PanelBagArmor::onArmorClick(const std::string& armor_id) {
    // Looked up by id at the moment of the click; a piece that has left the store since its cell
    // was drawn opens nothing.
    HeroArmorPtr armor = ArmorProxy::getInstance().getArmor(armor_id);
    if (!armor) return;
    Tavrel::openScreen(ArmorDetailScreen{armor});
}

void PanelBagArmor::_OnClickButton_add_limit() {
    PanelBagArmorUITplGen::_OnClickButton_add_limit();
    // Without a running monthly card the card's offer comes first; its confirm buys the room at the listed price.
    if (!VersionProxy::Instance().IsReview() &&
        !Utils::CheckMonthCardAndShowBuyDialog(
            "MONTH_CARD_BAG_ADD", -1, 0, Tavrel::CommonGlobalConfig::Instance().ARMOR_CAPACITY_COST,
            [] { BagCommand::AddArmorCapacity(); }, std::string(Tavrel::ButtonClickName::MONTH_CARD_BAG_ADD)))
        return;
    Prompt::OKCancel options;
    // The callback is tied to the BagProxy instance and not to this panel, as the purchase needs
    // nothing from the panel.
    options.ok_click_callback = {&BagProxy::getInstance(), [] { BagCommand::AddArmorCapacity(); }};
    Prompt::alertOKCancel(Lang::get("BAG_ADD_CAPACITY"), std::move(options));
}

void PanelBagArmor::_OnClickButton_fusion() {
    PanelBagArmorUITplGen::_OnClickButton_fusion();
    // Tested before anything is closed, so a player without fusion keeps the open pop-ups and just
    // gets the prompt.
    if (!Utils::CheckFunctionOpenAndPrompt("armor_fusion")) return;
    Tavrel::PopUpManager::instance().RemoveAllPopUp();
    Tavrel::openScreen(ArmorMakeScreen{});
}

void PanelBagArmor::_OnClickButton_sell_out() {
    PanelBagArmorUITplGen::_OnClickButton_sell_out();
    Tavrel::PopUpManager::instance().AddPopUp<DialogSellArmors>();
}

const SaleKind& DialogSellArmors::kind() const { return kArmorSale; }

// Lists the unworn pieces whatever their quality, even those outside the 1 to 4 of kArmorSale;
// choosing among them is not done here.
std::vector<SalePiece> DialogSellArmors::pieces() const {
    std::vector<SalePiece> list;
    for (const auto& armor : ArmorProxy::getInstance().getUndressedArmors())
        if (armor) list.push_back({armor->armor_id, armor->quality});
    return list;
}

// Called with true and false in pairs; both branches must name the same event and method, or the
// dialog stays subscribed.
void DialogSellArmors::listen(bool on) {
    auto& bus = ArmorProxy::getInstance().observer;
    if (on)
        bus.attach(ArmorProxy::ARMOR_CHANGE, {this, &DialogSellArmors::recount});
    else
        bus.detach(ArmorProxy::ARMOR_CHANGE, {this, &DialogSellArmors::recount});
}

void DialogSellArmors::sell(const std::string& ids) { BagCommand::SellArmors(ids); }
