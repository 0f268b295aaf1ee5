/*
 * Shows the adventure page with its daily and special tabs, five slots each, and lets the player
 * switch between them by arrow or drag. ChangeTab is the centre: it sets the current type, slides
 * the matching group in and redraws through _onAdventureUpdate, which also runs on the manager's
 * update event. Slots are filled by position from AdventureManager's list for the current type.
 * Observers are attached while the scene is shown and detached on hide. Guide mode blocks the
 * normal redraw and stages the first daily slot by hand until it ends.
 */
#include "Game/Adventure/ui/AdventureUIScene.h"

#include "Game/Adventure/AdventureScreens.h"
#include "Game/Adventure/ui/AdventureWidgets.h"
#include "Game/GiftPack/VipConfig.h"
#include "Game/Lobby/MainMenu.h"
#include "Game/Player/User.h"
#include "engine/tween/Tweens.h"
#include "framework/assets/SpineManager.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/NoticeBarUIFlow.h"
#include "framework/ui/text/Prompt.h"
#include "update/VersionProxy.h"

namespace {

const Tavrel::ScreenClass<AdventureUIScene> kScene{AdventureUIScene::PREFAB_PATH};
// A request for AdventureScreen ends in Open, with its param choosing the tab.
const Tavrel::ScreenEntry<AdventureScreen> kAdventureScreen{
    [](const AdventureScreen& s) { AdventureUIScene::Open(s.param); }};

AdventureManager& adventures() { return AdventureManager::getInstance(); }

// The allowance comes from the config that the player's VIP experience falls under, and is 0 when
// there is none.
int dailyCount() {
    auto vip = VipConfigManager::getInstance().getConfigByExp(User::vip_exp);
    return vip ? vip->hero_adventure_count : 0;
}

ItemAdventureSceneUITpl* slotOn(const engine::Ref<Tavrel::UIBinder>& nested) {
    if (!nested) return nullptr;
    return nested->node()->getOrAddComponent<ItemAdventureSceneUITpl>();
}

}  // namespace

// Only kSpecialTab selects the special tab; every other param gives the daily one.
void AdventureUIScene::Open(const std::string& param) {
    const auto type = param == AdventureScreen::kSpecialTab ? AdventureType::SPECIAL : AdventureType::DAILY;
    // Asked for while it is the page on top (the special offer's alert over the daily tab): it turns to the tab.
    auto& scenes = Tavrel::SceneManager::instance();
    // Both tests must hold, the scene's name on top and its UI found; otherwise a new scene is
    // pushed with the type as its parameter.
    if (scenes.PeekSceneName() == Tavrel::screenClassName<AdventureUIScene>())
        if (auto* shown = Tavrel::UIManager::instance().GetUI<AdventureUIScene>()) return shown->ChangeTab(type);
    scenes.pushScene<AdventureUIScene>(engine::Any(type));
}

void AdventureUIScene::OnAwake() {
    AdventureUISceneGen::OnAwake();
    // A slot's position decides which adventure it gets, so one missing from the prefab keeps its
    // place as null.
    _normal_item_list = {slotOn(c_adventuresceneitemuitpl_normal_1), slotOn(c_adventuresceneitemuitpl_normal_2),
                         slotOn(c_adventuresceneitemuitpl_normal_3), slotOn(c_adventuresceneitemuitpl_normal_4),
                         slotOn(c_adventuresceneitemuitpl_normal_5)};
    _special_item_list = {slotOn(c_adventuresceneitemuitpl_special_1), slotOn(c_adventuresceneitemuitpl_special_2),
                          slotOn(c_adventuresceneitemuitpl_special_3), slotOn(c_adventuresceneitemuitpl_special_4),
                          slotOn(c_adventuresceneitemuitpl_special_5)};
}

