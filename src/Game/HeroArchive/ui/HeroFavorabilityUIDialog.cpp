/*
 * Shows how fond one hero is of the player and lets the player raise it with gifts. OnShowDialog
 * loads the hero and draws the hearts and the gauge. The icon bar, the gift list and the bonus
 * view then take turns on screen, one leaving through playExit while the next starts through
 * replay. Sending a gift or taking a vow is only requested here; the results come back as observer
 * events, which are attached from OnShow to OnHide and lead to a redraw, the gift effect or the
 * vow scene. Gift rows and level lines come from pools, grouped by this dialog's id.
 */
#include "Game/HeroArchive/ui/HeroFavorabilityUIDialog.h"

#include "Game/Hero/HeroScreens.h"
#include "Game/Hero/Heroes.h"
#include "Game/Hero/SpineHeroUtil.h"
#include "Game/HeroArchive/FavorabilityBonus.h"
#include "Game/HeroArchive/FavorabilityConfigs.h"
#include "Game/HeroArchive/FavorabilityProxy.h"
#include "Game/HeroArchive/HeroArchiveScreens.h"
#include "Game/HeroArchive/ui/FavorWidgets.h"
#include "Game/HeroArchive/ui/HeroVowUIDialog.h"
#include "Game/Item/GoodsConfig.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Lobby/LobbyScreens.h"
#include "engine/anim/Clip.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/util/Utf8.h"
#include "framework/assets/SpineManager.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
const Tavrel::ScreenClass<HeroFavorabilityUIDialog> kDialog{"HeroFavorability/HeroFavorabilityUIDialog"};
constexpr const char* kOverflowAsk = "会有部分好感度溢出，是否继续";
constexpr const char* kGiveAnyway = "继续赠送";
constexpr const char* kLevelTitle = "女神属性加成";
constexpr const char* kIconsClip = "tubiaochuchang";
constexpr const char* kAttrClip = "shuxingchuchang";
constexpr const char* kGiftsClip = "liwuchuchang";

FavorabilityLevelConfigManager& levels() { return FavorabilityLevelConfigManager::getInstance(); }

// Plays an exit state of the node's clip player, whose clip ends by hiding the node; a node without a clip
// player is hidden at once.
template <class W>
void playExit(const engine::Ref<W>& widget, const char* state) {
    if (!widget) return;
    auto player = widget->node()->template getComponent<engine::ClipPlayer>();
    if (!player || !player->play(state)) widget->node()->setActive(false);
}

// Hides and shows again, so that what plays on enable starts over.
template <class W>
void replay(const engine::Ref<W>& widget) {
    if (!widget) return;
    widget->node()->setActive(false);
    widget->node()->setActive(true);
}

// Whether "a|b|c" names the hero config id.
bool listsHero(std::string_view ids, int32_t hero_cid) {
    // Whole pieces are compared, so hero 12 is not found in "112|3". In "112|12" the first piece
    // fails, the prefix up to the bar is cut off, and the remaining "12" matches.
    const std::string cid = std::to_string(hero_cid);
    while (true) {
        const std::size_t bar = ids.find('|');
        // Without a bar the substring runs to the end, so the last piece is still compared before
        // the loop gives up.
        if (ids.substr(0, bar) == cid) return true;
        if (bar == std::string_view::npos) return false;
        ids.remove_prefix(bar + 1);
    }
}

engine::Text* childText(engine::Node* parent, std::string_view name) {
    engine::Node* child = parent ? parent->find(name) : nullptr;
    return child ? child->getComponent<engine::Text>().get() : nullptr;
}
}  // namespace

// ---- gift cell

int32_t HeroGiftUITpl::Increase(int32_t gift_id, int32_t hero_cid, bool* favoured) {
    // An unknown gift adds 0 and leaves *favoured untouched, so callers set their flag beforehand.
    engine::Ptr<GoodsHeroGiftConfig> row = GoodsHeroGiftConfig::Get(gift_id);
    if (!row) return 0;
    const bool liked = listsHero(row->favor_hero, hero_cid);
    if (favoured) *favoured = liked;
    return liked ? row->favor_increase : row->common_increase;
}

void HeroGiftUITpl::OnAwake() {
    HeroGiftUITplGen::OnAwake();
    if (c_uithinguitpl) _uIThing = Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThing>(c_uithinguitpl->node());
    if (_uIThing) _uIThing->func_click = {this, &HeroGiftUITpl::_OnIconClick};
}

// The cell does not mark itself. It announces its gift id, and the dialog's _SetSelectedGift moves
// the mark, so the old cell is cleared at the same time.
void HeroGiftUITpl::_OnIconClick(int) {
    FavorabilityProxy::getInstance().observer.update(FavorabilityProxy::UPDATE_GIFT_SELECT, engine::Any(_gift_id));
}

