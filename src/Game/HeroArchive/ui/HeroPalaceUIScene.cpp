/*
 * Ties the palace page of one hero together: HeroPalaceProxy names the hero, and the drawing code
 * reads it afresh from there. OnAwake picks up the three panels, OnShowScene subscribes to palace
 * notices, requests a lineup if one is due and chooses the first panel, and OnHideScene undoes the
 * subscriptions and drops the figure. Panel switches, from the toggles or from outside, end in
 * ShowPanel, which keeps panels, toggles and _shown_type in step. Name, marks and glareness are
 * drawn by _RefreshInfo; the figure has its own, separate redraw.
 */
#include "Game/HeroArchive/ui/HeroPalaceUIScene.h"

#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/Heroes.h"
#include "Game/Hero/SpineHeroUtil.h"
#include "Game/HeroArchive/HeroPalaceProxy.h"
#include "Game/HeroArchive/HeroStoryConfig.h"
#include "Game/HeroArchive/ui/HeroPalacePanels.h"
#include "Game/HeroArchive/ui/HeroPalaceStory.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Player/User.h"
#include "engine/text/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/assets/SpineManager.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/net/LogService.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
const Tavrel::ScreenClass<HeroPalaceUIScene> kScene{"Hero/HeroPalaceUIScene"};
constexpr const char* kSkinStars[] = {"GREEN", "BLUE", "PURPLE", "ORANGE", "RED"};
constexpr int kAwakeSlots = 5;

using WidgetRefs::show;

HeroPalaceProxy& palace() { return HeroPalaceProxy::getInstance(); }

// The dot counts only while it and its ancestors are active; a missing toggle or dot reads as off.
bool redPointOn(const engine::Ref<engine::Toggle>& toggle) {
    engine::Node* dot = toggle ? toggle->node()->findDeep("ImageRP", false) : nullptr;
    return dot && dot->activeInHierarchy();
}
}  // namespace

void HeroPalaceUIScene::Open() { Tavrel::SceneManager::instance().pushScene<HeroPalaceUIScene>(); }

void HeroPalaceUIScene::OnAwake() {
    HeroPalaceUISceneGen::OnAwake();
    if (c_heropalacexcbhpaneluitpl)
        _awake =
            Tavrel::SceneObjectEx::AddComponentIfNeeded<HeroPalaceXcbhPanelUITpl>(c_heropalacexcbhpaneluitpl->node());
    if (c_heropalacemlcspaneluitpl)
        _skin =
            Tavrel::SceneObjectEx::AddComponentIfNeeded<HeroPalaceMlcsPanelUITpl>(c_heropalacemlcspaneluitpl->node());
    if (c_heropalacegsjjpaneluitpl)
        _story =
            Tavrel::SceneObjectEx::AddComponentIfNeeded<HeroPalaceGsjjPanelUITpl>(c_heropalacegsjjpaneluitpl->node());
    Tavrel::PanelToggleControlOwnerManager::Regist("HeroPalaceUIScene", this);
    if (_awake) _awake->parent = this;
    if (_skin) _skin->parent = this;
}

void HeroPalaceUIScene::OnShowScene(const engine::Any& param) {
    HeroPalaceUISceneGen::OnShowScene(param);
    Observer& bus = Observer::getInstance();
    // A lineup changes how the figure is drawn, so this notice rebuilds the spine too; the other
    // two leave the figure alone.
    bus.attach(ObserverCode::HERO_PALACE_LINEUP_HERO, {this, &HeroPalaceUIScene::_RefreshWithHeroSpine}, true);
    bus.attach(ObserverCode::HERO_PALACE_SHOW_CHANGE, {this, &HeroPalaceUIScene::_RefreshInfo}, false);
    bus.attach(ObserverCode::HERO_PALACE_ONEKEY_LINEUP_ALL_STAR, {this, &HeroPalaceUIScene::_RefreshInfo}, false);
    // Comes after the attaches, so a notice raised by the request finds the page already
    // listening.
    _LineUpHero();
    int type = XCBH;
    // A text parameter names the panel by number: "2" opens the skin stars. Text that does not
    // start with a number becomes 0, which ShowPanel ignores.
    if (const auto* text = param.tryGet<std::string>(); text && !text->empty()) {
        type = std::atoi(text->c_str());
    } else {
        if (redPointOn(c_toggle_awake)) type = XCBH;
        // Tested last, so the skin panel wins when both dots are lit; with neither lit the awake
        // panel stays the default.
        if (redPointOn(c_toggle_skin)) type = MLCS;
    }
    ShowPanel(type);
}

