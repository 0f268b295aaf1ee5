#include "Game/Item/ui/DebrisSellUIDialog.h"

#include <algorithm>

#include "Game/Hero/HeroProxy.h"
#include "Game/Item/DebrisProxy.h"
#include "Game/Item/ItemConfigs.h"
#include "Game/Item/ui/UIThing.h"
#include "engine/core/NotBuiltYet.h"
#include "framework/net/ResultCode.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
const Tavrel::ScreenClass<DebrisSellUIDialog> kSell{"Bag/DebrisSellUIDialog"};
const Tavrel::ScreenClass<ItemDebrisSellUITpl> kRow{"Bag/Tpl/ItemDebrisSellUITpl"};

bool awakeMax(int cid) { return HeroProxy::getInstance().ifHeroAwakeMax(cid); }

// Shards of heroes not yet owned first, then composable ones, then higher quality, then lower id.
bool sellOrder(const ThingPtr& a, const ThingPtr& b) {
    auto& store = DebrisProxy::getInstance();
    bool owned_a = DebrisProxy::ownsHero(a->thing_id()), owned_b = DebrisProxy::ownsHero(b->thing_id());
    if (owned_a != owned_b) return !owned_a;
    bool can_a = store.ifHaveDebrisCanCompose(a->thing_id()), can_b = store.ifHaveDebrisCanCompose(b->thing_id());
    if (can_a != can_b) return can_a;
    if (a->quality() != b->quality()) return a->quality() > b->quality();
    return a->thing_id() < b->thing_id();
}
}  // namespace

bool debrisSellsWithoutQuestion(bool heroes_all_max, bool gods_all_max) { return heroes_all_max && gods_all_max; }

void ItemDebrisSellUITpl::OnAwake() {
    ItemDebrisSellUITplGen::OnAwake();
    if (!c_uithinguitpl) return;
    auto found = c_uithinguitpl->node()->getComponent<UIThing>();
    _ui_thing = found ? found.get() : c_uithinguitpl->node()->addComponent<UIThing>();
}

void ItemDebrisSellUITpl::SetInfo(const ThingPtr& debris) {
    _thing_debris = debris;
    if (!debris) return;
    if (_ui_thing) _ui_thing->showThing(debris);
    if (c_toggle_select) c_toggle_select->setIsOnWithoutNotify(false);
    if (c_image_select) c_image_select->node()->setActive(false);
}

void ItemDebrisSellUITpl::setTicked(bool on) {
    if (c_image_select) c_image_select->node()->setActive(on);
    act_select_debris(on, id());
}

void ItemDebrisSellUITpl::_OnClickToggle_select(bool on) {
    ItemDebrisSellUITplGen::_OnClickToggle_select(on);
    setTicked(on);
}

void ItemDebrisSellUITpl::autoSelect() {
    if (!_thing_debris) return;
    bool on = awakeMax(id());
    if (c_toggle_select) c_toggle_select->setIsOnWithoutNotify(on);
    setTicked(on);
}

int ItemDebrisSellUITpl::Price() const {
    if (!_thing_debris || !c_toggle_select || !c_toggle_select->isOn()) return 0;
    auto row = DebrisConfig::Get(id());
    return row ? row->restore * _thing_debris->count() : 0;
}

void DebrisSellUIDialog::OnShowDialog(const engine::Any& param) {
    DebrisSellUIDialogGen::OnShowDialog(param);
    if (c_toggle_awake_max) c_toggle_awake_max->setIsOnWithoutNotify(true);
    DebrisProxy::getInstance().observer.attach(static_cast<int>(ObserverCode::DEBRIS_CHANGE),
                                               {this, &DebrisSellUIDialog::_UpdateDebris});
}

void DebrisSellUIDialog::OnHideDialog() {
    DebrisProxy::getInstance().observer.detach(static_cast<int>(ObserverCode::DEBRIS_CHANGE),
                                               {this, &DebrisSellUIDialog::_UpdateDebris});
    clearRows();
    DebrisSellUIDialogGen::OnHideDialog();
}