void HeroGiftUITpl::SetInfo(int32_t gift_id, int32_t hero_cid, bool selected) {
    // Stored before the config check, because a click reports this id.
    _gift_id = gift_id;
    engine::Ptr<GoodsHeroGiftConfig> row = GoodsHeroGiftConfig::Get(gift_id);
    if (!row) return;
    const int count = GoodsManager::getInstance().getGoodsCount(gift_id);
    if (_uIThing) {
        _uIThing->showThing(gift_id, row->icon_path(), row->quality(), ThingType::Goods, count, count == 0, false, "",
                            "");
        _uIThing->setCount(count, true);
    }
    SetSelected(selected);
    bool favoured = false;
    const int32_t increase = Increase(gift_id, hero_cid, &favoured);
    FavorWidgets::setShown(c_image_favor, favoured);
    FavorWidgets::setText(c_text_value_increase, std::to_string(increase));
}

void HeroGiftUITpl::SetSelected(bool selected) { FavorWidgets::setShown(c_image_seleted, selected); }

// ---- row of gifts

void HeroGiftsRowUITpl::OnAwake() {
    // The cells are spawned once and refilled on each use of the row. They are grouped under the
    // row's own id, apart from the dialog's groups.
    HeroGiftsRowUITplGen::OnAwake();
    if (c_herogiftuitpl) _pool.SetTemplateObjectTemplate(c_herogiftuitpl->node());
    engine::Node* parent = c_scroll_hero_gifts ? c_scroll_hero_gifts->node() : node();
    for (int i = 0; i < kCells; ++i)
        if (HeroGiftUITpl* cell = _pool.Spawn(parent, static_cast<int>(id()))) _gift_list.push_back(cell);
}

void HeroGiftsRowUITpl::OnDestroyed() {
    // The cells go back to the pool before its assets are unloaded, and the list of raw pointers
    // is emptied so that none outlives them.
    _pool.Despawn(static_cast<int>(id()));
    _pool.UnloadAllAsset();
    _gift_list.clear();
    HeroGiftsRowUITplGen::OnDestroyed();
}

// Returns null for an index outside the row, and the caller then records no cell for that gift.
HeroGiftUITpl* HeroGiftsRowUITpl::SetGiftInfo(int32_t gift_id, int32_t hero_cid, int index, bool selected) {
    if (index < 0 || index >= static_cast<int>(_gift_list.size())) return nullptr;
    HeroGiftUITpl* cell = _gift_list[static_cast<std::size_t>(index)];
    // A reused row may have had this cell hidden as a spare, so it is switched on again.
    cell->node()->setActive(true);
    cell->SetInfo(gift_id, hero_cid, selected);
    return cell;
}

// ---- level line

void FavorLevelAttrUITpl::SetInfo(FavorabilityLevelConfig& row, int32_t hero_favor_level, int32_t final_value1,
                                  int32_t final_value2) {
    // The two values arrive ready computed from FavorabilityBonus::levelFinals; the row itself
    // supplies the attribute names, the required favour and the kind of heart.
    FavorWidgets::setShown(c_heart_unvowed, !row.needsVow());
    FavorWidgets::setShown(c_heart_vowed, row.needsVow());
    FavorWidgets::setText(c_favor_value, std::to_string(row.condition_value));
    FavorWidgets::setText(c_attr_name_1, FavorabilityBonus::name(row.attr_fixd_type_type, row.attr_fixd_type));
    FavorWidgets::setText(c_attr_value_1,
                          FavorabilityBonus::value(row.attr_fixd_type_type, row.attr_fixd_type, final_value1));
    FavorWidgets::setText(c_attr_name_2, FavorabilityBonus::name(row.attr_fixd_type_type2, row.attr_fixd_type2));
    FavorWidgets::setText(c_attr_value_2,
                          FavorabilityBonus::value(row.attr_fixd_type_type2, row.attr_fixd_type2, final_value2));
    FavorWidgets::setShown(c_img_lock, hero_favor_level < row.level);
}

// ---- the dialog

static const Tavrel::ScreenEntry<HeroFavorabilityScreen> kHeroFavorabilityScreenEntry{
    [](const HeroFavorabilityScreen& s) { HeroFavorabilityUIDialog::Open(s.hero_id); }};

// The hero id travels as a std::string inside the parameter, and OnShowDialog reads it back as
// that type; any other type would draw nothing.
void HeroFavorabilityUIDialog::Open(const std::string& hid) {
    Tavrel::PopUpManager::instance().AddPopUp<HeroFavorabilityUIDialog>({.param = hid, .click_mask_close = true});
}

