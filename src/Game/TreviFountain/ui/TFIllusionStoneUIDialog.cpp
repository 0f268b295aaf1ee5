/*
 * Runs the stone exchange as a main dialog with two tabs and a choose dialog for each tab. A
 * choose dialog writes chosen_stone and is_displace into TreviFountainProxy and then fires
 * TREVI_FOUNTAIN_ILLUSION_STONE, on which the main dialog redraws from the proxy. Its ok button
 * compares the held stones and goods with their costs and sends the exchange through ArmorCommand;
 * timers then play the effect, and a separate event brings the stone to show as the reward. Events
 * and the per-second season check are registered on show and removed on hide with the same handler
 * pairs.
 */
#include "Game/TreviFountain/ui/TFIllusionStoneUIDialog.h"

#include "Game/Armor/ArmorCommand.h"
#include "Game/Armor/ArmorConfig.h"
#include "Game/Armor/ArmorProxy.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/Thing.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Item/widgets/UIThingSelectable.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/TreviFountain/TreviFountainProxy.h"
#include "engine/util/Number.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/Global.h"
#include "framework/core/Observer.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/EngineUIEx.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

using WidgetRefs::show;

using Change = TreviFountainIllusionStoneChangeConfig;

const Tavrel::ScreenClass<TFIllusionStoneUIDialog> kExchange{"TreviFountain/TFIllusionStoneUIDialog"};
const Tavrel::ScreenClass<SynthesisStoneUIDialog> kSynthesis{"TreviFountain/SynthesisStoneUIDialog"};
const Tavrel::ScreenClass<DisplaceStoneUIDialog> kDisplace{"TreviFountain/DisplaceStoneUIDialog"};

constexpr int kStoneThingType = 23;
// The fixed rows whose costs the exchange shows: synthesis reads row 1, displacement row 13.
constexpr int32_t kSynthesisRow = 1;
constexpr int32_t kDisplaceRow = 13;
// Both ends belong to their range, so stone 12 can be synthesised and stone 13 displaced. The same
// ids are also row keys of the change table.
constexpr int32_t kSynthesisFirst = 1, kSynthesisLast = 12, kDisplaceFirst = 13, kDisplaceLast = 18;

// Puts the icon component on the nested binder's node, adding it if it isn't there yet. A missing
// binder gives null, which later uses of the icon have to allow for.
engine::Ref<UIThingClickTips> iconOn(const engine::Ref<Tavrel::UIBinder>& nested) {
    if (!nested) return nullptr;
    return nested->node()->getOrAddComponent<UIThingClickTips>();
}

// "7|9" gives "7"; without a bar, find returns npos and substr keeps the whole text. The result is
// a view into the argument, so the string behind it must outlive it.
std::string_view firstPiece(std::string_view text) { return text.substr(0, text.find('|')); }

// A stone as an item: its id and count, with the quality of its stone row; null without the row.
ThingPtr stoneThing(int32_t stone_id, int32_t count) {
    auto row = ArmorIllusionStoneConfig::Get(stone_id);
    if (!row) return nullptr;
    ProtoMessage::MsgThing message;
    message.set_thing_type(kStoneThingType);
    message.set_thing_id(stone_id);
    message.set_count(count);
    message.set_quality(row->quality);
    return ThingFactory::create(message);
}

// A stone the player has no entry for counts as 0.
int32_t heldStones(int32_t stone_id) {
    const int32_t* count = ArmorProxy::getInstance().dic_illusion_stone.find(stone_id);
    return count ? *count : 0;
}

// Callers pass the held count first, while the colour helper takes the needed count first; the
// swap happens here.
std::string countText(int64_t held, int64_t need) { return Tavrel::ColorUtil::makeRichTextCountNeed(need, held); }

