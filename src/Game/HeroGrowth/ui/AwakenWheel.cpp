/*
 * Runs the wheel on which gifts raise the shown hero's feeling level, with four gift slots and
 * eight bonus rows. A click or a held press on a slot checks the stock and calls OnItemClick,
 * which the wheel points at its own handler, and that handler plays the effects and sends the
 * request. Nothing is changed locally: new counts come back through the goods observer and new
 * progress through the hero observers, which redraw the wheel. The slots, rows and stars are
 * collected on waking, before types are given out and before showing fills the slots, since both
 * steps index those lists.
 */
#include "Game/HeroGrowth/ui/AwakenWheel.h"

#include <string>

#include "Game/Common/GuideSignals.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/HeroAttributes.h"
#include "Game/Hero/HeroCommand.h"
#include "Game/Hero/Heroes.h"
#include "Game/Hero/widgets/AwakeStarWidgets.h"
#include "Game/Item/GoodsConfig.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/ThingUtils.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventTrigger.h"
#include "engine/util/Number.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Global.h"
#include "framework/core/InputManager.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIWidgetAccess.h"
#include "framework/ui/effects/UIEffects.h"
#include "framework/ui/text/Lang.h"
#include "protocol/GameUtils.h"

using ServerShared::AttributeFight;
namespace GameUtils = ServerShared::GameUtils;
using Tavrel::widgets::setShown;

namespace {

using WidgetRefs::attach;
using WidgetRefs::setText;

const Tavrel::ScreenClass<PanelAwakenUITpl> kWheel{"Hero/Tpl/PanelAwakenUITpl"};
const Tavrel::ScreenClass<ItemAwakenGiftUITpl> kGift{"Hero/Tpl/ItemAwakenGiftUITpl"};
const Tavrel::ScreenClass<ItemAwakenAttributeUITpl> kAttribute{"Hero/Tpl/ItemAwakenAttributeUITpl"};
constexpr const char* kGoodsIconFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/Goods/";
constexpr const char* kWheelEffect = "juexing_Effect";
// Listed in slot order: entry i plays on gift slot i.
constexpr const char* kGiftEffects[] = {"juexing_Effect_01", "juexing_Effect_02", "juexing_Effect_03",
                                        "juexing_Effect_04"};
// A prefix only. The click handler adds the slot number counted from 1, so slot 2 plays the effect
// ending in 3.
constexpr const char* kGiftClickEffect = "juexinganniu_Effect_0";
constexpr float kPerMilleToPercent = 10.0f;

// Bonuses are kept per mille and shown in percent: 25 becomes 2.5 and 30 becomes 3. Callers add
// the sign and the percent mark.
std::string percent(int32_t per_mille) {
    return engine::numberText(static_cast<float>(per_mille) / kPerMilleToPercent);
}

// Does nothing when there is no effect manager or the parent image isn't bound, so callers need no
// checks of their own.
void playEffect(const char* name, const engine::Ref<engine::Image>& parent, bool auto_destroy, float life) {
    auto* effects = Tavrel::UIEffectManager::Instance();
    if (effects && parent) effects->Play(name, parent->node(), true, auto_destroy, 0, life);
}
}  // namespace

// Gift slot.

void ItemAwakenGiftUITpl::OnAwake() {
    ItemAwakenGiftUITplGen::OnAwake();
    if (!c_button_item) return;
    engine::Node* node = c_button_item->node();
    // Takes a trigger the button already has and adds one only if there is none, so both handlers
    // sit on a single trigger.
    auto found = node->getComponent<engine::EventTrigger>();
    engine::EventTrigger* trigger = found ? found.get() : node->addComponent<engine::EventTrigger>();
    trigger->on(engine::TriggerType::PointerDown).add({this, &ItemAwakenGiftUITpl::OnPointerDown});
    trigger->on(engine::TriggerType::PointerExit).add({this, &ItemAwakenGiftUITpl::OnPointerExit});
}

void ItemAwakenGiftUITpl::OnShow() {
    ItemAwakenGiftUITplGen::OnShow();
    // A slot filled before it woke draws its goods now.
    _showGoods();
    GoodsManager::getInstance().observer.attach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &ItemAwakenGiftUITpl::_updateCount});
}

void ItemAwakenGiftUITpl::OnHide() {
    ItemAwakenGiftUITplGen::OnHide();
    // Detaching names the same object and method as the attach in OnShow, and the two must stay
    // paired.
    GoodsManager::getInstance().observer.detach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &ItemAwakenGiftUITpl::_updateCount});
    // A slot hidden in the middle of a press may get no pointer exit, so the repeat is ended here
    // too. Otherwise a hidden slot could go on sending gifts.
    Tavrel::Global::Instance()->unregisterUpdate({this, &ItemAwakenGiftUITpl::_onUpdate});
}

