/*
 * Sells hero skins on two tabs, one for the current limited offer and one listing the purchasable
 * skins three to a row. The outer panel picks the tab, remembers it in HeroSkinProxy and activates
 * one of the two inner panels. Cards and the offer tab work out a charge id when they draw and
 * hand that same id to GameSDKManager on a purchase. The result comes back through the store's
 * OnSkinBuySucc, on which the shown tab redraws and opens the bought skin. The offer tab also
 * counts down each second and leaves the scene when time is up.
 */
#include "Game/Skin/ui/SkinGiftBagPanel.h"

#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/Heroes.h"
#include "Game/Item/ItemSprites.h"
#include "Game/Skin/ui/HeroSkinUIScene.h"
#include "Game/Skin/ui/SkinGiftBagScreens.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "platform/ChargeManager.h"
#include "platform/GameSDKManager.h"

namespace {

using WidgetRefs::setText;

using WidgetRefs::show;
const Tavrel::ScreenClass<PanelSkinGiftBagUITpl> kPanel{"Event/Tpl/PanelSkinGiftBagUITpl"};
const Tavrel::ScreenClass<PanelSkinActivityUITpl> kActivity{"Event/Tpl/PanelSkinActivityUITpl"};
const Tavrel::ScreenClass<PanelSkinNormalUITpl> kNormal{"Event/Tpl/PanelSkinNormalUITpl"};
const Tavrel::ScreenClass<ItemSkinRowUITpl> kRow{"Event/Tpl/ItemSkinRowUITpl"};
const Tavrel::ScreenClass<ItemSkinGiftNormalUITpl> kCard{"Event/Tpl/ItemSkinGiftNormalUITpl"};
constexpr const char* kHeroFolder = "Assets/Textures/UIResources/Common/~pictures/Hero/";
// Has to match the number of cards in ItemSkinRowUITpl, whose ShowInfo refuses a longer list.
constexpr std::size_t kPerRow = 3;

ActivitySkinGiftBagConfigManager& offers() { return ActivitySkinGiftBagConfigManager::getInstance(); }

std::string priceOf(int32_t charge_id) {
    auto& charge = ChargeManager::getInstance();
    auto product = charge.getChargeConfig(charge_id);
    return product ? charge.GetLocalizationPriceText(product) : std::string();
}

bool ownsHero(const HeroSkinUnlockConfig& row) { return Heroes::find(row.hero_cid) != nullptr; }

// Shows only the discount mark of the value (4 to 8, the offer price in tenths of the normal one), or none.
void showDiscount(const std::array<engine::Ref<engine::Image>, 5>& marks, int32_t discount, bool on) {
    // The marks must be passed in order from 4 to 8: a discount of 6 shows index 2, and 0 or 9
    // matches none of them.
    for (std::size_t i = 0; i < marks.size(); ++i) show(marks[i], on && discount == static_cast<int32_t>(i) + 4);
}

void openSkinScene(int32_t skin_cid) {
    if (HeroSkinInfoPtr skin = HeroSkinProxy::GetSkin(skin_cid))
        HeroSkinUIScene::Open(HeroSkinUISceneParam{skin, SkinDataType::HERO});
}
}  // namespace

// ---- the normal tab's cards ----

void ItemSkinGiftNormalUITpl::ShowInfo(const HeroSkinInfoPtr& skin) {
    _skin_info = skin;
    if (!skin || !skin->config) return;
    const HeroSkinUnlockConfig& row = *skin->config;
    setText(c_skin_name, row.name());
    if (c_image_skin) {
        c_image_skin->node()->setActive(false);
        // The callback holds its own reference and tests it, since the card may be gone when the
        // load ends.
        engine::Ref<engine::Image> target = c_image_skin;
        ItemSprites::load(kHeroFolder + row.avatar_icon_b, static_cast<int>(ownerKey()),
                          [target](engine::Shared<engine::Sprite> sprite) {
                              if (!target || !sprite) return;
                              target->setSprite(sprite);
                              target->node()->setActive(true);
                          });
    }
    _not_have_hero = !ownsHero(row);
    show(c_image_unlock, _not_have_hero);
    setText(c_text_need_unlock, Lang::get("请先获取英雄"));
    const bool held = skin->is_had();
    show(c_btn_already_buy, held);
    show(c_btn_unlock_hero, _not_have_hero);
    // Buying needs both the hero and a skin not yet held. The other two buttons are independent of
    // each other: a held skin whose hero is lacking shows both of them and not this one.
    show(c_btn_buy, !held && !_not_have_hero);
    const bool on_offer = offers().CheckSkinIsInActivity(skin->skin_cid);
    // The id chosen here gives both the price shown and the product bought, so the two agree. A
    // skin on offer shows its activity price next to the normal one; any other shows just the
    // normal price.
    _cur_charge_id = on_offer ? row.charge_id_activity : row.charge_id_normal;
    show(c_text_old_price, on_offer);
    if (on_offer) setText(c_text_old_price, priceOf(row.charge_id_normal));
    setText(c_text_price, priceOf(_cur_charge_id));
    // Off offer no mark shows, whatever discount the row holds.
    showDiscount({c_image_discount_4, c_image_discount_5, c_image_discount_6, c_image_discount_7, c_image_discount_8},
                 row.sale_discount(), on_offer);
}