// The season counts as over from its end time on: with an end time of 100 it still runs at 99,
// where the difference is 1, and is over at 100, where it is 0.
bool seasonOver(const ProtoMessage::MsgActivityTreviFountainGlobalConfig& season) {
    return season.end_time() - Tavrel::TimeUtil::now() < 1;
}

void seasonEndedToast() { Prompt::autoAlert(Lang::get("ACTIVITY_SUMMON_TIME_END")); }
}  // namespace

void TFIllusionStoneUIDialog::Open() { Tavrel::PopUpManager::instance().AddPopUp<TFIllusionStoneUIDialog>(); }

void TFIllusionStoneUIDialog::OnAwake() {
    TFIllusionStoneUIDialogGen::OnAwake();
    _need_xuyuan_goods = iconOn(c_xuyuan_goods);
    _result = iconOn(c_stone_result);
    _select_thing = iconOn(c_stone_put);
}

// Outside a season the dialog leaves before it subscribes to events or the second timer. The state
// is set up before the handlers are attached, so they start from a known tab.
void TFIllusionStoneUIDialog::OnShowDialog(const engine::Any& param) {
    TFIllusionStoneUIDialogGen::OnShowDialog(param);
    auto season = TreviFountainProxy::getInstance().CurrentGlobalConfig();
    if (!season) return Tavrel::PopUpManager::instance().RemovePopUp(this);
    // A copy, so _CheckSeason keeps to the end time of the season the dialog was opened in,
    // whatever the proxy holds later.
    _active_config = *season;
    _InitState();
    auto& bus = Observer::getInstance();
    bus.attach(ObserverCode::TREVI_FOUNTAIN_ILLUSION_STONE, {this, &TFIllusionStoneUIDialog::_UpdateInfo});
    bus.attach(ObserverCode::ARMOR_ILLUSION_STONE, {this, &TFIllusionStoneUIDialog::_GetStoneCount});
    bus.attach(ObserverCode::TREVI_FOUNTAIN_GET_ILLUSION_STONE, {this, &TFIllusionStoneUIDialog::_GetRewardStone});
    GoodsManager::getInstance().observer.attach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &TFIllusionStoneUIDialog::_UpdateGoodsCount});
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &TFIllusionStoneUIDialog::_CheckSeason});
}

// Clears the tab flag before _ClearInfo, because the redraw in there follows that flag. The choice
// kept in the proxies is dropped too, so it doesn't outlive the dialog.
void TFIllusionStoneUIDialog::OnHideDialog() {
    _is_displace = false;
    _ClearInfo();
    auto& bus = Observer::getInstance();
    bus.detach(ObserverCode::TREVI_FOUNTAIN_ILLUSION_STONE, {this, &TFIllusionStoneUIDialog::_UpdateInfo});
    bus.detach(ObserverCode::ARMOR_ILLUSION_STONE, {this, &TFIllusionStoneUIDialog::_GetStoneCount});
    bus.detach(ObserverCode::TREVI_FOUNTAIN_GET_ILLUSION_STONE, {this, &TFIllusionStoneUIDialog::_GetRewardStone});
    GoodsManager::getInstance().observer.detach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &TFIllusionStoneUIDialog::_UpdateGoodsCount});
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &TFIllusionStoneUIDialog::_CheckSeason});
    TFIllusionStoneUIDialogGen::OnHideDialog();
}

void TFIllusionStoneUIDialog::_CheckSeason() {
    if (!seasonOver(_active_config)) return;
    Tavrel::PopUpManager::instance().RemovePopUp(this);
    seasonEndedToast();
}

void TFIllusionStoneUIDialog::_SetTexts() {
    c_text_tips->setText(Lang::get(_is_displace ? "放入要进行置换的幻石" : "放入要参与合成的幻石"));
    c_text_button->setText(Lang::get(_is_displace ? "置换" : "合成"));
}

