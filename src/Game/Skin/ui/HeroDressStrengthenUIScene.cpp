/*
 * Keeps one running sum, _exp_add, in step with the chosen dresses and stones, and redraws the
 * bar, level and attributes from it after a change. _UpdateDress is the reset behind opening,
 * cancel, refusal and the end of the success effects; it empties the choice and rebuilds the food
 * list. _Send raises the effect cover, which also serves as the busy flag and stays up until the
 * next reset. Success arrives through the observer and runs from _OnStrengthenSuccess through _Fly
 * to _FlyComplete; the delayed steps carry the serial they began with and stop once it has moved
 * on.
 */
#include "Game/Skin/ui/HeroDressStrengthenUIScene.h"

#include <algorithm>

#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/AttrTextUtils.h"
#include "Game/Hero/widgets/AttributeWidgets.h"
#include "Game/Item/GoodsConfig.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Lobby/MainMenu.h"
#include "Game/Skin/DressCommand.h"
#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Global.h"
#include "framework/core/MathUtil.h"
#include "framework/core/Observer.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/effects/UIEffects.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "protocol/GameUtils.h"

namespace {

using WidgetRefs::setText;

using WidgetRefs::show;
const Tavrel::ScreenClass<HeroDressStrengthenUIScene> kScene{"Armor/HeroDressStrengthenUIScene"};
const Tavrel::ScreenClass<ItemDressStrengthenUITpl> kCell{"Armor/Tpl/ItemDressStrengthenUITpl"};
constexpr const char* kGoodsIconFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/Goods/";
constexpr const char* kActEffect = "neishishengji_act_Effect";
constexpr const char* kFlyEffect = "neishishengji_KY_Effect";
constexpr const char* kHitEffect = "neishishengji_hit_Effect";
constexpr const char* kDoneEffect = "qianghua_Effect_2";
constexpr float kEffectLife = 1.0f;
// A flight takes about half a second, far less than this life; _Fly despawns the effect itself on
// landing.
constexpr float kFlyEffectLife = 10.0f;
// The pause between the stages after a success: act effect to flight, last hit to done effect,
// done effect to reset.
constexpr float kStep = 0.5f;
// Dresses above purple ask before they are fed.
constexpr int32_t kConfirmQuality = 4;

int32_t stoneId() { return Tavrel::CommonGlobalConfig::Instance().DRESS_EXP_STONE; }
int32_t stoneExp() { return Tavrel::CommonGlobalConfig::Instance().DRESS_STONE_EXP; }

// Gives nullptr when there is no effect manager or no node, so callers may pass the node of an
// absent widget; those that use the result must check it.
Tavrel::EffectController* play(const char* name, engine::Node* on, bool auto_destroy = true, float life = kEffectLife) {
    auto* effects = Tavrel::UIEffectManager::Instance();
    return effects && on ? effects->Play(name, on, true, auto_destroy, 0, life) : nullptr;
}

void toastLevelMax() { Prompt::autoAlert(Lang::get("DRESS_LEVEL_MAX")); }
}  // namespace

// ---- the food cell ----

void ItemDressStrengthenUITpl::OnAwake() {
    ItemDressStrengthenUITplGen::OnAwake();
    _icon_dress = DressWidgets::attach<IconDressUITpl>(c_icondressuitpl);
    if (_icon_dress) _icon_dress->SetClickable(false);
    _icon_thing = DressWidgets::attach<UIThing>(c_uithinguitpl);
}

// Leaves the select image as it is: a pooled cell can still show the highlight of its last use, so
// whoever fills the cell must set it too.
void ItemDressStrengthenUITpl::_Clear() {
    // A cell can be filled before its icon widgets are attached; the missing dress icon tells, and
    // they are attached here.
    if (!_icon_dress) OnAwake();
    _count_now = 0;
    _count_max = 0;
    _is_goods = false;
    dress_id.clear();
    show(c_text_count, false);
    show(c_icondressuitpl, false);
    show(c_uithinguitpl, false);
}

