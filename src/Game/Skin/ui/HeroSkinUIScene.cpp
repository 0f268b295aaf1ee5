/*
 * Shows one skin in detail beside a carousel of related skins. OnShowScene takes the opening skin,
 * builds the list, subscribes to events and requests fresh data; the reply reveals the carousel
 * and sets its position. When a card gets the focus, its skin becomes _data, the shared current
 * skin that RefreshUI draws and the buttons act on. The spine figure outlives single refreshes and
 * is replaced only when its name changes or it has been destroyed first.
 */
#include "Game/Skin/ui/HeroSkinUIScene.h"

#include "Game/Battle/SpineHero.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/AttrTextUtils.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/Heroes.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Skin/HeroSkinCommand.h"
#include "Game/Skin/HeroSkinUpgradeConfig.h"
#include "Game/Skin/SkinGiftBag.h"
#include "Game/Skin/SkinScreens.h"
#include "Game/Skin/ui/HeroSkinIcon02UITpl.h"
#include "Game/Skin/ui/HeroSkinUpgradeUIDialog.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/assets/SpineManager.h"
#include "framework/core/Observer.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

using WidgetRefs::setText;

const Tavrel::ScreenClass<HeroSkinUIScene> kScene{"Hero/HeroSkinUIScene"};
constexpr int kCellWidth = 160;
constexpr int32_t kDay = 86400;

using WidgetRefs::show;
// Gives null when the button is missing, has no Image_icon below it, or that node carries no
// image, so callers can pass the result on without looking up the node themselves.
engine::Image* iconOf(const engine::Ref<engine::Button>& button) {
    engine::Node* icon = button ? button->node()->findDeep("Image_icon", false) : nullptr;
    return icon ? icon->getComponent<engine::Image>().get() : nullptr;
}

HeroSkinProxy& store() { return HeroSkinProxy::getInstance(); }

// A skin without a config counts as having maximum level 0, so no level from 0 up is below it and
// no upgrade is offered.
int32_t maxLevelOf(const HeroSkinInfo& skin) {
    return skin.config
               ? HeroSkinUpgradeConfigManager::getInstance().UpgrageMaxLevel(skin.skin_cid, skin.config->avatar_quality)
               : 0;
}
}  // namespace

// A skin id of 0 becomes an empty string, which makes Open choose the skin itself; id 1203 is
// passed as "1203".
static const Tavrel::ScreenEntry<HeroSkinScreen> kHeroSkinScreenEntry{
    [](const HeroSkinScreen& s) { HeroSkinUIScene::Open(s.skin ? std::to_string(s.skin) : std::string()); }};

void HeroSkinUIScene::Open(const HeroSkinUISceneParam& param) {
    // Both ways of opening end here, so an id that the store cannot resolve pushes no scene.
    if (!param.info) return;
    Tavrel::SceneManager::instance().pushScene<HeroSkinUIScene>(param);
}

// An empty string means the skin of the hero on show. With no such hero the id stays 0, and text
// that does not start with a number also becomes 0 through atoi.
void HeroSkinUIScene::Open(const std::string& param) {
    int32_t skin_cid = 0;
    if (param.empty()) {
        HeroRef hero = HeroProxy::getInstance().getShowHero();
        if (hero) skin_cid = HeroProxy::getInstance().GetSkinCid(hero->cid);
    } else {
        skin_cid = std::atoi(param.c_str());
    }
    Open(HeroSkinUISceneParam{HeroSkinProxy::GetSkin(skin_cid), SkinDataType::HERO});
}

void HeroSkinUIScene::OnAwake() {
    HeroSkinUISceneGen::OnAwake();
    _ui_list.Init(this, c_scrolllist_skin ? c_scrolllist_skin->node() : nullptr,
                  c_heroskinicon02uitpl ? c_heroskinicon02uitpl->node() : nullptr, kCellWidth, 0.3f);
}

