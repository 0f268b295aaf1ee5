/*
 * Builds one row per choice of a box, keeps the rows' counts within the number of boxes held, and
 * turns them into a single use. Each row gets two callbacks from the dialog: one reports the row's
 * new count, the other reads the dialog's total, which is how a row learns of the limit it shares
 * with the others. The dialog files reported counts by row index and sums its total from them.
 * SetGoodsInfo has to supply the goods first, since the rows, the text and the use button all work
 * from them.
 */
#include "Game/Item/ui/CustomBoxUIDialog.h"

#include "Game/Item/GoodsConfig.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Item/widgets/ClickTipsIcon.h"
#include "Game/Item/widgets/UIThing.h"
#include "engine/ui/EventTrigger.h"
#include "framework/core/Global.h"
#include "framework/core/InputManager.h"
#include "framework/core/TextSplit.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
const Tavrel::ScreenClass<CustomBoxUIDialog> kBox{"Bag/CustomBoxUIDialog"};
const Tavrel::ScreenClass<ItemBagCustomBoxTpl> kRow{"Bag/Tpl/ItemBagCustomBoxTpl"};

// The box's and the choices' icons tell what they are when tapped.
UIThing* iconOn(const engine::Ref<Tavrel::UIBinder>& binder) { return attachClickTips(binder); }

// Asks the manager each time instead of keeping a number, so the limit follows the bag. Null goods
// count as 0, which blocks adding.
int boxesHeld(const GoodsPtr& goods) {
    return goods ? GoodsManager::getInstance().getGoodsCount(goods->getCfgId()) : 0;
}

// A press starts the repeat and leaving the button ends it. Release is not wired here, because
// step() reads it from the input manager. A trigger already on the node is reused.
void wireHold(const engine::Ref<engine::Button>& button, ItemBagCustomBoxTpl* row,
              void (ItemBagCustomBoxTpl::*down)(engine::PointerEventData&)) {
    if (!button) return;
    engine::Node* node = button->node();
    auto found = node->getComponent<engine::EventTrigger>();
    engine::EventTrigger* trigger = found ? found.get() : node->addComponent<engine::EventTrigger>();
    trigger->on(engine::TriggerType::PointerDown).add({row, down});
    trigger->on(engine::TriggerType::PointerExit).add({row, &ItemBagCustomBoxTpl::OnPointerExit});
}
}  // namespace

void ItemBagCustomBoxTpl::OnAwake() {
    ItemBagCustomBoxUITplGen::OnAwake();
    _ui_thing = iconOn(c_uithinguitpl);
    wireHold(c_button_add, this, &ItemBagCustomBoxTpl::OnPointerDownAdd);
    wireHold(c_button_del, this, &ItemBagCustomBoxTpl::OnPointerDownReduce);
    showIcon();
    if (c_text_choose) c_text_choose->setText(std::to_string(_count));
}

// Draws only when both the widget and the description are there, so whichever of OnAwake and
// ShowContent comes second does the drawing.
void ItemBagCustomBoxTpl::showIcon() {
    if (_ui_thing && !_target_things_desc.empty())
        _ui_thing->showThing(ThingFactory::create(_target_things_desc), false, true);
}

void ItemBagCustomBoxTpl::SetCountCallBack(engine::Callback<void(int, int)> set_choose_count,
                                           engine::Callback<int()> get_choose_count) {
    _set_choose_count = std::move(set_choose_count);
    _get_choose_count = std::move(get_choose_count);
}

void ItemBagCustomBoxTpl::ShowContent(const GoodsPtr& goods, const std::string& thing_desc, int idx) {
    _goods = goods;
    _target_things_desc = thing_desc;
    _idx = idx;
    showIcon();
}

// Does not report through the callback, so the dialog can zero all rows without a new sum and text
// for each one; the dialog clears its own total and map itself.
void ItemBagCustomBoxTpl::ResetCount() {
    _count = 0;
    if (c_text_choose) c_text_choose->setText("0");
}