void ItemSkinGiftNormalUITpl::_OnClickBtn_already_buy() {
    ItemSkinGiftNormalUITplGen::_OnClickBtn_already_buy();
    Prompt::autoAlert(Lang::get("已拥有"));
}

void ItemSkinGiftNormalUITpl::_OnClickBtn_buy() {
    ItemSkinGiftNormalUITplGen::_OnClickBtn_buy();
    if (_not_have_hero) return Prompt::autoAlert(Lang::get("请先获取英雄"));
    if (_cur_charge_id > 0) GameSDKManager::getInstance().Purchase(_cur_charge_id, {});
}

void ItemSkinGiftNormalUITpl::_OnClickButton_choose_skin() {
    ItemSkinGiftNormalUITplGen::_OnClickButton_choose_skin();
    HeroSkinGiftBagDetailUIScene::Open(_skin_info);
}

void ItemSkinRowUITpl::OnAwake() {
    ItemSkinRowUITplGen::OnAwake();
    const std::array<engine::Ref<Tavrel::UIBinder>, 3> holders = {
        c_itemskingiftnormaluitpl_1, c_itemskingiftnormaluitpl_2, c_itemskingiftnormaluitpl_3};
    for (std::size_t i = 0; i < holders.size(); ++i)
        _cards[i] = holders[i]
                        ? Tavrel::SceneObjectEx::AddComponentIfNeeded<ItemSkinGiftNormalUITpl>(holders[i]->node())
                        : nullptr;
}

void ItemSkinRowUITpl::ShowInfo(const std::vector<HeroSkinInfoPtr>& skins) {
    // A row can be filled before its OnAwake has bound the cards; they are then bound here, else
    // every card would be skipped below.
    if (!_cards[0]) OnAwake();
    if (skins.empty() || skins.size() > _cards.size()) return;
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        if (!_cards[i]) continue;
        // Switched both ways because rows are reused: the last row of 7 skins shows one card, and
        // may need all three the next time.
        _cards[i]->node()->setActive(i < skins.size());
        if (i < skins.size()) _cards[i]->ShowInfo(skins[i]);
    }
}

// ---- the offer tab ----

void PanelSkinActivityUITpl::OnShow() {
    PanelSkinActivityUITplGen::OnShow();
    auto& store = HeroSkinProxy::getInstance();
    store.OnLoadSkinInfoSucc.add({this, &PanelSkinActivityUITpl::_Refresh});
    store.OnSkinBuySucc.add({this, &PanelSkinActivityUITpl::_OnSkinBuy});
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &PanelSkinActivityUITpl::_Tick});
    // _Refresh comes first because _Tick needs the offer it stores; the direct _Tick fills in the
    // time at once instead of a second later.
    _Refresh();
    _Tick();
}

void PanelSkinActivityUITpl::OnHide() {
    // The figure is dropped while the tab is hidden; _Refresh builds it again on the next show.
    Tavrel::SpineManager::destroySpine(_spine);
    auto& store = HeroSkinProxy::getInstance();
    store.OnLoadSkinInfoSucc.remove({this, &PanelSkinActivityUITpl::_Refresh});
    store.OnSkinBuySucc.remove({this, &PanelSkinActivityUITpl::_OnSkinBuy});
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &PanelSkinActivityUITpl::_Tick});
    PanelSkinActivityUITplGen::OnHide();
}

