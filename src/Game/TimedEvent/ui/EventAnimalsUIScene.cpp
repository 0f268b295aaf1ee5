/*
 * Runs the sale screen for one animal offer and the dialog that previews it. Both copy the event
 * and offer configuration out of EventManager when shown and count down once a second until the
 * event ends, when they close themselves with a notice. In the scene, the buy button leads to the
 * SDK purchase, whose callback tells EventManager; the update code it listens for then redraws the
 * texts and the button. Registrations made on show are undone on hide, with a flag in each class
 * keeping the two in balance.
 */
#include "Game/TimedEvent/ui/EventAnimalsUIScene.h"

#include <algorithm>

#include "Game/Common/TextUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Item/Thing.h"
#include "Game/Item/ThingFactory.h"
#include "Game/OutlandAnimal/AnimalProxy.h"
#include "Game/TimedEvent/EventManager.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/util/Number.h"
#include "framework/assets/SpineManager.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "platform/ChargeManager.h"
#include "platform/GameSDKManager.h"

namespace {

using WidgetRefs::setText;

const Tavrel::ScreenClass<EventAnimalsUIScene> kAnimals{EventAnimalsUIScene::PREFAB_PATH};
const Tavrel::ScreenClass<EventAnimalsPreviewUIDialog> kAnimalsPreview{EventAnimalsPreviewUIDialog::PREFAB_PATH};

constexpr int kEventAnimals = static_cast<int>(ServerShared::EventId::EVENT_ANIMALS);
constexpr int32_t kFirstOffer = 1;

// Accepts the offer number as an integer or as text, so both 3 and "3" select offer 3. No
// parameter, zero or a negative number falls back to the first offer.
int32_t offerOf(const engine::Any& param) {
    int32_t offer = 0;
    if (const auto* number = param.tryGet<int32_t>()) offer = *number;
    if (const auto* text = param.tryGet<std::string>()) offer = engine::parseLenient<int32_t>(*text);
    return offer > 0 ? offer : kFirstOffer;
}

// Clamped at zero: an end time of 1000 gives 60 at time 940 and 0 at time 1010. A missing event
// also gives 0, so a caller that must tell "unknown" from "over" has to check the optional itself.
int32_t secondsLeft(const std::optional<ProtoMessage::MsgEventConfig>& event) {
    return event ? std::max(0, event->end_time() - Tavrel::TimeUtil::now()) : 0;
}

}  // namespace

// ---- the offer ----

void EventAnimalsUIScene::Open() { Tavrel::SceneManager::instance().pushScene<EventAnimalsUIScene>(); }

void EventAnimalsUIScene::OnShowScene(const engine::Any& param) {
    EventAnimalsUISceneGen::OnShowScene(param);
    EventManager& events = EventManager::Instance();
    if (const auto* event = events.GetEvent(kEventAnimals)) {
        _config_event = *event;
        setText(c_text_title, Lang::get(event->name()));
    }
    // Keeps a copy, not the pointer into the manager's map. If the offer isn't found the member
    // stays empty, and the redraw, the hero and the purchase are all skipped.
    if (const auto* offer = events.AnimalsConfigMaps.find(offerOf(param))) _config_Animals = *offer;
    _shown = true;
    events.observer.attach(EventManager::UPDATE_EVENT_ANIMALS_INFO, {this, &EventAnimalsUIScene::_OnUpdate});
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &EventAnimalsUIScene::_OnSecondsUpdate});
    _UpdateInfo();
    // The null check keeps a second show without a hide between from creating another hero and
    // losing the pointer to the first.
    if (!_spine_hero && _config_Animals && !_config_Animals->spine_name().empty() && c_transform_hero)
        _spine_hero =
            Tavrel::SpineManager::getInstance().getSpine(_config_Animals->spine_name(), c_transform_hero->node());
    // Fills in the countdown at once instead of a second later. It comes last because it pops the
    // scene if the event is already over.
    _OnSecondsUpdate();
}

void EventAnimalsUIScene::OnHideScene() {
    EventAnimalsUISceneGen::OnHideScene();
    _Release();
}

// Can run repeatedly: the flag guards the detaching, and the hero pointer is cleared once
// destroyed. The delegates must name the same object and methods as in OnShowScene to match what
// was registered there.
void EventAnimalsUIScene::_Release() {
    if (_shown) {
        EventManager::Instance().observer.detach(EventManager::UPDATE_EVENT_ANIMALS_INFO,
                                                 {this, &EventAnimalsUIScene::_OnUpdate});
        Tavrel::Scheduler::getInstance().UnregisterSecond({this, &EventAnimalsUIScene::_OnSecondsUpdate});
    }
    _shown = false;
    _config_event.reset();
    _config_Animals.reset();
    if (_spine_hero) Tavrel::SpineManager::destroySpine(_spine_hero);
    _spine_hero = nullptr;
}

void EventAnimalsUIScene::_OnUpdate(const engine::Any&) { _UpdateInfo(); }