// Takes the starting tab from the proxy. That read has to precede the texts and toggles, since
// they are set from the member and not from the proxy.
void TFIllusionStoneUIDialog::_InitState() {
    show(c_image_mask, false);
    show(c_hecheng_effect, false);
    show(c_zhihuan_effect, false);
    _is_displace = TreviFountainProxy::getInstance().is_displace;
    show(_select_thing, false);
    show(c_button_selecting_icon, false);
    _SetTexts();
    show(c_toggle_tab_synthesis, true);
    show(c_toggle_tab_displace, true);
    if (c_toggle_tab_synthesis) c_toggle_tab_synthesis->setIsOn(!_is_displace);
    Tavrel::EngineUIEx::isOnNoEvent(c_toggle_tab_synthesis.get(), !_is_displace);
    Tavrel::EngineUIEx::isOnNoEvent(c_toggle_tab_displace.get(), _is_displace);
}

// Zero stands for no chosen stone, and the update methods below rely on that.
int32_t TFIllusionStoneUIDialog::_ChosenStoneId() const {
    const ThingPtr& chosen = TreviFountainProxy::getInstance().chosen_stone;
    return chosen ? chosen->thing_id() : 0;
}

// Redraws the whole dialog from the proxy's chosen stone. The order matters: _SetGoodsInfo puts
// the cost on the goods icon, and _UpdateGoodsCount later reads the needed amount back from that
// icon. _UpdateStoneCount sets the needed stones and draws 0 held when nothing is chosen; with a
// stone, _GetStoneCount then counts afresh and draws the text again.
void TFIllusionStoneUIDialog::_UpdateInfo(const engine::Any&) {
    const ThingPtr& chosen = TreviFountainProxy::getInstance().chosen_stone;
    const bool have = static_cast<bool>(chosen);
    show(c_image_gray_mask, !have);
    show(c_text_xuyuan_goods_count, have);
    show(_select_thing, have);
    show(c_button_selecting_icon, have);
    show(c_button_set_stone, !have);
    const int32_t stone_id = have ? chosen->thing_id() : 0;
    if (have && _select_thing) _select_thing->showThing(chosen);
    _SetGoodsInfo(stone_id);
    _SetResultInfo(stone_id);
    _UpdateStoneCount(stone_id);
    if (have) {
        _GetStoneCount();
        _UpdateGoodsCount();
    }
    // These backgrounds are more than decoration: the toggle handlers test whether they are active
    // to tell which tab is already drawn.
    show(c_image_hecheng_background, !_is_displace);
    show(c_image_hecheng, !_is_displace);
    show(c_image_zhihuan_bacground, _is_displace);
    show(c_image_zhihuan, _is_displace);
}

// The cost column follows the row's own can_hecheng flag, not the open tab. The first piece of the
// cost becomes an item whose count is the amount needed. Without a row or a readable item the icon
// keeps what it showed before.
void TFIllusionStoneUIDialog::_SetGoodsInfo(int32_t stone_id) {
    auto row = Change::Get(stone_id);
    if (!row || !_need_xuyuan_goods) return;
    const std::string& cost = row->can_hecheng ? row->hecheng_score_cost : row->zhihuan_score_cost;
    if (ThingPtr goods = ThingFactory::create(std::string(firstPiece(cost)))) _need_xuyuan_goods->showThing(goods);
}

// A result is previewed for synthesis alone. It needs a readable number in the first piece of
// hecheng_stone_id, so "5|6" previews stone 5, and an entry for the chosen stone in the player's
// stones. The preview always has a count of 1.
void TFIllusionStoneUIDialog::_SetResultInfo(int32_t stone_id) {
    show(_result, true);
    if (stone_id == 0 || _is_displace) return show(_result, false);
    auto row = Change::Get(stone_id);
    if (!row || !_result) return;
    auto result_id = engine::tryParseNumber<int32_t>(firstPiece(row->hecheng_stone_id));
    if (!result_id || !ArmorProxy::getInstance().dic_illusion_stone.find(stone_id)) return;
    if (ThingPtr stone = stoneThing(*result_id, 1)) _result->showThing(stone);
}