// A null dress leaves a blank cell with an empty id.
void ItemDressStrengthenUITpl::SetInfo(const HeroDressPtr& dress) {
    _Clear();
    if (!dress) return;
    dress_id = dress->dress_id;
    if (_icon_dress) _icon_dress->SetInfo(dress);
    show(c_icondressuitpl, true);
}

// An unknown goods id leaves a blank cell whose count_left is 0, which _OnSelectGoods takes as
// nothing to add.
void ItemDressStrengthenUITpl::SetGoods(int32_t goods_id, int count) {
    _Clear();
    engine::Ptr<IGoodsConfig> goods = GoodsConfigManager::getInstance().getConfig(goods_id);
    if (!goods) return;
    _is_goods = true;
    dress_id = std::to_string(goods_id);
    if (_icon_thing)
        _icon_thing->showThing(goods_id, kGoodsIconFolder + goods->icon(), goods->quality(), ThingType::Goods, 1, false,
                               false, "", "");
    show(c_uithinguitpl, true);
    _count_max = count;
    // Needs _count_max from the line before, both for the text and for the highlight: with 10
    // owned it shows 0/10, unselected.
    SetCount(0);
    show(c_text_count, true);
}

// Highlights the cell only when the whole stack is chosen: 3/10 stays plain, 10/10 lights up. The
// number is not clamped, so callers keep it within what is owned.
void ItemDressStrengthenUITpl::SetCount(int n) {
    _count_now = n;
    setText(c_text_count, std::to_string(n) + "/" + std::to_string(_count_max));
    SetSelect(_count_now >= _count_max);
}

void ItemDressStrengthenUITpl::SetSelect(bool selected) { show(c_image_select, selected); }

// A partly used stack counts as selected although it has no highlight, so 3/10 is true here.
bool ItemDressStrengthenUITpl::if_select() const {
    return (c_image_select && c_image_select->node()->activeSelf()) || _count_now > 0;
}

void ItemDressStrengthenUITpl::_OnClickButton_click() {
    ItemDressStrengthenUITplGen::_OnClickButton_click();
    // The visible count marks the stone cell, whose highlight follows SetCount instead of the tap.
    // A dress cell flips before act_click runs, so the handler can still turn the highlight off
    // again.
    if (c_text_count && !c_text_count->node()->activeSelf())
        SetSelect(!(c_image_select && c_image_select->node()->activeSelf()));
    if (act_click) act_click(this);
}

// ---- the scene ----

void HeroDressStrengthenUIScene::Open(const HeroDressPtr& dress) {
    Tavrel::SceneManager::instance().pushScene<HeroDressStrengthenUIScene>(dress);
}

void HeroDressStrengthenUIScene::OnAwake() {
    HeroDressStrengthenUISceneGen::OnAwake();
    _item_attr1 = DressWidgets::attach<ItemAttributeUITpl>(c_itemattributeuitpl1);
    _item_attr2 = DressWidgets::attach<ItemAttributeUITpl>(c_itemattributeuitpl2);
    _icon_dress_show = DressWidgets::attach<IconDressUITpl>(c_icondressuitpl);
    if (c_itemdressstrengthenuitpl) _pool.SetTemplateObjectTemplate(c_itemdressstrengthenuitpl->node());
}

void HeroDressStrengthenUIScene::OnDestroyed() {
    // The lists let go of their cells before the pool unloads what those cells were made from.
    _lst_item.clear();
    _lst_item_wait.clear();
    _pool.UnloadAllAsset();
    HeroDressStrengthenUISceneGen::OnDestroyed();
}

void HeroDressStrengthenUIScene::OnShowScene(const engine::Any& param) {
    HeroDressStrengthenUISceneGen::OnShowScene(param);
    MainMenu::dock(c_mainmenu_slot, MainMenuHighLightPos::NONE);
    const HeroDressPtr* dress = param.tryGet<HeroDressPtr>();
    _dress_show = dress ? *dress : nullptr;
    // The parameter may be absent, of another type or a dress with no config; the scene then
    // leaves at once, before it subscribes or fills anything.
    if (!_dress_show || !_dress_show->config) {
        _dress_show = nullptr;
        Tavrel::SceneManager::instance().popScene();
        return;
    }
    Observer::getInstance().attach(ObserverCode::DRESS_STRENGTHEN,
                                   {this, &HeroDressStrengthenUIScene::_OnStrengthenSuccess}, false);
    _UpdateDress();
}