void DebrisSellUIDialog::clearRows() {
    for (auto& row : _lst_items)
        if (auto* item = row.get()) item->node()->destroy();
    _lst_items.clear();
    _set_debris_id_select.clear();
}

void DebrisSellUIDialog::_UpdateDebris(const engine::Any&) {
    clearRows();
    auto list = DebrisProxy::getInstance().getLstDebrisHave();
    bool only_max = c_toggle_awake_max && c_toggle_awake_max->isOn();
    if (only_max) std::erase_if(list, [](const ThingPtr& stack) { return !awakeMax(stack->thing_id()); });
    std::stable_sort(list.begin(), list.end(), sellOrder);
    engine::Node* content = c_content_debris ? c_content_debris->node() : nullptr;
    std::string path = Tavrel::UIManager::instance().GetUIPath(Tavrel::screenClassName<ItemDebrisSellUITpl>());
    for (const auto& stack : list) {
        engine::Node* node = content ? Tavrel::uiHost().instantiateTemplate(path) : nullptr;
        if (!node) break;
        node->setParent(content);
        auto found = node->getComponent<ItemDebrisSellUITpl>();
        ItemDebrisSellUITpl* row = found ? found.get() : node->addComponent<ItemDebrisSellUITpl>();
        node->setName("ItemDebrisSellUITpl_" + std::to_string(stack->thing_id()));
        row->SetInfo(stack);
        row->act_select_debris = {this, &DebrisSellUIDialog::onSelectDebris};
        _lst_items.push_back(row);
    }
    refreshTotal();
}

void DebrisSellUIDialog::onSelectDebris(bool ticked, int id) {
    if (ticked)
        _set_debris_id_select.set(id, true);
    else
        _set_debris_id_select.erase(id);
    refreshTotal();
}

void DebrisSellUIDialog::refreshTotal() {
    int total = 0;
    for (auto& row : _lst_items)
        if (auto* item = row.get()) total += item->Price();
    if (c_text_star_stone) c_text_star_stone->setText(std::to_string(total));
}

void DebrisSellUIDialog::_OnClickToggle_awake_max(bool on) {
    DebrisSellUIDialogGen::_OnClickToggle_awake_max(on);
    _UpdateDebris();
}

void DebrisSellUIDialog::_OnClickButton_auto_select() {
    DebrisSellUIDialogGen::_OnClickButton_auto_select();
    for (auto& row : _lst_items)
        if (auto* item = row.get()) item->autoSelect();
}

void DebrisSellUIDialog::_OnClickButton_sell() {
    DebrisSellUIDialogGen::_OnClickButton_sell();
    bool heroes_max = true;
    for (const auto& [id, ticked] : _set_debris_id_select) heroes_max = heroes_max && awakeMax(id);
    // God shards are not listed yet, so none is ticked: their test passes.
    bool gods_max = true;
    if (debrisSellsWithoutQuestion(heroes_max, gods_max)) return _RequestSell();
    Prompt::OKCancel options;
    options.ok_click_callback = {this, &DebrisSellUIDialog::_RequestSell};
    Prompt::alertOKCancel(Lang::get("DEBRIS_SELL_CONFIRM"), std::move(options));
}

void DebrisSellUIDialog::_RequestSell() {
    std::vector<int> ids;
    for (const auto& [id, ticked] : _set_debris_id_select) ids.push_back(id);
    if (!ids.empty()) {
        if (DebrisProxy::getInstance().checkDebrisHave(ids))
            DebrisCommand::requestDebrisSell(ids);
        else
            Prompt::autoAlert(
                Lang::get(ServerShared::resultCodeName(ServerShared::ResultCode::HERO_DEBRIS_NOT_ENOUGH)));
    }
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}