// The needed count comes from the fixed row of the tab, not from the chosen stone's row, and is
// kept in _count_need for the check in the ok button. If that row is missing, the former value
// stays.
void TFIllusionStoneUIDialog::_UpdateStoneCount(int32_t stone_id) {
    if (auto row = Change::Get(_is_displace ? kDisplaceRow : kSynthesisRow))
        _count_need = _is_displace ? row->zhihuan_stone_cost : row->hecheng_stone_cost;
    const int32_t held = _ChosenStoneId() != 0 && stone_id != 0 ? _show_stone_count : 0;
    c_text_stone_count->setText(countText(held, _count_need));
}

void TFIllusionStoneUIDialog::_GetStoneCount(const engine::Any&) {
    const int32_t stone_id = _ChosenStoneId();
    if (stone_id == 0) {
        // Nothing is drawn here; _UpdateInfo has already written 0 held when no stone is chosen.
        _show_stone_count = 0;
        return;
    }
    _show_stone_count = heldStones(stone_id);
    _UpdateStoneCount(stone_id);
}

// Finds the goods id between the first two colons of the cost's first piece. For "2:305:10" the
// colons are at 1 and 5, so three characters from position 2 give 305. With a single colon the
// length runs past the end and substr cuts it to the rest of the text. An unreadable id becomes 0,
// and the held count with it.
void TFIllusionStoneUIDialog::_UpdateGoodsCount(const engine::Any&) {
    int32_t goods_id = 0;
    if (auto row = Change::Get(kSynthesisRow)) {
        std::string_view cost = firstPiece(row->hecheng_score_cost);
        auto first = cost.find(':');
        auto second = first == std::string_view::npos ? first : cost.find(':', first + 1);
        if (first != std::string_view::npos)
            goods_id = engine::tryParseNumber<int32_t>(cost.substr(first + 1, second - first - 1)).value_or(0);
    }
    _xuyuan_goods_count = goods_id ? GoodsManager::getInstance().getGoodsCount(goods_id) : 0;
    c_text_goods_counts->setText(std::to_string(_xuyuan_goods_count));
    const int64_t need = _need_xuyuan_goods && _need_xuyuan_goods->thing ? _need_xuyuan_goods->thing->count() : 0;
    // The text shows the needed amount, and its colour tells whether the goods suffice: holding
    // exactly the amount is still white.
    c_text_xuyuan_goods_count->setText(Tavrel::ColorUtil::makeRichTextColor(
        std::to_string(need), _xuyuan_goods_count < need ? Tavrel::ColorUtil::TEXT_RED : Tavrel::ColorUtil::WHITE));
}

// Checks stone, goods and stone count in that order and stops with a message at the first that
// fails. It works on the counts cached by the update methods, so those must have run since the
// last change. The effect isn't started here but by the callback handed to ArmorCommand.
void TFIllusionStoneUIDialog::_OnClickButton_ok() {
    TFIllusionStoneUIDialogGen::_OnClickButton_ok();
    const int32_t stone_id = _ChosenStoneId();
    // The set-stone button is shown while the slot is empty, so an active one also means that no
    // stone has been put in.
    const bool put = c_button_set_stone && c_button_set_stone->node()->activeSelf();
    if (stone_id == 0 || put) return Prompt::autoAlert(Lang::get("未放入幻石"));
    const int64_t need = _need_xuyuan_goods && _need_xuyuan_goods->thing ? _need_xuyuan_goods->thing->count() : 0;
    if (_xuyuan_goods_count < need) return Prompt::autoAlert(Lang::get("祝福水晶不足"));
    if (_show_stone_count < _count_need) return Prompt::autoAlert(Lang::get("所选幻石数量不足"));
    ArmorCommand::Action done{this, [this] {
                                  Tavrel::Global::Instance()->registerScheduleOnce(
                                      kEffectDelay, {this, &TFIllusionStoneUIDialog::_PlayEffectAndSound});
                              }};
    if (_is_displace)
        ArmorCommand::IllusionStoneZhihuan(stone_id, done);
    else
        ArmorCommand::IllusionStoneHecheng(stone_id, done);
}