void HeroDressStrengthenUIScene::OnHideScene() {
    // Makes the pending flight and schedule callbacks of this showing find a stale serial and do
    // nothing.
    ++_serial;
    _ClearList();
    _DetachGoods();
    Observer::getInstance().detach(ObserverCode::DRESS_STRENGTHEN,
                                   {this, &HeroDressStrengthenUIScene::_OnStrengthenSuccess});
    HeroDressStrengthenUISceneGen::OnHideScene();
}

// Leaving is allowed even while the effects play; the serial step in OnHideScene ends what is
// still pending.
void HeroDressStrengthenUIScene::_OnClickbtn_back() {
    HeroDressStrengthenUISceneGen::_OnClickbtn_back();
    Tavrel::SceneManager::instance().popScene();
}

// The cover image is the flag itself, so whatever shows or hides it also locks or unlocks the
// choice and the buttons that ask here.
bool HeroDressStrengthenUIScene::busy() const {
    return c_image_effect_playing && c_image_effect_playing->node()->activeSelf();
}

void HeroDressStrengthenUIScene::_AttachGoods() {
    GoodsManager::getInstance().observer.attach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &HeroDressStrengthenUIScene::_OnGoodsUpdate});
}

void HeroDressStrengthenUIScene::_DetachGoods() {
    GoodsManager::getInstance().observer.detach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &HeroDressStrengthenUIScene::_OnGoodsUpdate});
}

// The sums and the choice are zeroed before anything is drawn, because _UpdateDressShow already
// reads _exp_add for the bar and preview. _dress_show itself is kept, and its level and experience
// are read anew.
void HeroDressStrengthenUIScene::_UpdateDress() {
    ++_serial;
    _exp_add = 0;
    _goods_count_select = 0;
    _lst_dress_select.clear();
    _lst_item_wait.clear();
    _UpdateDressShow();
    _UpdateDressSelect();
    // Detaching first keeps this to one subscription however often the reset runs; after _Send it
    // is also what turns stock updates back on.
    _DetachGoods();
    _AttachGoods();
    // Comes last, so taps are taken again only when the list and sums match.
    show(c_image_effect_playing, false);
}

void HeroDressStrengthenUIScene::_UpdateDressShow() {
    if (!_dress_show) return;
    if (_icon_dress_show) _icon_dress_show->SetInfo(_dress_show);
    setText(c_text_name, _dress_show->config ? _dress_show->config->name() : std::string());
    _exp_max = _dress_show->exp_max;
    _exp_now = _dress_show->exp;
    // At the top level the range ends at the experience held, so 300 held gives 0 to 300 and a
    // full bar. The lower limit of 1 below keeps the range from being empty when the figure is 0.
    const float top = static_cast<float>(_dress_show->if_level_max ? _exp_now : _exp_max);
    for (const auto& slider : {c_slider_exp_now, c_slider_exp_after})
        if (slider) slider->setRange(0, std::max(top, 1.0f));
    if (c_slider_exp_now) c_slider_exp_now->setValue(static_cast<float>(_exp_now));
    _UpdateExpBar();
}

// Must follow a change to _exp_add: besides the text and bar it renews _if_level_max, on which the
// next tap depends.
void HeroDressStrengthenUIScene::_UpdateExpBar() {
    const int total = _exp_now + _exp_add;
    setText(c_text_exp, std::to_string(total) + "/" + std::to_string(_exp_max));
    if (c_slider_exp_after) c_slider_exp_after->setValue(static_cast<float>(total));
    _UpdateAttr();
}

