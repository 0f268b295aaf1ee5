/*
 * Runs the page of one hero offer from opening to closing. Open pushes the scene with an optional
 * offer id, and OnShowScene turns that into copies of the event and offer configs, which the later
 * steps read until _Release clears them. Two sources drive the page while it is shown:
 * UPDATE_AURIVEL_INFO redraws it through _UpdateInfo, and a one-second tick runs the countdown,
 * which pops the scene at zero. What OnShowScene attaches or creates is undone in _Release, so a
 * change to one needs a matching change in the other.
 */
#include "Game/TimedEvent/ui/EventAurivelUIScene.h"

#include <algorithm>
#include "Game/TimedEvent/TimedEventScreens.h"

#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Common/TextUtils.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroEnums.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Hero/Heroes.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Skin/HeroSkinCommand.h"
#include "Game/Skin/HeroSkinProxy.h"
#include "Game/Skin/SkinScreens.h"
#include "Game/TimedEvent/EventManager.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/util/Number.h"
#include "framework/assets/SpineManager.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "platform/ChargeManager.h"
#include "platform/GameSDKManager.h"

namespace {
// The screen struct's contents are ignored: this route calls Open without a parameter, so it ends
// at offer 1.
const Tavrel::ScreenEntry<EventAurivelScreen> kEventAurivelScreen{
    [](const EventAurivelScreen&) { EventAurivelUIScene::Open(); }};
const Tavrel::ScreenClass<EventAurivelUIScene> kAurivel{EventAurivelUIScene::PREFAB_PATH};

constexpr int kEventAurivel = static_cast<int>(ServerShared::EventId::EVENT_AURIVEL);

template <class W>
void setShown(const engine::Ref<W>& widget, bool shown) {
    // An unbound widget is skipped, so callers need no null check of their own.
    if (widget) widget->node()->setActive(shown);
}
}  // namespace

void EventAurivelUIScene::Open(const std::string& param) {
    // An empty id is pushed as no parameter at all, so OnShowScene gets its default argument and
    // OfferOf falls back to 1.
    if (param.empty())
        Tavrel::SceneManager::instance().pushScene<EventAurivelUIScene>();
    else
        Tavrel::SceneManager::instance().pushScene<EventAurivelUIScene>(param);
}

int32_t EventAurivelUIScene::OfferOf(const engine::Any& param) {
    int32_t offer = 0;
    // Both forms are accepted: an int32_t as it is, or text such as Open passes on. An int32_t 5
    // gives 5 and the text "3" gives 3, while 0, -2 or a parameter of another type gives 1.
    if (const auto* number = param.tryGet<int32_t>()) offer = *number;
    if (const auto* text = param.tryGet<std::string>()) offer = engine::parseLenient<int32_t>(*text);
    return offer > 0 ? offer : 1;
}

void EventAurivelUIScene::OnAwake() {
    EventAurivelUISceneGen::OnAwake();
    // The prefab's map and its three fixed icons start hidden. _UpdateBG decides later about the
    // map, and the item icons come from the pool into c_thing_list instead.
    setShown(c_dungeon_map, false);
    setShown(c_uithinguitpl1, false);
    setShown(c_uithinguitpl2, false);
    setShown(c_uithinguitpl3, false);
}

void EventAurivelUIScene::OnShowScene(const engine::Any& param) {
    EventAurivelUISceneGen::OnShowScene(param);
    EventManager& events = EventManager::Instance();
    if (const auto* event = events.GetEvent(kEventAurivel)) {
        _config_event = *event;
        if (c_text_title) c_text_title->setText(Lang::get(event->name()));
    }
    // An id that is not in the map leaves _config_aurivel empty. The page then shows no offer
    // details and no figure, and the buy button does nothing.
    if (const auto* offer = events.AurivelConfigMaps.find(OfferOf(param))) _config_aurivel = *offer;
    _config_hero = _config_aurivel ? HeroConfig::Get(_config_aurivel->hero_cfg_id()) : nullptr;
    // Set together with the two registrations below, because _Release detaches them only when this
    // flag is true.
    _shown = true;
    events.observer.attach(EventManager::UPDATE_AURIVEL_INFO, {this, &EventAurivelUIScene::_OnUpdate});
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &EventAurivelUIScene::_OnSecondsUpdate});
    _UpdateInfo();
    // The figure is made once per show; redraws go through _UpdateInfo and never touch it.
    if (!_spine_hero && _config_aurivel && c_transform_hero) {
        _spine_hero =
            Tavrel::SpineManager::getInstance().getSpine(_config_aurivel->spine_name(), c_transform_hero->node());
        // ISpineHero is not used as a component directly, so the cast looks for the component side
        // to reach its node. A figure without one keeps its own scale.
        if (auto* figure = dynamic_cast<engine::Component*>(_spine_hero)) figure->node()->setLocalScale(kFigureScale);
    }
    // Draws the countdown at once rather than a second later. It stays last because an event that
    // is already over pops the scene from inside this call.
    _OnSecondsUpdate();
}

