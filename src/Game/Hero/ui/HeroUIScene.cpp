/*
 * Shows the hero held by HeroProxy and keeps the page in step with it through observers. Open
 * makes sure a hero is chosen and pushes the scene, OnAwake registers the tabs and gestures, and
 * OnShowScene attaches the callbacks and picks a tab. A hero change runs _updateHeroShow, which
 * redraws the figure and the header and ends in _onHeroBaseInfo, where _cur_showed_hero is set for
 * the heart and rename buttons. The arrows only move the store's selection, and the redraw comes
 * back through the observer. OnHideScene undoes the attachments and clears the figure, so the next
 * showing builds it anew.
 */
#include "Game/Hero/ui/HeroUIScene.h"
#include "Game/Hero/Heroes.h"

#include "Game/Hero/widgets/HeroPageTabs.h"

#include "Game/Battle/SpineHero.h"
#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/HeroCommand.h"
#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Hero/HeroVoice.h"
#include "Game/Hero/SpineHeroUtil.h"
#include "Game/Hero/ui/SkillPanels.h"
#include "Game/Lobby/MainMenu.h"
#include "Game/Player/User.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/util/Number.h"
#include "framework/assets/AudioManager.h"
#include "framework/assets/SpineManager.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/LogService.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/effects/UIEffects.h"
#include "framework/ui/widgets/DragControls.h"

namespace {

using WidgetRefs::attach;

const Tavrel::ScreenClass<HeroUIScene> kHeroScene{HeroUIScene::PREFAB_PATH};
// The job number and ".png" are appended to this prefix, so job 3 loads "img_job3.png".
constexpr const char* kJobIconPrefix = "Assets/Textures/UIResources/Common/~pictures/Icon/Job/img_job";
constexpr const char* kStarColour = "Assets/Textures/UIResources/Common/~pictures/Icon/Star/img_star_clour.png";
constexpr const char* kStarRed = "Assets/Textures/UIResources/Common/~pictures/Icon/Star/img_star_red.png";

// The panel another feature binds on a tab's node (HeroPageTabs).
template <class B>
Tavrel::UITemplate* tabPanel(int tab, const engine::Ref<B>& root) {
    // A missing root gives a null panel, and the tab is still registered with its toggle.
    return root ? HeroPageTabs::bindPage(tab, root->node()) : nullptr;
}

template <class W>
void setShown(const engine::Ref<W>& widget, bool shown) {
    if (widget) widget->node()->setActive(shown);
}

// A widget's red dot is its direct child "ImageRP"; it counts as lit while that child is itself active.
bool redPointShown(const engine::Node& widget) {
    const engine::Node* dot = widget.child("ImageRP");
    return dot && dot->activeSelf();
}

bool levelReached(ServerShared::LevelOpenID id) { return Utils::CheckLevelOpen(static_cast<int32_t>(id)); }
}  // namespace

// Lets other code open this page by passing a HeroScreen value to Tavrel::openScreen, without
// naming the scene class.
static const Tavrel::ScreenEntry<HeroScreen> kHeroScreenEntry{[](const HeroScreen& s) { HeroUIScene::Open(s.tab); }};

void HeroUIScene::Open(const std::string& param) {
    HeroProxy& store = HeroProxy::getInstance();
    // _updateHeroShow draws nothing without a shown hero, so the main hero is put in place before
    // the scene is pushed. A hero already chosen is kept.
    if (!store.getShowHero())
        if (HeroRef main = store.getMainHero()) store.setShowHero(main, false);
    engine::Any arg;
    // An empty string is not passed on, so _chooseTab finds no parameter and can go by the red
    // dots.
    if (!param.empty()) arg = param;
    Tavrel::SceneManager::instance().pushScene<HeroUIScene>(arg);
}

