/*
 * Runs the celebration as two stages joined by a per-frame poll. OnShowScene puts up the present
 * figure, fills in the texts, stars and skill for the coming step, starts the burst and registers
 * _onUpdate. That poll waits until c_xs_1 is inactive, then swaps the figure for _spine_name_next
 * and shows the info group. Every exit has to undo both halves, the figure in _spine_hero and the
 * registered poll, and OnHideScene does so. The hero's record is read in OnShowScene and its
 * helpers; the second stage needs just the stored figure name.
 */
#include "Game/HeroGrowth/ui/HeroAwakenCompleteUIScene.h"

#include "Game/Common/GuideSignals.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/HeroCommand.h"
#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Hero/HeroVoice.h"
#include "Game/Hero/Heroes.h"
#include "Game/Hero/SpineHeroUtil.h"
#include "Game/Hero/widgets/AwakeStarWidgets.h"
#include "Game/Hero/widgets/HeroPageTabs.h"
#include "Game/Hero/widgets/SkillWidgets.h"
#include "Game/Player/User.h"
#include "Game/Skin/HeroSkinUnlockConfig.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "framework/assets/AudioManager.h"
#include "framework/assets/SpineManager.h"
#include "framework/core/Global.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIWidgetAccess.h"

namespace {

using WidgetRefs::attach;

const Tavrel::ScreenClass<HeroAwakenCompleteUIScene> kScene{"Hero/HeroAwakenCompleteUIScene"};

using Tavrel::widgets::setShown;

// Reads past the end as 0, which is also the mark of a closed slot, so a shorter next list counts
// as having its last slots closed.
int32_t at(const std::vector<int32_t>& list, std::size_t index) { return index < list.size() ? list[index] : 0; }
}  // namespace

// With now {11, 0, 13} and next {12, 21, 13}, slot 0 first records 12 as an upgrade, then slot 1
// goes from 0 to 21 and returns {21, true}, dropping the upgrade. With next {12, 0, 14} no slot
// opens and the result is {14, false}.
AwakeSkillChange findAwakeSkillChange(const std::vector<int32_t>& now, const std::vector<int32_t>& next) {
    AwakeSkillChange change;
    for (std::size_t i = 0; i < now.size(); ++i) {
        const int32_t after = at(next, i);
        // A slot that is closed after the step is never reported, even if it held a skill before.
        if (after == 0) continue;
        if (now[i] == 0) return {after, true};
        if (now[i] != after) change.skill_id = after;
    }
    return change;
}

static const Tavrel::ScreenEntry<HeroAwakenCompleteScreen> kHeroAwakenCompleteScreenEntry{
    [](const HeroAwakenCompleteScreen& s) { HeroAwakenCompleteUIScene::Open(s.hero_id); }};

// The id has to travel as a std::string inside the Any, because OnShowScene asks for exactly that
// type and shows no hero for another one.
void HeroAwakenCompleteUIScene::Open(const std::string& hid) {
    Tavrel::SceneManager::instance().pushScene<HeroAwakenCompleteUIScene>(engine::Any(hid));
}

void HeroAwakenCompleteUIScene::OnAwake() {
    HeroAwakenCompleteUISceneGen::OnAwake();
    _skill_info = attach<ItemSkillInfoUITpl>(c_itemskillinfouitpl);
    _star_bar = attach<ItemHeroAwakenStarBarUITpl>(c_starbaruitpl_5);
    // The order is the quality order: _InitQualityLevel takes level 1 from index 0, so level 4 is
    // c_image_sr. Moving an entry changes which mark a level shows.
    _dic_quality_level = {c_image_n,       c_image_r,   c_image_r_plus,  c_image_sr,
                          c_image_sr_plus, c_image_ssr, c_image_ssr_plus};
}

std::string HeroAwakenCompleteUIScene::figure() const { return _spine_hero ? _spine_hero->spine_name : std::string(); }

// Must run before each getSpine call here, since that call's result overwrites _spine_hero, the
// one pointer kept to the figure.
void HeroAwakenCompleteUIScene::_releaseFigure() {
    if (_spine_hero) Tavrel::SpineManager::destroySpine(_spine_hero);
}