void HeroPalaceUIScene::OnHideScene() {
    HeroPalaceUISceneGen::OnHideScene();
    Observer& bus = Observer::getInstance();
    bus.detach(ObserverCode::HERO_PALACE_LINEUP_HERO, {this, &HeroPalaceUIScene::_RefreshWithHeroSpine});
    bus.detach(ObserverCode::HERO_PALACE_SHOW_CHANGE, {this, &HeroPalaceUIScene::_RefreshInfo});
    bus.detach(ObserverCode::HERO_PALACE_ONEKEY_LINEUP_ALL_STAR, {this, &HeroPalaceUIScene::_RefreshInfo});
    if (_spine_hero) Tavrel::SpineManager::destroySpine(_spine_hero);
}

void HeroPalaceUIScene::Refresh(bool refresh_spine) {
    _RefreshInfo();
    if (refresh_spine) _RefreshHeroSpine();
}

void HeroPalaceUIScene::_RefreshWithHeroSpine(const engine::Any&) { Refresh(true); }

void HeroPalaceUIScene::_CheckRedDot() {
    auto& dots = Tavrel::RedDotManager::instance();
    dots.TriggerCustomStateCheck(Tavrel::RedDotNodes::HERO_PALACE_HERO_CAN_LINEUP, "");
    // Slots count from 1, so the keys sent are "1" to "5".
    for (int pos = 1; pos <= kAwakeSlots; ++pos)
        dots.TriggerCustomStateCheck(Tavrel::RedDotNodes::HERO_PALACE_AWAKE_SLOT, std::to_string(pos));
    for (const char* star : kSkinStars) dots.TriggerCustomStateCheck(Tavrel::RedDotNodes::HERO_PALACE_SKIN_SLOT, star);
}

void HeroPalaceUIScene::_RefreshInfo(const engine::Any&) {
    _CheckRedDot();
    const int32_t cid = palace().GetShowHeroCid();
    if (engine::Ptr<HeroConfig> config = HeroConfig::Get(cid)) {
        // The main hero carries the player's name wherever it is shown.
        const bool own_name = config->isMain() && !User::name.empty();
        if (c_text_hero_name) c_text_hero_name->setText(own_name ? User::name : config->name());
        const std::array<engine::Ref<engine::Image>, 7> marks = {
            c_image_quality_level_1, c_image_quality_level_2, c_image_quality_level_3, c_image_quality_level_4,
            c_image_quality_level_5, c_image_quality_level_6, c_image_quality_level_7};
        // marks[k] stands for level k + 1: level 3 shows marks[2] alone, and a level outside 1 to
        // 7 shows none.
        for (std::size_t k = 0; k < marks.size(); ++k)
            show(marks[k], static_cast<int32_t>(k) + 1 == config->quality_level);
    }
    // An entry in the palace is what makes a hero lined up; the button is offered only while there
    // is none.
    const bool lined = palace().GetHeroPalace(cid) != nullptr;
    show(c_button_lineup_hero, !lined);
    show(c_image_quality_low, !lined);
    show(c_image_quality_high, lined);
    palace().RefreshGlareness(c_slider_glareness.get(), c_text_progress.get(), c_text_glareness.get(), 1);
}

// Without the glareness text the page's own position serves, so the caller still gets a point to
// aim at.
glm::vec2 HeroPalaceUIScene::GetGlarenessPos() const {
    return c_text_glareness ? c_text_glareness->node()->worldPosition() : node()->worldPosition();
}

void HeroPalaceUIScene::_RefreshHeroSpine() {
    // The old figure goes before the early return below, so a switch to no hero or an unknown one
    // leaves no stale figure behind.
    if (_spine_hero) Tavrel::SpineManager::destroySpine(_spine_hero);
    const int32_t cid = palace().GetShowHeroCid();
    // No hero chosen yet (or one the tables do not know): the page shows no figure.
    if (!c_spine_parent_transform || !HeroConfig::Get(cid)) return;
    // The same test as in _RefreshInfo, so figure and button agree: gray until the hero is lined
    // up, normal material afterwards.
    const bool lined = palace().GetHeroPalace(cid) != nullptr;
    _spine_hero = Tavrel::SpineManager::getInstance().getSpine(
        SpineHeroUtil::GetSpineNameByHeroCid(cid), c_spine_parent_transform->node(), lined,
        lined ? Tavrel::SpineMaterialType::NOMRAL : Tavrel::SpineMaterialType::GRAY);
    if (auto* figure = dynamic_cast<engine::Component*>(_spine_hero)) figure->node()->setLocalScale(kFigureScale);
}