void PanelSkinActivityUITpl::_Refresh() {
    const SkinGiftBagConfig* offer = offers().CurrentConfig();
    if (!offer || offer->dic_skin_config.empty()) return;
    _activity_config.reset();
    // A copy, so the countdown still knows the end time even if the manager stops returning this
    // offer.
    _activity_config.emplace(*offer);
    // The tab presents a single skin, the first in the map's order, even if the offer lists more.
    const auto& [skin_cid, desc] = *offer->dic_skin_config.begin();
    HeroSkinInfoPtr skin = HeroSkinProxy::GetSkin(skin_cid);
    // The row is fetched by id and not through the store's skin, so the offer can be drawn before
    // the store holds that skin; it then counts as not bought.
    engine::Ptr<HeroSkinUnlockConfig> row = HeroSkinUnlockConfig::Get(skin_cid);
    if (!row) {
        engine::log::error("skin_cid is null:{}", skin_cid);
        return;
    }
    _cur_charge_id = row->charge_id_activity;
    _already_buy = skin && skin->is_had();
    _not_have_hero = !ownsHero(*row);
    // A refresh also runs after loading and after a purchase, and without this each one would add
    // another figure under the same parent.
    Tavrel::SpineManager::destroySpine(_spine);
    if (c_parent_spine) {
        c_parent_spine->node()->setLocalScale(SkinOffers::kFigureScale);
        _spine = Tavrel::SpineManager::getInstance().getSpine(row->spine_name, c_parent_spine->node(), true,
                                                              Tavrel::SpineMaterialType::NOMRAL, false);
    }
    setText(c_text_skin_name, Lang::get(desc.skin_name));
    setText(c_text_price, priceOf(row->charge_id_activity));
    setText(c_text_buy, Lang::get(_already_buy ? "已拥有" : "购买"));
    if (c_button_buy) c_button_buy->setInteractable(!_already_buy);
    show(c_image_line, !_already_buy);
    show(c_text_old_price, !_already_buy);
    setText(c_text_old_price, priceOf(row->charge_id_normal));
    showDiscount({c_image_discount_4, c_image_discount_5, c_image_discount_6, c_image_discount_7, c_image_discount_8},
                 row->sale_discount(), true);
    SkinOffers::ShowAttributes(row->attribute, c_text_attr_1.get(), c_text_attr_2.get());
}

void PanelSkinActivityUITpl::_Tick() {
    if (!_activity_config) return;
    // Seconds to go: an end of 1000 at time 940 leaves 60, and the offer closes once 0 is reached.
    const int32_t left = _activity_config->end_time - Tavrel::TimeUtil::now();
    if (left < 1) {
        // Cleared before the scene is left, so a further tick cannot pop a second scene.
        _activity_config.reset();
        Tavrel::SceneManager::instance().popScene();
        Prompt::autoAlert(Lang::get("ACTIVITY_SUMMON_TIME_END"));
        return;
    }
    setText(c_text_left_time,
            Tavrel::ColorUtil::makeRichTextColor(SkinOffers::LeftTimeText(left), Tavrel::ColorUtil::GREEN));
}

void PanelSkinActivityUITpl::_OnClickButton_buy() {
    PanelSkinActivityUITplGen::_OnClickButton_buy();
    // The hero is checked before ownership, so a player without the hero is told to get it first.
    if (_not_have_hero) return Prompt::autoAlert(Lang::get("请先获取英雄"));
    if (_already_buy) return Prompt::autoAlert(Lang::get("已购买"));
    if (_cur_charge_id < 1) return;
    GameSDKManager::getInstance().Purchase(_cur_charge_id, {});
}

void PanelSkinActivityUITpl::_OnSkinBuy(int32_t skin_cid) {
    _Refresh();
    openSkinScene(skin_cid);
}

// ---- the normal tab ----

void PanelSkinNormalUITpl::OnAwake() {
    PanelSkinNormalUITplGen::OnAwake();
    if (c_itemskinrowuitpl) _pool.SetTemplateObjectTemplate(c_itemskinrowuitpl->node());
}

void PanelSkinNormalUITpl::OnDestroyed() {
    _pool.UnloadAllAsset();
    PanelSkinNormalUITplGen::OnDestroyed();
}

void PanelSkinNormalUITpl::OnShow() {
    PanelSkinNormalUITplGen::OnShow();
    auto& store = HeroSkinProxy::getInstance();
    store.OnLoadSkinInfoSucc.add({this, &PanelSkinNormalUITpl::_Refresh});
    store.OnSkinBuySucc.add({this, &PanelSkinNormalUITpl::_OnSkinBuy});
    _Refresh();
}

void PanelSkinNormalUITpl::OnHide() {
    auto& store = HeroSkinProxy::getInstance();
    store.OnLoadSkinInfoSucc.remove({this, &PanelSkinNormalUITpl::_Refresh});
    store.OnSkinBuySucc.remove({this, &PanelSkinNormalUITpl::_OnSkinBuy});
    PanelSkinNormalUITplGen::OnHide();
}