void HeroFavorabilityUIDialog::OnAwake() {
    HeroFavorabilityUIDialogGen::OnAwake();
    if (c_herogiftsrowuitpl) _pool_hero_gifts_row.SetTemplateObjectTemplate(c_herogiftsrowuitpl->node());
    if (c_favorlevelattruitpl) _pool_favor_level_attr.SetTemplateObjectTemplate(c_favorlevelattruitpl->node());
    _total_attr_list = {c_total_attr_1, c_total_attr_2, c_total_attr_3, c_total_attr_4};
    _PlaceTicks();
    // Starts hidden; _PlayEffectSendGift later switches it off and on to play it.
    FavorWidgets::setShown(c_favor_add_effect, false);
}

// Clones one tick mark per level threshold along the gauge. It runs once from OnAwake; a second
// call would lay another set over the first.
void HeroFavorabilityUIDialog::_PlaceTicks() {
    if (!c_image_kedu || !c_favor_process_bar) return;
    const int32_t count = levels().levelCount();
    const float width = c_favor_process_bar->node()->rect().width;
    engine::Node* tick = c_image_kedu->node();
    bool vow_level_seen = false;
    // With 10 levels the loop covers 2 to 8, leaving out the first level and the last two.
    for (int32_t level = 2; level <= count - 2; ++level) {
        engine::Ptr<FavorabilityLevelConfig> row = FavorabilityLevelConfig::Get(level);
        if (!row) continue;
        // The first level that needs the vow gets no tick; later vow levels do.
        if (row->needsVow() && !vow_level_seen) {
            vow_level_seen = true;
            continue;
        }
        engine::Node* mark = tick->clone(tick->parent());
        // The share of the maximum favour becomes a distance along the bar: a ratio of 0.25 on a
        // bar 400 wide gives x = 100. The height stays that of the template.
        mark->setLocalPosition(
            {width * FavorWidgets::ratio(row->condition_value, levels().max_favor), tick->localPosition().y});
        mark->setActive(true);
    }
}

// Attaches or detaches the same six pairs of event and callback. The two lists must stay in step:
// an event attached but not detached would still call the dialog after it is hidden. The callbacks
// are built anew on each call, so detaching relies on object and method to find them.
void HeroFavorabilityUIDialog::_Subscribe(bool on) {
    Observer& bus = FavorabilityProxy::getInstance().observer;
    Observer& goods = GoodsManager::getInstance().observer;
    const ObjectCallBack select{this, &HeroFavorabilityUIDialog::_SetSelectedGift};
    const ObjectCallBack favor{this, &HeroFavorabilityUIDialog::_OnFavorValueChange};
    const ObjectCallBack refresh{this, &HeroFavorabilityUIDialog::_RefreshHeroInfo};
    const ObjectCallBack effect{this, &HeroFavorabilityUIDialog::_PlayEffectSendGift};
    const ObjectCallBack vowed{this, &HeroFavorabilityUIDialog::_OnHeroVowed};
    const ObjectCallBack count{this, &HeroFavorabilityUIDialog::_OnGoodsCountChange};
    if (on) {
        bus.attach(FavorabilityProxy::UPDATE_GIFT_SELECT, select, false);
        bus.attach(FavorabilityProxy::UPDATE_HERO_FAVOR_INFO, favor, false);
        bus.attach(FavorabilityProxy::HERO_TAKE_VOW_SUCCESS, refresh, false);
        bus.attach(FavorabilityProxy::SEND_HERO_GIFT_SUCCESS, effect, false);
        // The second callback on the same event: one redraws the hearts and the gauge, this one
        // starts the vow scene.
        bus.attach(FavorabilityProxy::HERO_TAKE_VOW_SUCCESS, vowed, false);
        goods.attach(GoodsManager::OBSERVER_GOODS_CHANGE, count, false);
        return;
    }
    bus.detach(FavorabilityProxy::UPDATE_GIFT_SELECT, select);
    bus.detach(FavorabilityProxy::UPDATE_HERO_FAVOR_INFO, favor);
    bus.detach(FavorabilityProxy::HERO_TAKE_VOW_SUCCESS, refresh);
    bus.detach(FavorabilityProxy::SEND_HERO_GIFT_SUCCESS, effect);
    bus.detach(FavorabilityProxy::HERO_TAKE_VOW_SUCCESS, vowed);
    goods.detach(GoodsManager::OBSERVER_GOODS_CHANGE, count);
}

void HeroFavorabilityUIDialog::OnShow() {
    HeroFavorabilityUIDialogGen::OnShow();
    _Subscribe(true);
}

