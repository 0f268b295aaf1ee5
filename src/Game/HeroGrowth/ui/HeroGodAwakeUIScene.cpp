/*
 * Takes one hero through the advance, paid in shards, and then through the god-awake levels, paid
 * in shards and coins. OnShowScene fixes _hero_cid, and each redraw looks up the roster record and
 * the config rows again from it. _ShowHeroInfo draws the figure, name and quality; _Refresh draws
 * the rest. The step button checks the cost and sends a request, whose success plays an animation
 * that ends in _Refresh: the advance goes through _TupoSuccess first, a god-awake level goes
 * straight to _PlayTranslateSkillEffect. Two flags steer the drawing: _init_if_advance keeps the
 * state at opening, and _init_for_anim is true until a step succeeds, so that the first draw does
 * not animate.
 */
#include "Game/HeroGrowth/ui/HeroGodAwakeUIScene.h"

#include "Game/Battle/SkillConfig.h"
#include "Game/Battle/SpineHero.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Common/PushRead.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Hero/HeroVoice.h"
#include "Game/Hero/Heroes.h"
#include "Game/Hero/SpineHeroUtil.h"
#include "Game/Hero/widgets/AwakeStarWidgets.h"
#include "Game/Hero/widgets/SkillWidgets.h"
#include "Game/HeroGrowth/HeroGodAwakeProxy.h"
#include "Game/HeroGrowth/HeroGrowthScreens.h"
#include "Game/Item/GodDebrisConfig.h"
#include "Game/Item/Thing.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Player/User.h"
#include "Game/Skin/HeroSkinUnlockConfig.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Toggle.h"
#include "engine/util/Number.h"
#include "framework/assets/AudioManager.h"
#include "framework/assets/SpineManager.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/Global.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/net/ResultCode.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIWidgetAccess.h"
#include "framework/ui/effects/UIEffects.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "platform/GameSDKManager.h"

using Tavrel::widgets::setShown;

namespace {

using WidgetRefs::attach;
using WidgetRefs::setText;

const Tavrel::ScreenClass<HeroGodAwakeUIScene> kScene{"Hero/HeroGodAwakeUIScene"};
const Tavrel::ScreenClass<GodAwakeSkillUITpl> kSkill{"Hero/Tpl/GodAwakeSkillUITpl"};
constexpr const char* kSkillIconFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/Skill/";
// Completed with the job number and ".png": job 3 loads img_job3.png. The skill folder above takes
// the row's icon text as it is, with no ending added.
constexpr const char* kJobIconPrefix = "Assets/Textures/UIResources/Common/~pictures/Icon/Job/img_job";
// The two god qualities that have an image on this screen; with another value both images stay
// hidden.
constexpr int32_t kGodQuality8 = 8, kGodQuality9 = 9;
constexpr int32_t kCoinMoney = 1;
// The timing of a step: the figure comes back after the breakthrough, then the new skill flies to its slot.
constexpr float kFigureBackDelay = 3.0f, kFlightAfterAdvance = 3.8f;
// Counted from the launch of the icon, it lands at 0.5, shrinks from 0.5 to 0.9 and is put back at
// 1.3 (kFlightTime + kFlightEndPause). Keep the last moment behind the end of the shrink, or the
// running tween would overwrite the restored scale.
constexpr float kFlightStart = 0.5f, kFlightTime = 0.5f, kShrinkDelay = 0.5f, kShrinkTime = 0.4f, kShrinkScale = 0.5f;
// The burst starts at 0.8, while the icon is still shrinking, and its life of 0.8 carries it past
// the redraw at 1.3.
constexpr float kBurstDelay = 0.8f, kBurstLife = 0.8f, kFlightEndPause = 0.8f;
constexpr float kUnlockFade = 1.0f, kStarDelay = 0.3f;
constexpr float kTipsLow = -170, kTipsHigh = 40, kTipsDelay = 0.5f, kTipsRise = 0.5f;
// Local x of the shard icon and of its count. An advanced hero also pays coins, so the shard part
// moves left to make room; before the advance it stands alone, nearer the middle.
constexpr float kCostIconAdvanced = -225, kCostIconBefore = -130, kGoodsAdvanced = -120, kGoodsBefore = -10;

// Moves a widget sideways and keeps its y. The null check lets callers pass widgets that the
// layout may lack.
void setLocalX(engine::Component* widget, float x) {
    if (!widget) return;
    glm::vec2 position = widget->node()->localPosition();
    position.x = x;
    widget->node()->setLocalPosition(position);
}

// The proxy gives a null stack when it has none for this hero, which counts as zero shards.
int heldShards(int32_t cid) {
    ThingPtr stack = HeroGodAwakeProxy::getInstance().GetGodDebrisInfo(cid);
    return stack ? stack->count() : 0;
}
}  // namespace