void AdventureUIScene::OnShowScene(const engine::Any& param) {
    AdventureUISceneGen::OnShowScene(param);
    // A show without a type in its parameter uses _open_type, which is set back to DAILY further
    // down. The special tab is thus opened only by a show that asks for it.
    if (const auto* type = param.tryGet<AdventureType>()) _open_type = *type;
    // Removes the figure of an earlier show before another is made, so that two never stand in the
    // scene.
    Tavrel::SpineManager::destroySpine(_spine_hero);
    if (c_sceneobject_hero_skin)
        _spine_hero = Tavrel::SpineManager::getInstance().getSpine(
            VersionProxy::Instance().IsReview() ? kReviewHeroFigure : kHeroFigure, c_sceneobject_hero_skin->node(),
            true, Tavrel::SpineMaterialType::NOMRAL, false);
    // Both the scene's count and the slots' shared one are set before ChangeTab, which draws the
    // times text and hands the slots their adventures.
    daily_adventure_count = dailyCount();
    ItemAdventureSceneUITpl::daily_adventure_count = daily_adventure_count;
    MainMenu::dock(c_mainmenu_slot, MainMenuHighLightPos::NONE);
    ChangeTab(_open_type);
    _open_type = AdventureType::DAILY;
    // ChangeTab has already drawn what the manager holds, so the page is not blank while fresh
    // data is requested.
    adventures().requestAdventureInfo();
    adventures().observer.attach(AdventureManager::OBSERVER_ADVENTURE_UPDATE,
                                 {this, &AdventureUIScene::_onAdventureUpdate}, false);
    User::observer.attach(User::OBSERVER_VIP_EXP_CHANGE, {this, &AdventureUIScene::_onVipExpChanged}, false);
    adventures().in_adventure_scene = true;
    if (auto* notice = Tavrel::NoticeBarUIFlow::Instance()) notice->showNotice();
}

void AdventureUIScene::OnHideScene() {
    Tavrel::SpineManager::destroySpine(_spine_hero);
    // Detaching names the same object and method pairs that OnShowScene attached; a pair changed
    // there must be changed here too.
    adventures().observer.detach(AdventureManager::OBSERVER_ADVENTURE_UPDATE,
                                 {this, &AdventureUIScene::_onAdventureUpdate});
    User::observer.detach(User::OBSERVER_VIP_EXP_CHANGE, {this, &AdventureUIScene::_onVipExpChanged});
    adventures().in_adventure_scene = false;
    if (auto* notice = Tavrel::NoticeBarUIFlow::Instance()) notice->hideNotice();
    AdventureUISceneGen::OnHideScene();
}

void AdventureUIScene::ChangeTab(AdventureType type) {
    _current_type = type;
    if (c_group_normal) c_group_normal->node()->setActive(type == AdventureType::DAILY);
    if (c_group_special) c_group_special->node()->setActive(type == AdventureType::SPECIAL);
    if (engine::Node* group = _currentGroup()) {
        _is_auto_moving = true;
        // A slide still running on this group would pull against the one started below.
        engine::tween::killTweensOf(group);
        // The daily group enters from the left and the special one from the right, each ending at
        // 0.
        group->setAnchoredPosition({type == AdventureType::DAILY ? -OFFSET : OFFSET, 0});
        engine::tween::moveAnchoredX(group, 0, kSlideSeconds)
            .setEase(engine::Ease::OutQuart)
            .onComplete({this, [this] { _is_auto_moving = false; }});
    }
    // Redraws even when there is no group to slide, since the slots depend on the type set above.
    _onAdventureUpdate();
}

engine::Node* AdventureUIScene::_currentGroup() const {
    const auto& group = _current_type == AdventureType::DAILY ? c_group_normal : c_group_special;
    return group ? group->node() : nullptr;
}

// The starting position is the reference from which onEndDrag measures the whole movement.
void AdventureUIScene::onBeginDrag(engine::PointerEventData&) {
    if (engine::Node* group = _currentGroup()) _start_drag_postion_x = group->anchoredPosition().x;
}

void AdventureUIScene::onDrag(engine::PointerEventData& e) {
    engine::Node* group = _currentGroup();
    if (!group) return;
    const glm::vec2 at = group->anchoredPosition();
    const float x = at.x + e.delta.x;
    const bool daily = _current_type == AdventureType::DAILY;
    // The daily group may move only between -OFFSET and 0, the special one between 0 and OFFSET. A
    // step that would cross a limit is ignored, not clamped: from -3, a delta of 5 would give 2,
    // so the daily group stays at -3.
    if (daily ? (x < -OFFSET || x > 0) : (x < 0 || x > OFFSET)) return;
    group->setAnchoredPosition({x, at.y});
}

void AdventureUIScene::onEndDrag(engine::PointerEventData&) {
    engine::Node* group = _currentGroup();
    if (!group) return;
    const float moved = group->anchoredPosition().x - _start_drag_postion_x;
    // Each tab reacts to one direction: a daily group dragged from 0 to -CHANGE_OFFSET just
    // reaches the threshold and opens the special tab, and the special group needs the same
    // distance to the right.
    if (_current_type == AdventureType::DAILY && -moved >= CHANGE_OFFSET)
        ChangeTab(AdventureType::SPECIAL);
    else if (_current_type == AdventureType::SPECIAL && moved >= CHANGE_OFFSET)
        ChangeTab(AdventureType::DAILY);
}