void HeroFavorabilityUIDialog::OnHide() {
    // Unsubscribing comes first, so no event can redraw the lists or start a vow scene while they
    // are being taken down.
    _Subscribe(false);
    _EndVowScene();
    _pool_hero_gifts_row.Despawn(static_cast<int>(id()));
    _pool_favor_level_attr.Despawn(static_cast<int>(id()));
    FavorabilityProxy::getInstance().observer.update(FavorabilityProxy::HERO_FAVOR_UI_CLOSE);
    HeroFavorabilityUIDialogGen::OnHide();
}

void HeroFavorabilityUIDialog::OnDestroyed() {
    // OnHide has put the spawned rows and lines back by group; here the pools let go of their
    // assets, and the spine is destroyed because this dialog created it.
    _pool_hero_gifts_row.UnloadAllAsset();
    _pool_favor_level_attr.UnloadAllAsset();
    if (_spine_hero) Tavrel::SpineManager::destroySpine(_spine_hero);
    HeroFavorabilityUIDialogGen::OnDestroyed();
}

void HeroFavorabilityUIDialog::OnShowDialog(const engine::Any& param) {
    HeroFavorabilityUIDialogGen::OnShowDialog(param);
    const auto* hid = param.tryGet<std::string>();
    // Without a usable hero id, nothing is changed.
    if (!hid || hid->empty()) return;
    _hero_info = Heroes::find(*hid);
    // The dialog may be shown again for another hero, so the old spine goes before a new one is
    // made.
    if (_spine_hero) Tavrel::SpineManager::destroySpine(_spine_hero);
    if (_hero_info && c_hero_spine)
        _spine_hero = Tavrel::SpineManager::getInstance().getSpine(SpineHeroUtil::GetSpineNameByHero(*_hero_info),
                                                                   c_hero_spine->node());
    _RefreshHeroInfo();
    // Each showing starts on the icon bar, whatever view was open before.
    FavorWidgets::setShown(c_button_all, true);
    FavorWidgets::setShown(c_attr_view, false);
    FavorWidgets::setShown(c_send_hero_gifts, false);
}

// A hero without a favour record counts as 0, and in _vowed as not vowed.
int32_t HeroFavorabilityUIDialog::_favorValue() const {
    if (!_hero_info) return 0;
    FavorabilityInfoPtr info = FavorabilityProxy::getInstance().GetHeroFavorabilityInfo(_hero_info->hid);
    return info ? info->favor_value : 0;
}

bool HeroFavorabilityUIDialog::_vowed() const {
    if (!_hero_info) return false;
    FavorabilityInfoPtr info = FavorabilityProxy::getInstance().GetHeroFavorabilityInfo(_hero_info->hid);
    return info && info->vowed;
}

void HeroFavorabilityUIDialog::_OnFavorValueChange(const engine::Any&) { _RefreshHeroInfo(); }

void HeroFavorabilityUIDialog::_RefreshHeroInfo(const engine::Any&) {
    if (!_hero_info) return;
    FavorabilityInfoPtr info = FavorabilityProxy::getInstance().GetHeroFavorabilityInfo(_hero_info->hid);
    const int32_t favor = info ? info->favor_value : 0;
    const bool vowed = info && info->vowed;
    FavorWidgets::setText(c_favor_value, std::to_string(favor));
    FavorWidgets::setShown(c_heart_vowed, vowed);
    FavorWidgets::setShown(c_heart_unvowed, !vowed);
    // Before the vow the heart fills towards vowed_favor, the limit without a vow, while the gauge
    // below is measured against max_favor. The same favour can therefore fill the heart and only
    // part of the gauge.
    if (!vowed) _SetHeartFill(FavorWidgets::ratio(favor, levels().vowed_favor), true);
    _SetGauge(FavorWidgets::ratio(favor, levels().max_favor));
    // Without a record the hero is shown at level 1, the first level.
    const int32_t level = info ? info->GetFavorLevel() : 1;
    if (engine::Ptr<FavorabilityLevelConfig> row = FavorabilityLevelConfig::Get(level))
        FavorWidgets::setLevelName(c_status_text.get(), *row);
    _CheckRedDot();
}

// Rises move over a short time; falls jump.
void HeroFavorabilityUIDialog::_SetHeartFill(float fill, bool animate) {
    if (!c_heart_unvowed) return;
    engine::Image* heart = c_heart_unvowed.get();
    // A running animation is stopped first, otherwise it would go on writing its own values over
    // the new fill.
    engine::tween::killTweensOf(heart->node());
    // From 0.3 to 0.5 the fill is animated; from 0.5 to 0.3, or to the same value, it is set at
    // once.
    if (!animate || heart->fillAmount() >= fill) {
        heart->setFillAmount(fill);
        return;
    }
    // Starts from the fill now on screen, so a gift sent during an animation carries on from there
    // without a jump. Making the node the target is what lets the killTweensOf above find this
    // tween next time.
    engine::tween::floatFromTo(heart->fillAmount(), fill, kFillSeconds,
                               {this, [heart](float v) { heart->setFillAmount(v); }})
        .setEase(engine::Ease::Linear)
        .setTarget(heart->node());
}