void HeroUIScene::OnAwake() {
    HeroUISceneGen::OnAwake();
    setShown(c_panelawakenuitpl, false);
    using namespace ServerShared;
    // The order of these registrations matters to _chooseTab: when several tabs carry a lit red
    // dot, the one registered last is picked. The armour tab has no opening condition, which makes
    // it fit to be the fallback.
    _panel_control.Regist(HeroConst::TAB_ARMOR, tabPanel(HeroConst::TAB_ARMOR, c_panelarmoruitpl),
                          c_toggle_tab_armor.get());
    // Either of the two functions is enough to open the skill tab, while the training and special
    // armour tabs need both their function and their level.
    _panel_control.Regist(HeroConst::TAB_SKILL, attach<PanelSkillUITpl>(c_panelskilluitpl), c_toggle_tab_skill.get(),
                          [] {
                              return Utils::CheckFunctionOpen(FunctionName::HERO_AWAKE) ||
                                     Utils::CheckFunctionOpen(FunctionName::HERO_SKILL);
                          });
    _panel_control.Regist(
        HeroConst::TAB_TRAIN, tabPanel(HeroConst::TAB_TRAIN, c_paneltrainuitpl), c_toggle_tab_train.get(),
        [] { return Utils::CheckFunctionOpen(FunctionName::HERO_TRAIN) && levelReached(LevelOpenID::HERO_TRAIN); });
    _panel_control.Regist(HeroConst::TAB_GEM, tabPanel(HeroConst::TAB_GEM, c_panelgemuitpl), c_toggle_tab_gem.get(),
                          [] { return levelReached(LevelOpenID::GEM); });
    _panel_control.Regist(HeroConst::TAB_SPECIAL_ARMOR,
                          tabPanel(HeroConst::TAB_SPECIAL_ARMOR, c_panelspecialarmoruitpl),
                          c_toggle_tab_special_armor.get(), [] {
                              return levelReached(LevelOpenID::HERO_SPECIAL_ARMOR) &&
                                     Utils::CheckFunctionOpen(FunctionName::HERO_SPECIAL_ARMOR);
                          });
    Tavrel::PanelToggleControlOwnerManager::Regist(kOwnerName, this);
    if (c_sceneobject_slider) {
        auto* slider = c_sceneobject_slider->node()->getOrAddComponent<Tavrel::UILeftRightSlider>();
        // The slider callbacks capture this reference instead of a bare pointer and test it before
        // each call. A swipe goes through the same handlers as the arrow buttons, so both ways of
        // changing hero behave alike.
        engine::Ref<HeroUIScene> self(this);
        slider->act_left = [self] {
            if (self) self->_OnClickButton_prev();
        };
        slider->act_right = [self] {
            if (self) self->_OnClickButton_next();
        };
        slider->act_click = [self] {
            if (self) self->_onTap();
        };
    }
    // The order must follow the quality levels from 1 to 9, because _updateQuality uses the level
    // minus one as the index.
    _dic_quality_level = {c_image_n,   c_image_r,        c_image_r_plus, c_image_sr,     c_image_sr_plus,
                          c_image_ssr, c_image_ssr_plus, c_image_ur,     c_image_ur_plus};
    _lst_star_image = {c_image_star1, c_image_star2, c_image_star3, c_image_star4, c_image_star5};
    use_hide_ui = User::is_dev;
    setShown(c_button_hideui, use_hide_ui);
    last_click_time = Tavrel::TimeUtil::now();
    // Whatever is added below this return runs only when use_hide_ui is set. For other players
    // both lists stay empty.
    if (!use_hide_ui) return;
    for (const auto& group : {c_sceneobject_top, c_sceneobject_bottom, c_sceneobject_hero_info})
        if (group) rtf_hide_ui_list.push_back(group->node());
    // The arrows are kept as images to be faded, not as nodes to be switched off, because
    // _updateArrow sets their active state at each hero change and would bring them back.
    for (const auto& arrow : {c_button_prev, c_button_next})
        if (arrow)
            if (auto image = arrow->node()->getComponent<engine::Image>()) img_buttons.push_back(image.get());
}

void HeroUIScene::OnShowScene(const engine::Any& param) {
    HeroUISceneGen::OnShowScene(param);
    // Each code and method attached here is detached with the same pair in OnHideScene, so a new
    // observer needs a line in both places.
    Observer::getInstance().attach(ObserverCode::HERO_SHOW_CHANGE, {this, &HeroUIScene::_updateHeroShow}, true);
    Observer::getInstance().attach(ObserverCode::UPDATE_HERO_INFO, {this, &HeroUIScene::_onHeroBaseInfo}, true);
    Observer::getInstance().attach(ObserverCode::UPDATE_HERO_ATTRIBUTE, {this, &HeroUIScene::_onHeroAttribute}, false);
    // The favour feature supplies its own bus and two lists of codes: those in redraw refresh the
    // heart button, those in renamed rewrite only the name. Without the feature there is nothing
    // to attach.
    if (const HeroFavourHeart* heart = HeroPageTabs::favourHeart()) {
        for (int32_t code : heart->redraw) heart->bus().attach(code, {this, &HeroUIScene::_OnFavorDataChange}, false);
        for (int32_t code : heart->renamed)
            heart->bus().attach(code, {this, &HeroUIScene::_OnChangeHeroPrivateName}, false);
    }
    _chooseTab(param);
    postSound("bgm_main");
    MainMenu::dock(c_mainmenu_slot, MainMenuHighLightPos::HERO);
    _panel_control.CheckOpen();
    // Done after CheckOpen so that the armour toggle ends up visible whatever that pass decided,
    // since _chooseTab falls back to this tab.
    setShown(c_toggle_tab_armor, true);
}