// Runs on show and again on each update code. The offer comes from the copy taken on show, while
// the purchase state is read fresh from the manager, which is how the button changes after a
// purchase.
void EventAnimalsUIScene::_UpdateInfo() {
    if (!_config_Animals) return;
    const auto& offer = *_config_Animals;
    setText(c_text_desc5, Lang::get(offer.desc5()));
    setText(c_text_desc6, Lang::get(offer.desc6()));
    setText(c_text_desc7, Lang::get(offer.desc7()));
    setText(c_text_desc8, Lang::get(offer.desc8()));
    // Without VIP experience in the package the text keeps what it showed.
    for (const ThingPtr& thing : ThingFactory::ReadThings(offer.thing_des(), "event config reply, animals thing_des"))
        if (thing && thing->thing_type() == static_cast<int>(ServerShared::ThingType::VipExp)) {
            setText(c_text_vipexp, Lang::get("VIP_EXP") + "+" + std::to_string(thing->count()));
            break;
        }
    auto product = ChargeManager::getInstance().getChargeConfig(offer.charge_cfg_id());
    // An unknown product blanks the price, so no earlier text stays on the label.
    setText(c_text_price, product ? ChargeManager::getInstance().GetLocalizationPriceText(product) : std::string());
    // Any nonzero buy time means sold. With a limit count of 1 the label goes from "1/1" to "0/1"
    // and the button stops responding.
    const bool bought = EventManager::Instance().AnimalsBuyTime != 0;
    setText(c_text_limit, Lang::get("剩余次数：") + (bought ? "0" : "1") + "/" + std::to_string(offer.limit_count()));
    if (c_button_buy) c_button_buy->setInteractable(!bought);
}

void EventAnimalsUIScene::_OnSecondsUpdate() {
    // Without an event the remaining time would compute as 0 and close the scene, so the tick does
    // nothing and the scene stays open.
    if (!_config_event) return;
    const int32_t seconds = secondsLeft(_config_event);
    setText(c_text_activity_time, Utils::GetDayCountDownText("ACTIVITY_SUMMON_TIME", seconds, Utils::DayRest::Units));
    if (seconds > 0) return;
    Prompt::autoAlert(Lang::get("ACTIVITY_SUMMON_TIME_END"));
    Tavrel::SceneManager::instance().popScene();
}

void EventAnimalsUIScene::_Purchase() {
    if (!_config_Animals) return;
    // The manager is told from the purchase callback, not straight after the call, so starting a
    // payment alone does not report a purchase.
    GameSDKManager::getInstance().Purchase(_config_Animals->charge_cfg_id(),
                                           {this, [] { EventManager::Instance().BuyAnimals(); }});
}

void EventAnimalsUIScene::_OnClickButton_buy() {
    EventAnimalsUISceneGen::_OnClickButton_buy();
    if (!_config_Animals) return;
    // An animal not yet owned goes straight to payment. For an owned one the prompt first explains
    // that it will be converted into items; cancelling has no callback, so nothing is bought.
    if (!AnimalProxy::getInstance().CheckAnimalHave(_config_Animals->animal_cfg_id())) return _Purchase();
    Prompt::alertOKCancel(Lang::get("已拥有该幻兽，自动转换为5个龙血果实、5个神界果实"),
                          {.ok_click_callback = {this, &EventAnimalsUIScene::_Purchase},
                           .ok_text = Lang::get("BUY"),
                           .cancel_text = Lang::get("CANCEL")});
}

void EventAnimalsUIScene::_OnClickButton_return() {
    EventAnimalsUISceneGen::_OnClickButton_return();
    Tavrel::SceneManager::instance().popScene();
}

// ---- the preview ----

void EventAnimalsPreviewUIDialog::OnShowDialog(const engine::Any& param) {
    EventAnimalsPreviewUIDialogGen::OnShowDialog(param);
    EventManager& events = EventManager::Instance();
    // The flag prevents a second registration if the dialog is shown again before being hidden,
    // and tells OnHideDialog whether there is one to remove.
    if (!_counting)
        Tavrel::Scheduler::getInstance().RegisterSecond({this, &EventAnimalsPreviewUIDialog::_OnSecondsUpdate});
    _counting = true;
    if (const auto* event = events.GetEvent(kEventAnimals)) _config_event = *event;
    // The parameter is not consulted: the preview shows the first offer, the same one that Open()
    // leads to.
    if (const auto* offer = events.AnimalsConfigMaps.find(kFirstOffer)) {
        _config_Animals = *offer;
        setText(c_text_desc1, Lang::get(offer->desc1()));
        setText(c_text_desc2, Lang::get(offer->desc2()));
        setText(c_text_desc3, Lang::get(offer->desc3()));
        setText(c_text_desc4, Lang::get(offer->desc4()));
    }
    _OnSecondsUpdate();
}

void EventAnimalsPreviewUIDialog::OnHideDialog() {
    EventAnimalsPreviewUIDialogGen::OnHideDialog();
    if (_counting)
        Tavrel::Scheduler::getInstance().UnregisterSecond({this, &EventAnimalsPreviewUIDialog::_OnSecondsUpdate});
    _counting = false;
}

// Unlike the scene, the dialog treats a missing event as ended and removes itself on the first
// tick, which OnShowDialog runs directly. At 1 second left it still shows the time; at 0 it
// closes, returning before the label is touched.
void EventAnimalsPreviewUIDialog::_OnSecondsUpdate() {
    const int32_t left = secondsLeft(_config_event);
    if (left < 1) {
        Tavrel::PopUpManager::instance().RemovePopUp(this);
        Prompt::autoAlert(Lang::get("ACTIVITY_SUMMON_TIME_END"));
        return;
    }
    setText(c_text_left_time, Utils::GetActivityTimeLeftText(left));
}

// Takes the dialog down before pushing the scene. Open() passes no offer number, so the scene
// falls back to the first offer.
void EventAnimalsPreviewUIDialog::_OnClickButton_goto() {
    EventAnimalsPreviewUIDialogGen::_OnClickButton_goto();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
    EventAnimalsUIScene::Open();
}

void EventAnimalsPreviewUIDialog::_OnClickButton_close() {
    EventAnimalsPreviewUIDialogGen::_OnClickButton_close();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}