// Skill slot.

void GodAwakeSkillUITpl::OnAwakeFinished() {
    GodAwakeSkillUITplGen::OnAwakeFinished();
    if (c_text_level) c_text_level->setColor(engine::Color::rgba8(0xE0, 0x46, 0x3C));
}

void GodAwakeSkillUITpl::OnHide() {
    GodAwakeSkillUITplGen::OnHide();
    setShown(c_image_lock.get(), false);
    // An id of 0 makes _OnClickToggle_skill ignore the slot until _SetInfo fills it again.
    _skill_id = 0;
}

void GodAwakeSkillUITpl::SetInfoAssistant(SkillConfig& row, bool locked, bool red_dot, int32_t open_level,
                                          bool breakthrough) {
    // The label names the condition that opens the slot: the breakthrough itself, or a god-awake
    // level. open_level is not used in the first case.
    _SetInfo(row, locked, red_dot,
             breakthrough ? Lang::get("突破后开放") : Lang::format("SKILL_ASSISTANT_OPEN_LEVEL", open_level));
}

void GodAwakeSkillUITpl::_SetInfo(SkillConfig& row, bool locked, bool red_dot, const std::string& level_text) {
    _skill_id = row.sid;
    if (c_image_icon_skill) {
        c_image_icon_skill->setSprite(Utils::loadSprite(kSkillIconFolder + row.icon, ownerKey()));
        c_image_icon_skill->setGrey(locked);
    }
    setText(c_text_name, row.name());
    // The name and the lock exclude each other, while the condition text is written in both
    // states.
    setShown(c_text_name.get(), !locked);
    setShown(c_image_lock.get(), locked);
    setText(c_text_level, level_text);
    setShown(c_image_red_point.get(), red_dot);
}

// Takes away the selection image alone; the slot's skill id stays, so the slot can still be
// clicked.
void GodAwakeSkillUITpl::ClearSelect() { setShown(c_image_select.get(), false); }

void GodAwakeSkillUITpl::_OnClickToggle_skill(bool on) {
    // An empty slot returns before the generated handler, so a click on it has no effect at all.
    if (_skill_id == 0) return;
    GodAwakeSkillUITplGen::_OnClickToggle_skill(on);
    // A toggle reports going off as well as on. Opening the skill on both would answer the
    // deselection of a slot too.
    if (!on) return;
    if (func_click) func_click(_skill_id);
    setShown(c_image_red_point.get(), false);
}

// The screen.

static const Tavrel::ScreenEntry<HeroGodAwakeScreen> kHeroGodAwakeScreenEntry{
    [](const HeroGodAwakeScreen& s) { HeroGodAwakeUIScene::Open(s.hero ? std::to_string(s.hero) : std::string()); }};

// A text that is no number, the empty one included, leaves the Any empty, and OnShowScene then
// takes the hero store's shown hero. "1203" arrives as the int32_t 1203, the type asked for there.
void HeroGodAwakeUIScene::Open(const std::string& param) {
    engine::Any arg;
    if (auto cid = engine::tryParseNumber<int32_t>(param)) arg = *cid;
    Tavrel::SceneManager::instance().pushScene<HeroGodAwakeUIScene>(arg);
}

void HeroGodAwakeUIScene::OnAwake() {
    HeroGodAwakeUISceneGen::OnAwake();
    _thing_god_debris_need = attach<UIThing>(c_uithinguitpl);
    const std::array stars = {c_itemheroawakenstaruitpl_1, c_itemheroawakenstaruitpl_2, c_itemheroawakenstaruitpl_3,
                              c_itemheroawakenstaruitpl_4, c_itemheroawakenstaruitpl_5};
    for (std::size_t i = 0; i < stars.size(); ++i) _lst_star_bar[i] = attach<ItemHeroAwakenStarUITpl>(stars[i]);
    const std::array slots = {c_god_awake_skill_1, c_god_awake_skill_2, c_god_awake_skill_3,
                              c_god_awake_skill_4, c_god_awake_skill_5, c_god_awake_skill_6};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        GodAwakeSkillUITpl* slot = attach<GodAwakeSkillUITpl>(slots[i]);
        if (slot) slot->func_click = {this, &HeroGodAwakeUIScene::_OnClickSkill};
        // The widgets are listed active first, so the entry at index kActive becomes passive slot
        // 0. The order of this list must match the numbering that slot() uses.
        if (i < kActive)
            _lst_skill_assistant_active[i] = slot;
        else
            _lst_skill_assistant_passive[i - kActive] = slot;
    }
    if (c_image_click) {
        // The layout gives a plain image here; the Button is added if it has none, so that a click
        // can shake the chains.
        auto* button = c_image_click->node()->getOrAddComponent<engine::Button>();
        button->onClick.add({this, &HeroGodAwakeUIScene::_OnClickSuolianCallback});
    }
}