// Asks only for a hero that is owned and has no palace entry yet, so showing the page and clicking
// the button can share it without requesting a hero already lined up.
void HeroPalaceUIScene::_LineUpHero() {
    const int32_t cid = palace().GetShowHeroCid();
    if (Heroes::find(cid) && !palace().GetHeroPalace(cid)) HeroPalaceCommand::RequestLineupHero(cid);
}

// Numbers other than the three panels change nothing, so _shown_type stays a panel that _OnToggle
// can fall back to.
void HeroPalaceUIScene::ShowPanel(int type) {
    if (type != XCBH && type != MLCS && type != GSJJ) return;
    _shown_type = type;
    // A panel shown already redraws; one being shown draws itself when it comes up.
    if (type == XCBH && _awake && _awake->node()->activeSelf()) _awake->_RefreshInfo();
    if (type == MLCS && _skin && _skin->node()->activeSelf()) _skin->_RefreshInfo();
    if (type == GSJJ && _story && _story->node()->activeSelf()) _story->RefreshInfo();
    // Must follow the redraws above, which test activeSelf: activated first, a newly shown panel
    // would pass for one shown already and be drawn twice.
    if (_awake) _awake->node()->setActive(type == XCBH);
    if (_skin) _skin->node()->setActive(type == MLCS);
    if (_story) _story->node()->setActive(type == GSJJ);
    // Set without notifying, so that these changes do not run the toggle handlers, which would
    // lead back here.
    if (c_toggle_awake) c_toggle_awake->setIsOnWithoutNotify(type == XCBH);
    if (c_toggle_skin) c_toggle_skin->setIsOnWithoutNotify(type == MLCS);
    if (c_toggle_story) c_toggle_story->setIsOnWithoutNotify(type == GSJJ);
}

bool HeroPalaceUIScene::IfPanelShowed(int type) {
    if (type == XCBH) return _awake && _awake->node()->activeSelf();
    if (type == MLCS) return _skin && _skin->node()->activeSelf();
    if (type == GSJJ) return _story && _story->node()->activeSelf();
    return false;
}

bool HeroPalaceUIScene::_CheckStoryOpen() const {
    engine::Ptr<HeroStoryConfig> story = HeroStoryConfig::Get(palace().GetShowHeroCid());
    return story && story->is_open != 0;
}

void HeroPalaceUIScene::_OnToggle(int type, const char* log_name) {
    postSound("btn_switch1");
    Tavrel::LogService::LogButtonClick(log_name);
    if (type == GSJJ && !_CheckStoryOpen()) {
        Prompt::autoAlert(Lang::get("HERO_PALACE_STORY_NOT_OPEN"));
        // The click has already moved the toggle to the story; showing the last panel again puts
        // the toggles back on it.
        ShowPanel(_shown_type);
        return;
    }
    ShowPanel(type);
}

void HeroPalaceUIScene::_OnClickToggle_awake(bool on) {
    // Only a toggle turning on switches the panel; a call with false is ignored.
    if (on) _OnToggle(XCBH, "hero_palace_xcbh");
}
void HeroPalaceUIScene::_OnClickToggle_skin(bool on) {
    if (on) _OnToggle(MLCS, "hero_palace_mlcs");
}
void HeroPalaceUIScene::_OnClickToggle_story(bool on) {
    if (on) _OnToggle(GSJJ, "hero_palace_gsjj");
}

void HeroPalaceUIScene::_OnClickButton_back() {
    HeroPalaceUISceneGen::_OnClickButton_back();
    Tavrel::SceneManager::instance().popScene();
}

void HeroPalaceUIScene::_OnClickButton_help() {
    HeroPalaceUISceneGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{kFaqId});
}

void HeroPalaceUIScene::_OnClickButton_Lineup_hero() {
    HeroPalaceUISceneGen::_OnClickButton_Lineup_hero();
    _LineUpHero();
}

void HeroPalaceUIScene::_OnClickButton_onekey_collect() {
    HeroPalaceUISceneGen::_OnClickButton_onekey_collect();
    const int32_t cid = palace().GetShowHeroCid();
    // Asked first, so a hero with no star waiting to be lined up gets a notice instead of a
    // request.
    if (palace().IfOneHeroHaveStarNotLineUp(cid))
        HeroPalaceCommand::RequestOneKeyLineUpAll(cid);
    else
        Prompt::autoAlert(Lang::get("NOT_HAVE_GLARENESS_COLLECT"));
}
