/*
 * Lists shard stacks, follows which are ticked, shows what they are worth and sells them. A tick
 * travels from the row through the callback of its kind to the dialog, which records the id in one
 * of two maps and sums the total again. The total reads the rows' toggles while the sale reads the
 * maps, so the two must change together. Hero and god shards stay apart all the way, because they
 * have their own configs, awakening tests and sale calls.
 */
#include "Game/Item/ui/DebrisSellUIDialog.h"

#include <algorithm>

#include "Game/Common/PushRead.h"
#include "Game/Item/DebrisProxy.h"
#include "Game/Item/GodDebrisConfig.h"
#include "Game/Item/ItemConfigs.h"
#include "Game/Item/Thing.h"
#include "Game/Item/ui/ShardOrder.h"
#include "Game/Item/widgets/UIThing.h"
#include "framework/core/Observer.h"
#include "framework/net/ResultCode.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
const Tavrel::ScreenClass<DebrisSellUIDialog> kSell{"Bag/DebrisSellUIDialog"};
const Tavrel::ScreenClass<ItemDebrisSellUITpl> kRow{"Bag/Tpl/ItemDebrisSellUITpl"};
// The sale question stands above other alerts.
constexpr int kSellQuestionLevel = 23333;

bool awakeMax(int cid) { return DebrisProxy::heroAwakeMax(cid); }
bool godAwakeMax(int cid) { return DebrisProxy::heroGodAwakeMax(cid); }
bool isGodShard(const ThingPtr& stack) {
    return stack && stack->thing_type() == static_cast<int>(ServerShared::ThingType::GodDebris);
}
}  // namespace

bool debrisSellsWithoutQuestion(bool heroes_all_max, bool gods_all_max) { return heroes_all_max && gods_all_max; }

void ItemDebrisSellUITpl::OnAwake() {
    ItemDebrisSellUITplGen::OnAwake();
    if (!c_uithinguitpl) return;
    auto found = c_uithinguitpl->node()->getComponent<UIThing>();
    _ui_thing = found ? found.get() : c_uithinguitpl->node()->addComponent<UIThing>();
}

// Once the stacks are dropped, id() and Price() both give 0.
void ItemDebrisSellUITpl::OnHide() {
    _thing_debris = nullptr;
    _thing_god_debris = nullptr;
    ItemDebrisSellUITplGen::OnHide();
}

int ItemDebrisSellUITpl::id() const {
    if (_thing_debris) return _thing_debris->thing_id();
    return _thing_god_debris ? _thing_god_debris->thing_id() : 0;
}

// At most one of the two fields is set, and the other methods tell the kind of stack by it. Null
// clears both and leaves the look alone. The tick is taken off without notifying, so filling a row
// reports nothing to the dialog.
void ItemDebrisSellUITpl::SetInfo(const ThingPtr& stack) {
    _thing_debris = isGodShard(stack) ? nullptr : stack;
    _thing_god_debris = isGodShard(stack) ? stack : nullptr;
    if (!stack) return;
    if (_ui_thing) _ui_thing->showThing(stack);
    if (c_toggle_select) c_toggle_select->setIsOnWithoutNotify(false);
    if (c_image_select) c_image_select->node()->setActive(false);
}

// Shared by the player's click and autoSelect. The toggle must already be in its new state here,
// because the callback makes the dialog sum prices and Price() reads the toggle.
void ItemDebrisSellUITpl::setTicked(bool on) {
    if (c_image_select) c_image_select->node()->setActive(on);
    if (_thing_debris) act_select_debris(on, id());
    if (_thing_god_debris) act_select_god_debris(on, id());
}

void ItemDebrisSellUITpl::_OnClickToggle_select(bool on) {
    ItemDebrisSellUITplGen::_OnClickToggle_select(on);
    setTicked(on);
}

// Sets the tick either way, so a stack the player ticked is unticked again when its hero fails the
// test. The toggle changes silently and setTicked is called by hand, which keeps it to one report.
void ItemDebrisSellUITpl::autoSelect() {
    if (!_thing_debris && !_thing_god_debris) return;
    bool on = _thing_debris ? awakeMax(id()) : godAwakeMax(id());
    if (c_toggle_select) c_toggle_select->setIsOnWithoutNotify(on);
    setTicked(on);
}

// Prices the whole stack and only while it is ticked: a restore of 10 with 25 shards gives 250. A
// shard without a config row is worth 0.
int ItemDebrisSellUITpl::Price() const {
    if (!c_toggle_select || !c_toggle_select->isOn()) return 0;
    if (_thing_debris) {
        auto row = DebrisConfig::Get(id());
        return row ? row->restore * _thing_debris->count() : 0;
    }
    if (_thing_god_debris) {
        auto row = GodDebrisConfig::Get(id());
        return row ? row->restore * _thing_god_debris->count() : 0;
    }
    return 0;
}

void DebrisSellUIDialog::OnShowDialog(const engine::Any& param) {
    DebrisSellUIDialogGen::OnShowDialog(param);
    // Each opening starts with the filter on, set silently so that the toggle's own handler does
    // not run.
    if (c_toggle_awake_max) c_toggle_awake_max->setIsOnWithoutNotify(true);
    // Hero shards are announced by their proxy's observer and god shards by the shared one. Both
    // lead to the same rebuild, and both must be detached on hide.
    DebrisProxy::getInstance().observer.attach(static_cast<int>(ObserverCode::DEBRIS_CHANGE),
                                               {this, &DebrisSellUIDialog::_UpdateDebris});
    Observer::getInstance().attach(ObserverCode::GOD_DEBRIS_CHANGE, {this, &DebrisSellUIDialog::_UpdateDebris});
}