// One index runs over both groups, active slots first and passive ones after.
// _PlayTranslateSkillEffect relies on this when it passes a god-awake level as the index. An index
// outside both groups gives null, a negative one too, since the subtraction only makes it smaller.
GodAwakeSkillUITpl* HeroGodAwakeUIScene::slot(int index) const {
    if (index >= 0 && index < kActive) return _lst_skill_assistant_active[static_cast<std::size_t>(index)].get();
    index -= kActive;
    return index >= 0 && index < kPassive ? _lst_skill_assistant_passive[static_cast<std::size_t>(index)].get()
                                          : nullptr;
}

ItemHeroAwakenStarUITpl* HeroGodAwakeUIScene::star(int index) const {
    return index >= 0 && index < kStars ? _lst_star_bar[static_cast<std::size_t>(index)].get() : nullptr;
}

std::string HeroGodAwakeUIScene::figure() const { return _spine_hero ? _spine_hero->spine_name : std::string(); }

// The pointer is borrowed from the roster. Use it within the current call and ask again in a timer
// or a reply, as the methods here do; it is null for a hero the roster does not hold.
HeroInfo* HeroGodAwakeUIScene::_hero() const { return Heroes::find(_hero_cid).get(); }

void HeroGodAwakeUIScene::OnShowScene(const engine::Any& param) {
    HeroGodAwakeUISceneGen::OnShowScene(param);
    HeroRef shown = Heroes::shownHero();
    _hero_cid = param.getOr<int32_t>(shown ? shown->cid : 0);
    HeroInfo* hero = _hero();
    // Kept unchanged for the whole showing, so that later redraws can tell a hero who advanced
    // just now from one who came here advanced.
    _init_if_advance = hero && hero->if_advance;
    // Must be set before _Refresh, which would otherwise delay the newest star and slide the tip
    // on a plain opening.
    _init_for_anim = true;
    // The breakthrough images may still be on from an earlier showing, as _TupoSuccess turns them
    // on without asking whether the screen is shown.
    _HideImage();
    _ShowHeroInfo();
    _Refresh();
    Tavrel::uiHost().postSound("card_open", node());
}

void HeroGodAwakeUIScene::_HideImage() {
    setShown(c_image_liantiao.get(), false);
    setShown(c_shenxingjuexing_effect.get(), false);
}

void HeroGodAwakeUIScene::_ShowHeroInfo() {
    HeroInfo* hero = _hero();
    engine::Ptr<HeroConfig> row = HeroConfig::Get(_hero_cid);
    engine::Ptr<GodHeroConfig> god = GodHeroConfig::Get(_hero_cid);
    const int32_t quality = god ? god->quality_level : 0;
    setShown(c_image_quality_level_8.get(), quality == kGodQuality8);
    setShown(c_image_quality_level_9.get(), quality == kGodQuality9);
    if (hero) setText(c_text_hero_name, hero->getNameShow());
    if (c_image_job && row)
        c_image_job->setSprite(Utils::loadSprite(kJobIconPrefix + std::to_string(row->job) + ".png", ownerKey()));
    // Comes before the return below, so that a hero missing from the roster does not leave the
    // previous figure standing.
    _DestroySpineHero();
    // A hero the roster does not hold has no figure to show.
    if (!hero) return;
    const bool advanced = hero->if_advance;
    if (c_sceneobject_hero_skin) {
        // The figure is grey until the advance. The material is chosen when the spine is made, so
        // _TupoSuccess calls this method again to bring the figure back in colour.
        _spine_hero = Tavrel::SpineManager::getInstance().getSpine(
            SpineHeroUtil::GetSpineNameByGodAwake(_hero_cid), c_sceneobject_hero_skin->node(), advanced,
            advanced ? Tavrel::SpineMaterialType::NOMRAL : Tavrel::SpineMaterialType::GRAY);
        // The scale is set through SpineHero; a figure of another kind keeps its own size.
        if (auto* figure = dynamic_cast<SpineHero*>(_spine_hero)) figure->setScale(kFigureScale);
    }
    // Part of the figure's drawing, so the voice is heard on opening and again when the figure
    // returns after a breakthrough.
    const std::string voice = Utils::GetSpineSoundName(Heroes::wornSkin(*hero));
    if (auto* audio = Tavrel::AudioManager::Instance(); audio && !voice.empty()) audio->PlaySound(voice);
}

