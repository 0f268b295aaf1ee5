/*
 * Runs the wish screen as a loop of request, event and redraw, with WishProxy as the state that is
 * drawn. OnShow attaches the observers and asks for the wish info; the answer reaches
 * _DrawWishInfo, which marks the current place and either swaps the figure at once or plays the
 * effect first. Both ways end in _ChangeSpineOver, which lifts the cover and shows the rewards
 * held. A successful wish stores its rewards and then draws, directly or, in auto mode, after a
 * highlight run counted in frames by _OnUpdate.
 */
#include "Game/Summon/ui/WishUIScene.h"

#include "Game/Common/PictureUtils.h"
#include "Game/Item/BagProxy.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/ThingManager.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Player/User.h"
#include "Game/Skin/HeroDressProxy.h"
#include "Game/Skin/SkinScreens.h"
#include "Game/Summon/SummonScreens.h"
#include "Game/Summon/WishConfig.h"
#include "Game/Summon/WishProxy.h"
#include "Game/Summon/ui/WishPlaceRewardUIDialog.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/assets/SpineManager.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/Global.h"
#include "framework/core/Observer.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
const Tavrel::ScreenClass<WishUIScene> kScreen{"Wish/WishUIScene"};

// An icon component already on the node is taken again instead of adding a second one. A missing
// binder gives null, which is why the users of _lst_icon test each entry.
engine::Ref<IconHeroWishUITpl> iconOn(Tavrel::UIBinder* nested) {
    if (!nested) return nullptr;
    if (auto existing = nested->node()->getComponent<IconHeroWishUITpl>()) return existing.get();
    return nested->node()->addComponent<IconHeroWishUITpl>();
}

const Tavrel::CommonGlobalConfig& global() { return Tavrel::CommonGlobalConfig::Instance(); }
}  // namespace

void IconHeroWishUITpl::SetInfo(engine::Ptr<WishConfig> config) {
    HiddenImageStar();
    setName("");
    HiddenLevelBg();
    c_image_icon_job->node()->setActive(false);
    // Stored even when null, so config() tells that the slot has no place; the face and the
    // quality frame are touched only with a config.
    _config = config;
    if (!config) return;
    c_image_icon->setSprite(Utils::loadUserFace(config->icon, ownerKey()));
    SetQualityLevel(config->quality_level, false);
}

void IconHeroWishUITpl::SetSelect(bool selected) { SetGrayMaterial(!selected); }

static const Tavrel::ScreenEntry<WishScreen> kWishScreenEntry{[](const WishScreen&) { WishUIScene::Open(); }};

void WishUIScene::Open(const std::string&) { Tavrel::SceneManager::instance().pushScene<WishUIScene>(); }

void WishUIScene::OnAwake() {
    WishUISceneGen::OnAwake();
    // A null icon is pushed as well, so that an index into _lst_icon stays equal to the place
    // index.
    for (const auto& nested :
         {c_iconhero02uitpl1, c_iconhero02uitpl2, c_iconhero02uitpl3, c_iconhero02uitpl4, c_iconhero02uitpl5})
        _lst_icon.push_back(iconOn(nested.get()));
}

void WishUIScene::OnShow() {
    WishUISceneGen::OnShow();
    c_xuyuan_ui_effect->node()->setActive(false);
    // With -1 the first draw does not count as a climb, so opening the screen shows the figure at
    // once instead of playing the effect. It has to be set before the info is asked for.
    _place_index_now = -1;
    auto& bus = Observer::getInstance();
    bus.attach(ObserverCode::WISH_SUCCESS, {this, &WishUIScene::_OnWishSuccess}, false);
    bus.attach(ObserverCode::WISH_INFO, {this, &WishUIScene::_OnWishInfo}, false);
    bus.attach(ObserverCode::BAG_INFO, {this, &WishUIScene::_OnBagInfo}, false);
    User::observer.attach(User::OBSERVER_MONEY_CHANGE, {this, &WishUIScene::_OnMoneyChange}, false);
    WishCommand::GetWishInfo();
}