// Picks the tab in a fixed order: the remembered one, then a text parameter, then a number, then
// the red dots. A remembered value counts only above TAB_ARMOR, so the reset in
// _OnClickButton_back hands the choice back to the parameter.
void HeroUIScene::_chooseTab(const engine::Any& param) {
    int type = HeroConst::TAB_ARMOR;
    if (_current_show_panel > HeroConst::TAB_ARMOR) {
        type = _current_show_panel;
    } else if (const auto* text = param.tryGet<std::string>(); text && !text->empty()) {
        // A link's parameter comes from tables and server texts: one that names no tab opens the first.
        type = engine::tryParseNumber<int>(*text).value_or(HeroConst::TAB_ARMOR);
    } else if (const auto* number = param.tryGet<int>()) {
        type = *number;
    } else {
        // The last tab, in registration order, whose toggle carries a lit red dot.
        _panel_control.Foreach([&type](int t, engine::Toggle* toggle, Tavrel::UITemplate*) {
            // Returning false keeps the walk going, so a later tab with a lit dot replaces an
            // earlier one. With no dot lit, type stays at TAB_ARMOR.
            if (toggle && redPointShown(*toggle->node())) type = t;
            return false;
        });
        // A tab found by its red dot is remembered here directly, so a later showing returns to it
        // even if the dot has gone out.
        _current_show_panel = type;
    }
    bool known = false;
    // The lambda returns what it has just assigned, so the walk ends at the match; going on would
    // overwrite known with false at the next tab. This tests only that the tab is registered, not
    // that its opening condition holds.
    _panel_control.Foreach([&](int t, engine::Toggle*, Tavrel::UITemplate*) { return known = t == type; });
    if (!known) type = HeroConst::TAB_ARMOR;
    _panel_control.Show(type);
}

void HeroUIScene::OnHideScene() {
    if (c_bg_cav) Tavrel::DynamicBackgroundManager::ClearBg(c_bg_cav->node());
    postSound("hero_sound_end");
    _clearHeroShow();
    Observer::getInstance().detach(ObserverCode::HERO_SHOW_CHANGE, {this, &HeroUIScene::_updateHeroShow});
    Observer::getInstance().detach(ObserverCode::UPDATE_HERO_INFO, {this, &HeroUIScene::_onHeroBaseInfo});
    Observer::getInstance().detach(ObserverCode::UPDATE_HERO_ATTRIBUTE, {this, &HeroUIScene::_onHeroAttribute});
    if (const HeroFavourHeart* heart = HeroPageTabs::favourHeart()) {
        for (int32_t code : heart->redraw) heart->bus().detach(code, {this, &HeroUIScene::_OnFavorDataChange});
        for (int32_t code : heart->renamed) heart->bus().detach(code, {this, &HeroUIScene::_OnChangeHeroPrivateName});
    }
    // The view change is a toggle, so an inactive info group means the page is being left in its
    // figure-only view. Running the toggle once more brings the panels back for the next showing.
    if (c_sceneobject_heroinfo && !c_sceneobject_heroinfo->node()->activeSelf()) _OnClickButton_viewchange();
    if (auto* audio = Tavrel::AudioManager::Instance()) audio->CleanAllSound();
    _panel_control.HideAllPanels();
    HeroUISceneGen::OnHideScene();
}

// Forgets the spine name and the hero along with the figure. Both serve as "already drawn" marks,
// and leaving either set would make the next redraw skip the figure or the job icon.
void HeroUIScene::_clearHeroShow() {
    _cur_showed_hero = nullptr;
    if (_spine_hero) Tavrel::SpineManager::destroySpine(_spine_hero);
    if (c_text_hero_name) c_text_hero_name->setText("");
    _cur_show_spine_name.clear();
}

void HeroUIScene::ShowPanel(int type) { _panel_control.Show(type); }

bool HeroUIScene::IfPanelShowed(int type) { return _panel_control.IfShowed(type); }