void HeroGodAwakeUIScene::_DestroySpineHero() {
    if (_spine_hero) Tavrel::SpineManager::destroySpine(_spine_hero);
}

void HeroGodAwakeUIScene::_RefreshWithHeroInfo() {
    _ShowHeroInfo();
    _Refresh();
}

void HeroGodAwakeUIScene::_Refresh() {
    HeroInfo* hero = _hero();
    engine::Ptr<GodHeroConfig> god = GodHeroConfig::Get(_hero_cid);
    // Leaves before anything is touched: when the hero or one of its rows is missing, the screen
    // keeps what it last drew. The helpers below count on awake_info being there.
    if (!hero || !HeroConfig::Get(_hero_cid) || !god || !hero->awake_info) return;
    _Clear();
    // Asked for on each redraw, since a finished step changes both the hero's level and the goods
    // left for the next one.
    Tavrel::RedDotManager::instance().TriggerCustomStateCheck(Tavrel::RedDotNodes::HERO_GOD_AWAKE_BUTTON, "");
    _UpdateSpineSuoLian(hero->if_advance);
    _UpdateAwakeInfoAssistant();
    _ShowSkillInfoAssistant(*hero, *god);
}

void HeroGodAwakeUIScene::_Clear() {
    for (int i = 0; i < kActive + kPassive; ++i)
        if (GodAwakeSkillUITpl* s = slot(i)) s->ClearSelect();
}

void HeroGodAwakeUIScene::_UpdateSpineSuoLian(bool advanced) { setShown(c_spine_suolian_parent.get(), !advanced); }

void HeroGodAwakeUIScene::_OnClickSuolianCallback() {
    // The click area does not depend on the chains, so it still gets clicks once they are hidden
    // after the advance; there is nothing to shake then.
    if (c_spine_suolian_parent && c_spine_suolian_parent->node()->activeInHierarchy())
        engine::tween::shake(c_spine_suolian_parent->node(), 0.4f, {12, 4});
}

void HeroGodAwakeUIScene::_UpdateAwakeInfoAssistant() {
    HeroInfo* hero = _hero();
    engine::Ptr<GodDebrisConfig> shards = GodDebrisConfig::Get(_hero_cid);
    engine::Ptr<GodHeroConfig> god = GodHeroConfig::Get(_hero_cid);
    if (!hero || !shards || !god || !hero->awake_info) return;
    const HeroAwakeInfo& awake = *hero->awake_info;
    const bool advanced = hero->if_advance;

    // The icon is built from a "type:id:count" text with a count of 0, because the price and the
    // held amount stand in c_text_goods, which _UpdateConsume writes.
    if (_thing_god_debris_need)
        _thing_god_debris_need->showThing(ThingFactory::create(std::to_string(static_cast<int>(ThingType::GodDebris)) +
                                                               ":" + std::to_string(_hero_cid) + ":0"),
                                          false, false, false, false, true);
    _ShowUnlockHero(advanced, *god);
    setShown(c_sceneobject_star.get(), advanced);
    setText(c_text_god_awake_info,
            advanced ? Lang::format("HERO_GOD_AWAKE_LEVEL_TEXT", awake.god_awake()) : Lang::get("神性觉醒"));
    if (advanced) _ShowStars(awake);

    // At the highest level there is no next row to price, so the cost group is hidden without
    // being filled. The button is still updated, to turn grey and show the "full" text.
    const bool not_full = awake.god_awake() < awake.god_awake_max();
    if (not_full) _ShowNextStep(awake, advanced);
    setShown(c_sceneobject_assistant.get(), not_full);
    _UpdateAwakeButton(awake, advanced, *god, *shards);
}

// Before the advance: the hero to unlock, its name and quality, shown until the advance fades them out.
void HeroGodAwakeUIScene::_ShowUnlockHero(bool advanced, const GodHeroConfig& god) {
    if (c_sceneobject_unlock_hero) {
        // Decided by the state at opening, not the present one. A hero who advances during this
        // showing has _init_if_advance false and advanced true, which is the one case that fades;
        // on the next showing the panel is hidden from the start.
        setShown(c_sceneobject_unlock_hero.get(), !_init_if_advance);
        if (!_init_if_advance) {
            auto* group = c_sceneobject_unlock_hero->node()->getOrAddComponent<engine::CanvasGroup>();
            if (advanced)
                engine::tween::alpha(group, 0, kUnlockFade);
            else
                group->setAlpha(1);
        }
    }
    // The name and quality stay as they were while the panel fades out.
    if (advanced) return;
    if (engine::Ptr<HeroSkinUnlockConfig> skin =
            HeroSkinUnlockConfig::Get(*SpineHeroUtil::composedSkinId("10" + std::to_string(_hero_cid) + "200")))
        setText(c_text_unlock_hero_name, Lang::get(skin->avatar_name));
    setShown(c_unlock_hero_quality_8.get(), god.quality_level == kGodQuality8);
    setShown(c_unlock_hero_quality_9.get(), god.quality_level == kGodQuality9);
}