void EventAurivelUIScene::OnHideScene() {
    EventAurivelUISceneGen::OnHideScene();
    _Release();
}

void EventAurivelUIScene::_Release() {
    // Only a page that registered itself has anything to detach, so a second call skips this part.
    if (_shown) {
        EventManager::Instance().observer.detach(EventManager::UPDATE_AURIVEL_INFO,
                                                 {this, &EventAurivelUIScene::_OnUpdate});
        Tavrel::Scheduler::getInstance().UnregisterSecond({this, &EventAurivelUIScene::_OnSecondsUpdate});
    }
    _shown = false;
    _config_event.reset();
    _config_aurivel.reset();
    _config_hero = nullptr;
    // The scene's id is the pool group its icons were spawned under in _UpdateInfo, so other
    // users' icons stay out.
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(static_cast<int>(id()));
    if (_spine_hero) Tavrel::SpineManager::destroySpine(_spine_hero);
    // OnShowScene builds a new figure only when this is null; a stale pointer here would leave the
    // next show with a destroyed one.
    _spine_hero = nullptr;
    if (c_bg_cav) Tavrel::DynamicBackgroundManager::ClearBg(c_bg_cav->node());
}

void EventAurivelUIScene::_OnUpdate(const engine::Any&) { _UpdateInfo(); }

void EventAurivelUIScene::_UpdateInfo() {
    const int group = static_cast<int>(id());
    // Old icons go back before anything else, even when there is no offer to draw; otherwise each
    // redraw would add a second set to the list.
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(group);
    if (!_config_aurivel) return;
    _UpdateBG();
    if (_config_hero) {
        if (c_text_hero_name) c_text_hero_name->setText(_config_hero->name());
        if (c_text_hero_name_s) c_text_hero_name_s->setText(_config_hero->name());
        if (c_text_hero_star_s)
            c_text_hero_star_s->setText(
                ServerShared::HeroQualityLevelExtensions::parseQualityLevel(_config_hero->quality_level) + "  ");
    }
    if (c_text_desc_limit) c_text_desc_limit->setText(Lang::get("ACTIVITY_SUMMON_DESC_LIMIT"));
    if (c_text_hero_desc) c_text_hero_desc->setText(Lang::get(_config_aurivel->desc()));
    const int32_t limit = _config_aurivel->limit_count();
    // With a limit of 3 and 1 bought, left is 2, the text ends in "2/3" and the button works. With
    // 3 bought, left is 0 and the button stays visible but cannot be pressed.
    const int32_t left = limit - EventManager::Instance().GetAurivelBuyCount(_config_aurivel->cfg_id());
    if (c_text_price) {
        // The price comes from the store product, not from the offer. An unknown product blanks
        // the text instead of leaving an old price.
        auto product = ChargeManager::getInstance().getChargeConfig(_config_aurivel->charge_cfg_id());
        c_text_price->setText(product ? ChargeManager::getInstance().GetLocalizationPriceText(product) : std::string());
    }
    if (c_text_limit)
        c_text_limit->setText(Lang::get("剩余次数：") + std::to_string(left) + "/" + std::to_string(limit));
    if (c_button_buy) c_button_buy->setInteractable(left > 0);
    if (!c_thing_list) return;
    for (const ThingPtr& thing :
         ThingFactory::ReadThings(_config_aurivel->thing_des(), "event config reply, aurivel thing_des")) {
        if (!thing) continue;
        UIThingClickTips* icon = UIThingClickTipsPool::getInstance().Spawn(c_thing_list->node(), group);
        if (!icon) continue;
        icon->showThing(thing, false, false, false, false, true);
        // Pooled icons can come back at any place among the children; moving each one to the end
        // keeps the list in the order of thing_des.
        icon->node()->setAsLastSibling();
    }
}

