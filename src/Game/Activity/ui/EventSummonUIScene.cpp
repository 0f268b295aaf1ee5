/*
 * Shows the linked summon's countdown in a full-screen scene and in an announcement pop-up, both
 * through one text helper run every second while they are visible. The scene places the event
 * summon panel on the linked place, and the pop-up draws the hero of the same place and redraws it
 * when place information changes. The pop-up opens the scene only while the proxy reports the
 * promotion as on. Both register in OnShow and unregister in OnHide, and the two have to stay
 * matched.
 */
#include "Game/Activity/ui/EventSummonUIScene.h"

#include "Game/Activity/ActivityScreens.h"
#include "Game/Activity/LinkActivityProxy.h"
#include "Game/Common/TextUtils.h"
#include "Game/Summon/EggMachineManager.h"
#include "Game/Summon/SummonProxy.h"
#include "Game/Summon/widgets/EventSummonUITpl.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/text/Text.h"
#include "framework/assets/SpineManager.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/LogService.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

namespace {
const Tavrel::ScreenClass<EventSummonUIScene> kScene{EventSummonUIScene::PREFAB_PATH};
const Tavrel::ScreenEntry<EventSummonScreen> kEventSummonScreen{
    [](const EventSummonScreen&) { EventSummonUIScene::Open(); }};
const Tavrel::ScreenClass<EventSummonShowUIDialog> kDialog{EventSummonShowUIDialog::PREFAB_PATH};
constexpr int kSummonOn = 1;

// Writes the text before activating the label, so the label never appears with stale content. Both
// owners keep it hidden until their first update.
void showTime(const engine::Ref<engine::Text>& text) {
    if (!text) return;
    text->setText(linkSummonTimeText());
    text->node()->setActive(true);
}
}  // namespace

std::string linkSummonTimeText() {
    int32_t left = LinkActivityProxy::getInstance().GetShowTime(LinkActivityProxy::LinkActivityType::ACTIVITY_SUMMON);
    return Utils::GetDayCountDownText("ACTIVITY_SUMMON_TIME", left, Utils::DayRest::Clock);
}

// ---- the scene ----

void EventSummonUIScene::Open(const std::string&) { Tavrel::SceneManager::instance().pushScene<EventSummonUIScene>(); }

void EventSummonUIScene::OnAwake() {
    EventSummonUISceneGen::OnAwake();
    // No help is written for the linked summon: its help button would do nothing.
    c_button_help->node()->setActive(false);
    if (c_panelsummonuitpl)
        _panel_event_summon = Tavrel::SceneObjectEx::AddComponentIfNeeded<EventSummonUITpl>(c_panelsummonuitpl->node());
}

void EventSummonUIScene::OnShow() {
    EventSummonUISceneGen::OnShow();
    // Hidden at each show, not just once, because a scene shown again would otherwise display the
    // count from its last visit until the next update.
    c_text_activity_time->node()->setActive(false);
    if (_panel_event_summon) {
        // The place is set before the panel is activated, so the panel already knows its place
        // when it appears.
        _panel_event_summon->SetPlaceID(kLinkSummonPlace);
        _panel_event_summon->node()->setActive(true);
    }
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &EventSummonUIScene::UpdateShowTime});
}

void EventSummonUIScene::OnHide() {
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &EventSummonUIScene::UpdateShowTime});
    EventSummonUISceneGen::OnHide();
}

void EventSummonUIScene::UpdateShowTime() { showTime(c_text_activity_time); }

void EventSummonUIScene::_OnClickButton_return() {
    EventSummonUISceneGen::_OnClickButton_return();
    Tavrel::SceneManager::instance().popScene();
    // The manager is a singleton and outlives the scene, so the chosen discount is reset here;
    // otherwise it would still be set after the player has left.
    EggMachineManager::Instance().choose_discount_goods = 0;
}

// ---- the announcement ----

void EventSummonShowUIDialog::Open() { Tavrel::PopUpManager::instance().AddPopUp<EventSummonShowUIDialog>(); }

void EventSummonShowUIDialog::OnAwake() {
    EventSummonShowUIDialogGen::OnAwake();
    c_text_left_time->node()->setActive(false);
}

void EventSummonShowUIDialog::OnShow() {
    EventSummonShowUIDialogGen::OnShow();
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &EventSummonShowUIDialog::UpdateShowTime});
    Observer::getInstance().attach(ObserverCode::SUMMON_PLACE_INFO_UPDATE, {this, &EventSummonShowUIDialog::_ShowHero});
}

void EventSummonShowUIDialog::OnHide() {
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &EventSummonShowUIDialog::UpdateShowTime});
    Observer::getInstance().detach(ObserverCode::SUMMON_PLACE_INFO_UPDATE, {this, &EventSummonShowUIDialog::_ShowHero});
    // The figure goes with the dialog, so shows and place updates never pile figures up.
    Tavrel::SpineManager::destroySpine(_spine_hero);
    EventSummonShowUIDialogGen::OnHide();
}

void EventSummonShowUIDialog::_ShowHero(const engine::Any&) {
    // The old figure goes before the place is examined, so an update that leaves the place without
    // a hero also clears the stage.
    Tavrel::SpineManager::destroySpine(_spine_hero);
    auto& place = SummonProxy::getInstance().GetSummonPlaceInfo(EventSummonUIScene::kLinkSummonPlace);
    // A place not configured yet shows no figure until its configuration arrives.
    if (!place.config || place.config->spine_hero_name().empty() || !c_transform_hero) return;
    _spine_hero =
        Tavrel::SpineManager::getInstance().getSpine(place.config->spine_hero_name(), c_transform_hero->node());
    // The figure is known only by its interface, and scaling needs the component behind it. A null
    // figure, or one that is not a component, gives null here and is skipped.
    if (auto* figure = dynamic_cast<engine::Component*>(_spine_hero)) figure->node()->setLocalScale(kFigureScale);
}

void EventSummonShowUIDialog::UpdateShowTime() { showTime(c_text_left_time); }

void EventSummonShowUIDialog::_OnClickButton_buy() {
    EventSummonShowUIDialogGen::_OnClickButton_buy();
    const auto& info = LinkActivityProxy::getInstance().summoninfo;
    // Missing information counts as off. In both cases the pop-up stays open and nothing is
    // logged.
    if (!info || info->state() != kSummonOn) return;
    EventSummonUIScene::Open();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
    Tavrel::LogService::LogButtonClick("mainpush_vidove_summon_in");
}

void EventSummonShowUIDialog::_OnClickButton_close() {
    EventSummonShowUIDialogGen::_OnClickButton_close();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}