// The five stars: lit up to the god-awake level (the one just reached lights after a moment), red up to the
// awake level, empty above it.
void HeroGodAwakeUIScene::_ShowStars(const HeroAwakeInfo& awake) {
    for (int i = 0; i < kStars; ++i) {
        ItemHeroAwakenStarUITpl* s = star(i);
        if (!s) continue;
        // With awake 4 and god-awake 2, stars 0 and 1 are coloured, 2 and 3 red, and 4 empty. The
        // awake test comes first, so a star above the awake level stays empty whatever the
        // god-awake level says.
        if (i >= awake.awake()) {
            s->ShowStar(AwakeStarType::EMPTY);
        } else if (i < awake.god_awake()) {
            // Picks the single star of the newest level, and not on the first draw. It keeps its
            // former look until the timer fires kStarDelay later.
            const bool just_reached = i == awake.god_awake() - 1 && !_init_for_anim;
            if (!just_reached) {
                s->ShowStar(AwakeStarType::CLOUR);
            } else {
                engine::Ref<ItemHeroAwakenStarUITpl> later = s;
                Tavrel::Global::Instance()->registerScheduleOnce(
                    kStarDelay, {s, [later] { later->ShowStar(AwakeStarType::CLOUR); }});
            }
        } else {
            s->ShowStar(AwakeStarType::RED);
        }
    }
}

// The cost of the next step, or the tip that the hero must awake further first.
void HeroGodAwakeUIScene::_ShowNextStep(const HeroAwakeInfo& awake, bool advanced) {
    // Fills in the price even when the tip is about to replace it; the consume group's visibility
    // is settled afterwards.
    _UpdateConsume();
    setShown(c_sceneobject_consume.get(), true);
    setText(c_text_god_awake_tips, Lang::format("HERO_GOD_AWAKE_TIPS", awake.awake() + 1, awake.awake()));
    // The next god-awake level needs a normal awake level at least as high. At awake 3 and
    // god-awake 3 the hero waits, and the tip is given 4 and 3; at awake 4 the cost is shown
    // instead.
    const bool waits_for_awake = advanced && awake.awake() < awake.god_awake() + 1;
    if (waits_for_awake) {
        setShown(c_sceneobject_consume.get(), false);
        setShown(c_text_god_awake_tips.get(), true);
        // After a step the tip is set low and rises into place. On the first draw it is left where
        // it stands.
        if (!_init_for_anim && c_text_god_awake_tips) {
            engine::Node* tips = c_text_god_awake_tips->node();
            tips->setLocalPosition({tips->localPosition().x, kTipsLow});
            engine::tween::moveLocalY(tips, kTipsHigh, kTipsRise).setDelay(kTipsDelay);
        }
    } else {
        setShown(c_text_god_awake_tips.get(), false);
    }
    // The advance costs shards alone, so the coin parts are hidden and the shard parts move over.
    setShown(c_text_coin.get(), advanced);
    setShown(c_image_coin.get(), advanced);
    setLocalX(_thing_god_debris_need.get(), advanced ? kCostIconAdvanced : kCostIconBefore);
    setLocalX(c_text_goods.get(), advanced ? kGoodsAdvanced : kGoodsBefore);
}

// The step button, grey while the step cannot be paid for or the hero must awake further first.
void HeroGodAwakeUIScene::_UpdateAwakeButton(const HeroAwakeInfo& awake, bool advanced, const GodHeroConfig& god,
                                             const GodDebrisConfig& shards) {
    const bool not_full = awake.god_awake() < awake.god_awake_max();
    const int held = heldShards(_hero_cid);
    // The price of a step stands in the row of the level it leads to: a hero at god-awake 2 is
    // charged by row 3. At the top level there may be no such row.
    engine::Ptr<HeroGodAwakeConfig> row =
        HeroGodAwakeConfigManager::getInstance().getConfig(god.quality_level, awake.god_awake() + 1);
    bool grey;
    // The !row test must stay ahead of the uses of row in this chain, since the evaluation stops
    // at the first true part. Before the advance the hero's shard row sets the price and coins
    // play no part.
    if (advanced)
        grey = !not_full || !row || held < row->stone_need || awake.awake() < awake.god_awake() + 1 ||
               User::coin < row->coin_need;
    else
        grey = held < shards.position_count;
    if (c_image_btn) c_image_btn->setGrey(grey);
    if (c_button_god_awake) c_button_god_awake->setInteractable(!grey);
    // The "full" text needs an advanced hero at the highest level; in the other cases the button
    // offers the breakthrough.
    setText(c_text_btn, Lang::get(!advanced || not_full ? "神性突破" : "觉醒已满"));
}

