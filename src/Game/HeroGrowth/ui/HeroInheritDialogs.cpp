/*
 * Lets the player pick two heroes, asks the server to pass the training of one on to the other,
 * and shows the result. The picking dialog keeps its choice as two hero ids, slot 0 the giver and
 * slot 1 the receiver, and RefreshUI redraws the slots, the paged hero list and the attribute
 * panels from them. Placing a hero also requests its training, whose arrival through the
 * HeroTrainProxy observer redraws the dialog again. The suggestion pop-up skips the picking and
 * sends the same request for two given ids. Both subscribe to the success event of HeroProxy on
 * show, drop it on hide, and hand the reply to one shared function that opens the result pop-up.
 */
#include "Game/HeroGrowth/ui/HeroInheritDialogs.h"

#include <algorithm>

#include "Game/Common/PictureUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/HeroAwakeInfo.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Hero/Heroes.h"
#include "Game/Hero/widgets/HeroArrayWidgets.h"
#include "Game/Hero/widgets/IconHero02UITpl.h"
#include "Game/HeroGrowth/HeroTrainProxy.h"
#include "Game/Player/UserSession.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIWidgetAccess.h"
#include "framework/ui/effects/UIEffects.h"
#include "framework/ui/text/Lang.h"

using ServerShared::AttributeBase;
using Tavrel::widgets::setShown;

namespace {

using WidgetRefs::setText;

// Built during static initialisation, these pair each class with its path; the Open functions
// below name the class alone.
const Tavrel::ScreenClass<HeroInheritUIDialog> kInherit{"Hero/HeroInheritUIDialog"};
const Tavrel::ScreenClass<HeroInheritTipsUIDialog> kTips{"Hero/HeroInheritTipsUIDialog"};
const Tavrel::ScreenClass<HeroInheritSuccessUIDialog> kSuccess{"Hero/HeroInheritSuccessUIDialog"};
const Tavrel::ScreenClass<HeroInheritIconUITpl> kSlot{"Hero/Tpl/HeroInheritIconUITpl"};
constexpr float kTipsMaskAlpha = 0.5f;
constexpr float kInheritMaskAlpha = 1.0f;

// The two texts of a row's binder.
InheritRowTexts GetTextUI(const engine::Ref<Tavrel::UIBinder>& ui) {
    // A missing binder yields an empty pair, so one absent row does not stop the rest of the table
    // from being built.
    if (!ui) return {};
    return {ui->GetUIComponent<engine::Text>("Text_attr_type", false),
            ui->GetUIComponent<engine::Text>("Text_attr_value", false)};
}

// Files binder i under kTrainAttributes[i]. Label and value are later written by attribute, so the
// order passed in decides which row on screen an attribute gets; two panels meant to line up must
// list their binders in the same order.
InheritRows rowsOf(const std::array<engine::Ref<Tavrel::UIBinder>, 4>& binders) {
    InheritRows rows;
    for (std::size_t i = 0; i < binders.size(); ++i) rows[kTrainAttributes[i]] = GetTextUI(binders[i]);
    return rows;
}

// Gives null for a missing binder, so the users of the icon test the pointer before drawing on it.
IconHero02UITpl* iconOn(const engine::Ref<Tavrel::UIBinder>& binder) {
    return binder ? Tavrel::SceneObjectEx::AddComponentIfNeeded<IconHero02UITpl>(binder->node()) : nullptr;
}

std::string configName(const HeroInfo& hero) { return hero.hero_config ? hero.hero_config->name() : std::string(); }

const Tavrel::ScreenEntry<HeroInheritScreen> kInheritEntry{
    [](const HeroInheritScreen&) { HeroInheritUIDialog::Open(); }};
// The ids are passed on unchanged and must hold the receiver first and the giver second.
const Tavrel::ScreenEntry<HeroInheritTipsScreen> kTipsEntry{
    [](const HeroInheritTipsScreen& s) { HeroInheritTipsUIDialog::Open(s.hids); }};

// The receiver comes first. Both ids are plain strings, so swapped arguments would still compile
// and reverse the transfer.
void requestInherit(const std::string& to_hid, const std::string& from_hid) {
    HeroProxy::getInstance().RequestInheritAttribute(
        UserSession::packHttpParam({{"to_hid", to_hid}, {"from_hid", from_hid}}));
}

// The success dialog for the reply: the hero before and after, and its training before and after.
void openSuccess(const ProtoMessage::MsgHeroInheritResult& msg) {
    // Entry 0 is the hero before and entry 1 the hero after; with fewer than two there is nothing
    // to compare and no dialog opens.
    if (msg.hero_infos_size() < 2) return;
    HeroAwakeInfo before, after;
    before.unpack(msg.hero_infos(0));
    after.unpack(msg.hero_infos(1));
    HeroInheritSuccessUIDialog::ViewData data;
    data.hid = msg.hero_infos(1).hid();
    // Going from 2 stars to 5 gives a distance of 3.
    data.star_distance = after.star() - before.star();
    // The training entries are optional and tested one by one; a missing one leaves its side at
    // the default message.
    if (msg.hero_train_size() > 0) data.old_train_info = msg.hero_train(0);
    if (msg.hero_train_size() > 1) data.now_train_info = msg.hero_train(1);
    // The old level has to travel with the data, because the hero in the store carries only its
    // current one.
    data.old_level = msg.hero_infos(0).level();
    HeroInheritSuccessUIDialog::Open(data);
}
}  // namespace