void HeroDressStrengthenUIScene::_UpdateAttr() {
    if (!_dress_show || !_dress_show->config) return;
    const DressConfig& row = *_dress_show->config;
    const int32_t level = _dress_show->level;
    // Besides the previewed level this hands over _if_level_max for filling. That flag speaks of
    // the dress with the chosen food added, while _dress_show->if_level_max speaks of the dress as
    // it is now.
    const int32_t after = DressLevels::Preview(row.quality, level, _exp_now + _exp_add, &_if_level_max);
    // Exactly one of the two panels shows: the plain one while the food does not yet reach a new
    // level, the before and after one once it does. The texts of both are filled either way.
    show(c_sceneobject_attr, after <= level);
    show(c_sceneobject_attr_strengthen, after > level);
    const std::string now_text = Lang::format("DRESS_LEVEL", level);
    setText(c_text_level, now_text);
    setText(c_text_level_now, now_text);
    setText(c_text_level_after, Lang::format("DRESS_LEVEL", after));
    using ServerShared::GameUtils::GetDressAttrValue;
    setText(c_text_attr_type1, Utils::getStrAttrType(row.attr_type_type, row.attr_type, true));
    setText(c_text_attr_value_now1,
            Utils::GetAttrValueShow(row.attr_type_type, row.attr_type, GetDressAttrValue(row.attr_value, level)));
    setText(c_text_attr_value_after1,
            Utils::GetAttrValueShow(row.attr_type_type, row.attr_type, GetDressAttrValue(row.attr_value, after)));
    // A second attribute type of 0 means the dress has just one attribute, and the second row is
    // hidden.
    const bool second = row.attr_type_type2 != 0;
    for (const auto& text : {c_text_attr_type2, c_text_attr_value_now2, c_text_attr_value_after2}) show(text, second);
    if (second) {
        setText(c_text_attr_type2, Utils::getStrAttrType(row.attr_type_type2, row.attr_type2, true));
        setText(c_text_attr_value_now2, Utils::GetAttrValueShow(row.attr_type_type2, row.attr_type2,
                                                                GetDressAttrValue(row.attr_value2, level)));
        setText(c_text_attr_value_after2, Utils::GetAttrValueShow(row.attr_type_type2, row.attr_type2,
                                                                  GetDressAttrValue(row.attr_value2, after)));
    }
    DressWidgets::showAttributes(*_dress_show, _item_attr1.get(), _item_attr2.get(), true);
}

void HeroDressStrengthenUIScene::_ClearList() {
    _item_goods = nullptr;
    _lst_item.clear();
    _pool.DespawnToHideLayer(0);
}

void HeroDressStrengthenUIScene::_UpdateDressSelect() {
    std::vector<HeroDressPtr> food = HeroDressProxy::getInstance().GetUndressedDress();
    // Auto select walks the list in this order, so it also decides what is fed first: quality 2
    // with cfg_id 900 goes before quality 3 with cfg_id 100. Full ties keep the proxy's order.
    std::stable_sort(food.begin(), food.end(), [](const HeroDressPtr& a, const HeroDressPtr& b) {
        if (a->quality() != b->quality()) return a->quality() < b->quality();
        return a->cfg_id < b->cfg_id;
    });
    // The old cells go back to the pool before new ones are spawned from it.
    _ClearList();
    engine::Node* content = c_content_item ? c_content_item->node() : nullptr;
    const int stones = GoodsManager::getInstance().getGoodsCount(stoneId());
    if (stones > 0) {
        if (ItemDressStrengthenUITpl* cell = _pool.Spawn(content)) {
            // A reused cell may still sit at its old place among the siblings; moving each to the
            // end makes the shown order that of the loop.
            cell->node()->setAsLastSibling();
            cell->act_click = {this, &HeroDressStrengthenUIScene::_OnSelectGoods};
            cell->SetSelect(false);
            cell->SetGoods(stoneId(), stones);
            // The stone cell is kept apart from _lst_item, so auto select and the search for
            // deleted ids see dresses only, and its goods id is not compared with dress ids.
            _item_goods = cell;
        }
    }
    for (const HeroDressPtr& dress : food) {
        ItemDressStrengthenUITpl* cell = _pool.Spawn(content);
        if (!cell) break;
        cell->node()->setAsLastSibling();
        cell->SetInfo(dress);
        cell->SetSelect(false);
        cell->act_click = {this, &HeroDressStrengthenUIScene::_OnSelectDress};
        _lst_item.emplace_back(cell);
    }
}