void HeroAwakenCompleteUIScene::OnShowScene(const engine::Any& param) {
    HeroAwakenCompleteUISceneGen::OnShowScene(param);
    Tavrel::uiHost().postSound("effect_awake", node());
    _releaseFigure();
    // Done before the early return below: a poll left from an earlier showing would otherwise go
    // on and put up that showing's next figure.
    Tavrel::Global::Instance()->unregisterUpdate({this, &HeroAwakenCompleteUIScene::_onUpdate});
    // Nothing of an earlier showing stays up when there is no hero to show.
    setShown(c_sceneobject_info.get(), false);
    const std::string* hid = param.tryGet<std::string>();
    HeroRef hero = hid ? Heroes::find(*hid) : nullptr;
    if (!hero || !hero->awake_info) return;

    const std::string voice = Utils::GetSpineSoundName(Heroes::wornSkin(*hero));
    if (auto* audio = Tavrel::AudioManager::Instance(); audio && !voice.empty()) audio->PlaySound(voice);
    const std::string now = SpineHeroUtil::GetSpineNameByHero(*hero);
    if (c_sceneobject_hero_skin)
        _spine_hero = Tavrel::SpineManager::getInstance().getSpine(now, c_sceneobject_hero_skin->node());
    // The record still holds the old step, so a hero stored at awake 2 looks for the skin unlocked
    // at 3.
    const int32_t next_awake = hero->awake_info->awake() + 1;
    engine::Ptr<HeroSkinUnlockConfig> skin =
        HeroSkinUnlockConfigManager::getInstance().GetAwakeSkin(hero->cid, next_awake);
    // Stored for _onUpdate, which runs frames later and no longer has the hero at hand.
    _spine_name_next = skin ? SpineHeroUtil::GetSpineNameBySkinCid(skin->id) : now;

    if (c_text_hero_name) c_text_hero_name->setText(hero->getNameShow());
    // The default heading is "awake". It has to be set before the helpers below, which turn it off
    // for an upgraded skill or for a step without a skill.
    setShown(c_c_text_awake.get(), true);
    setShown(c_c_text_upgrade.get(), false);
    if (hero->is_main_hero)
        _showMainHero(*hero);
    else
        _showHero(*hero);

    setShown(c_sceneobject_info.get(), false);
    setShown(c_juexinghecheng_effect.get(), false);
    // c_xs_1 must be active again before the poll is registered, because its earlier run left it
    // off and the first _onUpdate would then take the burst for finished. The effect itself goes
    // off and on so that it is activated anew.
    setShown(c_xs_1.get(), true);
    setShown(c_juexinghecheng_effect.get(), true);
    Tavrel::Global::Instance()->registerUpdate({this, &HeroAwakenCompleteUIScene::_onUpdate});
    User::triggerComment(ServerShared::CommentTriggerType::SR_AWAKE, hero->cid, kCommentDelay);
}

void HeroAwakenCompleteUIScene::_showMainHero(const HeroInfo& hero) {
    const int32_t awake = hero.awake_info->awake();
    engine::Ptr<MainHeroAwakeConfig> now = MainHeroAwakeConfig::Get(awake);
    engine::Ptr<MainHeroAwakeConfig> next = MainHeroAwakeConfig::Get(awake + 1);
    // Without the rows of both steps there is nothing to compare: the stars and quality stay hidden.
    if (!now || !next) {
        if (_star_bar) _star_bar->setStarCount(0);
        setShown(c_image_quality_level.get(), false);
        return;
    }
    if (_star_bar) {
        // A row with hero_star 7 gives a bar of seven and setStar(7, 2), two stars past
        // kMainHeroRedStars. With five stars or fewer the second number is zero or negative.
        _star_bar->setStarCount(next->hero_star);
        _star_bar->setStar(next->hero_star, next->hero_star - kMainHeroRedStars);
    }
    _InitQualityLevel(next->quality_level);
    setShown(c_image_quality_level.get(), true);
    const AwakeSkillChange change = findAwakeSkillChange(now->hash_set_skill_open, next->hash_set_skill_open);
    if (change.skill_id != 0) _showSkill(change.skill_id, change.is_new);
    if (!change.is_new) {
        setShown(c_c_text_awake.get(), false);
        setShown(c_c_text_upgrade.get(), true);
    }
}