// Starts kEffectDelay after the command's callback and lasts kEffectSeconds, so _EndEffect lifts
// the mask about 1.5 seconds after that callback. The tab flag selects both the effect and its
// sound.
void TFIllusionStoneUIDialog::_PlayEffectAndSound() {
    show(c_image_mask, true);
    show(c_zhihuan_effect, _is_displace);
    show(c_hecheng_effect, !_is_displace);
    postSound(_is_displace ? "sfx_zhihuan_effect" : "sfx_hecheng_effect");
    Tavrel::Global::Instance()->registerScheduleOnce(kEffectSeconds, {this, &TFIllusionStoneUIDialog::_EndEffect});
}

void TFIllusionStoneUIDialog::_EndEffect() {
    show(c_image_mask, false);
    show(c_hecheng_effect, false);
    show(c_zhihuan_effect, false);
}

// The event must carry an int32_t naming a stone with a config row; other payloads are ignored.
// The id is kept in a member because the timed callback takes no argument.
void TFIllusionStoneUIDialog::_GetRewardStone(const engine::Any& stone_id) {
    const int32_t* id = stone_id.tryGet<int32_t>();
    if (!id || !ArmorIllusionStoneConfig::Get(*id)) return;
    _reward_stone_id = *id;
    Tavrel::Global::Instance()->registerScheduleOnce(kRewardDelay, {this, &TFIllusionStoneUIDialog::_ShowRewardStone});
}

void TFIllusionStoneUIDialog::_ShowRewardStone() {
    if (ThingPtr stone = stoneThing(_reward_stone_id, 1)) Tavrel::openScreen(RewardScreen{{stone}, true, "", {}});
}

// Switching off is ignored, as is switching on the tab already drawn; otherwise _ClearInfo would
// throw away the chosen stone. The flag changes before _SetTexts and _ClearInfo, because both draw
// by it.
void TFIllusionStoneUIDialog::_OnClickToggle_tab_synthesis(bool on) {
    if (!on || (c_image_hecheng_background && c_image_hecheng_background->node()->activeSelf())) return;
    TFIllusionStoneUIDialogGen::_OnClickToggle_tab_synthesis(on);
    _is_displace = false;
    _SetTexts();
    _ClearInfo();
}

// Mirrors the synthesis handler. _ClearInfo resets the proxy's is_displace but not the member, so
// the redraw still shows the displacement tab.
void TFIllusionStoneUIDialog::_OnClickToggle_tab_displace(bool on) {
    if (!on || (c_image_zhihuan_bacground && c_image_zhihuan_bacground->node()->activeSelf())) return;
    TFIllusionStoneUIDialogGen::_OnClickToggle_tab_displace(on);
    _is_displace = true;
    _SetTexts();
    _ClearInfo();
}

void TFIllusionStoneUIDialog::_OpenChoose() {
    if (_is_displace)
        Tavrel::PopUpManager::instance().AddPopUp<DisplaceStoneUIDialog>();
    else
        Tavrel::PopUpManager::instance().AddPopUp<SynthesisStoneUIDialog>();
}

void TFIllusionStoneUIDialog::_OnClickButton_set_stone() {
    TFIllusionStoneUIDialogGen::_OnClickButton_set_stone();
    _OpenChoose();
}

void TFIllusionStoneUIDialog::_OnClickButton_Selecting_Icon() {
    TFIllusionStoneUIDialogGen::_OnClickButton_Selecting_Icon();
    _OpenChoose();
}