void WishUIScene::OnHide() {
    WishUISceneGen::OnHide();
    Tavrel::SpineManager::destroySpine(_spine_hero);
    auto& bus = Observer::getInstance();
    bus.detach(ObserverCode::WISH_SUCCESS, {this, &WishUIScene::_OnWishSuccess});
    bus.detach(ObserverCode::WISH_INFO, {this, &WishUIScene::_OnWishInfo});
    bus.detach(ObserverCode::BAG_INFO, {this, &WishUIScene::_OnBagInfo});
    User::observer.detach(User::OBSERVER_MONEY_CHANGE, {this, &WishUIScene::_OnMoneyChange});
    // A highlight run otherwise ends only when it lands, so hiding the screen halfway has to stop
    // it here.
    Tavrel::Global::Instance()->unregisterUpdate({this, &WishUIScene::_OnUpdate});
    auto& scheduler = Tavrel::Scheduler::getInstance();
    scheduler.UnregisterSecond({this, &WishUIScene::_OnEffectSecond});
    scheduler.UnregisterSecond({this, &WishUIScene::_OnSecond});
}

void WishUIScene::_OnWishInfo(const engine::Any&) { _DrawWishInfo(false); }

void WishUIScene::_DrawWishInfo(bool after_cycle) {
    const auto& proxy = WishProxy::getInstance();
    // Must be worked out before the next line overwrites the old index. Going from place 1 to 3 is
    // a climb and plays the effect; staying at 3 or falling back to 0 is not. After a highlight
    // run the old index already equals the target and the comparison would deny the climb, so
    // after_cycle overrides it.
    const bool no_climb = !after_cycle && (_place_index_now < 0 || _place_index_now >= proxy.place_index);
    _place_index_now = proxy.place_index;
    // The smaller count keeps the index inside both lists: five icons and three place ids draw
    // three.
    const int shown = std::min(static_cast<int>(_lst_icon.size()), static_cast<int>(proxy.lst_place_id.size()));
    for (int i = 0; i < shown; ++i) {
        if (!_lst_icon[i]) continue;
        auto config = WishConfig::Get(proxy.lst_place_id[i]);
        _lst_icon[i]->SetInfo(config);
        const bool selected = i == _place_index_now;
        _lst_icon[i]->SetSelect(selected);
        if (!selected) continue;
        // Only the current place gets this far. Its figure's name is kept for _ChangeSpine, which
        // may run seconds later, and the jump button is disabled when this place is already the
        // last one.
        _spine_name = config ? config->spine : std::string();
        c_button_jump->setInteractable(i != proxy.place_index_last);
    }
    _OnMoneyChange();
    _OnBagInfo();
    if (no_climb)
        _ChangeSpine(0);
    else
        _ShowEffect();
    auto& scheduler = Tavrel::Scheduler::getInstance();
    // This function runs on every info event and after wishes; unregistering first keeps a single
    // tick registered however often it draws.
    scheduler.UnregisterSecond({this, &WishUIScene::_OnSecond});
    scheduler.RegisterSecond({this, &WishUIScene::_OnSecond});
    // The count-down shows from the draw on, not only from the first tick; a time already passed waits for the
    // tick, which asks for the new state.
    _ShowRefreshTime();
}

void WishUIScene::_OnSecond() {
    // Once the time is up, each tick asks again until an answer brings a later refresh time.
    if (!_ShowRefreshTime()) WishCommand::GetWishInfo();
}

bool WishUIScene::_ShowRefreshTime() {
    const int left = WishProxy::getInstance().refresh_time - Tavrel::TimeUtil::now();
    if (left < 1) return false;
    const std::string duration = Tavrel::TimeUtil::GetTimeStrDDHHMMSS(left, Lang::get("TIME_UNIT_DAY"), ":", ":", "");
    c_text_refresh_time->setText(Lang::format("WISH_REFRESH_TIME", duration));
    return true;
}

// In auto mode the cost covers as many wishes as the coins pay for, between one and
// WISH_AUTO_COUNT. With a price of 100 and a limit of 10, 250 coins give 2 wishes and a cost of
// 200, and 5000 coins give 10 and 1000. With 50 coins the count of 0 is raised to 1, so the cost
// of 100 shows as not covered. A price of 0 skips the division. The wish button checks the coins
// against this same _coin_cost.
void WishUIScene::_OnMoneyChange(const engine::Any&) {
    const int per_wish = global().WISH_COST_COIN;
    _coin_cost = per_wish;
    if (c_toggle_auto->isOn()) {
        int n = per_wish == 0 ? 0 : User::coin / per_wish;
        n = std::min(n, global().WISH_AUTO_COUNT);
        _coin_cost = per_wish * std::max(n, 1);
    }
    c_text_coin->setText(Tavrel::ColorUtil::makeRichTextCountNeed(_coin_cost, User::coin));
}