// Slot.

void HeroInheritIconUITpl::OnAwake() {
    HeroInheritIconUITplGen::OnAwake();
    // The mask image takes the clicks for the whole slot. It gets a Button if it has none; without
    // the image the slot is drawn but cannot be clicked.
    if (!c_image_event_mask) return;
    auto* button = c_image_event_mask->node()->getOrAddComponent<engine::Button>();
    button->onClick.add({this, &HeroInheritIconUITpl::OnClickAction});
}

// A null hero empties the slot: the name is blanked and the avatar hidden. The reference is stored
// first in either case, so RefreshSlot and a later click see the same hero as the drawing.
void HeroInheritIconUITpl::UpdateItem(const HeroRef& hero_info) {
    _hero_info = hero_info;
    if (!hero_info) {
        setText(c_text_name, "");
        setShown(c_image_avatar.get(), false);
        return;
    }
    if (c_image_avatar) {
        c_image_avatar->setSprite(Utils::loadUserFace(Heroes::avatar(hero_info->cid, hero_info->skin_cid), ownerKey()));
        setShown(c_image_avatar.get(), true);
    }
    setText(c_text_name, configName(*hero_info));
}

// An empty slot reports a null hero here, so the receiver of the callback has to check for it.
void HeroInheritIconUITpl::OnClickAction() {
    if (_on_click_icon) _on_click_icon(_hero_info, _ui_slot_position);
}

// The inherit dialog.

void HeroInheritUIDialog::Open() {
    Tavrel::PopUpManager::instance().AddPopUp<HeroInheritUIDialog>({.mask_alpha = kInheritMaskAlpha});
}

void HeroInheritUIDialog::OnAwake() {
    HeroInheritUIDialogGen::OnAwake();
    const std::array slots = {c_heroinheriticonuitpl_0, c_heroinheriticonuitpl_1};
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i])
            _hero_array_icon_dict[i] =
                Tavrel::SceneObjectEx::AddComponentIfNeeded<HeroInheritIconUITpl>(slots[i]->node());
    // The icon in the layout serves as the pool's template, and some copies are made ahead so that
    // the first page need not create them all.
    if (c_iconhero02uitpl) {
        _hero_icon_list_pool.SetTemplateObjectTemplate(c_iconhero02uitpl->node());
        _hero_icon_list_pool.Preheat(kPreheatIcons);
    }
    _hero_array_icon_page = node()->getOrAddComponent<HeroArrayIconPage>();
    _from_bind_dict = rowsOf({c_heroinheritvalue_2, c_heroinheritvalue_3, c_heroinheritvalue_4, c_heroinheritvalue_5});
    _target_bind_dict =
        rowsOf({c_heroinheritvalue_22, c_heroinheritvalue_33, c_heroinheritvalue_44, c_heroinheritvalue_55});
    // The level has its own pair of texts, since it comes from the hero itself and not from the
    // training values that fill the other rows.
    _from_level = GetTextUI(c_heroinheritvalue_1);
    _target_level = GetTextUI(c_heroinheritvalue_11);
}