// A fed dress is worth the experience it has gathered plus its config's base: 30 gathered and a
// base of 100 give 130. Without a config only the gathered part counts.
int HeroDressStrengthenUIScene::_FoodExp(const HeroDress& dress) {
    return dress.exp + (dress.config ? dress.config->exp_base : 0);
}

bool HeroDressStrengthenUIScene::_Chosen(const std::string& id) const {
    return std::find(_lst_dress_select.begin(), _lst_dress_select.end(), id) != _lst_dress_select.end();
}

void HeroDressStrengthenUIScene::_OnSelectDress(ItemDressStrengthenUITpl* cell) {
    if (!cell || busy()) return;
    HeroDressPtr dress = HeroDressProxy::getInstance().GetDress(cell->dress_id);
    // Asked before the level limit, so that food can still be taken back when the preview is at
    // the top level.
    if (_Chosen(cell->dress_id)) {
        std::erase(_lst_dress_select, cell->dress_id);
        if (dress) _exp_add -= _FoodExp(*dress);
    } else if (_if_level_max) {
        // The cell lit itself before calling here; the refused choice is turned off again.
        cell->SetSelect(false);
        toastLevelMax();
    } else if (dress) {
        _lst_dress_select.push_back(cell->dress_id);
        _exp_add += _FoodExp(*dress);
    }
    _UpdateExpBar();
}

// Each tap adds one stone and none takes one back; the count falls only at a reset or when the
// owned stock shrinks.
void HeroDressStrengthenUIScene::_OnSelectGoods(ItemDressStrengthenUITpl* cell) {
    if (!cell || busy()) return;
    if (_if_level_max) return toastLevelMax();
    if (cell->count_left() < 1) return;
    _exp_add += stoneExp();
    ++_goods_count_select;
    cell->SetCount(_goods_count_select);
    _UpdateExpBar();
}

// Fills what is left to _exp_max with stones. With only_if_enough it takes either the full need or
// nothing; otherwise it takes as many as there are.
void HeroDressStrengthenUIScene::_CheckGoodsSelect(bool only_if_enough) {
    // The stone value is a divisor below, so a configured 0 has to stop here.
    if (!_item_goods || stoneExp() <= 0) return;
    const int gap = _exp_max - _exp_now - _exp_add;
    if (gap < 1) return;
    // Rounds up: a gap of 120 with stones worth 50 gives (120 + 49) / 50 = 3, which overshoots by
    // 30. With 2 stones left, the strict call takes none and the other takes both.
    const int need = (gap + stoneExp() - 1) / stoneExp();
    const int available = _item_goods->count_left();
    if (available < need && only_if_enough) return;
    const int taken = std::min(need, available);
    _exp_add += taken * stoneExp();
    _goods_count_select += taken;
    _item_goods->SetCount(_goods_count_select);
}

void HeroDressStrengthenUIScene::_OnClickButton_auto_select() {
    HeroDressStrengthenUISceneGen::_OnClickButton_auto_select();
    if (!_dress_show || busy()) return;
    if (_dress_show->if_level_max) return toastLevelMax();
    for (const auto& cell : _lst_item) {
        if (!cell || cell->if_select()) continue;
        // Stones are tried before each further dress, because every dress added shrinks the gap.
        // With a gap of 120, one stone of 50 and dresses worth 40, two dresses go in, then the
        // stone covers the last 40.
        _CheckGoodsSelect(true);
        if (_exp_max - _exp_now - _exp_add < 1) break;
        if (HeroDressPtr dress = HeroDressProxy::getInstance().GetDress(cell->dress_id)) {
            cell->SetSelect(true);
            _lst_dress_select.push_back(cell->dress_id);
            _exp_add += _FoodExp(*dress);
        }
    }
    // Reached with a gap still open when the dresses ran out, or when all were chosen already; the
    // stones left then go in even if they fall short.
    _CheckGoodsSelect(false);
    _UpdateExpBar();
}

