/*
 * Draws the page of the store's shown hero and keeps it in step through observers. Between
 * OnShowScene and OnHideScene the page listens to three notices: a change of shown hero or of hero
 * info redraws everything, while an attribute notice rewrites just the fight value. The arrow
 * buttons draw nothing themselves; they ask the store to step to another hero, and the page relies
 * on the store's notice to redraw.
 */
#include "Game/Hero/HeroUIScene.h"

#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Lobby/MainMenuUITpl.h"
#include "framework/core/Observer.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"

namespace {
const Tavrel::ScreenClass<HeroUIScene> kHeroScene{HeroUIScene::PREFAB_PATH};
const engine::Color kColouredStar = engine::Color::rgba8(242, 201, 76);
const engine::Color kRedStar = engine::Color::rgba8(214, 69, 65);
}  // namespace

void HeroUIScene::Open(const std::string& param) {
    HeroProxy& store = HeroProxy::getInstance();
    // Gives the store a shown hero before the page is pushed, since the page has no hero of its
    // own to fall back on.
    if (!store.getShowHero())
        if (HeroRef main = store.getMainHero()) store.setShowHero(main, false);
    engine::Any arg;
    // An empty parameter travels as an empty Any, not as an empty string.
    if (!param.empty()) arg = param;
    Tavrel::SceneManager::instance().pushScene<HeroUIScene>(arg);
}

void HeroUIScene::OnShowScene(const engine::Any& param) {
    HeroUISceneGen::OnShowScene(param);
    Observer::getInstance().attach(ObserverCode::HERO_SHOW_CHANGE, {this, &HeroUIScene::_updateHeroShow}, true);
    Observer::getInstance().attach(ObserverCode::UPDATE_HERO_INFO, {this, &HeroUIScene::_updateHeroShow}, false);
    Observer::getInstance().attach(ObserverCode::UPDATE_HERO_ATTRIBUTE, {this, &HeroUIScene::_onHeroAttribute}, true);
    postSound("bgm_main");
    if (MainMenuUITpl* menu = MainMenuUITpl::Instance()) {
        menu->Show(c_mainmenu_slot->node());
        menu->setHighLightPos(MainMenuHighLightPos::HERO);
    }
}

void HeroUIScene::OnHideScene() {
    // Mirrors the attach calls pair by pair; a listener left behind could still call into the
    // hidden page.
    Observer::getInstance().detach(ObserverCode::HERO_SHOW_CHANGE, {this, &HeroUIScene::_updateHeroShow});
    Observer::getInstance().detach(ObserverCode::UPDATE_HERO_INFO, {this, &HeroUIScene::_updateHeroShow});
    Observer::getInstance().detach(ObserverCode::UPDATE_HERO_ATTRIBUTE, {this, &HeroUIScene::_onHeroAttribute});
    postSound("hero_sound_end");
    HeroUISceneGen::OnHideScene();
}

void HeroUIScene::_updateHeroShow(const engine::Any&) {
    HeroRef hero = HeroProxy::getInstance().getShowHero();
    // Without a shown hero the page keeps what it last drew.
    if (!hero) return;
    _cid = hero->cid;
    _updateQuality(*hero);
    c_text_hero_name->setText(hero->getNameShow());
    _updateStars(*hero);
    c_text_fight_value->setText(std::to_string(hero->fight_value));
    _updateArrow();
}

void HeroUIScene::_onHeroAttribute(const engine::Any&) {
    if (HeroRef hero = HeroProxy::getInstance().getShowHero())
        c_text_fight_value->setText(std::to_string(hero->fight_value));
}

void HeroUIScene::_updateQuality(const HeroInfo& hero) {
    // The order is the quality level: index 0 is level 1 (c_image_n) and index 8 is level 9
    // (c_image_ur_plus). A new mark must be inserted at its level, with kQualityLevels raised to
    // match.
    const std::array<engine::Ref<engine::Image>, kQualityLevels> marks = {
        c_image_n,   c_image_r,        c_image_r_plus, c_image_sr,     c_image_sr_plus,
        c_image_ssr, c_image_ssr_plus, c_image_ur,     c_image_ur_plus};
    for (const auto& mark : marks) mark->node()->setActive(false);
    // A level without a mark shows none.
    int level = hero.quality_level();
    if (level >= 1 && level <= static_cast<int>(marks.size()))
        marks[static_cast<std::size_t>(level - 1)]->node()->setActive(true);
}

void HeroUIScene::_updateStars(const HeroInfo& hero) {
    const std::array<engine::Ref<engine::Image>, kStarCount> stars_shown = {c_image_star1, c_image_star2, c_image_star3,
                                                                            c_image_star4, c_image_star5};
    int awake = hero.awake_info->awake();
    if (hero.is_main_hero) {
        engine::Ptr<MainHeroAwakeConfig> row = MainHeroAwakeConfig::Get(awake);
        // For the main hero the awake value is only a key into the table; a missing row counts as
        // 0 stars and hides them all.
        int stars = row ? row->hero_star : 0;
        for (int i = 0; i < kStarCount; ++i) {
            const auto& star = stars_shown[static_cast<std::size_t>(i)];
            star->node()->setActive(i < stars);
            // With 7 stars all five show, the first two coloured (7 and 6 are above 5) and the
            // other three red. With 5 or fewer, each visible star is red.
            star->setColor(stars - i > kGodStarOffset ? kColouredStar : kRedStar);
        }
        return;
    }
    int god = hero.awake_info->god_awake();
    for (int i = 0; i < kStarCount; ++i) {
        const auto& star = stars_shown[static_cast<std::size_t>(i)];
        // Other heroes use the two counts directly: awake 4 and god 2 show two coloured stars, two
        // red ones and hide the fifth.
        star->node()->setActive(i < awake);
        star->setColor(i < god ? kColouredStar : kRedStar);
    }
}

void HeroUIScene::_updateArrow() {
    std::vector<HeroRef> order = HeroProxy::getInstance().getHeroSortList();
    HeroRef shown = HeroProxy::getInstance().getShowHero();
    // A list of one shown hero is first and last at once, so both arrows hide, as they do for an
    // empty list.
    bool first = order.empty() || order.front() == shown;
    bool last = order.empty() || order.back() == shown;
    c_button_prev->node()->setActive(!first);
    c_button_next->node()->setActive(!last);
}

void HeroUIScene::_OnClickButton_back() {
    HeroUISceneGen::_OnClickButton_back();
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