// Drawn once the dialog and its children are awake, after the show itself.
void HeroInheritUIDialog::OnShowDialog(const engine::Any& param) {
    HeroInheritUIDialogGen::OnShowDialog(param);
    HeroTrainProxy::getInstance().observer.attach(static_cast<int32_t>(ObserverCode::UPDATE_HERO_TRAIN_INFO),
                                                  {this, &HeroInheritUIDialog::OnTrainInfoSucc}, false);
    // Removing before adding keeps a single subscription if the dialog is shown again without a
    // hide; a doubled one would open the result twice.
    HeroProxy::getInstance().OnInheritAttributeSucc.remove({this, &HeroInheritUIDialog::OnInheritAttributeSucc});
    HeroProxy::getInstance().OnInheritAttributeSucc.add({this, &HeroInheritUIDialog::OnInheritAttributeSucc});
    _hero_array_icon_page->ResetPage();
    if (c_scrollview_rect) _hero_array_icon_page->RefreshPageSize(c_scrollview_rect.get());
    setShown(c_transform_content_from.get(), false);
    setShown(c_transform_content_target.get(), false);
    for (std::size_t i = 0; i < _hero_array_icon_dict.size(); ++i)
        if (const auto& slot = _hero_array_icon_dict[i]) {
            // Slot i stands for _lst_hids[i], so the position must equal the index.
            slot->SetPosition(static_cast<int32_t>(i));
            slot->UpdateItem(nullptr);
            slot->SetClickAction({this, &HeroInheritUIDialog::OnClickArrayHeroFace});
        }
    // Clears the choice of an earlier showing; this must come before RefreshUI, which fills the
    // slots from these ids.
    _lst_hids = {};
    RefreshUI();
}

void HeroInheritUIDialog::OnHide() {
    HeroInheritUIDialogGen::OnHide();
    HeroTrainProxy::getInstance().observer.detach(static_cast<int32_t>(ObserverCode::UPDATE_HERO_TRAIN_INFO),
                                                  {this, &HeroInheritUIDialog::OnTrainInfoSucc});
    HeroProxy::getInstance().OnInheritAttributeSucc.remove({this, &HeroInheritUIDialog::OnInheritAttributeSucc});
    // Hiding during the delay ends the task before it sends the request, so the transfer is called
    // off.
    engine::stopTask(_anim);
    _stopEffect();
    // The stopped task can no longer reset this flag itself; left set, it would block the confirm
    // button at the next showing.
    _is_effecting = false;
}

void HeroInheritUIDialog::OnDestroyed() {
    _hero_icon_list_pool.UnloadAllAsset();
    HeroInheritUIDialogGen::OnDestroyed();
}

void HeroInheritUIDialog::_onIconSpawn(IconHero02UITpl* icon) { icon->EnableDrag(true); }
void HeroInheritUIDialog::_onIconDespawn(IconHero02UITpl* icon) { icon->EnableDrag(false); }

std::vector<HeroRef> HeroInheritUIDialog::GetHeroList() {
    std::vector<HeroRef> list =
        HeroProxy::getInstance().getHeroList([](const HeroInfo& hero) { return !hero.is_main_hero; });
    // Higher quality first, then higher fight value, then lower cid. With quality/fight value
    // pairs 5/900, 6/300 and 5/1200 the order is 6/300, 5/1200, 5/900. A hero without config
    // counts as quality 0, and full ties keep the order of the store.
    std::stable_sort(list.begin(), list.end(), [](const HeroRef& a, const HeroRef& b) {
        const int32_t qa = a->hero_config ? a->hero_config->quality : 0;
        const int32_t qb = b->hero_config ? b->hero_config->quality : 0;
        if (qa != qb) return qa > qb;
        if (a->fight_value != b->fight_value) return a->fight_value > b->fight_value;
        return a->cid < b->cid;
    });
    return list;
}