// Empties the choice in both proxies. Plain assignments there notify nobody, so the redraw is
// called directly.
void TFIllusionStoneUIDialog::_ClearInfo() {
    ArmorProxy::getInstance().current_select = nullptr;
    TreviFountainProxy::getInstance().is_displace = false;
    TreviFountainProxy::getInstance().chosen_stone = nullptr;
    _UpdateInfo();
}

void TFIllusionStoneUIDialog::_OnClickButton_close() {
    TFIllusionStoneUIDialogGen::_OnClickButton_close();
    _is_displace = false;
}

// The widget members come from the template parameter Gen, so they are reached through this->;
// without it the compiler wouldn't look for them in the dependent base.
template <class Gen, bool Displace>
void StoneChooseDialog<Gen, Displace>::OnAwake() {
    Gen::OnAwake();
    if (this->c_ui_stone) _pool.SetTemplateObjectTemplate(this->c_ui_stone->node());
    if (this->c_selecting_one)
        _select_thing = this->c_selecting_one->node()->template getOrAddComponent<Game::UIThingSelectable>();
}

// Returns the slot to its empty look and gives it a long press that does nothing. Choose removes
// that handler when a stone goes in.
template <class Gen, bool Displace>
void StoneChooseDialog<Gen, Displace>::_ResetSelection() {
    if (!_select_thing) return;
    _select_thing->on_long_press = {this, [] {}};
    _select_thing->SetNoItem();
    _select_thing->HideThingAll();
}

template <class Gen, bool Displace>
void StoneChooseDialog<Gen, Displace>::OnShowDialog(const engine::Any& param) {
    Gen::OnShowDialog(param);
    auto season = TreviFountainProxy::getInstance().CurrentGlobalConfig();
    if (!season) return Tavrel::PopUpManager::instance().RemovePopUp(this);
    _active_config = *season;
    // _stone_id isn't set back to 0 when the dialog hides, so this reset serves openings before a
    // first choice. Later ones find the slot already emptied by OnHideDialog.
    if (_stone_id == 0) _ResetSelection();
    _pool.DespawnAllToHideLayer();
    _ShowAndChooseStone();
    _UpdateText();
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &StoneChooseDialog::_CheckSeason});
}

// Makes a cell for each stone that is held and lies in this dialog's range: with ids 12 and 13
// both held, the synthesis dialog shows 12 and the displacement dialog 13. Stones without a config
// row are skipped before a cell is taken from the pool.
template <class Gen, bool Displace>
void StoneChooseDialog<Gen, Displace>::_ShowAndChooseStone() {
    const int32_t first = Displace ? kDisplaceFirst : kSynthesisFirst;
    const int32_t last = Displace ? kDisplaceLast : kSynthesisLast;
    engine::Node* content = this->c_content_stone ? this->c_content_stone->node() : nullptr;
    for (const auto& [id, count] : ArmorProxy::getInstance().dic_illusion_stone) {
        if (count < 1 || id < first || id > last) continue;
        ThingPtr stone = stoneThing(id, count);
        if (!stone) continue;
        Game::UIThingSelectable* cell = _pool.Spawn(content);
        if (!cell) continue;
        cell->node()->setAsLastSibling();
        cell->showThing(stone);
        cell->SetNoSelecting();
        cell->TabSelecting(false);
        // The click passes just the thing, but Choose needs the cell, so the handler carries its
        // own reference to it.
        engine::Ref<Game::UIThingSelectable> picked = cell;
        cell->onIconClick = {this, [this, picked](const ThingPtr&) {
                                 if (picked) Choose(picked.get());
                             }};
    }
}

template <class Gen, bool Displace>
void StoneChooseDialog<Gen, Displace>::Choose(Game::UIThingSelectable* cell) {
    if (!cell || !cell->thing) return;
    for (Game::UIThingSelectable* other : _pool.GetActive(0)) {
        other->SetNoSelecting();
        other->TabSelecting(false);
    }
    cell->TabSelecting(true);
    if (_select_thing) {
        _select_thing->on_long_press = {};
        _select_thing->SetSelectingIcon();
        _select_thing->showThing(cell->thing);
    }
    // Set before _UpdateText, which looks up the needed count by this id.
    _stone_id = cell->thing->thing_id();
    _UpdateText();
}