void HeroAwakenCompleteUIScene::_showHero(const HeroInfo& hero) {
    const int32_t awake = hero.awake_info->awake();
    if (_star_bar) {
        // The bar is as long as the hero's highest awake level and is filled to the coming one:
        // awake 2 of 5 gives five stars with setStar(3, 0).
        _star_bar->setStarCount(hero.awake_info->awake_max());
        _star_bar->setStar(awake + 1, 0);
    }
    if (engine::Ptr<HeroAwakeConfig> row = HeroAwakeConfigManager::getInstance().GetConfig(awake + 1))
        _InitQualityLevel(row->hero_quality_level);
    // Has to be hidden explicitly, as an earlier showing of the main hero may have turned it on.
    setShown(c_image_quality_level.get(), false);
    const int32_t skill = hero.awake_info->skill_id_next();
    if (skill != 0) {
        _showSkill(skill, true);
        return;
    }
    // This awakening opens no skill: neither the skill row nor its heading and card, which would announce a new
    // skill over an empty box.
    setShown(c_itemskillinfouitpl.get(), false);
    setShown(c_c_text_awake.get(), false);
    setShown(c_image_skill_card.get(), false);
}

// Turns the row and the card back on because _showHero hides both for a step without a skill.
void HeroAwakenCompleteUIScene::_showSkill(int32_t skill_id, bool is_new) {
    if (_skill_info) _skill_info->setSkillId(skill_id, true, is_new);
    setShown(c_itemskillinfouitpl.get(), true);
    setShown(c_image_skill_card.get(), true);
}

void HeroAwakenCompleteUIScene::_InitQualityLevel(int32_t quality_level) {
    // Clearing first leaves exactly one mark for levels 1 to 7 and none for a level outside them;
    // level 8 clears the row and stops.
    for (const auto& mark : _dic_quality_level) setShown(mark.get(), false);
    // UR and above have no mark here.
    if (quality_level >= 1 && quality_level <= kQualityMarks)
        setShown(_dic_quality_level[static_cast<std::size_t>(quality_level - 1)].get(), true);
}

void HeroAwakenCompleteUIScene::_onUpdate() {
    // Without a c_xs_1 widget there is nothing to wait for, and the swap happens on the first
    // update.
    if (c_xs_1 && c_xs_1->node()->activeSelf()) return;
    // Unregistering here makes the swap happen once per showing; otherwise the figure would be
    // rebuilt on every frame after the burst.
    Tavrel::Global::Instance()->unregisterUpdate({this, &HeroAwakenCompleteUIScene::_onUpdate});
    _releaseFigure();
    if (c_sceneobject_hero_skin)
        _spine_hero = Tavrel::SpineManager::getInstance().getSpine(_spine_name_next, c_sceneobject_hero_skin->node());
    setShown(c_sceneobject_info.get(), true);
}

void HeroAwakenCompleteUIScene::OnHideScene() {
    HeroAwakenCompleteUISceneGen::OnHideScene();
    _releaseFigure();
    // The scene can close while the burst still plays. A poll left running would then create a
    // figure for a hidden scene.
    Tavrel::Global::Instance()->unregisterUpdate({this, &HeroAwakenCompleteUIScene::_onUpdate});
}

// Reads nothing of the hero, so the button also leaves a scene that found no hero to show.
void HeroAwakenCompleteUIScene::_OnClickButton_ok() {
    HeroAwakenCompleteUISceneGen::_OnClickButton_ok();
    Tavrel::SceneManager::instance().popScene();
    HeroPageTabs::showTab(HeroConst::TAB_SKILL);
    GuideSignals::trigger(ServerShared::SpecialTriggerType::HERO_AWAKE_COMPLETE);
}