void HeroSkinUIScene::OnShowScene(const engine::Any& param) {
    HeroSkinUISceneGen::OnShowScene(param);
    // A parameter of another type leaves _param_data as it was, so the scene then shows the skin
    // it was last opened with.
    if (const auto* data = param.tryGet<HeroSkinUISceneParam>()) _param_data = *data;
    _data = _param_data.info;
    // Leaves before anything is subscribed; RefreshUI and the list code all depend on a skin with
    // a config.
    if (!_data || !_data->config) {
        Tavrel::SceneManager::instance().popScene();
        return;
    }
    _UpdateShowList();
    // The carousel stays hidden until OnLoadSkinInfoSucc, so the player does not see a list that
    // the reply is about to rebuild.
    show(c_scrolllist_skin, false);
    store().OnLoadSkinInfoSucc.add({this, &HeroSkinUIScene::OnLoadSkinInfoSucc});
    store().OnSkinPutupSucc.add({this, &HeroSkinUIScene::OnSkinPutupSucc});
    store().OnSkinBuySucc.add({this, &HeroSkinUIScene::OnSkinBuySucc});
    store().OnSkinUpgradeSucc.add({this, &HeroSkinUIScene::_OnSkinUpgradeSucc});
    Observer::getInstance().attach(ObserverCode::UPDATE_HERO_INFO, {this, &HeroSkinUIScene::OnHeroInfoChange}, true);
    GoodsManager::getInstance().observer.attach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &HeroSkinUIScene::RefreshUI}, false);
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &HeroSkinUIScene::SecondUpdate});
    // Requested last, when the handlers that take the reply are already attached.
    HeroSkinCommand::RequestHeroSkinInfo();
}

// Undoes each subscription of OnShowScene, including the second tick. The figure and _data are
// kept here and go only in OnPop, so a scene that is merely hidden still has them.
void HeroSkinUIScene::OnHideScene() {
    HeroSkinUISceneGen::OnHideScene();
    store().OnLoadSkinInfoSucc.remove({this, &HeroSkinUIScene::OnLoadSkinInfoSucc});
    store().OnSkinPutupSucc.remove({this, &HeroSkinUIScene::OnSkinPutupSucc});
    store().OnSkinBuySucc.remove({this, &HeroSkinUIScene::OnSkinBuySucc});
    store().OnSkinUpgradeSucc.remove({this, &HeroSkinUIScene::_OnSkinUpgradeSucc});
    Observer::getInstance().detach(ObserverCode::UPDATE_HERO_INFO, {this, &HeroSkinUIScene::OnHeroInfoChange});
    GoodsManager::getInstance().observer.detach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &HeroSkinUIScene::RefreshUI});
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &HeroSkinUIScene::SecondUpdate});
}

void HeroSkinUIScene::OnPop() {
    HeroSkinUISceneGen::OnPop();
    destoryHeroSpine();
    _data = nullptr;
}

void HeroSkinUIScene::OnDestroyed() {
    _ui_list.UnloadAllAsset();
    HeroSkinUISceneGen::OnDestroyed();
}

void HeroSkinUIScene::update() { _ui_list.UpdateAnimation(); }

void HeroSkinUIScene::_UpdateShowList() {
    // Other skin types leave the list unchanged. The group is looked up from the current _data,
    // not from the skin the scene was opened with.
    if (!_data || !_data->config) return;
    if (_param_data.type == SkinDataType::HERO || _param_data.type == SkinDataType::COLLECT)
        _hero_skin_list = store().GetAllShowGroupList(_param_data.type, *_data->config);
}

void HeroSkinUIScene::ShowHeroSkinList() {
    int index = 0;
    if (_data) {
        // Compares ids rather than pointers, since the list may hold other objects than _data. In
        // a list of five, a match on the fourth skin gives 3, and no match gives 5, one past the
        // end. Without a current skin the index is 0.
        index = static_cast<int>(_hero_skin_list.size());
        for (std::size_t i = 0; i < _hero_skin_list.size(); ++i)
            if (_hero_skin_list[i]->skin_cid == _data->skin_cid) {
                index = static_cast<int>(i);
                break;
            }
    }
    _ui_list.SetDataList(_hero_skin_list, index);
}

void HeroSkinUIScene::OnUIAlbumItemFocus(int dataIndex) {
    engine::log::info("OnFocus {}", dataIndex);
    // The range is checked before indexing because the position comes from the carousel and the
    // list may be empty.
    if (dataIndex < 0 || dataIndex >= static_cast<int>(_hero_skin_list.size())) return;
    _data = _hero_skin_list[dataIndex];
    RefreshUI();
}