// Follows the same rule as the heart: stop the old tween, jump down, move up. Here a rise is
// always animated.
void HeroFavorabilityUIDialog::_SetGauge(float fill) {
    if (!c_favor_process_bar) return;
    engine::Image* bar = c_favor_process_bar.get();
    engine::tween::killTweensOf(bar->node());
    if (bar->fillAmount() >= fill) {
        bar->setFillAmount(fill);
        return;
    }
    engine::tween::floatFromTo(bar->fillAmount(), fill, kFillSeconds, {this, [bar](float v) { bar->setFillAmount(v); }})
        .setEase(engine::Ease::Linear)
        .setTarget(bar->node());
}

// The mark sits on the vow button and shows only when a favour record exists and says the vow can
// be taken.
void HeroFavorabilityUIDialog::_CheckRedDot() {
    FavorabilityInfoPtr info =
        _hero_info ? FavorabilityProxy::getInstance().GetHeroFavorabilityInfo(_hero_info->hid) : nullptr;
    FavorWidgets::setRedPoint(c_btn_show_vow, info && info->CanVowed());
}

// ---- gifts

void HeroFavorabilityUIDialog::_OnClickbtn_show_gifts() {
    HeroFavorabilityUIDialogGen::_OnClickbtn_show_gifts();
    playExit(c_button_all, kIconsClip);
    replay(c_send_hero_gifts);
    _ShowViewGiftsSend();
}

// Rebuilds the list from the gift configs, one pooled row for each kCells gifts, and records in
// _gift_tpl_dic which cell shows which gift, for _SetSelectedGift and _OnGoodsCountChange.
void HeroFavorabilityUIDialog::_ShowViewGiftsSend() {
    const int group = static_cast<int>(id());
    // Cleared before the hero check, so without a hero the list ends up empty instead of showing
    // the previous one's gifts.
    _pool_hero_gifts_row.Despawn(group);
    if (!_hero_info) return;
    engine::Node* parent = c_gift_rows ? c_gift_rows->node() : nullptr;
    HeroGiftsRowUITpl* row = nullptr;
    int number = 0;
    for (const auto& [gift_id, config] : GoodsHeroGiftConfig::ConfigMap()) {
        // Position within the row; 0 starts a new row. With 5 cells per row, the seventh gift has
        // number 6 and lands at position 1 of the second row.
        const int position = number++ % HeroGiftsRowUITpl::kCells;
        if (position == 0) {
            row = _pool_hero_gifts_row.Spawn(parent, group);
            // A pooled row may still hold an earlier place among its siblings, so it is moved to
            // the end to keep the config order.
            if (row) row->node()->setAsLastSibling();
        }
        // If a row could not be spawned, its gifts are skipped until the next row starts.
        if (!row) continue;
        if (HeroGiftUITpl* cell = row->SetGiftInfo(gift_id, _hero_info->cid, position, gift_id == _selected_gift))
            _gift_tpl_dic[gift_id] = engine::Ref<HeroGiftUITpl>(cell);
    }
    // The last row's spare cells stay empty.
    const std::size_t used = static_cast<std::size_t>(number % HeroGiftsRowUITpl::kCells);
    if (row && used > 0)
        for (std::size_t spare = used; spare < row->cells().size(); ++spare)
            row->cells()[spare]->node()->setActive(false);
}

// Takes the mark off the old cell before setting the new one, so choosing the same gift twice
// leaves it marked.
void HeroFavorabilityUIDialog::_SetSelectedGift(const engine::Any& gift_id) {
    const auto* id = gift_id.tryGet<int32_t>();
    if (!id) return;
    // An id of 0 stands for no selection.
    if (_selected_gift != 0) {
        auto previous = _gift_tpl_dic.find(_selected_gift);
        if (previous != _gift_tpl_dic.end() && previous->second) previous->second->SetSelected(false);
    }
    auto next = _gift_tpl_dic.find(*id);
    if (next != _gift_tpl_dic.end() && next->second) next->second->SetSelected(true);
    // Stored even if no cell shows the gift; the next _ShowViewGiftsSend then marks it while
    // filling the rows.
    _selected_gift = *id;
}