void PanelSkinNormalUITpl::_Refresh() {
    _pool.DespawnToHideLayer(0);
    const std::vector<HeroSkinInfoPtr> skins = HeroSkinProxy::getInstance().GetAllChargeSkin();
    // Cuts the list into rows of three: 7 skins give the ranges 0 to 3, 3 to 6 and 6 to 7, with
    // the end excluded. The cut at skins.size() keeps the last range inside the list.
    for (std::size_t start = 0; start < skins.size(); start += kPerRow) {
        ItemSkinRowUITpl* row = _pool.Spawn(c_content_skin ? c_content_skin->node() : nullptr);
        if (!row) return;
        row->node()->setAsLastSibling();
        const std::size_t end = std::min(start + kPerRow, skins.size());
        row->ShowInfo(
            {skins.begin() + static_cast<std::ptrdiff_t>(start), skins.begin() + static_cast<std::ptrdiff_t>(end)});
    }
}

void PanelSkinNormalUITpl::_OnSkinBuy(int32_t skin_cid) {
    _Refresh();
    openSkinScene(skin_cid);
}

// ---- the panel ----

void PanelSkinGiftBagUITpl::OnAwake() {
    PanelSkinGiftBagUITplGen::OnAwake();
    if (c_panelskinactivityuitpl)
        _activity_tpl =
            Tavrel::SceneObjectEx::AddComponentIfNeeded<PanelSkinActivityUITpl>(c_panelskinactivityuitpl->node());
    if (c_panelskinnormaluitpl)
        _normal_tpl = Tavrel::SceneObjectEx::AddComponentIfNeeded<PanelSkinNormalUITpl>(c_panelskinnormaluitpl->node());
}

void PanelSkinGiftBagUITpl::OnShow() {
    PanelSkinGiftBagUITplGen::OnShow();
    const auto remembered = static_cast<ChargeSkinType>(HeroSkinProxy::getInstance().select_type);
    // Without an offer the normal tab is forced over the remembered one. With an offer the
    // remembered tab wins, and if none is remembered the offer tab opens.
    if (!offers().CurrentConfig())
        _select_type = ChargeSkinType::NORMAL;
    else
        _select_type = remembered != ChargeSkinType::NONE ? remembered : ChargeSkinType::ACTIVITY;
    _Refresh();
}

void PanelSkinGiftBagUITpl::_Refresh() {
    const SkinGiftBagConfig* offer = offers().CurrentConfig();
    const SkinDescConfig* first =
        offer && !offer->dic_skin_config.empty() ? &offer->dic_skin_config.begin()->second : nullptr;
    setText(c_text_activity, Lang::get(first ? first->title_name : std::string("敬请期待")));
    // An offer that has ended since the tab was chosen falls back to the normal panel here.
    const bool activity = _select_type == ChargeSkinType::ACTIVITY && offer;
    if (_activity_tpl) _activity_tpl->node()->setActive(activity);
    if (_normal_tpl) _normal_tpl->node()->setActive(!activity);
    // Set without notifying, since the toggle's handler could call back into this method.
    if (activity && c_toggle_tab_activity) c_toggle_tab_activity->setIsOnWithoutNotify(true);
    if (!activity && c_toggle_tab_normal) c_toggle_tab_normal->setIsOnWithoutNotify(true);
    HeroSkinProxy::getInstance().select_type = static_cast<int>(_select_type);
    auto& dots = Tavrel::RedDotManager::instance();
    // The flag lets the dot be cleared once, on the first view of the tab; later refreshes post
    // nothing.
    if (_select_type == ChargeSkinType::NORMAL && !today_show_skin_normal) {
        today_show_skin_normal = true;
        dots.postEvent(Tavrel::RedDotNodes::PACKAGE_CENTER__SKIN_NORMAL_TOGGLE, false);
    }
    if (_select_type == ChargeSkinType::ACTIVITY && !today_show_skin_activity) {
        today_show_skin_activity = true;
        dots.postEvent(Tavrel::RedDotNodes::PACKAGE_CENTER__SKIN_ACTIVITY_TOGGLE, false);
    }
}

void PanelSkinGiftBagUITpl::_OnClickToggle_tab_activity(bool on) {
    // Toggles report being switched off too, and the tab already selected needs no redraw.
    if (!on || _select_type == ChargeSkinType::ACTIVITY) return;
    if (!offers().CurrentConfig()) {
        Prompt::autoAlert(Lang::get("敬请期待"));
        // _select_type has not changed yet, so this moves the toggle back to the normal tab.
        return _Refresh();
    }
    PanelSkinGiftBagUITplGen::_OnClickToggle_tab_activity(on);
    _select_type = ChargeSkinType::ACTIVITY;
    _Refresh();
}

void PanelSkinGiftBagUITpl::_OnClickToggle_tab_normal(bool on) {
    if (!on || _select_type == ChargeSkinType::NORMAL) return;
    PanelSkinGiftBagUITplGen::_OnClickToggle_tab_normal(on);
    _select_type = ChargeSkinType::NORMAL;
    _Refresh();
}