void HeroGodAwakeUIScene::_UpdateConsume() {
    HeroInfo* hero = _hero();
    engine::Ptr<GodDebrisConfig> shards = GodDebrisConfig::Get(_hero_cid);
    engine::Ptr<GodHeroConfig> god = GodHeroConfig::Get(_hero_cid);
    if (!hero || !shards || !god || !hero->awake_info) return;
    const int held = heldShards(_hero_cid);
    // An early return that leaves the coin text alone, as _ShowNextStep hides it before the
    // advance.
    if (!hero->if_advance)
        return setText(c_text_goods, Tavrel::ColorUtil::makeRichTextCountNeed(shards->position_count, held));
    engine::Ptr<HeroGodAwakeConfig> row =
        HeroGodAwakeConfigManager::getInstance().getConfig(god->quality_level, hero->awake_info->god_awake() + 1);
    // Without a row for the next level both texts keep their last content.
    if (!row) return;
    setText(c_text_goods, Tavrel::ColorUtil::makeRichTextCountNeed(row->stone_need, held));
    setText(c_text_coin, Tavrel::ColorUtil::makeRichTextCountNeed(row->coin_need, User::coin));
}

void HeroGodAwakeUIScene::_ShowSkillInfoAssistant(HeroInfo& hero, GodHeroConfig& god) {
    HeroGodAwakeConfigManager& table = HeroGodAwakeConfigManager::getInstance();
    // Takes the row of the level already reached, where the price uses the one after it. A quality
    // therefore needs a row for level 0 too; without it no slot is filled.
    engine::Ptr<HeroGodAwakeConfig> row = table.getConfig(god.quality_level, hero.awake_info->god_awake());
    if (!row) return;
    const std::set<int32_t>& open = row->hash_set_skill_open;
    // These are counts, not ids: a slot is open when its index is below the count, so skills open
    // in list order. With a count of 2, slots 0 and 1 are open and slot 2 is locked.
    const int32_t active_open = god.getSkillIdActiveOpenCount(open);
    const int32_t passive_open = god.getSkillIdPassiveOpenCount(open);
    for (int a = 0; a < kActive; ++a) {
        GodAwakeSkillUITpl* s = slot(a);
        if (!s) continue;
        engine::Ptr<SkillConfig> skill = static_cast<std::size_t>(a) < god.lst_skill_ids_active.size()
                                             ? SkillConfig::Get(god.lst_skill_ids_active[static_cast<std::size_t>(a)])
                                             : nullptr;
        // A slot past the end of the skill list, or one whose skill has no row, is hidden rather
        // than left with another hero's skill.
        s->node()->setActive(static_cast<bool>(skill));
        if (skill)
            s->SetInfoAssistant(*skill, !hero.if_advance || a >= active_open, false,
                                table.getSkillOpenAwake(god.quality_level, a + 1), a == 0 && !hero.if_advance);
    }
    for (int p = 0; p < kPassive; ++p) {
        GodAwakeSkillUITpl* s = slot(kActive + p);
        if (!s) continue;
        engine::Ptr<SkillConfig> skill = static_cast<std::size_t>(p) < god.lst_skill_ids_passive.size()
                                             ? SkillConfig::Get(god.lst_skill_ids_passive[static_cast<std::size_t>(p)])
                                             : nullptr;
        s->node()->setActive(static_cast<bool>(skill));
        // The open-level lookup numbers the slots from 1 across both groups: passive slot 0 asks
        // for kActive + 1. Passive slots depend on the count alone.
        if (skill)
            s->SetInfoAssistant(*skill, p >= passive_open, false,
                                table.getSkillOpenAwake(god.quality_level, kActive + p + 1), false);
    }
}