void HeroFavorabilityUIDialog::_OnClickbutton_send() {
    HeroFavorabilityUIDialogGen::_OnClickbutton_send();
    if (_selected_gift == 0 || !_hero_info) return;
    // With none in stock, the player is shown how to get the gift and no request is sent.
    if (GoodsManager::getInstance().getGoodsCount(_selected_gift) < 1) {
        Utils::ShowHowToGetDialog(ServerShared::ThingType::Goods, _selected_gift, 0);
        return;
    }
    const int32_t increase = HeroGiftUITpl::Increase(_selected_gift, _hero_info->cid);
    const int32_t favor = _favorValue();
    // The vow raises the ceiling from vowed_favor to max_favor.
    const int32_t cap = _vowed() ? levels().max_favor : levels().vowed_favor;
    // Hero and gift are copied for the confirmation, which answers later; a selection changed in
    // the meantime does not alter what is sent.
    const std::string hid = _hero_info->hid;
    const int32_t gift = _selected_gift;
    // With a cap of 100, a gift of 5 at favour 95 ends exactly on the cap and goes out directly,
    // while a gift of 10 would reach 105 and asks first. At exactly 100 the request also goes out
    // without the question.
    if (favor + increase <= cap || favor == cap) {
        FavorabilityCommand::RequestSendHeroGift(hid, gift);
        return;
    }
    Prompt::alertOKCancel(
        Lang::get(kOverflowAsk),
        {.ok_click_callback = {this, [hid, gift] { FavorabilityCommand::RequestSendHeroGift(hid, gift); }},
         .ok_text = Lang::get(kGiveAnyway),
         .cancel_text = Lang::get("取消")});
}

// Plays only the effect; the new favour value arrives through UPDATE_HERO_FAVOR_INFO.
void HeroFavorabilityUIDialog::_PlayEffectSendGift(const engine::Any&) { replay(c_favor_add_effect); }

// Redraws just the selected gift's cell, whatever goods changed, since sending uses up that gift.
// The true keeps its mark.
void HeroFavorabilityUIDialog::_OnGoodsCountChange(const engine::Any&) {
    if (_selected_gift == 0 || !_hero_info) return;
    auto cell = _gift_tpl_dic.find(_selected_gift);
    if (cell != _gift_tpl_dic.end() && cell->second) cell->second->SetInfo(_selected_gift, _hero_info->cid, true);
}

void HeroFavorabilityUIDialog::_OnClickbutton_back_gifts() {
    HeroFavorabilityUIDialogGen::_OnClickbutton_back_gifts();
    replay(c_button_all);
    playExit(c_send_hero_gifts, kGiftsClip);
}

// ---- bonuses

void HeroFavorabilityUIDialog::_OnClickbtn_show_attr() {
    HeroFavorabilityUIDialogGen::_OnClickbtn_show_attr();
    playExit(c_button_all, kIconsClip);
    replay(c_attr_view);
    _ShowHeroFavorLevelAttr();
}

// The three helpers below use _hero_info unchecked, so this check has to stay in front of them.
void HeroFavorabilityUIDialog::_ShowHeroFavorLevelAttr() {
    if (!_hero_info) return;
    _ShowTotalAttrs();
    _ShowLevelAttrs();
    _ShowMainHeroAttrs();
}

void HeroFavorabilityUIDialog::_ShowTotalAttrs() {
    const int32_t level = FavorabilityProxy::getInstance().GetHeroFavorLevel(_hero_info->hid);
    const FavorabilityBonus::Totals totals = FavorabilityBonus::heroTotals(_hero_info->cid, level);
    // Goes over the fixed places in the layout, not over the totals: with two totals, places 0 and
    // 1 are filled and places 2 and 3 hidden.
    for (std::size_t slot = 0; slot < _total_attr_list.size(); ++slot) {
        const engine::Ref<engine::RectTransform>& holder = _total_attr_list[slot];
        if (!holder) continue;
        const bool used = slot < totals.size();
        holder->node()->setActive(used);
        if (!used) continue;
        // One key holds both the family and the attribute; familyOf and attrOf take it apart for
        // the name and the number format.
        const auto& [key, total] = totals[slot];
        if (engine::Text* name = childText(holder->node(), "name"))
            name->setText(FavorabilityBonus::name(FavorabilityBonus::familyOf(key), FavorabilityBonus::attrOf(key)));
        if (engine::Text* value = childText(holder->node(), "value"))
            value->setText(
                FavorabilityBonus::value(FavorabilityBonus::familyOf(key), FavorabilityBonus::attrOf(key), total));
    }
}