// Here the need comes from the chosen stone's own row, unlike in the exchange dialog. A slot in
// state None counts as empty even if it still has a thing, and then 0 is shown as held.
template <class Gen, bool Displace>
void StoneChooseDialog<Gen, Displace>::_UpdateText() {
    auto row = Change::Get(_stone_id);
    if (!row) return;
    const int32_t need = Displace ? row->zhihuan_stone_cost : row->hecheng_stone_cost;
    const bool chosen =
        _select_thing && _select_thing->cur_state() != Game::UIThingSelectable::State::None && _select_thing->thing;
    this->c_text_count->setText(countText(chosen ? _select_thing->thing->count() : 0, need));
}

// With 2 stones held and 3 needed, both versions stop at the message and leave chosen_stone as it
// was, but the displacement dialog has by then recorded current_select and is_displace.
template <class Gen, bool Displace>
void StoneChooseDialog<Gen, Displace>::_OnClickButton_ok() {
    Gen::_OnClickButton_ok();
    if (!_select_thing || !_select_thing->thing || _select_thing->cur_state() == Game::UIThingSelectable::State::None)
        return Prompt::autoAlert(Lang::get("请选择幻石"));
    auto row = Change::Get(_stone_id);
    if (!row) return;
    const int32_t need = Displace ? row->zhihuan_stone_cost : row->hecheng_stone_cost;
    auto choose = [this] {
        ArmorProxy::getInstance().current_select = _select_thing;
        TreviFountainProxy::getInstance().is_displace = Displace;
    };
    // The displacement dialog keeps its choice even when the count falls short.
    if (Displace) choose();
    const int held = _select_thing->thing->count();
    if (held < need) return Prompt::autoAlert(Lang::get("所选幻石数量不足"));
    if (!Displace) choose();
    TreviFountainProxy::getInstance().chosen_stone = stoneThing(_stone_id, held);
    Tavrel::PopUpManager::instance().RemovePopUp(this);
    // Fired last, because the exchange dialog redraws from the proxy fields written above.
    Observer::getInstance().update(ObserverCode::TREVI_FOUNTAIN_ILLUSION_STONE);
}

template <class Gen, bool Displace>
void StoneChooseDialog<Gen, Displace>::_OnClickButton_close() {
    Gen::_OnClickButton_close();
    // Leaving without a choice still records which kind of dialog this was, and _InitState reads
    // that flag for its starting tab.
    TreviFountainProxy::getInstance().is_displace = Displace;
}

template <class Gen, bool Displace>
void StoneChooseDialog<Gen, Displace>::OnHideDialog() {
    _ResetSelection();
    // The marks are cleared while the cells are still active; after the despawn GetActive would no
    // longer list them, and a reused cell could come back marked.
    for (Game::UIThingSelectable* cell : _pool.GetActive(0)) {
        cell->SetNoSelecting();
        cell->TabSelecting(false);
    }
    _pool.DespawnAllToHideLayer();
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &StoneChooseDialog::_CheckSeason});
    Gen::OnHideDialog();
}

template <class Gen, bool Displace>
void StoneChooseDialog<Gen, Displace>::_CheckSeason() {
    if (!seasonOver(_active_config)) return;
    Tavrel::PopUpManager::instance().RemovePopUp(this);
    seasonEndedToast();
}

// The member bodies live in this source file, so the versions other files link against must be
// instantiated here. A further Gen and flag pair would need its own line.
template class StoneChooseDialog<UICodeGenerate::SynthesisStoneUIDialogGen, false>;
template class StoneChooseDialog<UICodeGenerate::DisplaceStoneUIDialogGen, true>;