void HeroDressStrengthenUIScene::_OnClickButton_strengthen() {
    HeroDressStrengthenUISceneGen::_OnClickButton_strengthen();
    if (!_dress_show || busy()) return;
    if (_dress_show->if_level_max) return toastLevelMax();
    if (_lst_dress_select.empty() && _goods_count_select == 0)
        return Prompt::autoAlert(Lang::get("DRESS_STRENGTHEN_UNSELECT"));
    bool precious = false;
    for (const std::string& id : _lst_dress_select)
        if (HeroDressPtr dress = HeroDressProxy::getInstance().GetDress(id))
            precious |= dress->quality() > kConfirmQuality;
    if (!precious) return _Send();
    Prompt::OKCancel options;
    options.ok_click_callback = {this, &HeroDressStrengthenUIScene::_Send};
    // Cancel does more than close the prompt: the reset drops the whole choice.
    options.cancel_click_callback = {this, &HeroDressStrengthenUIScene::_UpdateDress};
    Prompt::alertOKCancel(Lang::get("DRESS_CONFIRM_HAVE_ORANGE"), std::move(options));
}

void HeroDressStrengthenUIScene::_Send() {
    if (!_dress_show) return;
    std::string ids;
    // Ids a, b and c become a|b|c; a choice of stones alone sends an empty text.
    for (const std::string& id : _lst_dress_select) ids += (ids.empty() ? "" : "|") + id;
    // The cover and the detach come before the request, since its failure callback runs the reset
    // that undoes both; done afterwards, they could outlast it. The detach also keeps the spending
    // of the stones from altering the cell while the effects play.
    show(c_image_effect_playing, true);
    _DetachGoods();
    DressCommand::StrengthenDress(_dress_show->dress_id, ids, _goods_count_select,
                                  {this, &HeroDressStrengthenUIScene::_OnStrengthenFailed});
}

bool HeroDressStrengthenUIScene::_OnStrengthenFailed(ServerShared::ResultCode, const std::string&) {
    // The store is unchanged: the scene starts again with nothing chosen, and the request layer shows the usual
    // failure text.
    if (_dress_show) _UpdateDress();
    return false;
}

void HeroDressStrengthenUIScene::_OnStrengthenSuccess(const engine::Any& argument) {
    const auto* result = argument.tryGet<ProtoMessage::MsgDressListResult>();
    _lst_item_wait.clear();
    // The stone cell still holds the count that was sent, as stock updates have been off since
    // _Send.
    if (_item_goods && _item_goods->if_select()) {
        play(kActEffect, _item_goods->node());
        _lst_item_wait.push_back(_item_goods);
    }
    // Which dresses fly is decided by the ids in the reply, not by the local choice; an argument
    // of another type leaves only the stone cell.
    if (result)
        for (const std::string& id : result->deleted_id_list())
            for (const auto& cell : _lst_item)
                if (cell && cell->dress_id == id) {
                    play(kActEffect, cell->node());
                    _lst_item_wait.push_back(cell);
                }
    // Taking a new number ends any chain still running from an earlier success; this chain is
    // valid only while the number stands.
    const int serial = ++_serial;
    // A reply that names no waiting cell has nothing to fly: the scene starts again at once.
    if (_lst_item_wait.empty()) return _UpdateDress();
    Tavrel::Global::Instance()->registerScheduleOnce(kStep, {this, [this, serial] { _Fly(serial); }});
}