// Covers the icons of the drawn page only, so it can be shorter than GetHeroList and leaves out
// heroes placed in a slot.
std::vector<IconHero02UITpl*> HeroInheritUIDialog::listed() const {
    return _hero_icon_list_pool.GetActive(poolGroup());
}

// Rebuilds everything from _lst_hids and the current page, so callers change those first and then
// call this.
void HeroInheritUIDialog::RefreshUI() {
    HeroProxy& store = HeroProxy::getInstance();
    for (std::size_t i = 0; i < _hero_array_icon_dict.size(); ++i)
        if (const auto& slot = _hero_array_icon_dict[i])
            slot->UpdateItem(_lst_hids[i].empty() ? nullptr : store.getHero(_lst_hids[i]));
    // Icons of the last drawing go back to the pool before new ones are taken; otherwise they
    // would stay on screen under the new page.
    _hero_icon_list_pool.DespawnToHideLayer(poolGroup());
    const std::vector<HeroRef> list = GetHeroList();
    const HeroArrayIconPage& page = *_hero_array_icon_page;
    // The range counts placed heroes too, so page bounds do not shift when a slot is filled. The
    // page just shows fewer icons.
    auto [first, last] = page.pageRange(static_cast<int>(list.size()));
    int n = 0;
    for (int i = first; i < last && c_scroll_view_content; ++i) {
        const HeroRef& hero = list[static_cast<std::size_t>(i)];
        // Skipping does not advance n, so no gap is left: on a page starting at 0 with the hero at
        // index 2 placed, index 3 is drawn in cell 2.
        if (std::find(_lst_hids.begin(), _lst_hids.end(), hero->hid) != _lst_hids.end()) continue;
        IconHero02UITpl* icon = _hero_icon_list_pool.Spawn(c_scroll_view_content->node(), poolGroup());
        if (!icon) break;
        icon->node()->setLocalScale(1);
        icon->UpdateTileListItemData(hero, true, false, false);
        icon->OnClickHeroIcon = {this, &HeroInheritUIDialog::OnClickHeroIcon};
        icon->OnDropHeroIcon = {this, &HeroInheritUIDialog::OnDropHeroIconBottom};
        icon->node()->setName(std::to_string(hero->cid));
        icon->node()->setAnchors({0, 1}, {0, 1});
        icon->node()->setAnchoredPosition(page.cellPosition(n++));
        icon->node()->setSizeDelta({static_cast<float>(page.size().x), static_cast<float>(page.size().y)});
        // Pooled icons come back in an arbitrary sibling order; moving each to the end restores
        // the order of the list.
        icon->node()->setAsLastSibling();
    }
    if (c_button_confirm) c_button_confirm->setInteractable(!_lst_hids[0].empty() && !_lst_hids[1].empty());
    // Has to follow the slot update at the top, because it reads the heroes from the slot widgets
    // and not from the ids.
    RefreshSlot();
}

void HeroInheritUIDialog::RefreshSlot() {
    for (std::size_t i = 0; i < _hero_array_icon_dict.size(); ++i) {
        HeroRef hero = _hero_array_icon_dict[i] ? _hero_array_icon_dict[i]->hero() : nullptr;
        RefreshAttribute(hero, i != 0);
    }
}

// Fills one side's panel, or hides its name and panel when the slot is empty.
void HeroInheritUIDialog::RefreshAttribute(const HeroRef& hero, bool is_target) {
    const auto& name = is_target ? c_text_name_target : c_text_name_from;
    const auto& panel = is_target ? c_transform_content_target : c_transform_content_from;
    const InheritRows& rows = is_target ? _target_bind_dict : _from_bind_dict;
    const InheritRowTexts& level = is_target ? _target_level : _from_level;
    setShown(name.get(), static_cast<bool>(hero));
    setShown(panel.get(), static_cast<bool>(hero));
    if (!hero) return;
    const auto trained = Utils::GetAttributeValueDict(&HeroTrainProxy::getInstance().getTrainInfo(hero->hid));
    for (const auto& [type, texts] : rows) {
        setText(texts.type, Lang::get(trainAttributeKey(type)));
        // An attribute without a trained value shows 0 instead of keeping the text of the previous
        // hero.
        const int32_t* value = trained.find(type);
        setText(texts.value, std::to_string(value ? *value : 0));
    }
    setText(name, configName(*hero));
    setText(level.type, Lang::get("等级"));
    setText(level.value, std::to_string(hero->level));
}