void ItemAwakenGiftUITpl::setInfo(int32_t gift_id) {
    _gift_id = gift_id;
    _showGoods();
}

void ItemAwakenGiftUITpl::_showGoods() {
    engine::Ptr<IGoodsConfig> row = GoodsConfigManager::getInstance().getConfig(_gift_id);
    // An id without a goods row leaves the icon, name and count as they were.
    if (!row) return;
    if (c_image_item) c_image_item->setSprite(Utils::loadSprite(kGoodsIconFolder + row->icon(), ownerKey()));
    setText(c_text_name, row->name());
    _updateCount();
}

// Serves both as the observer callback and as a direct call from _showGoods. The payload is
// ignored and the count is read afresh from the store. An id of 0 means no gift has been set yet.
void ItemAwakenGiftUITpl::_updateCount(const engine::Any&) {
    if (_gift_id == 0) return;
    _gift_count = GoodsManager::getInstance().getGoodsCount(_gift_id);
    setText(c_text_count, std::to_string(_gift_count));
}

// Not a plain query: with true as the last argument, a shortage also opens the how-to-get dialog.
// Call it only where the player has asked for the gift.
bool ItemAwakenGiftUITpl::_haveOne() const {
    return Utils::checkThingEnough(ServerShared::ThingType::Goods, _gift_id, 1, true);
}

void ItemAwakenGiftUITpl::_OnClickButton_item() {
    ItemAwakenGiftUITplGen::_OnClickButton_item();
    // The order matters: the id is tested before the stock, so a slot without a gift never opens
    // the dialog.
    if (_gift_id != 0 && _haveOne() && OnItemClick) OnItemClick(_gift_id);
}

void ItemAwakenGiftUITpl::OnPointerDown(engine::PointerEventData&) {
    // Restarts the schedule, so every press waits the full 40 frames before its first repeat,
    // however fast the last hold had become. A shorter press leaves the sending to the click
    // handler.
    _hold.start();
    Tavrel::Global::Instance()->registerUpdate({this, &ItemAwakenGiftUITpl::_onUpdate});
}

void ItemAwakenGiftUITpl::OnPointerExit(engine::PointerEventData&) {
    Tavrel::Global::Instance()->unregisterUpdate({this, &ItemAwakenGiftUITpl::_onUpdate});
}

void ItemAwakenGiftUITpl::_onUpdate() {
    auto* pump = Tavrel::Global::Instance();
    // Release is tested before anything else, so a frame in which the finger lifts sends no
    // further gift even if a repeat is due.
    if (Tavrel::InputManager::getTouchUp()) return pump->unregisterUpdate({this, &ItemAwakenGiftUITpl::_onUpdate});
    // The stock is looked at only on frames where a repeat is due. Checking it on every frame
    // would open the dialog as soon as the goods ran out.
    if (!_hold.due()) return;
    // Out of stock: the how-to-get dialog has opened once and the repeat stops.
    if (!_haveOne()) return pump->unregisterUpdate({this, &ItemAwakenGiftUITpl::_onUpdate});
    // Moves the schedule on to its next gap, and is reached only when a gift is really passed on.
    _hold.fired();
    if (OnItemClick) OnItemClick(_gift_id);
}

// Attribute row.

void ItemAwakenAttributeUITpl::OnAwake() {
    ItemAwakenAttributeUITplGen::OnAwake();
    // A row set before it woke shows what it was given.
    _apply();
}

// May be called before or after the row wakes, as the type is stored first and _apply draws
// whatever is known so far.
void ItemAwakenAttributeUITpl::setAttrType(AttributeFight type) {
    attr_type = type;
    _apply();
}

void ItemAwakenAttributeUITpl::showAttr(int32_t value, int32_t next) {
    _value = value;
    _next = next;
    _apply();
}

// Only the current value is dropped. The next value may stay, because _apply shows it only beside
// a current one. The type and its label are kept for the next showing.
void ItemAwakenAttributeUITpl::clear() {
    _value.reset();
    _apply();
}

void ItemAwakenAttributeUITpl::_apply() {
    // A row that has not been given a type leaves its label alone.
    if (attr_type != AttributeFight::NONE) {
        // The minimum attack row speaks for maximum attack as well, so it takes the general attack
        // label instead of the one for its own type.
        const std::string key = attr_type == AttributeFight::MIN_ATTACK
                                    ? "ATTACK"
                                    : AttributeShow::fightKey(static_cast<int32_t>(attr_type));
        setText(c_text_attr_type, Lang::get(key) + ":");
    }
    // An empty _value and a value of 0 differ: the first clears the text, the second prints "+0%".
    setText(c_text_attr_value, _value ? "+" + percent(*_value) + "%" : "");
    // A next bonus of 0 means there is nothing to announce, so the text is hidden. With 30 it
    // reads "(3%)".
    setShown(c_text_attr_value_next.get(), _value && _next != 0);
    if (_value && _next != 0) setText(c_text_attr_value_next, "(" + percent(_next) + "%)");
}