// Draws one line for each level that grants something, except the first such vow level, which has
// its own fixed labels.
void HeroFavorabilityUIDialog::_ShowLevelAttrs() {
    FavorWidgets::setText(c_text_attr_title, Lang::format(kLevelTitle, _hero_info->name()));
    const int group = static_cast<int>(id());
    _pool_favor_level_attr.Despawn(group);
    engine::Node* parent = c_level_lines ? c_level_lines->node() : nullptr;
    const int32_t hero_level = FavorabilityProxy::getInstance().GetHeroFavorLevel(_hero_info->hid);
    bool vow_level_seen = false;
    for (int32_t level = 1; level <= levels().levelCount(); ++level) {
        engine::Ptr<FavorabilityLevelConfig> row = FavorabilityLevelConfig::Get(level);
        // A level with both values at 0 is passed over before the vow test, so it cannot take the
        // place of the vow level.
        if (!row || (row->attr_fixd_value == 0 && row->attr_fixd_value2 == 0)) continue;
        const auto [final1, final2] = FavorabilityBonus::levelFinals(_hero_info->cid, *row);
        if (row->needsVow() && !vow_level_seen) {
            // Only the first vow level fills the fixed labels; later ones become ordinary lines
            // with the vowed heart.
            vow_level_seen = true;
            FavorWidgets::setText(c_hero_vowed_attr_name_1,
                                  FavorabilityBonus::name(row->attr_fixd_type_type, row->attr_fixd_type));
            FavorWidgets::setText(c_hero_vowed_attr_value_1,
                                  FavorabilityBonus::value(row->attr_fixd_type_type, row->attr_fixd_type, final1));
            FavorWidgets::setText(c_hero_vowed_attr_name_2,
                                  FavorabilityBonus::name(row->attr_fixd_type_type2, row->attr_fixd_type2));
            FavorWidgets::setText(c_hero_vowed_attr_value_2,
                                  FavorabilityBonus::value(row->attr_fixd_type_type2, row->attr_fixd_type2, final2));
            continue;
        }
        if (FavorLevelAttrUITpl* line = _pool_favor_level_attr.Spawn(parent, group)) {
            // Keeps the lines in level order even when the pool hands back used ones.
            line->node()->setAsLastSibling();
            line->SetInfo(*row, hero_level, final1, final2);
        }
    }
}

// These bonuses depend on the order in which heroes took the vow, not on this hero's favour level.
void HeroFavorabilityUIDialog::_ShowMainHeroAttrs() {
    FavorabilityProxy& store = FavorabilityProxy::getInstance();
    FavorabilityInfoPtr info = store.GetHeroFavorabilityInfo(_hero_info->hid);
    const bool vowed = info && info->vowed;
    // A vowed hero shows the row of its own place. Any other hero shows the row it would get next:
    // with 3 vowed heroes, that is row 4.
    const int32_t index = vowed ? info->order : store.GetVowedHeroCount() + 1;
    engine::Ptr<MainHeroFavorabilityAttrConfig> row = MainHeroFavorabilityAttrConfig::Get(index);
    // Without a config row for that place, the labels keep their earlier content.
    if (!row) return;
    FavorWidgets::setText(c_main_hero_attr_name_1,
                          FavorabilityBonus::name(row->attr_fixd_type_type1, row->attr_fixd_type1));
    FavorWidgets::setText(
        c_main_hero_attr_value_1,
        FavorabilityBonus::value(row->attr_fixd_type_type1, row->attr_fixd_type1, row->attr_fixd_value1));
    FavorWidgets::setText(c_main_hero_attr_name_2,
                          FavorabilityBonus::name(row->attr_fixd_type_type2, row->attr_fixd_type2));
    FavorWidgets::setText(
        c_main_hero_attr_value_2,
        FavorabilityBonus::value(row->attr_fixd_type_type2, row->attr_fixd_type2, row->attr_fixd_value2));
    FavorWidgets::setShown(c_img_vowed_lock, vowed);
}

void HeroFavorabilityUIDialog::_OnClickbutton_back_attr() {
    HeroFavorabilityUIDialogGen::_OnClickbutton_back_attr();
    replay(c_button_all);
    playExit(c_attr_view, kAttrClip);
}

// ---- vow

void HeroFavorabilityUIDialog::_OnClickbtn_show_vow() {
    HeroFavorabilityUIDialogGen::_OnClickbtn_show_vow();
    // Only opens the vow dialog; this one reacts when HERO_TAKE_VOW_SUCCESS arrives.
    if (_hero_info) HeroVowUIDialog::Open(_hero_info->hid);
}

void HeroFavorabilityUIDialog::_OnHeroVowed(const engine::Any&) {
    FavorWidgets::setShown(c_button_all, false);
    _ShowVowAni();
}