void AdventureUIScene::_onAdventureUpdate(const engine::Any&) {
    // A slot shown here may tick at once and fire the update again; that redraw waits for this one.
    if (!_can_update || _redrawing) return;
    _redrawing = true;
    const auto list = adventures().getInfoByType(_current_type);
    const auto& items = _current_type == AdventureType::DAILY ? _normal_item_list : _special_item_list;
    // The remaining tries and the refresh price are redrawn with the daily tab alone.
    if (_current_type == AdventureType::DAILY) {
        _drawTimes();
        if (c_text_cost) c_text_cost->setText(std::to_string(adventures().refresh_money));
    }
    for (size_t i = 0; i < items.size(); ++i) {
        // Slots beyond the end of the list get null, so with three adventures the last two do not
        // keep older ones.
        if (items[i]) items[i]->setAdventureInfo(i < list.size() ? list[i] : nullptr);
    }
    _redrawing = false;
}

// Remaining over allowed: with 10 allowed and 3 used today the text is 7/10.
void AdventureUIScene::_drawTimes() {
    if (c_text_normal_times)
        c_text_normal_times->setText(std::to_string(daily_adventure_count - adventures().today_times) + "/" +
                                     std::to_string(daily_adventure_count));
}

// Updates the slots' shared count along with the scene's, as OnShowScene does, so the two stay
// equal.
void AdventureUIScene::_onVipExpChanged(const engine::Any&) {
    daily_adventure_count = dailyCount();
    ItemAdventureSceneUITpl::daily_adventure_count = daily_adventure_count;
    _drawTimes();
}

void AdventureUIScene::_OnClickButton_back() {
    postSound("btn_return");
    Tavrel::SceneManager::instance().popScene();
}

void AdventureUIScene::_OnClickButton_refresh() {
    AdventureUISceneGen::_OnClickButton_refresh();
    Prompt::OKCancel options;
    options.ok_click_callback = {this, [] { adventures().requestRefreshAdventure(); }};
    Prompt::alertOKCancel(
        Lang::get("ADVENTURE_REFRESH_CONFIRM", {"{cost}", std::to_string(adventures().refresh_money)}),
        std::move(options));
}

void AdventureUIScene::_OnClickButton_normal_arrow_right() { ChangeTab(AdventureType::SPECIAL); }

void AdventureUIScene::_OnClickButton_special_arrow_left() { ChangeTab(AdventureType::DAILY); }

// Stages the first daily adventure for a guide step by changing the slot object itself. Updates
// are blocked first, so that a redraw cannot replace the staged state. Without a daily adventure
// there is nothing to stage.
void AdventureUIScene::EnterGuideMode(int, int sub_step) {
    _can_update = false;
    const auto list = adventures().getInfoByType(AdventureType::DAILY);
    if (list.empty()) return;
    const auto& slot = list.front();
    // Common starting point for the steps: not running, 4 stars. Step 1 uses it unchanged.
    slot->end_time = 0;
    slot->star = 4;
    switch (sub_step) {
        case 1:
            break;
        case 2: {
            const auto heroes = adventures().GetHeroListSortByFavor();
            if (heroes.empty()) return;
            // Step 2 shows a running adventure: the first hero of the favorability order is
            // assigned and the end lies one full cost_time ahead, or at the present moment if the
            // config is missing.
            slot->hid = heroes.front()->hid;
            auto star = AdventureStarConfig::GetStarConfig(AdventureType::DAILY, 4);
            slot->end_time = static_cast<int>(Tavrel::TimeUtil::now()) + (star ? star->cost_time : 0);
            break;
        }
        case 3:
            // Step 3 shows an adventure whose time is just up, with its reward_time cleared.
            slot->end_time = static_cast<int>(Tavrel::TimeUtil::now());
            slot->reward_time = 0;
            break;
        default:
            return;
    }
    // Drawn directly, because _onAdventureUpdate returns early while _can_update is false.
    if (_normal_item_list[0]) _normal_item_list[0]->setAdventureInfo(slot);
}

// Updates are allowed again before the request, so that the update following it can be drawn over
// the staged slot.
void AdventureUIScene::ExitGuideMode(int, int) {
    _can_update = true;
    adventures().requestAdventureInfo();
}