void ItemBagCustomBoxTpl::_OnClickButton_Add() {
    ItemBagCustomBoxUITplGen::_OnClickButton_Add();
    _type = ClickType::ADD;
    int held = boxesHeld(_goods);
    // The limit covers the total of all rows: with 5 boxes held and 3 and 2 picked on two rows, a
    // further plus is ignored on both. The min below caps this row alone, which matters when no
    // total callback is set.
    if (_get_choose_count && _get_choose_count() >= held) return;
    _count = std::min(_count + 1, held);
    _OnCountUpdate();
}

void ItemBagCustomBoxTpl::_OnClickButton_Del() {
    ItemBagCustomBoxUITplGen::_OnClickButton_Del();
    _type = ClickType::Reduce;
    // The count stops at 0 and is reported even when it was 0 already.
    _count = std::max(_count - 1, 0);
    _OnCountUpdate();
}

void ItemBagCustomBoxTpl::_OnCountUpdate() {
    if (c_text_choose) c_text_choose->setText(std::to_string(_count));
    if (_set_choose_count) _set_choose_count(_idx, _count);
}

// Joins the per-frame update; step() or OnPointerExit has to leave it again with the same object
// and method pair.
void ItemBagCustomBoxTpl::startHold(ClickType type) {
    _hold.start();
    _type = type;
    if (auto* pump = Tavrel::Global::Instance()) pump->registerUpdate({this, &ItemBagCustomBoxTpl::step});
}

void ItemBagCustomBoxTpl::OnPointerExit(engine::PointerEventData&) {
    if (auto* pump = Tavrel::Global::Instance()) pump->unregisterUpdate({this, &ItemBagCustomBoxTpl::step});
}

// Release is tested before the timer, so a button let go in this frame does not repeat once more.
// The repeat goes through the ordinary click handlers and so obeys the same limits as a single
// press.
void ItemBagCustomBoxTpl::step() {
    auto* pump = Tavrel::Global::Instance();
    if (Tavrel::InputManager::getTouchUp()) {
        if (pump) pump->unregisterUpdate({this, &ItemBagCustomBoxTpl::step});
        return;
    }
    if (!_hold.due()) return;
    // With no box left the how-to-get dialog opens once and the repeat stops.
    if (!_goods || !Utils::checkThingEnough(ServerShared::ThingType::Goods, _goods->getCfgId(), 1, true)) {
        if (pump) pump->unregisterUpdate({this, &ItemBagCustomBoxTpl::step});
        return;
    }
    _hold.fired();
    if (_type == ClickType::ADD) _OnClickButton_Add();
    if (_type == ClickType::Reduce) _OnClickButton_Del();
}

void CustomBoxUIDialog::OnAwake() {
    CustomBoxUIDialogGen::OnAwake();
    _custom_box = iconOn(c_uithinguitpl_big);
}

// Null goods change nothing. Rows of an earlier call are removed before new ones are built, so a
// second box does not add its choices below the first one's; a box without a config row stops with
// its rows gone.
void CustomBoxUIDialog::SetGoodsInfo(const GoodsPtr& goods) {
    if (!goods) return;
    clearRows();
    _goods = goods;
    auto row = GoodsCustomBoxConfig::Get(goods->getCfgId());
    if (!row) return;
    if (c_text_title) c_text_title->setText(Lang::get("CUSTOM_BOX_TITLE"));
    if (_custom_box) _custom_box->showThing(ThingFactory::create("5:" + std::to_string(goods->getCfgId()) + ":0"));
    _RefreshTextChoose();
    // The place in this list becomes the row's index and is what the use sends back: "a|b|c" gives
    // rows 0, 1 and 2. Reordering the choices here would open the wrong ones.
    auto choices = Tavrel::splitText(row->optional_id, '|');
    if (c_text_tips) c_text_tips->setText(Lang::format("CUSTOM_BOX_TIPS", static_cast<int>(choices.size())));
    engine::Node* content = c_content_rows ? c_content_rows->node() : nullptr;
    std::string path = Tavrel::UIManager::instance().GetUIPath(Tavrel::screenClassName<ItemBagCustomBoxTpl>());
    for (std::size_t i = 0; i < choices.size() && content; ++i) {
        engine::Node* node = Tavrel::uiHost().instantiateTemplate(path);
        if (!node) return;
        node->setParent(content);
        // The template may already carry the row component, and then no second one is added.
        auto found = node->getComponent<ItemBagCustomBoxTpl>();
        ItemBagCustomBoxTpl* item = found ? found.get() : node->addComponent<ItemBagCustomBoxTpl>();
        node->setName("ItemBagCustomBoxTpl_" + std::to_string(i));
        _list_box_tpl.push_back(item);
        item->SetCountCallBack({this, &CustomBoxUIDialog::_SetChooseCount}, {this, [this] { return _choose_count; }});
        item->ShowContent(goods, choices[i], static_cast<int>(i));
        item->ResetCount();
    }
}