// First step of the vow scene: it clears the screen and fades from black. _OnVowMaskFaded then
// types the hero's line, and _OnVowLineTyped offers the button to go on.
void HeroFavorabilityUIDialog::_ShowVowAni() {
    if (!_hero_info) return;
    FavorWidgets::setShown(c_button_dialog_continue, false);
    FavorWidgets::setText(c_text_character_name, _hero_info->name() + ":");
    FavorWidgets::setShown(c_hero_info, false);
    FavorWidgets::setShown(c_top_ui, false);
    if (!c_mask_vow) return;
    // Set back to opaque black each time, because an earlier fade left the mask transparent.
    c_mask_vow->setColor({0, 0, 0, 1});
    c_mask_vow->node()->setActive(true);
    engine::tween::color(c_mask_vow.get(), {0, 0, 0, 0}, kMaskFadeSeconds)
        .setEase(engine::Ease::Linear)
        .onComplete({this, &HeroFavorabilityUIDialog::_OnVowMaskFaded});
}

void HeroFavorabilityUIDialog::_OnVowMaskFaded() {
    FavorWidgets::setShown(c_panel_dialog, true);
    // With no text field or no hero there is nothing to type, so the scene goes straight to its
    // last step.
    if (!c_text_dialog_content || !_hero_info) return _OnVowLineTyped();
    c_text_dialog_content->setText("");
    c_text_dialog_content->setRichText(true);
    engine::Ptr<HeroFavorabilityConfig> row = HeroFavorabilityConfig::Get(_hero_info->cid);
    const std::string line = row ? row->dialog() : std::string();
    // The time grows with the line's length, which keeps the typing speed even: at 0.1 seconds per
    // character, 20 characters take 2 seconds. UTF-16 units are counted because one Chinese
    // character takes three bytes in UTF-8. Without a config row the line is empty and takes no
    // time.
    const float seconds = static_cast<float>(engine::utf16Length(line)) * kTypeSecondsPerChar;
    engine::tween::typeText(c_text_dialog_content.get(), line, seconds)
        .setEase(engine::Ease::Linear)
        .onComplete({this, &HeroFavorabilityUIDialog::_OnVowLineTyped});
}

// The button appears only now, so the scene cannot be left through it before the line is complete.
void HeroFavorabilityUIDialog::_OnVowLineTyped() {
    FavorWidgets::setShown(c_mask_vow, false);
    FavorWidgets::setShown(c_button_dialog_continue, true);
}

void HeroFavorabilityUIDialog::_EndVowScene() {
    // The tweens are stopped before the widgets are reset; otherwise a fade or typing still under
    // way could complete afterwards and bring the scene's widgets back.
    if (c_mask_vow) engine::tween::killTweensOf(c_mask_vow->node());
    if (c_text_dialog_content) engine::tween::killTweensOf(c_text_dialog_content->node());
    FavorWidgets::setShown(c_mask_vow, false);
    FavorWidgets::setShown(c_panel_dialog, false);
    FavorWidgets::setShown(c_button_dialog_continue, false);
    // Put back whether or not a scene was running, so a dialog closed halfway through does not
    // open next time without its hero info and top bar.
    FavorWidgets::setShown(c_hero_info, true);
    FavorWidgets::setShown(c_top_ui, true);
}

// Restores the normal view before the hero check, then goes on to the screen for giving this hero
// a private name.
void HeroFavorabilityUIDialog::_OnClickButton_dialog_continue() {
    FavorWidgets::setShown(c_button_all, true);
    FavorWidgets::setShown(c_hero_info, true);
    FavorWidgets::setShown(c_top_ui, true);
    FavorWidgets::setShown(c_panel_dialog, false);
    if (!_hero_info) return;
    Tavrel::openScreen(SetHeroPrivateNameScreen{_hero_info->hid});
}

// ---- help

void HeroFavorabilityUIDialog::_OnClickButton_help() { HeroFavorabilityUIDialogGen::_OnClickButton_help(); }

void HeroFavorabilityUIDialog::_OnClickButton_faq() {
    HeroFavorabilityUIDialogGen::_OnClickButton_faq();
    Tavrel::openScreen(FaqScreen{kFaqId});
}

// Asks the pool for the group used when spawning, so after OnHide the list is empty; levelLines
// works the same way.
std::vector<HeroGiftsRowUITpl*> HeroFavorabilityUIDialog::giftRows() const {
    return _pool_hero_gifts_row.GetActive(static_cast<int>(id()));
}

std::vector<FavorLevelAttrUITpl*> HeroFavorabilityUIDialog::levelLines() const {
    return _pool_favor_level_attr.GetActive(static_cast<int>(id()));
}