// Redraws everything from _data and can be called at any time; it does nothing without a skin and
// its config. The argument is unused and only lets the method serve as an observer callback.
void HeroSkinUIScene::RefreshUI(const engine::Any&) {
    if (!_data || !_data->config) return;
    const HeroSkinUnlockConfig& cfg = *_data->config;
    auto& upgrades = HeroSkinUpgradeConfigManager::getInstance();
    setText(c_text_skin_name, cfg.name());
    setText(c_text_lock_info, "");
    setText(c_text_skin_level, std::to_string(_data->level));
    setText(c_text_skin_level_max, std::to_string(_data->level));
    setText(c_text_hero_name, cfg.hero_cid.empty() ? std::string() : Heroes::name(cfg.hero_cid.front()));
    const int32_t max_level = maxLevelOf(*_data);
    // Default skins and those not of UR type show neither marker. For the others exactly one is
    // on: with a maximum of 5, level 4 shows c_image_nomax and level 5 shows c_image_max_level.
    const bool markers = !cfg.is_default && HeroSkinUnlockConfigManager::getInstance().IsURType(cfg.id);
    show(c_image_nomax, markers && _data->level < max_level);
    show(c_image_max_level, markers && _data->level >= max_level);
    // Each attribute adds one line ending in a line break, so an empty string means that there are
    // no attributes and the bonus label is hidden.
    std::string lines;
    for (const auto& [type_type, types] :
         upgrades.SkinAttributes(cfg.id, cfg.avatar_quality, cfg.attribute, _data->level))
        for (const auto& [type, value] : types) lines += Utils::GetStrAttrShow(type_type, type, value, false) + "\n";
    setText(c_text_skin_attr, lines);
    show(c_text_skin_bonus, !lines.empty());
    const bool usable = _data->is_had();
    show(c_text_lock_info, !usable);
    show(c_text_price, false);
    RefreshTime();
    // The state is kept so that a later tap does what the button says at that moment, without
    // working it out again.
    _button_state = HeroSkinIcon01UITpl::UpdateButtonState(c_button_button.get(), c_text_button.get(), *_data);
    show(c_text_goods, !usable);
    show(c_text_money, !usable);
    show(c_button_goods, !usable);
    show(c_button_money, !usable);
    if (usable) {
        // The parent is switched off because ShowResCostButton shows and hides the price through
        // the button's parent; hiding only the button would leave the rest of the block visible.
        if (c_button_goods) c_button_goods->node()->parent()->setActive(false);
        if (c_button_money) c_button_money->node()->parent()->setActive(false);
    } else {
        // The first condition fills the goods price and the second the money price, so a skin can
        // show both, one or neither.
        HeroSkinIcon01UITpl::ShowResCostButton(cfg.unlock_cond_type_1, cfg.goods_id, cfg.goods_count,
                                               c_button_goods.get(), iconOf(c_button_goods), ownerKey(),
                                               c_text_goods.get(), true);
        HeroSkinIcon01UITpl::ShowResCostButton(cfg.unlock_cond_type_2, cfg.money_type, cfg.money_count,
                                               c_button_money.get(), iconOf(c_button_money), ownerKey(),
                                               c_text_money.get(), true);
        // A store product has no goods price, so its price goes into a text of its own; with no
        // current price the text is formatted with an empty string.
        if (cfg.unlock_cond_type_1 == HeroSkinUnlockConditionType::CHARGE) {
            show(c_text_price, true);
            const auto price = ActivitySkinGiftBagConfigManager::getInstance().GetCurrentChargePriceText(cfg.id);
            setText(c_text_price, Lang::format("售价", price.value_or(std::string())));
        }
    }
    ShowHeroSpine();
}