void CustomBoxUIDialog::OnShowDialog(const engine::Any& param) {
    CustomBoxUIDialogGen::OnShowDialog(param);
    GoodsManager::getInstance().observer.attach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &CustomBoxUIDialog::_ResetAllCount});
}

// Listening stops before the rows are destroyed, so no goods change can arrive for rows that are
// going away. The total and the map are cleared with them, so the next opening starts from nothing
// chosen.
void CustomBoxUIDialog::OnHideDialog() {
    GoodsManager::getInstance().observer.detach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &CustomBoxUIDialog::_ResetAllCount});
    clearRows();
    _choose_count = 0;
    _result_dic.clear();
    CustomBoxUIDialogGen::OnHideDialog();
}

void CustomBoxUIDialog::clearRows() {
    for (auto& row : _list_box_tpl)
        if (auto* item = row.get()) item->node()->destroy();
    _list_box_tpl.clear();
}

void CustomBoxUIDialog::_RefreshTextChoose() {
    if (!_goods) return;
    int held = boxesHeld(_goods);
    if (held < 1) return Tavrel::PopUpManager::instance().RemovePopUp(this);
    // With 3 chosen out of 5 held this reads "3 / 5".
    if (c_text_have_box) c_text_have_box->setText(std::to_string(_choose_count) + " / " + std::to_string(held));
}

// Sums everything again instead of adding a difference, so reporting the same count twice is
// harmless: 2 on row 0 and 3 on row 1 give 5, and lowering row 0 to 1 gives 4. A row taken back to
// 0 keeps its entry.
void CustomBoxUIDialog::_SetChooseCount(int index, int count) {
    _result_dic.set(index, count);
    _choose_count = 0;
    for (const auto& [i, picked] : _result_dic) _choose_count += picked;
    _RefreshTextChoose();
}

void CustomBoxUIDialog::_ResetAllCount(const engine::Any&) {
    for (auto& row : _list_box_tpl)
        if (auto* item = row.get()) item->ResetCount();
    _choose_count = 0;
    _result_dic.clear();
    _RefreshTextChoose();
}

void CustomBoxUIDialog::_OnClickButton_use() {
    CustomBoxUIDialogGen::_OnClickButton_use();
    if (!_goods) return;
    // Nothing chosen yet: the player is told, rather than the button doing nothing.
    if (_choose_count <= 0 || _result_dic.empty()) return Prompt::autoAlert(Lang::get("CUSTOM_BOX_CHOOSE_FIRST"));
    // The total is capped by the goods' own limit per use, and a result of 0 is raised to 1 so
    // that the use never goes out with 0.
    int total = std::min(_choose_count, _goods->getMaxUseCount());
    if (total == 0) total = 1;
    // Picking 2 of choice 0 and then 1 of choice 2 gives "0:2|2:1".
    std::string addition;
    for (const auto& [index, count] : _result_dic)
        addition += (addition.empty() ? "" : "|") + std::to_string(index) + ":" + std::to_string(count);
    _goods->onUse(total, addition);
}