void EventAurivelUIScene::_UpdateBG() {
    // The conditions run left to right, so SetBg is called only with a hero, a path and a node to
    // draw into. Its result decides between the animated background and the still picture.
    const bool animated =
        _config_hero && !_config_hero->bg_path.empty() && c_bg_cav &&
        Tavrel::DynamicBackgroundManager::SetBg(_config_hero->bg_path, c_bg_cav->node(), true, nullptr);
    setShown(c_dungeon_map, animated);
    setShown(c_image_bg, !animated);
    // The still picture is chosen by the hero's job: job 2 loads the file ending in
    // img_job_bg_2.jpg. If it does not load, the image keeps the sprite it had.
    if (!animated && c_image_bg && _config_hero)
        if (auto sprite = Utils::loadSprite(kJobBgPrefix + std::to_string(_config_hero->job) + ".jpg", ownerKey()))
            c_image_bg->setSprite(sprite);
}

void EventAurivelUIScene::_OnSecondsUpdate() {
    // Without an event config there is no end time to count to, so the page neither draws a
    // countdown nor closes itself.
    if (!_config_event) return;
    // Clamped so that a late tick shows zero: an end of 1000 at time 940 gives 60, and at time
    // 1005 gives 0 rather than -5.
    const int32_t seconds = std::max(0, _config_event->end_time() - Tavrel::TimeUtil::now());
    if (c_text_activity_time)
        c_text_activity_time->setText(
            Utils::GetDayCountDownText("ACTIVITY_SUMMON_TIME", seconds, Utils::DayRest::Units));
    if (seconds > 0) return;
    Prompt::autoAlert(Lang::get("ACTIVITY_SUMMON_TIME_END"));
    Tavrel::SceneManager::instance().popScene();
}

void EventAurivelUIScene::_OnClickButton_return() {
    EventAurivelUISceneGen::_OnClickButton_return();
    Tavrel::SceneManager::instance().popScene();
}

void EventAurivelUIScene::_OnClickButton_skin() {
    EventAurivelUISceneGen::_OnClickButton_skin();
    if (!_config_hero) return;
    // Each check prompts the player itself, so a refusal just returns; the level is asked first,
    // and a player who fails both sees one prompt.
    if (!Utils::CheckLevelOpenAndPrompt(static_cast<int32_t>(ServerShared::LevelOpenID::HERO_SKIN))) return;
    if (!Utils::CheckFunctionOpenAndPrompt("hero_skin")) return;
    const int32_t skin = Heroes::defaultSkin(_config_hero->cid);
    if (HeroSkinProxy::GetSkin(skin)) return Tavrel::openScreen(HeroSkinScreen{skin});
    // The skins are not in hand yet (the lobby's load failed or has not come): load them, then show the skin if
    // it is now known.
    HeroSkinCommand::RequestHeroSkinInfo({this, [skin] {
                                              // The skin id is captured by value, since the local
                                              // is gone by the time the reply arrives. If the skin
                                              // is still unknown, no screen opens.
                                              if (HeroSkinProxy::GetSkin(skin))
                                                  Tavrel::openScreen(HeroSkinScreen{skin});
                                          }});
}

void EventAurivelUIScene::_OnClickButton_skill_attr() {
    EventAurivelUISceneGen::_OnClickButton_skill_attr();
    if (_config_hero) Tavrel::openScreen(HeroSkillItemsScreen{_config_hero->cid});
}

void EventAurivelUIScene::_OnClickButton_buy() {
    EventAurivelUISceneGen::_OnClickButton_buy();
    if (!_config_aurivel) return;
    // The count is not changed here. The callback asks for the purchases again, and the button and
    // the count follow when UPDATE_AURIVEL_INFO fires.
    GameSDKManager::getInstance().Purchase(_config_aurivel->charge_cfg_id(),
                                           {this, [] { EventManager::Instance().RequestAurivelInfo(); }});
}