void HeroSkinUIScene::RefreshTime() {
    // An end time below 1 means no limit, and the text is cleared. Once a real end time has
    // passed, the rest is held at 0 instead of going negative.
    if (!_data || _data->end_time < 1) return setText(c_text_limit_time, "");
    const int32_t left = std::max(0, _data->end_time - Tavrel::TimeUtil::now());
    // Only the part below a full day goes to the clock. With 90061 seconds left, 90061 % 86400 =
    // 3661 is formatted as hours, minutes and seconds, and 90061 / 86400 = 1 is put in front as
    // the day count. At 86399 there is no day part.
    std::string part = Tavrel::TimeUtil::GetTimeStrHHMMSS(left % kDay, "h ", "m ", "s", false, false, "");
    if (left > kDay - 1) part = std::to_string(left / kDay) + Lang::get("DAY");
    setText(c_text_limit_time, Lang::get("限时倒计时") + part);
}

void HeroSkinUIScene::SecondUpdate() { RefreshTime(); }

void HeroSkinUIScene::ShowHeroSpine() {
    if (!_data || !_data->config) return;
    const HeroSkinUnlockConfig& cfg = *_data->config;
    // The same spine name keeps the present figure, along with its material and its answer to
    // taps. A caller that has just made the skin usable must therefore destroy the figure first,
    // as OnSkinBuySucc does. When no figure could be made, the pointer is null and the next
    // refresh tries again.
    if (_spine_hero && _cur_spine_name == cfg.spine_name) return;
    if (_spine_hero) destoryHeroSpine();
    if (!c_sceneobject_hero_skin) return;
    const bool usable = _data->is_had();
    _spine_hero = Tavrel::SpineManager::getInstance().getSpine(
        cfg.spine_name, c_sceneobject_hero_skin->node(), usable,
        usable ? Tavrel::SpineMaterialType::NOMRAL : Tavrel::SpineMaterialType::GRAY);
    if (_spine_hero)
        _spine_hero->setMaterial(usable ? Tavrel::SpineMaterialType::NOMRAL : Tavrel::SpineMaterialType::GRAY);
    // Only a skin the player can wear answers a tap; a figure from the cache keeps what its last user set.
    if (auto* figure = dynamic_cast<SpineHero*>(_spine_hero)) figure->enableClick = usable;
    _cur_spine_name = cfg.spine_name;
}

// Clearing pointer and name together makes the next ShowHeroSpine build a new figure, and a second
// call does nothing.
void HeroSkinUIScene::destoryHeroSpine() {
    if (_spine_hero) Tavrel::SpineManager::destroySpine(_spine_hero);
    _spine_hero = nullptr;
    _cur_spine_name.clear();
}

void HeroSkinUIScene::OnLoadSkinInfoSucc() {
    show(c_scrolllist_skin, true);
    // The list is fetched again before it is shown, because the one built in OnShowScene predates
    // the reply.
    _UpdateShowList();
    ShowHeroSkinList();
}

void HeroSkinUIScene::OnSkinPutupSucc(int32_t) { RefreshUI(); }

void HeroSkinUIScene::OnSkinBuySucc(int32_t) {
    // Must come before RefreshUI: the bought skin has the same spine name, so the grey figure
    // would otherwise stay.
    destoryHeroSpine();
    RefreshUI();
    ShowHeroSkinList();
}

void HeroSkinUIScene::_OnSkinUpgradeSucc() { RefreshUI(); }

void HeroSkinUIScene::_OnClickButton_close() {
    HeroSkinUISceneGen::_OnClickButton_close();
    Tavrel::SceneManager::instance().popScene();
}

void HeroSkinUIScene::_OnClickButton_upgrade() {
    HeroSkinUISceneGen::_OnClickButton_upgrade();
    if (!_data) return;
    // Ownership is tested before the level, so a skin not yet owned gets the hint to obtain it and
    // never the one about the maximum level.
    if (!_data->is_had()) return Prompt::autoAlert(Lang::get("先获取此皮肤"));
    if (_data->level < maxLevelOf(*_data)) return HeroSkinUpgradeUIDialog::Open(_data->skin_cid);
    Prompt::autoAlert(Lang::get("已升至满级"));
}

void HeroSkinUIScene::_OnClickButton_button() {
    HeroSkinUISceneGen::_OnClickButton_button();
    if (_data) HeroSkinIcon01UITpl::ClickButton(_button_state, *_data);
}