void HeroDressStrengthenUIScene::_Fly(int serial) {
    if (serial != _serial) return;
    _fly_count = 0;
    engine::Random& random = engine::Random::global();  // the game's one source, so that runs repeat
    engine::Node* target = c_handle_exp ? c_handle_exp->node() : nullptr;
    for (const auto& cell : _lst_item_wait) {
        // Without the bar handle nothing takes off, the count stays 0 and the scene resets below.
        if (!cell || !target) continue;
        Tavrel::EffectController* effect = play(kFlyEffect, node(), false, kFlyEffectLife);
        if (!effect) continue;
        engine::Node* moving = effect->node();
        engine::Node* space = moving->parent();
        if (!space) continue;
        // Start, bend and target are all expressed in the space of the effect's parent, because
        // the position and path set below are local to it.
        const glm::vec2 from = space->toLocal(cell->node()->worldPosition());
        // The bend lies up to 1.5 units sideways and 0.6 up or down from the start, so that the
        // flights spread out.
        const glm::vec2 bend = from + glm::vec2(random.range(-150, 150) / 100.0f, random.range(-60, 60) / 100.0f);
        const glm::vec2 to = space->toLocal(target->worldPosition());
        moving->setLocalPosition(from);
        // A draw of 1 gives 0.31 seconds and 20 would give 0.5, so the flights do not all land
        // together.
        const float seconds = static_cast<float>(Tavrel::MathUtil::random(1, 20)) / 100.0f + 0.3f;
        engine::Ref<Tavrel::EffectController> held = effect;
        engine::tween::path(moving, {bend, to}, seconds, engine::PathKind::CatmullRom)
            .setEase(engine::Ease::Linear)
            .onComplete({this, [this, held, serial] {
                             // The effect is returned before the serial is looked at, so one from
                             // an abandoned round goes back too.
                             if (auto* effects = Tavrel::UIEffectManager::Instance(); effects && held)
                                 effects->Despawn(held.get());
                             _FlyComplete(serial);
                         }});
        ++_fly_count;
    }
    // Nothing took off, so no landing will come to end the round; without this reset the cover
    // would stay up.
    if (_fly_count == 0) _UpdateDress();
}

void HeroDressStrengthenUIScene::_FlyComplete(int serial) {
    if (serial != _serial) return;
    // The first landing already hides the used cells and later ones repeat it without effect. The
    // stone cell stays when stones remain: 3 of 10 spent leaves it, 10 of 10 hides it.
    for (const auto& cell : _lst_item_wait)
        if (cell && !(cell == _item_goods && cell->count_left() >= 1)) cell->node()->setActive(false);
    play(kHitEffect, c_handle_exp ? c_handle_exp->node() : nullptr);
    // Only the last landing goes on; the earlier ones end with their hit effect.
    if (--_fly_count > 0) return;
    Tavrel::Global::Instance()->registerScheduleOnce(
        kStep, {this, [this, serial] {
                    // Tested again after each wait, since the scene may have been left or reset in
                    // the meantime.
                    if (serial != _serial) return;
                    play(kDoneEffect, c_icondressuitpl ? c_icondressuitpl->node() : nullptr);
                    Tavrel::Global::Instance()->registerScheduleOnce(kStep, {this, [this, serial] {
                                                                                 if (serial == _serial) _UpdateDress();
                                                                             }});
                }});
}

void HeroDressStrengthenUIScene::_OnGoodsUpdate(const engine::Any&) {
    if (!_item_goods) return;
    const int owned = GoodsManager::getInstance().getGoodsCount(stoneId());
    if (owned <= 0) {
        // The stones' share must come off before the count it is worked out from is zeroed.
        _exp_add -= _goods_count_select * stoneExp();
        _goods_count_select = 0;
        _pool.DespawnToHideLayer(_item_goods.get());
        _item_goods = nullptr;
        return _UpdateExpBar();
    }
    // The chosen stones stay chosen, cut to what is owned, so that the request spends what the cell shows.
    const int kept = std::min(_goods_count_select, owned);
    // With 5 chosen, 3 now owned and stones worth 50, two stones drop out and 100 comes off the
    // sum.
    _exp_add -= (_goods_count_select - kept) * stoneExp();
    _goods_count_select = kept;
    _item_goods->SetGoods(stoneId(), owned);
    // SetGoods has just put the count back to 0, so the kept choice has to be written after it.
    _item_goods->SetCount(_goods_count_select);
    _UpdateExpBar();
}