void DebrisSellUIDialog::OnHideDialog() {
    DebrisProxy::getInstance().observer.detach(static_cast<int>(ObserverCode::DEBRIS_CHANGE),
                                               {this, &DebrisSellUIDialog::_UpdateDebris});
    Observer::getInstance().detach(ObserverCode::GOD_DEBRIS_CHANGE, {this, &DebrisSellUIDialog::_UpdateDebris});
    clearRows();
    DebrisSellUIDialogGen::OnHideDialog();
}

// Rows and ticks go together: an id left in a map without its row would still be sold, though the
// total no longer counted it.
void DebrisSellUIDialog::clearRows() {
    for (auto& row : _lst_items)
        if (auto* item = row.get()) item->node()->destroy();
    _lst_items.clear();
    _set_debris_id_select.clear();
    _set_god_debris_id_select.clear();
}

// God shards are added first and so stand before the hero shards in the list; each group is sorted
// by itself.
void DebrisSellUIDialog::_UpdateDebris(const engine::Any&) {
    clearRows();
    addRows(heldGodShards(), true);
    addRows(DebrisProxy::getInstance().getLstDebrisHave(), false);
    refreshTotal();
}

// The stacks come by value, so filtering and sorting leave the caller's list as it was. Stacks
// that compare equal keep their order. A missing content node or a failed template ends the group
// early.
void DebrisSellUIDialog::addRows(std::vector<ThingPtr> stacks, bool god) {
    bool only_max = c_toggle_awake_max && c_toggle_awake_max->isOn();
    if (only_max)
        std::erase_if(stacks, [god](const ThingPtr& stack) {
            return god ? !godAwakeMax(stack->thing_id()) : !awakeMax(stack->thing_id());
        });
    std::stable_sort(stacks.begin(), stacks.end(), god ? godShardBefore : heroShardBefore);
    engine::Node* content = c_content_debris ? c_content_debris->node() : nullptr;
    std::string path = Tavrel::UIManager::instance().GetUIPath(Tavrel::screenClassName<ItemDebrisSellUITpl>());
    for (const auto& stack : stacks) {
        engine::Node* node = content ? Tavrel::uiHost().instantiateTemplate(path) : nullptr;
        if (!node) return;
        node->setParent(content);
        auto found = node->getComponent<ItemDebrisSellUITpl>();
        ItemDebrisSellUITpl* row = found ? found.get() : node->addComponent<ItemDebrisSellUITpl>();
        node->setName((god ? "ItemGodDebrisSellUITpl_" : "ItemDebrisSellUITpl_") + std::to_string(stack->thing_id()));
        row->SetInfo(stack);
        // Only the callback of the stack's kind is set, matching the one setTicked calls.
        if (god)
            row->act_select_god_debris = {this, &DebrisSellUIDialog::onSelectGodDebris};
        else
            row->act_select_debris = {this, &DebrisSellUIDialog::onSelectDebris};
        _lst_items.push_back(row);
    }
}

// The map serves as an ordered set: a tick adds the id, unticking erases it, and the stored value
// is not read.
void DebrisSellUIDialog::onSelectDebris(bool ticked, int id) {
    if (ticked)
        _set_debris_id_select.set(id, true);
    else
        _set_debris_id_select.erase(id);
    refreshTotal();
}

void DebrisSellUIDialog::onSelectGodDebris(bool ticked, int id) {
    if (ticked)
        _set_god_debris_id_select.set(id, true);
    else
        _set_god_debris_id_select.erase(id);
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
    // Each row reports for itself, so the maps and the total are brought up to date through the
    // select handlers.
    for (auto& row : _lst_items)
        if (auto* item = row.get()) item->autoSelect();
}

void DebrisSellUIDialog::_OnClickButton_sell() {
    DebrisSellUIDialogGen::_OnClickButton_sell();
    // Both flags start true, so a kind with nothing ticked does not force the question. With
    // heroes 7 and 9 ticked and 9 below its highest awakening, the hero flag ends false and the
    // player is asked. With no ticks at all the request runs at once and merely closes the dialog.
    bool heroes_max = true;
    for (const auto& [id, ticked] : _set_debris_id_select) heroes_max = heroes_max && awakeMax(id);
    bool gods_max = true;
    for (const auto& [id, ticked] : _set_god_debris_id_select) gods_max = gods_max && godAwakeMax(id);
    if (debrisSellsWithoutQuestion(heroes_max, gods_max)) return _RequestSell();
    Prompt::OKCancel options;
    options.ok_click_callback = {this, &DebrisSellUIDialog::_RequestSell};
    options.exclusive_level = kSellQuestionLevel;
    Prompt::alertOKCancel(Lang::get("DEBRIS_SELL_CONFIRM"), std::move(options));
}

// Reads the maps when it runs, not when the question was opened, so ticks cleared in between are
// not sold. The two kinds are independent: hero shards failing their check raise an alert, and the
// god shards are still tried. The dialog closes in each case.
void DebrisSellUIDialog::_RequestSell() {
    std::vector<int> ids;
    for (const auto& [id, ticked] : _set_debris_id_select) ids.push_back(id);
    if (!ids.empty()) {
        if (DebrisProxy::getInstance().checkDebrisHave(ids))
            DebrisCommand::requestDebrisSell(ids);
        else
            Utils::alertCode(ServerShared::ResultCode::HERO_DEBRIS_NOT_ENOUGH);
    }
    std::vector<int> god_ids;
    for (const auto& [id, ticked] : _set_god_debris_id_select) god_ids.push_back(id);
    // God shards have no check beforehand here; the answer of sellGodShards decides whether the
    // alert shows.
    if (!god_ids.empty() && !sellGodShards(god_ids))
        Utils::alertCode(ServerShared::ResultCode::HERO_GOD_DEBRIS_NOT_ENOUGH);
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}