void WishUIScene::_OnBagInfo(const engine::Any&) {
    const int count = HeroDressProxy::getInstance().GetUndressedDressCount();
    const int capacity = BagProxy::getInstance().GetDressCapacity();
    std::string text = std::to_string(count) + "/" + std::to_string(capacity);
    if (count >= capacity) Tavrel::ColorUtil::makeRichTextColor(text, Tavrel::ColorUtil::TEXT_RED);
    c_text_dress_count->setText(text);
    // The wish button refuses while this is below 1. A bag filled past its capacity, say 101 of
    // 100, gives -1 and is refused in the same way.
    _dress_left = capacity - count;
}

void WishUIScene::_OnClickToggle_auto(bool is_on) {
    WishUISceneGen::_OnClickToggle_auto(is_on);
    // The cost depends on the toggle, so it is worked out again at once; otherwise the wish button
    // would check the amount of the other mode.
    _OnMoneyChange();
}

void WishUIScene::_OnClickButton_wish() {
    WishUISceneGen::_OnClickButton_wish();
    if (_dress_left < 1) return Prompt::autoAlert(Lang::get("DRESS_FULL"));
    if (!Utils::checkThingEnough(kCoinType, kCoinId, _coin_cost, true)) return;
    // From here the cover is up, and each way out has to lift it: the cancel callback,
    // _OnWishFailed, or _ChangeSpineOver after a success. The confirm box therefore has no close
    // button and ignores clicks on its mask, since leaving it that way would not run the cancel
    // callback.
    c_image_effect_playing->node()->setActive(true);
    if (!c_toggle_auto->isOn()) return _SendWish(1);
    // The cost shows as many wishes as the coins pay for, but an auto run always asks for the full count.
    Prompt::alertOKCancel(Lang::format("WISH_AUTO_CONFIRM", global().WISH_AUTO_COUNT),
                          {.ok_click_callback = {this, [this] { _SendWish(global().WISH_AUTO_COUNT); }},
                           .cancel_click_callback = {this, &WishUIScene::_HideCover},
                           .close_btn_visible = false,
                           .click_mask_close = false});
}

void WishUIScene::_SendWish(int count) { WishCommand::RequestWish(count, {this, &WishUIScene::_OnWishFailed}); }

bool WishUIScene::_OnWishFailed(ServerShared::ResultCode, const std::string&) {
    _HideCover();
    return false;
}

void WishUIScene::_HideCover() { c_image_effect_playing->node()->setActive(false); }

void WishUIScene::_OnWishSuccess(const engine::Any& args) {
    // The rewards are only held here; _ChangeSpineOver shows them once the new figure is in place.
    if (auto* rewards = args.tryGet<Things>()) _rewards = *rewards;
    if (!c_toggle_auto->isOn()) return _DrawWishInfo(false);
    _frame_now = 0;
    Tavrel::Global::Instance()->registerUpdate({this, &WishUIScene::_OnUpdate});
}

void WishUIScene::_OnUpdate() {
    ++_frame_now;
    const int icons = static_cast<int>(_lst_icon.size());
    // The highlight moves on every tenth frame only; the frames between just count.
    if (_frame_now % ICON_CHANGE_FRAME != 0 || icons == 0) return;
    if (_place_index_now >= 0 && _place_index_now < icons && _lst_icon[_place_index_now])
        _lst_icon[_place_index_now]->SetSelect(false);
    // Wraps after the last icon, and also brings an index of -1 or one past the icons back to 0.
    _place_index_now = _place_index_now + 1 >= icons ? 0 : _place_index_now + 1;
    if (_lst_icon[_place_index_now]) _lst_icon[_place_index_now]->SetSelect(true);
    // Only a move can land: the highlight stops on a move frame past the least number of frames.
    const int target = WishProxy::getInstance().place_index;
    // A place without an icon can never be reached by the highlight: stop once the minimum has run.
    const bool landed = _place_index_now == target || target < 0 || target >= icons;
    // Moves fall on frames 10, 20 and so on, and frame 100 is not yet past the minimum, so 110 is
    // the earliest landing. With five icons, a start at place 0 and target 2, the move on frame 20
    // reaches the target too early; frame 110 stands on place 1 and frame 120 lands on 2.
    if (!landed || _frame_now <= ICON_CHANGE_FRAME_MAX) return;
    Tavrel::Global::Instance()->unregisterUpdate({this, &WishUIScene::_OnUpdate});
    _DrawWishInfo(true);
}

