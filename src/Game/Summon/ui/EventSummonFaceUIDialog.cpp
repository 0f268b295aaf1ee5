/*
 * Shows the hero of the first open summon item, counts down to that item's end once a second, and
 * leads to the limited summon scene when the buy button is tapped. Showing registers the tick
 * first and then picks the item; each tick looks the end time up again in the event manager by the
 * item type stored at that point. Hiding takes the tick back and destroys the spine, so neither
 * outlives the dialog on screen.
 */
#include "Game/Summon/ui/EventSummonFaceUIDialog.h"

#include <algorithm>

#include "Game/Common/PictureUtils.h"
#include "Game/Common/TextUtils.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Summon/SummonProxy.h"
#include "Game/Summon/ui/EventLimitSummonUIScene.h"
#include "Game/TimedEvent/EventManager.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "framework/core/PathConst.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/LogService.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

namespace {
const Tavrel::ScreenClass<EventSummonFaceUIDialog> kFaceDialog{EventSummonFaceUIDialog::PREFAB_PATH};

}  // namespace

void EventSummonFaceUIDialog::Open() {
    Tavrel::PopUpManager::instance().AddPopUp<EventSummonFaceUIDialog>({.mask_alpha = kMaskAlpha});
}

void EventSummonFaceUIDialog::OnShowDialog(const engine::Any& param) {
    EventSummonFaceUIDialogGen::OnShowDialog(param);
    // The flag keeps a second show without a hide in between from registering the tick twice,
    // which the single unregister in OnHide would not undo.
    if (!_second_registered)
        Tavrel::Scheduler::getInstance().RegisterSecond({this, &EventSummonFaceUIDialog::_UpdateSecond});
    _second_registered = true;
    EventManager& events = EventManager::Instance();
    auto summons = EventManager::GetActiveSummon(
        events.GetEventItemActiveList(static_cast<int>(ServerShared::EventId::EVENT_SUMMON)));
    // Shown without an open summon item, the dialog keeps what it showed and only counts down.
    if (summons.empty()) return;
    _event_type = summons.front().event_type();
    // Asks for the Debris place whatever kind the player last picked for this event in the summon
    // panel.
    const int32_t place = events.GetActivitySummonPlaceId(_event_type, ServerShared::ThingType::Debris);
    _summon_info = &SummonProxy::getInstance().GetSummonPlaceInfo(place);
    if (!_summon_info->config) return;
    const auto& config = *_summon_info->config;
    auto hero = HeroConfig::Get(config.hero_cid());
    if (c_text_name) c_text_name->setText(hero ? hero->name() : Lang::get(config.name()));
    if (c_image_desc)
        if (auto sprite = Utils::loadSprite(
                std::string(Tavrel::PathConst::PATH_TEXTURES_EVENT_SUMMON_FACE) + config.face_desc_path(), ownerKey()))
            c_image_desc->setSprite(sprite);
    // On a repeated show the earlier spine would otherwise stay under the same node beside the new
    // one.
    Tavrel::SpineManager::destroySpine(_spine_hero);
    if (c_transform_hero)
        _spine_hero = Tavrel::SpineManager::getInstance().getSpine(config.spine_hero_name(), c_transform_hero->node());
}

void EventSummonFaceUIDialog::OnHide() {
    if (_second_registered)
        Tavrel::Scheduler::getInstance().UnregisterSecond({this, &EventSummonFaceUIDialog::_UpdateSecond});
    _second_registered = false;
    Tavrel::SpineManager::destroySpine(_spine_hero);
    EventSummonFaceUIDialogGen::OnHide();
}

void EventSummonFaceUIDialog::_UpdateSecond() {
    // Before an item was picked, or once it has left the config map, the text simply stays as it
    // was.
    const auto* item = EventManager::Instance().ItemConfigMaps.find(_event_type);
    if (!item || !c_text_left_time) return;
    // An item past its end counts as 0 left: an end of 1000 at time 1010 gives 0, not -10.
    const int32_t left = std::max(item->end_time() - Tavrel::TimeUtil::now(), 0);
    c_text_left_time->setText(Utils::GetDayCountDownText("ACTIVITY_SUMMON_TIME", left, Utils::DayRest::Clock));
    c_text_left_time->node()->setActive(true);
}

void EventSummonFaceUIDialog::_OnClickButton_buy() {
    EventSummonFaceUIDialogGen::_OnClickButton_buy();
    Tavrel::PopUpManager::instance().RemoveAllPopUp();
    Tavrel::LogService::LogButtonClick("mainpush_diamondsummon_in");
    EventLimitSummonUIScene::Open();
}

void EventSummonFaceUIDialog::_OnClickButton_close() {
    EventSummonFaceUIDialogGen::_OnClickButton_close();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}