// An empty id would match a vacant slot, so this is meant for real hero ids only.
bool HeroInheritUIDialog::_isSlotted(const std::string& hid) const {
    return std::find(_lst_hids.begin(), _lst_hids.end(), hid) != _lst_hids.end();
}

void HeroInheritUIDialog::OnClickHeroIcon(const HeroRef& hero) {
    // A clicked hero stays listed until its training arrives; a second click must not fill the other slot too.
    if (!hero || _isSlotted(hero->hid)) return;
    // Takes the first vacant slot: from {"", "b"}, clicking "a" gives {"a", "b"}. With both filled
    // the click does nothing; a slot has to be emptied first.
    auto empty = std::find(_lst_hids.begin(), _lst_hids.end(), std::string());
    if (empty == _lst_hids.end()) return;
    *empty = hero->hid;
    // There is no redraw here: the new choice becomes visible when the reply reaches
    // OnTrainInfoSucc.
    HeroTrainCommand::requestHeroTrainUIInfo(hero->hid, true);
}

// Unlike a click, a drop chooses its slot and replaces the hero in it, who then returns to the
// list.
void HeroInheritUIDialog::OnDropHeroIconBottom(const std::string& hid, ICommonHeroArrayUITpl* target) {
    if (!target) return;
    const int32_t position = target->cur_slot_position();
    // The position indexes _lst_hids directly, so a target outside the two slots is turned away.
    if (position < 0 || position >= kSlots) return;
    std::string& slot = _lst_hids[static_cast<std::size_t>(position)];
    // A hero may not fill both slots. With {"a", "b"}, dropping "a" on slot 1 is refused, dropping
    // it on slot 0 again is allowed, and dropping "c" on slot 1 gives {"a", "c"}.
    if (slot != hid && _isSlotted(hid)) return;
    slot = hid;
    RefreshUI();
    // The redraw above uses the training known so far; the reply to this request triggers another
    // with the new values.
    HeroTrainCommand::requestHeroTrainUIInfo(hid, true);
}

// Clicking a filled slot takes its hero out. The other slot keeps its place, so emptying slot 0
// makes it the next one a list click fills.
void HeroInheritUIDialog::OnClickArrayHeroFace(const HeroRef& hero, int32_t) {
    if (!hero || hero->is_main_hero) return;
    auto held = std::find(_lst_hids.begin(), _lst_hids.end(), hero->hid);
    if (held == _lst_hids.end()) return;
    held->clear();
    RefreshUI();
}

void HeroInheritUIDialog::OnTrainInfoSucc(const engine::Any&) { RefreshUI(); }

void HeroInheritUIDialog::_OnClickButton_prev() {
    HeroInheritUIDialogGen::_OnClickButton_prev();
    _hero_array_icon_page->PrevPage();
    RefreshUI();
}

void HeroInheritUIDialog::_OnClickButton_next() {
    HeroInheritUIDialogGen::_OnClickButton_next();
    // The page limit is taken from the full list, the same count RefreshUI uses for its range.
    _hero_array_icon_page->NextPage(static_cast<int>(GetHeroList().size()));
    RefreshUI();
}

void HeroInheritUIDialog::_OnClickButton_Confirm() {
    // Further presses are dropped while the effect runs, so one choice is not sent twice during
    // the delay.
    if (_is_effecting) return;
    HeroInheritUIDialogGen::_OnClickButton_Confirm();
    if (_lst_hids[0].empty() || _lst_hids[1].empty()) return;
    _is_effecting = true;
    engine::stopTasks(this);
    // Slot 1 receives and slot 0 gives, hence the reversed indices.
    _anim = engine::startTask(this, ShowAnim_Co(_lst_hids[1], _lst_hids[0]));
}