void HeroUIScene::OnLevelUpSuccess() {
    postSound("nvshen_shengji");
    if (auto* effects = Tavrel::UIEffectManager::Instance(); effects && c_sceneobject_hero_skin)
        effects->Play(kLevelUpEffect, c_sceneobject_hero_skin->node(), true, true, 0, kLevelUpEffectLife);
}

// Redraws the page for the store's shown hero. It can run many times for the same hero, so the
// figure is rebuilt and the voice line played only when the spine name differs, while the texts,
// stars and buttons are refreshed each time.
void HeroUIScene::_updateHeroShow(const engine::Any&) {
    HeroProxy::getInstance().CheckShownHeroRedDots();
    HeroRef hero = HeroProxy::getInstance().getShowHero();
    if (!hero) return;
    _cid = hero->cid;
    const std::string spine = SpineHeroUtil::GetSpineNameByHero(*hero);
    if (spine != _cur_show_spine_name) {
        // Must come before the new name is stored, because it clears that name. It also empties
        // _cur_showed_hero, so the call to _onHeroBaseInfo at the end runs in full.
        _clearHeroShow();
        _cur_show_spine_name = spine;
        if (c_sceneobject_hero_skin)
            _spine_hero = Tavrel::SpineManager::getInstance().getSpine(spine, c_sceneobject_hero_skin->node());
        // The manager returns the general spine interface; a figure that is not a SpineHero, or no
        // figure at all, skips the touch, scale and click setup.
        if (auto* figure = dynamic_cast<SpineHero*>(_spine_hero)) {
            figure->SetUseMultiTouch(true);
            figure->setScale(kFigureScale);
            figure->SetClickHeroCallback({this, [this](SpineHero*) { _playVoice(); }});
        }
        _playVoice();
    }
    _updateQuality(*hero);
    if (c_text_hero_name) c_text_hero_name->setText(hero->getNameShow());
    if (c_text_actor_name) c_text_actor_name->setText(hero->GetVoiceActorName());
    _updateStars(*hero);
    // The record's fight value shows at once; the attribute answer refreshes it.
    if (c_text_fight_value) c_text_fight_value->setText(std::to_string(hero->fight_value));
    _updateBG(*hero);
    _updateFavorButton(hero.get());
    _updateArrow();
    // The job icon, and the hero the heart and the rename button act on, follow the switch at once, not only
    // once the hero's details arrive (a lost answer would leave them on the hero shown before).
    _onHeroBaseInfo({});
}

void HeroUIScene::_playVoice() {
    HeroRef hero = HeroProxy::getInstance().getShowHero();
    if (!hero) return;
    const std::string clip = Utils::GetSpineSoundName(Heroes::wornSkin(*hero));
    // A skin without a clip name stays silent.
    if (clip.empty()) return;
    if (auto* audio = Tavrel::AudioManager::Instance()) audio->PlaySound(clip);
}

void HeroUIScene::_onTap() {
    if (auto* figure = dynamic_cast<SpineHero*>(_spine_hero)) figure->OnClick();
    _playVoice();
}

void HeroUIScene::_onHeroBaseInfo(const engine::Any&) {
    HeroRef hero = HeroProxy::getInstance().getShowHero();
    // Repeated announcements for the hero already handled stop here. The check relies on
    // _clearHeroShow to reset the reference when the figure changes.
    if (!hero || hero == _cur_showed_hero) return;
    // Set before the config test below, so the heart and rename buttons act on the new hero even
    // when it has no config row and the icon is left alone.
    _cur_showed_hero = hero;
    if (!hero->hero_config) return;
    if (c_image_job)
        c_image_job->setSprite(Utils::loadSprite(kJobIconPrefix + std::to_string(hero->job) + ".png", ownerKey()));
    if (c_text_hero_name) c_text_hero_name->setText(hero->getNameShow());
}

// Only the fight value is rewritten when attributes change, so the figure and the other widgets
// are not touched.
void HeroUIScene::_onHeroAttribute(const engine::Any&) {
    if (HeroRef hero = HeroProxy::getInstance().getShowHero())
        if (c_text_fight_value) c_text_fight_value->setText(std::to_string(hero->fight_value));
}

void HeroUIScene::_updateQuality(const HeroInfo& hero) {
    // All marks are switched off first, since the one lit for the previous hero may differ.
    for (const auto& mark : _dic_quality_level) setShown(mark, false);
    int level = hero.quality_level();
    // An advanced hero takes its level from the god hero row, and keeps its own when there is no
    // such row. Level 4, for example, lights index 3, the SR mark.
    if (hero.if_advance)
        if (engine::Ptr<GodHeroConfig> god = GodHeroConfig::Get(hero.cid)) level = god->quality_level;
    // A level without a mark shows none.
    if (level >= 1 && level <= kQualityLevels) setShown(_dic_quality_level[static_cast<std::size_t>(level - 1)], true);
}