// The wheel.

void PanelAwakenUITpl::OnAwake() {
    PanelAwakenUITplGen::OnAwake();
    const auto& global = Tavrel::CommonGlobalConfig::Instance();
    // Maps each gift's goods id to its slot index. OnShow uses it to fill the slots and the click
    // handler to choose the effect.
    _dict_gift_ids = {
        {global.THING_ZHEN_ZHU, 0}, {global.THING_LIU_LI, 1}, {global.THING_SHUI_JING, 2}, {global.THING_FEI_CUI, 3}};
    _initGift();
    _initAttr();
    _initStar();
    playEffect(kWheelEffect, c_image_bg, false, kWheelEffectLife);
    // Bounded by both lists, so a slot without a matching effect name is passed over.
    for (std::size_t i = 0; i < _lst_gifts.size() && i < std::size(kGiftEffects); ++i)
        if (const auto& slot = _lst_gifts[i]) {
            auto* effects = Tavrel::UIEffectManager::Instance();
            if (effects) effects->Play(kGiftEffects[i], slot->node(), true, false, 0, kWheelEffectLife);
        }
}

// Every binder adds an entry, even if no widget comes of it, so the index in the list stays equal
// to the slot number. Users of the list therefore check each entry for null.
void PanelAwakenUITpl::_initGift() {
    for (const auto& binder :
         {c_itemawakengiftuitpl1, c_itemawakengiftuitpl2, c_itemawakengiftuitpl3, c_itemawakengiftuitpl4})
        _lst_gifts.emplace_back(attach<ItemAwakenGiftUITpl>(binder));
}

// The order of the binders is the order in which OnAwakeFinished hands out the attribute types,
// and so the order on screen.
void PanelAwakenUITpl::_initAttr() {
    for (const auto& binder : {c_itemawakenattributeuitpl1, c_itemawakenattributeuitpl2, c_itemawakenattributeuitpl3,
                               c_itemawakenattributeuitpl4, c_itemawakenattributeuitpl5, c_itemawakenattributeuitpl6,
                               c_itemawakenattributeuitpl7, c_itemawakenattributeuitpl8})
        _lst_attrs.emplace_back(attach<ItemAwakenAttributeUITpl>(binder));
}

void PanelAwakenUITpl::_initStar() {
    for (const auto& binder : {c_itemheroawakenstaruitpl_1, c_itemheroawakenstaruitpl_2, c_itemheroawakenstaruitpl_3,
                               c_itemheroawakenstaruitpl_4, c_itemheroawakenstaruitpl_5, c_itemheroawakenstaruitpl_6,
                               c_itemheroawakenstaruitpl_7, c_itemheroawakenstaruitpl_8, c_itemheroawakenstaruitpl_9})
        _lst_stars.emplace_back(attach<ItemHeroAwakenStarUITpl>(binder));
}

void PanelAwakenUITpl::OnAwakeFinished() {
    PanelAwakenUITplGen::OnAwakeFinished();
    if (c_image_exp_mask) {
        _exp_mask = c_image_exp_mask;
        // The full height has to be kept before the first update, because _updateInfo resizes this
        // same mask. Reading it later would take a partly filled bar for the full one.
        _exp_max_height_default = c_image_exp_mask->node()->sizeDelta().y;
    }
    // The rows take the attribute types that a first feeling star raises, in type order; maximum attack goes
    // with minimum attack.
    std::size_t row = 0;
    // Ends at the last type or when the rows run out, whichever comes first. Rows left over keep
    // the type NONE and show no label.
    for (int32_t type = 1; type <= static_cast<int32_t>(AttributeFight::DAMAGE_MINUS_ARRAY) && row < _lst_attrs.size();
         ++type) {
        if (type == static_cast<int32_t>(AttributeFight::MAX_ATTACK)) continue;
        if (GameUtils::getAttributeFeelingPremillage(type, 1) < 1) continue;
        // The row index moves on even when the entry is null, so the type meant for that place
        // isn't passed to the next row.
        if (const auto& attr = _lst_attrs[row++]) attr->setAttrType(static_cast<AttributeFight>(type));
    }
    setShown(c_panel_star.get(), true);
    setShown(c_progressbar_star.get(), false);
}

