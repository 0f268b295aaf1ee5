/*
 * Fills a hero cell from a hero record and turns a click on it into a change of the shown hero.
 * setHero stores the hero and paints the pictures; the click handler later reads that stored hero,
 * so a cell that was never given one ignores clicks. Widgets are checked before use.
 */
#include "Game/Hero/widgets/ToggleHeroUITpl.h"

#include "Game/Common/PictureUtils.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/Heroes.h"
#include "engine/render/Image.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"

namespace {
const Tavrel::ScreenClass<ToggleHeroUITpl> kToggle{"Hero/Tpl/ToggleHeroUITpl"};
}  // namespace

void ToggleHeroUITpl::OnAwake() {
    ToggleHeroUITplGen::OnAwake();
    // The larger face is the selected look: it stands while the toggle is on.
    if (c_toggle_hero && c_image_hero_on) c_toggle_hero->setGraphic(c_image_hero_on.get());
    HideRedPoint();
}

void ToggleHeroUITpl::setHero(const HeroRef& value) {
    if (!value) return;
    // Stored before the config check, so a hero without a config still answers clicks while its
    // pictures stay as they were.
    hero = value;
    if (!value->hero_config) return;
    auto face = Utils::loadUserFace(Heroes::avatar(value->cid, 0), ownerKey());
    if (c_image_hero_off) c_image_hero_off->setSprite(face);
    if (c_image_hero_on) c_image_hero_on->setSprite(face);
    const std::array<engine::Ref<engine::Image>, kQualityFrames> frames = {
        c_image_quality1, c_image_quality2, c_image_quality3, c_image_quality4, c_image_quality5, c_image_quality6};
    // A reused cell may still show the previous hero's frame, so all are hidden first. Quality 3
    // then shows frames[2]; a quality outside 1 to 6 shows none.
    for (const auto& frame : frames)
        if (frame) frame->node()->setActive(false);
    const int32_t quality = value->hero_config->quality;
    if (quality >= 1 && quality <= kQualityFrames)
        if (const auto& frame = frames[static_cast<std::size_t>(quality - 1)]) frame->node()->setActive(true);
    if (c_image_state_battle) c_image_state_battle->node()->setActive(value->IsInBattle());
    if (c_image_state_adventure) c_image_state_adventure->node()->setActive(false);
}

void ToggleHeroUITpl::select(bool on) {
    // Silent, so a selection made by code does not run the click handler.
    if (c_toggle_hero) c_toggle_hero->setIsOnWithoutNotify(on);
}

void ToggleHeroUITpl::setToggleGroup(engine::ToggleGroup* group) {
    if (c_toggle_hero) c_toggle_hero->setGroup(group);
}

void ToggleHeroUITpl::HideRedPoint() {
    if (c_image_red_point) c_image_red_point->node()->setActive(false);
}

void ToggleHeroUITpl::_OnClickToggle_hero(bool on) {
    if (!hero) return;
    Tavrel::uiHost().postSound("btn_aurivel", node());
    if (on) HeroProxy::getInstance().setShowHero(hero, true);
}