void WishUIScene::_ShowEffect() {
    _effect_second_now = 0;
    // Switched off and on again so that an effect still showing starts anew.
    c_xuyuan_ui_effect->node()->setActive(false);
    c_xuyuan_ui_effect->node()->setActive(true);
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &WishUIScene::_OnEffectSecond});
}

void WishUIScene::_OnEffectSecond() {
    // With EFFECT_SECOND at 1 the first tick already passes. The figure changes while the effect
    // still plays, and the delay of 1 keeps the effect up a little longer to cover the swap.
    if (++_effect_second_now < EFFECT_SECOND) return;
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &WishUIScene::_OnEffectSecond});
    _ChangeSpine(1);
}

void WishUIScene::_ChangeSpine(int delay) {
    Tavrel::SpineManager::destroySpine(_spine_hero);
    if (!_spine_name.empty())
        _spine_hero = Tavrel::SpineManager::getInstance().getSpine(_spine_name, c_transform_hero->node(), true,
                                                                   Tavrel::SpineMaterialType::NOMRAL, false);
    if (auto* figure = dynamic_cast<engine::Component*>(_spine_hero)) figure->node()->setLocalScale(kFigureScale);
    // Without a delay the change finishes within this call; otherwise the effect, the cover and
    // the rewards wait for the scheduled _ChangeSpineOver.
    if (delay < 1) return _ChangeSpineOver();
    Tavrel::Scheduler::getInstance().RegisterPoint({this, &WishUIScene::_ChangeSpineOver}, delay);
}

void WishUIScene::_ChangeSpineOver() {
    // Also cancels a delayed call still pending when this one came directly from a draw without a
    // climb.
    Tavrel::Scheduler::getInstance().UnregisterPoint({this, &WishUIScene::_ChangeSpineOver});
    c_xuyuan_ui_effect->node()->setActive(false);
    _HideCover();
    if (!_rewards) return;
    // Moved out and cleared before the dialog opens, so a later draw that follows no wish, such as
    // a refresh of the wish info, does not show the same rewards again.
    auto rewards = std::move(*_rewards);
    _rewards.reset();
    ThingManager::ShowThingsInDialog(rewards, true, "", false);
}

void WishUIScene::_OnClickButton_jump() {
    WishUISceneGen::_OnClickButton_jump();
    const int jump_goods = global().WISH_JUMP_GOODS_ID;
    const int held = GoodsManager::getInstance().getGoodsCount(jump_goods);
    // The jump item is asked for first, so a player without one is told how to get it even when
    // already at the last place.
    if (held < 1) return Utils::ShowHowToGetDialog(ServerShared::ThingType::Goods, jump_goods, held);
    const auto& proxy = WishProxy::getInstance();
    auto last = proxy.place_id_last();
    auto top = last ? WishConfig::Get(*last) : nullptr;
    const std::string top_name = top ? top->name() : std::string();
    // Compares the proxy's index and not _place_index_now, which follows the highlight and may be
    // anywhere during an auto run.
    if (proxy.place_index >= proxy.place_index_last)
        return Prompt::autoAlert(Lang::format("WISH_INDEX_MAX_TIP", top_name));
    Prompt::alertOKCancel(Lang::format("WISH_JUMP_CONFIRM", top_name, held),
                          {.ok_click_callback = {this, &WishUIScene::_ConfirmJump}});
}

void WishUIScene::_ConfirmJump() { WishCommand::WishJump(); }

void WishUIScene::_OnClickButton_dress_bag() {
    WishUISceneGen::_OnClickButton_dress_bag();
    Tavrel::openScreen(DressBagScreen{});
}

void WishUIScene::_OnClickButton_show_reward() {
    WishUISceneGen::_OnClickButton_show_reward();
    WishPlaceRewardUIDialog::Open();
}

void WishUIScene::_OnClickButton_help() {
    WishUISceneGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{kFaqId});
}

void WishUIScene::_OnClickButton_close() {
    WishUISceneGen::_OnClickButton_close();
    Tavrel::SceneManager::instance().popScene();
}