void PanelAwakenUITpl::OnShow() {
    PanelAwakenUITplGen::OnShow();
    for (const auto& [gift_id, slot] : _dict_gift_ids) {
        // Guards both the index from the map and a slot whose widget is missing.
        if (slot < 0 || static_cast<std::size_t>(slot) >= _lst_gifts.size() || !_lst_gifts[slot]) continue;
        _lst_gifts[slot]->setInfo(gift_id);
        // Assigned, not added, so showing the wheel again doesn't make one click send twice.
        _lst_gifts[slot]->OnItemClick = {this, &PanelAwakenUITpl::OnGiftItemClick};
    }
    Observer::getInstance().attach(ObserverCode::UPDATE_HERO_AWAKE_INFO, {this, &PanelAwakenUITpl::_updateInfo}, false);
    Observer::getInstance().attach(ObserverCode::HERO_SHOW_CHANGE, {this, &PanelAwakenUITpl::_updateInfo});
    Tavrel::uiHost().postSound("awake_wheel_open", node());
}

void PanelAwakenUITpl::OnHide() {
    PanelAwakenUITplGen::OnHide();
    Observer::getInstance().detach(ObserverCode::UPDATE_HERO_AWAKE_INFO, {this, &PanelAwakenUITpl::_updateInfo});
    Observer::getInstance().detach(ObserverCode::HERO_SHOW_CHANGE, {this, &PanelAwakenUITpl::_updateInfo});
    // Empties the bonus texts so that the next opening doesn't start with those of the hero shown
    // last.
    for (const auto& attr : _lst_attrs)
        if (attr) attr->clear();
}

// Handles both hero events. The payload is ignored and the shown hero is looked up again; without
// one, or without its awake data, the wheel keeps what it shows.
void PanelAwakenUITpl::_updateInfo(const engine::Any&) {
    HeroRef hero = Heroes::shownHero();
    if (!hero || !hero->awake_info) return;
    const HeroAwakeInfo& awake = *hero->awake_info;
    // The feeling totals run on across stars, so both numbers are taken from the start of the
    // current one. With before 100, maximum 300 and feeling 150, the span is 200 and the progress
    // 50.
    const int32_t span = awake.feeling_max() - awake.feeling_before();
    const int32_t progress = awake.feeling() - awake.feeling_before();
    if (c_text_feeling) {
        // Counting starts from the number on screen, so an update during a running count goes on
        // from there without a jump. A text that isn't a number starts from 0.
        const long long shown = engine::parseLenient<long long>(c_text_feeling->text(), 0);
        engine::tween::countUp(c_text_feeling->node(), shown, progress, kTweenSeconds,
                               {this, [this](long long value) { setText(c_text_feeling, std::to_string(value)); }})
            .setEase(engine::Ease::OutQuad);
    }
    setText(c_text_feeling_max, std::to_string(span));
    // A span of 0 would divide by zero below, so the bar then keeps its height.
    if (_exp_mask && span != 0) {
        engine::Node* mask = _exp_mask->node();
        // With a span of 200 and progress of 50 the mask goes to a quarter of its full height. The
        // width is passed on unchanged.
        const float height = _exp_max_height_default / static_cast<float>(span) * static_cast<float>(progress);
        engine::tween::size(mask, {mask->sizeDelta().x, height}, kTweenSeconds).setEase(engine::Ease::OutQuad);
    }
    for (const auto& attr : _lst_attrs) {
        if (!attr || attr->attr_type == AttributeFight::MAX_ATTACK) continue;
        const auto type = static_cast<int32_t>(attr->attr_type);
        // The bonus is looked up for the current star and for the one after it. A lookup that
        // gives 0 for the next star hides the second text.
        attr->showAttr(GameUtils::getAttributeFeelingPremillage(type, awake.star()),
                       GameUtils::getAttributeFeelingPremillage(type, awake.star() + 1));
    }
    GuideSignals::trigger(ServerShared::SpecialTriggerType::NONE);
}

void PanelAwakenUITpl::OnGiftItemClick(int32_t gift_id) {
    HeroRef hero = Heroes::shownHero();
    if (!hero) return;
    auto found = _dict_gift_ids.find(gift_id);
    // An id that isn't in the map falls back to slot 0. This affects only the effect played, as
    // the request below carries the id itself.
    const int slot = found == _dict_gift_ids.end() ? 0 : found->second;
    Tavrel::uiHost().postSound("btn_awake", node());
    playEffect((kGiftClickEffect + std::to_string(slot + 1)).c_str(), c_image_bg, true, kGiftEffectLife);
    // Only asks the server. The count and the bar stay as they are until the observers report a
    // change, which is why a held slot can send again before the stock shown has dropped.
    HeroCommand::addHeroAwakeExp(hero->hid, gift_id);
}