void HeroGodAwakeUIScene::_OnClickButton_god_awake() {
    HeroGodAwakeUISceneGen::_OnClickButton_god_awake();
    // The grey state of the button dates from the last redraw, so the conditions are checked again
    // here against the present record and goods.
    HeroInfo* hero = _hero();
    if (!hero) return;
    // The main hero is refused before any table is read, so the player gets the message even where
    // rows for it are missing.
    if (hero->is_main_hero) return Utils::alertCode(ServerShared::ResultCode::MAIN_HERO_CAN_NOT_ADVANCE);
    engine::Ptr<GodHeroConfig> god = GodHeroConfig::Get(_hero_cid);
    if (!hero->awake_info || !god) return;
    // The request names the hero by its hid, while the screen itself works with the cid.
    const std::string hid = hero->hid;
    if (!hero->if_advance) {
        engine::Ptr<GodDebrisConfig> shards = GodDebrisConfig::Get(_hero_cid);
        if (!shards) return;
        // The shards are checked against the same position_count that the cost text and the grey
        // state use; change the three together.
        if (!Utils::checkThingEnough(ServerShared::ThingType::GodDebris, _hero_cid, shards->position_count, true))
            return;
        GameSDKManager::getInstance().ReportGameEvent("custom_active", "hero_get_UR", "1");
        return HeroGodAwakeCommand::RequestHeroAdvance(hid, {this, &HeroGodAwakeUIScene::_TupoSuccess});
    }
    HeroGodAwakeConfigManager& table = HeroGodAwakeConfigManager::getInstance();
    const HeroAwakeInfo& awake = *hero->awake_info;
    // Has to come before the row lookup below: a hero at the top has no next row to find, and the
    // click would end without a message.
    if (awake.god_awake() >= table.getAwakeCountMax(god->quality_level))
        return Utils::alertCode(ServerShared::ResultCode::HERO_GOD_AWAKE_MAX);
    // The same rule as waits_for_awake in _ShowNextStep, here answered with its own result code:
    // god-awake 3 with awake 3 is refused, with awake 4 it goes on.
    if (awake.awake() < awake.god_awake() + 1)
        return Utils::alertCode(ServerShared::ResultCode::HERO_NORMAL_AWAKE_NOT_REACH);
    engine::Ptr<HeroGodAwakeConfig> row = table.getConfig(god->quality_level, awake.god_awake() + 1);
    if (!row) return;
    if (!Utils::checkThingEnough(ServerShared::ThingType::GodDebris, _hero_cid, row->stone_need, true)) return;
    // Coins are checked after shards, so a player short of both hears about the shards. This call
    // passes false as its last argument and the prompt is raised here.
    if (!Utils::checkThingEnough(ServerShared::ThingType::Money, kCoinMoney, row->coin_need, false))
        return Prompt::autoAlert(Lang::get("金币不足"));
    // A level has no breakthrough to play, so its reply goes directly to the skill's flight.
    HeroGodAwakeCommand::RequestHeroGodAwake(hid, {this, &HeroGodAwakeUIScene::_PlayTranslateSkillEffect});
}

void HeroGodAwakeUIScene::_TupoSuccess() {
    Tavrel::uiHost().postSound("shenxing_tupo", node());
    // Hidden by hand because the redraw that would do it comes only at the end of the flight.
    setShown(c_spine_suolian_parent.get(), false);
    setShown(c_image_liantiao.get(), true);
    setShown(c_shenxingjuexing_effect.get(), true);
    // The step's timers are not cancelled when the screen goes: each one ends in a redraw of a shown screen only.
    Tavrel::Global::Instance()->registerScheduleOnce(kFigureBackDelay, {this, [this] {
                                                                            if (IsShow()) _ShowHeroInfo();
                                                                        }});
    // Both delays count from the reply: the figure returns at 3.0 and the flight begins 0.8 later.
    // Keep this one the longer, so that the skill does not fly before the figure is back.
    Tavrel::Global::Instance()->registerScheduleOnce(kFlightAfterAdvance, {this, [this] {
                                                                               if (IsShow())
                                                                                   _PlayTranslateSkillEffect();
                                                                           }});
}