// The ids are taken by value and live in the coroutine's frame, so the request after the wait uses
// the heroes confirmed at the press even if the slots change meanwhile.
engine::Task HeroInheritUIDialog::ShowAnim_Co(std::string to_hid, std::string from_hid) {
    Tavrel::uiHost().postSound("effect_chuancheng", node());
    if (auto* effects = Tavrel::UIEffectManager::Instance(); effects && c_image_bg)
        _effect = effects->Play("chuancheng_Effect", c_image_bg->node(), true, true, 0, kEffectLife);
    co_await engine::seconds(kRequestDelay);
    requestInherit(to_hid, from_hid);
    // The button is released once the request is sent, without waiting for the reply.
    _is_effecting = false;
    _stopEffect();
}

// Runs both at the end of the animation and on hide; clearing the pointer makes a second call do
// nothing.
void HeroInheritUIDialog::_stopEffect() {
    if (_effect) Tavrel::UIEffectManager::Instance()->Despawn(_effect);
    _effect = nullptr;
}

// Redraws the two attribute panels only; the slots keep their heroes and the list is not rebuilt.
void HeroInheritUIDialog::OnInheritAttributeSucc(const ProtoMessage::MsgHeroInheritResult& msg) {
    RefreshSlot();
    openSuccess(msg);
}

// The suggestion.

void HeroInheritTipsUIDialog::Open(const std::vector<std::string>& hids) {
    Tavrel::PopUpManager::instance().AddPopUp<HeroInheritTipsUIDialog>(
        {.param = engine::Any(hids), .mask_alpha = kTipsMaskAlpha});
}

void HeroInheritTipsUIDialog::OnAwake() {
    HeroInheritTipsUIDialogGen::OnAwake();
    _icon_from = iconOn(c_iconhero02uitpl_1);
    _icon_target = iconOn(c_iconhero02uitpl_2);
}

void HeroInheritTipsUIDialog::OnShowDialog(const engine::Any& param) {
    HeroInheritTipsUIDialogGen::OnShowDialog(param);
    // A parameter of another type gives an empty list, which the size checks here and in the
    // inherit button treat as nothing to suggest.
    _hids = param.getOr<std::vector<std::string>>({});
    HeroProxy& store = HeroProxy::getInstance();
    store.OnInheritAttributeSucc.remove({this, &HeroInheritTipsUIDialog::OnInheritAttributeSucc});
    store.OnInheritAttributeSucc.add({this, &HeroInheritTipsUIDialog::OnInheritAttributeSucc});
    if (_hids.size() < 2) return;
    // The first id is the hero who would receive, the second the better trained one, whose name
    // goes into the tip.
    HeroRef target = store.getHero(_hids[0]);
    HeroRef better = store.getHero(_hids[1]);
    if (_icon_target && target) _icon_target->UpdateTileListItemData(target, false, false, false);
    if (_icon_from && better) _icon_from->UpdateTileListItemData(better, false, false, false);
    setText(c_text_tips, Lang::format("HERO_INHERIT_BETTER_TIPS", better ? configName(*better) : std::string()));
}

void HeroInheritTipsUIDialog::OnHideDialog() {
    HeroInheritTipsUIDialogGen::OnHideDialog();
    HeroProxy::getInstance().OnInheritAttributeSucc.remove({this, &HeroInheritTipsUIDialog::OnInheritAttributeSucc});
}

void HeroInheritTipsUIDialog::_OnClickButton_inherit() {
    HeroInheritTipsUIDialogGen::_OnClickButton_inherit();
    // The pop-up stays open after sending; it closes when the success event arrives.
    if (_hids.size() >= 2) requestInherit(_hids[0], _hids[1]);
}