// Draws five stars from two different counts. For a main hero the awake row gives one star count,
// and the part above five turns stars coloured: with 7, all five show and the first two are
// coloured. For other heroes the awake level sets how many show and the god awake level how many
// are coloured: awake 4 with god awake 2 shows four, two of them coloured.
void HeroUIScene::_updateStars(const HeroInfo& hero) {
    const int awake = hero.awake_info->awake();
    int shown = awake;
    if (hero.is_main_hero) {
        engine::Ptr<MainHeroAwakeConfig> row = MainHeroAwakeConfig::Get(awake);
        if (!row) return;
        shown = row->hero_star;
    }
    const int god = hero.awake_info->god_awake();
    for (int i = 0; i < kStarCount; ++i) {
        const auto& star = _lst_star_image[static_cast<std::size_t>(i)];
        if (!star) continue;
        star->node()->setActive(i < shown);
        // For a main hero with a count of 7, i = 1 gives 6 > 5 and is coloured, while i = 2 gives
        // 5 > 5 and stays red.
        const bool coloured = hero.is_main_hero ? shown - i > kGodStarOffset : i < god;
        star->setSprite(Utils::loadSprite(coloured ? kStarColour : kStarRed, ownerKey()));
    }
}

void HeroUIScene::_updateBG(const HeroInfo&) {
    // The skin rows name no animated scene and no still picture yet, so the page keeps its plain background.
    setShown(c_dungeon_map, false);
    setShown(c_image_bg, true);
}

void HeroUIScene::_updateFavorButton(const HeroInfo* hero) {
    const HeroFavourHeart* heart = HeroPageTabs::favourHeart();
    // Empty when the favour feature is absent, when there is no hero, or when the feature has no
    // look for this hero. In each case the heart button is hidden.
    const std::optional<HeroFavourHeart::Look> look = heart && hero ? heart->look(*hero) : std::nullopt;
    setShown(c_button_favorabliity, look.has_value());
    const bool vowed = look && look->vowed;
    // A look exists only if hero was not null, which is what allows hero to be dereferenced here.
    // A main hero gets the vowed picture without being vowed, but the rename button below still
    // needs a real vow.
    if (look) {
        setShown(c_img_unvowed, !vowed && !hero->is_main_hero);
        setShown(c_img_vowed, vowed || hero->is_main_hero);
    }
    if (!vowed && c_img_unvowed) c_img_unvowed->setFillAmount(look ? look->fill : 0.0f);
    setShown(c_button_set_private_name, vowed);
}

void HeroUIScene::_OnFavorDataChange(const engine::Any&) {
    _updateFavorButton(HeroProxy::getInstance().getShowHero().get());
}

void HeroUIScene::_OnChangeHeroPrivateName(const engine::Any&) {
    if (HeroRef hero = HeroProxy::getInstance().getShowHero())
        if (c_text_hero_name) c_text_hero_name->setText(hero->name());
}

void HeroUIScene::_updateArrow() {
    std::vector<HeroRef> order = HeroProxy::getInstance().getHeroSortList();
    HeroRef shown = HeroProxy::getInstance().getShowHero();
    // An empty list hides both arrows, and so does a list holding just the shown hero, which is
    // then both front and back.
    bool first = order.empty() || order.front() == shown;
    bool last = order.empty() || order.back() == shown;
    setShown(c_button_prev, !first);
    setShown(c_button_next, !last);
}

void HeroUIScene::_OnClickButton_back() {
    postSound("btn_return");
    // Forgets the remembered tab before leaving, so the next showing goes by its parameter or the
    // red dots again.
    _current_show_panel = HeroConst::TAB_ARMOR;
    Tavrel::SceneManager::instance().popScene();
}

void HeroUIScene::_OnClickButton_prev() {
    HeroUISceneGen::_OnClickButton_prev();
    HeroProxy::getInstance().SetPre();
}

void HeroUIScene::_OnClickButton_next() {
    HeroUISceneGen::_OnClickButton_next();
    HeroProxy::getInstance().SetNext();
}