void HeroGodAwakeUIScene::_PlayTranslateSkillEffect() {
    // A reply that comes after the screen went has nothing to animate; the next showing draws the new state.
    if (!IsShow()) return;
    // From here on the redraws of this showing animate the newest star and the tip. It must be
    // cleared before any _Refresh below.
    _init_for_anim = false;
    HeroInfo* hero = _hero();
    engine::Ptr<GodHeroConfig> god = GodHeroConfig::Get(_hero_cid);
    if (!hero || !hero->awake_info || !god) return;
    // Read as the level after the step, and used directly as a slot index: a hero who has just
    // advanced stands at 0 and opens active slot 0, and level kActive + 1 opens passive slot 1.
    const int32_t at = hero->awake_info->god_awake();
    const std::vector<int32_t>& list = at < kActive ? god->lst_skill_ids_active : god->lst_skill_ids_passive;
    const int32_t index = at < kActive ? at : at - kActive;
    // The bounds test covers a level past the end of the list, which then counts as opening no
    // skill.
    engine::Ptr<SkillConfig> skill =
        index >= 0 && static_cast<std::size_t>(index) < list.size() ? SkillConfig::Get(list[index]) : nullptr;
    GodAwakeSkillUITpl* target = slot(at);
    // A level that opens no skill has nothing to fly: the screen redraws at once.
    if (!skill || !c_big_icon || !target) return _Refresh();
    if (c_image_icon_skill)
        c_image_icon_skill->setSprite(Utils::loadSprite(kSkillIconFolder + skill->icon, ownerKey()));
    Tavrel::uiHost().postSound("shenxing_juexing", node());
    setShown(c_big_icon.get(), true);
    engine::Node* icon = c_big_icon->node();
    // Remembered so that the same icon can be put back for the next step; the tweens below move
    // and shrink it in place.
    const glm::vec2 from = icon->localPosition();
    engine::Ref<GodAwakeSkillUITpl> goal = target;
    Tavrel::Global::Instance()->registerScheduleOnce(
        kFlightStart,
        {this, [this, icon, from, goal] {
             // Nothing has moved yet at this point, so hiding the icon is enough to end the flight
             // cleanly.
             if (!goal || !IsShow()) {
                 setShown(c_big_icon.get(), false);
                 return;
             }
             // The slot and the icon can have different parents. The tween works in the icon's
             // local space, so the slot's world position is converted into that of the icon's
             // parent.
             const glm::vec2 to = icon->parent()->toLocal(goal->node()->worldPosition());
             engine::tween::path(icon, {to}, kFlightTime, engine::PathKind::CatmullRom).setEase(engine::Ease::Linear);
             // The delay equals the flight time, so the icon begins to shrink as it reaches the
             // slot.
             engine::tween::scale(icon, kShrinkScale, kShrinkTime).setDelay(kShrinkDelay);
             engine::tween::delayedCall(kBurstDelay, {this, [goal] {
                                                          auto* effects = Tavrel::UIEffectManager::Instance();
                                                          if (effects && goal)
                                                              effects->Play("jinengbao_Effect", goal->node(), true,
                                                                            true, 0, kBurstLife);
                                                      }});
             engine::tween::delayedCall(kFlightTime + kFlightEndPause, {this, [this, icon, from] {
                                                                            // The icon is restored and hidden even if the screen
                                                                            // has gone in the meantime, or the next flight would
                                                                            // start small and from the wrong place. Just the
                                                                            // redraw depends on the screen being shown.
                                                                            icon->setLocalScale(1);
                                                                            icon->setLocalPosition(from);
                                                                            setShown(c_big_icon.get(), false);
                                                                            if (IsShow()) _Refresh();
                                                                        }});
         }});
}

void HeroGodAwakeUIScene::_OnClickSkill(int32_t skill_id) { SkillUIDialog::Open(skill_id); }

void HeroGodAwakeUIScene::_OnClickButton_back() {
    Tavrel::uiHost().postSound("btn_return", node());
    Tavrel::SceneManager::instance().popScene();
}

void HeroGodAwakeUIScene::_OnClickButton_job() {
    Tavrel::uiHost().postSound("btn_addition", node());
    Tavrel::openScreen(JobTipScreen{.hero = _hero_cid});
}

void HeroGodAwakeUIScene::_OnClickButton_help() {
    HeroGodAwakeUISceneGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{kFaqId});
}

void HeroGodAwakeUIScene::OnHideScene() {
    HeroGodAwakeUISceneGen::OnHideScene();
    _Clear();
    _HideImage();
    // The figure is not released here: it lasts until the next _ShowHeroInfo or OnDestroyed.
    // OnShowScene sets this flag to true again before it draws.
    _init_for_anim = false;
    // The skill dialog opened from a slot is a pop-up of its own and would stay up over the
    // following screen, so it is removed if it is showing.
    if (auto* dialog = Tavrel::UIManager::instance().GetUI<SkillUIDialog>();
        dialog && Tavrel::PopUpManager::instance().IsShow(dialog))
        Tavrel::PopUpManager::instance().RemovePopUp(dialog);
}

void HeroGodAwakeUIScene::OnDestroyed() {
    // Released before the generated teardown, while the node that the figure was created under
    // still belongs to a live screen.
    _DestroySpineHero();
    HeroGodAwakeUISceneGen::OnDestroyed();
}