void HeroInheritTipsUIDialog::_OnClickButton_cancel() {
    HeroInheritTipsUIDialogGen::_OnClickButton_cancel();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

void HeroInheritTipsUIDialog::_OnClickButton_close() {
    HeroInheritTipsUIDialogGen::_OnClickButton_close();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

void HeroInheritTipsUIDialog::OnInheritAttributeSucc(const ProtoMessage::MsgHeroInheritResult& msg) {
    // Closed first so that the result does not open on top of it. What follows uses only the
    // message and no member of this dialog.
    Tavrel::PopUpManager::instance().RemovePopUp(this);
    openSuccess(msg);
}

// The result.

void HeroInheritSuccessUIDialog::Open(const ViewData& data) {
    Tavrel::PopUpManager::instance().AddPopUp<HeroInheritSuccessUIDialog>(
        {.param = engine::Any(data), .mask_alpha = kMaskAlpha});
}

void HeroInheritSuccessUIDialog::OnAwake() {
    HeroInheritSuccessUIDialogGen::OnAwake();
    _icon_before = iconOn(c_iconhero02uitpl_before);
    _icon_now = iconOn(c_iconhero02uitpl_now);
    _train_bind_before_dict = rowsOf({c_itemtrainaddattributeuitpl_before2, c_itemtrainaddattributeuitpl_before3,
                                      c_itemtrainaddattributeuitpl_before4, c_itemtrainaddattributeuitpl_before5});
    _train_bind_now_dict = rowsOf({c_itemtrainaddattributeuitpl_now2, c_itemtrainaddattributeuitpl_now3,
                                   c_itemtrainaddattributeuitpl_now4, c_itemtrainaddattributeuitpl_now5});
    // _RefreshStarInfo still writes these two names but does not show them again.
    setShown(c_text_hero_name_before.get(), false);
    setShown(c_text_hero_name_now.get(), false);
}

void HeroInheritSuccessUIDialog::OnShowDialog(const engine::Any& param) {
    HeroInheritSuccessUIDialogGen::OnShowDialog(param);
    // Without ViewData in the parameter the values of the last showing stay in use.
    if (const ViewData* data = param.tryGet<ViewData>()) _view_data = *data;
    _RefreshStarInfo(_view_data.hid, _view_data.old_level);
    _InitTrainAttribute(_view_data.old_train_info, false);
    _InitTrainAttribute(_view_data.now_train_info, true);
}

// Draws the name, level and icon of both sides from the hero in the store. If the hero, its awake
// info or its config is missing, this part is left as it is, while the training rows are still
// filled by the caller.
void HeroInheritSuccessUIDialog::_RefreshStarInfo(const std::string& hid, int old_level) {
    HeroRef hero = HeroProxy::getInstance().getHero(hid);
    if (!hero || !hero->awake_info || !hero->hero_config) return;
    const std::string name = hero->hero_config->name();
    setText(c_text_hero_name_before, name);
    setText(c_text_hero_name_now, name);
    setText(c_text_hero_level_before, "Lv." + std::to_string(old_level));
    // The new level is read from the store and not from the reply, so the store's hero must be up
    // to date when the dialog opens.
    setText(c_text_hero_level_now, "Lv." + std::to_string(hero->level));
    if (_icon_before) _icon_before->UpdateTileListItemData(hero, false, false, false);
    if (_icon_now) _icon_now->UpdateTileListItemData(hero, false, false, false);
}

// Picks the message field for one attribute and pairs it with the translated label: STRENGTH with
// a stored 120 gives that label and 120.
std::pair<std::string, int32_t> HeroInheritSuccessUIDialog::GetValue(AttributeBase attr_type,
                                                                     const ProtoMessage::MsgHeroTrainInfo& info) {
    const std::string label = Lang::get(trainAttributeKey(attr_type));
    switch (attr_type) {
        case AttributeBase::STRENGTH:
            return {label, info.strength()};
        case AttributeBase::AGILITY:
            return {label, info.agility()};
        case AttributeBase::INTELLIGENCE:
            return {label, info.intelligence()};
        case AttributeBase::STAMINA:
            return {label, info.stamina()};
        // An attribute that the training message has no case for here still gets its label, with 0
        // as value.
        default:
            return {label, 0};
    }
}

// Called once per side, with the old training for the left-hand set of rows and the new for the
// other; each shows plain totals, not the difference.
void HeroInheritSuccessUIDialog::_InitTrainAttribute(const ProtoMessage::MsgHeroTrainInfo& train_info, bool is_now) {
    for (const auto& [type, texts] : is_now ? _train_bind_now_dict : _train_bind_before_dict) {
        auto [label, value] = GetValue(type, train_info);
        setText(texts.type, label);
        setText(texts.value, std::to_string(value));
    }
}