// Flips each part from its own current state instead of setting a common one, so the parts stay
// together only if nothing else changes one of them in between.
void HeroUIScene::_OnClickButton_viewchange() {
    postSound("btn_view_change");
    Tavrel::LogService::LogButtonClick("hero_view_body");
    auto flip = [](engine::Node* node) {
        if (node) node->setActive(!node->activeSelf());
    };
    for (engine::Component* part : {static_cast<engine::Component*>(c_sceneobject_slider.get()),
                                    static_cast<engine::Component*>(c_sceneobject_hero_info.get()),
                                    static_cast<engine::Component*>(c_sceneobject_heroinfo.get()),
                                    static_cast<engine::Component*>(c_text_actor_name.get())})
        if (part) flip(part->node());
    if (c_mainmenu_slot) flip(c_mainmenu_slot->node());
    // The arrows' parent is flipped, not the arrows, because _updateArrow sets the active state of
    // the arrows themselves.
    if (c_button_prev && c_button_prev->node()->parent()) flip(c_button_prev->node()->parent());
}

void HeroUIScene::_OnClickButton_Favorabliity() {
    HeroUISceneGen::_OnClickButton_Favorabliity();
    // Uses the hero recorded by _onHeroBaseInfo, so the heart does nothing until a hero has been
    // drawn.
    if (const HeroFavourHeart* heart = HeroPageTabs::favourHeart(); heart && _cur_showed_hero)
        heart->open(*_cur_showed_hero);
}

void HeroUIScene::_OnClickButton_job() {
    postSound("btn_addition");
    Tavrel::openScreen(JobTipScreen{.hero = _cid});
}

void HeroUIScene::_OnClickbutton_set_private_name() {
    if (!_cur_showed_hero) return;
    HeroUISceneGen::_OnClickbutton_set_private_name();
    if (const HeroFavourHeart* heart = HeroPageTabs::favourHeart()) heart->rename(*_cur_showed_hero);
}

// Counts quick taps and flips the interface when enough have come in a row. After a long pause,
// taps at seconds 10, 11, 12, 13, 14 and 15 work like this: the one at 10 only resets the count,
// those at 11 to 15 raise it to 5, and the last one flips.
void HeroUIScene::_OnClickButton_HideUI() {
    if (!use_hide_ui) return;
    const int64_t now = Tavrel::TimeUtil::now();
    const int64_t since = now - last_click_time;
    last_click_time = now;
    // The gap is measured from the previous tap, not from the first of the series, and a gap of
    // exactly two seconds still counts as quick.
    if (since > kHideTapGapSeconds) {
        click_times = 0;
        return;
    }
    if (++click_times < kHideTaps) return;
    // Starting again from zero means five more quick taps flip the interface back.
    click_times = 0;
    HeroUISceneGen::_OnClickButton_HideUI();
    hide_ui = !hide_ui;
    for (const auto& group : rtf_hide_ui_list)
        if (group) group->setActive(!hide_ui);
    for (const auto& image : img_buttons)
        if (image) image->setAlpha(hide_ui ? 0.0f : 1.0f);
}

void HeroUIScene::_pickTab(int type, bool on, const char* report) {
    // A toggle also reports being switched off; only the tab that was switched on is remembered,
    // sounded and logged.
    if (!on) return;
    _current_show_panel = type;
    postSound("btn_switch1");
    Tavrel::LogService::LogButtonClick(report);
}

void HeroUIScene::_OnClickToggle_tab_armor(bool on) { _pickTab(HeroConst::TAB_ARMOR, on, "hero_armor"); }
void HeroUIScene::_OnClickToggle_tab_skill(bool on) { _pickTab(HeroConst::TAB_SKILL, on, "hero_skill"); }
void HeroUIScene::_OnClickToggle_tab_train(bool on) { _pickTab(HeroConst::TAB_TRAIN, on, "hero_train"); }
void HeroUIScene::_OnClickToggle_tab_gem(bool on) { _pickTab(HeroConst::TAB_GEM, on, "hero_gem"); }
void HeroUIScene::_OnClickToggle_tab_special_armor(bool on) {
    _pickTab(HeroConst::TAB_SPECIAL_ARMOR, on, "hero_special_armor");
}

namespace HeroPageTabs {
// Panels call this without holding the page; when UIManager has no HeroUIScene the request is
// dropped.
void showTab(int tab) {
    if (auto* page = Tavrel::UIManager::instance().GetUI<HeroUIScene>()) page->ShowPanel(tab);
}

void levelUpDone() {
    if (auto* page = Tavrel::UIManager::instance().GetUI<HeroUIScene>()) page->OnLevelUpSuccess();
}
}  // namespace HeroPageTabs
