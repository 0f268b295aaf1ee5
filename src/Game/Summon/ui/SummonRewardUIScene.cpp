/*
 * Plays back a summon's results as a chain of callbacks. _SetThingArray shuffles the received
 * items into _lst_thing, spawns pooled cells into _lst_reward and starts the opening effect; when
 * its frames run out, _ShowRewardOneByOne picks the reveal for the item at _index_show. The
 * continue button, or a plain item directly, leads to _PlayReward, which advances the index and
 * plays the cell, whose complete_action calls _ShowRewardOneByOne again until the items are used
 * up. Skip-all plays the remaining cells at once. While the scene is visible, observers keep the
 * cost of another summon current.
 */
#include "Game/Summon/ui/SummonRewardUIScene.h"

#include "CommonProtocol.pb.h"
#include "Game/Summon/SummonRecord.h"

#include <algorithm>
#include <limits>
#include <string>

#include "Game/Common/PictureUtils.h"
#include "Game/GiftPack/CustomGiftProxy.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/HeroInfo.h"
#include "Game/Hero/SpineHeroUtil.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/ItemConfigs.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Player/User.h"
#include "Game/Relic/RelicConfigs.h"
#include "Game/Summon/SummonCommand.h"
#include "Game/Summon/SummonCost.h"
#include "Game/Summon/SummonProxy.h"
#include "Game/Summon/ui/SummonNewUIScene.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "framework/assets/AudioManager.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Global.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/NoticeBarUIFlow.h"

using ServerShared::HeroQualityLevel;
using ServerShared::SummonQualityColor;
using ServerShared::ThingType;

namespace {
const Tavrel::ScreenClass<SummonRewardUIScene> kRewardScene{SummonRewardUIScene::PREFAB_PATH};

constexpr const char* kOpenEffect = "Summon/Effect/SummonOpenEffectUITpl";
constexpr const char* kLoopEffect = "Summon/Effect/SummonLoopEffectUITpl";
constexpr const char* kShortEffect = "Summon/Effect/SummonShortEffectUITpl";
constexpr const char* kRewardCell = "Summon/Tpl/ItemSummonRewardUITpl";
constexpr const char* kRelicBigFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/RelicBig@/";
constexpr float kFigureGrowSeconds = 0.6f;
constexpr float kFigureScale = 2.0f;  // the revealed hero stands as tall as the stage between the stars and its name
// Counted from the start of the reveal. The figure needs 0.6 s to grow, so the note about owned
// heroes starts 0.2 s after it has reached full size.
constexpr float kHeroHaveDelay = 0.8f;
constexpr float kHeroHaveGrowSeconds = 0.3f;
constexpr float kCommentDelay = 3.0f;
constexpr float kCommentDelaySkipped = 0.5f;
// Numbers of the pillars hidden for a single reward: 2 to 7 in the first set and 2 to 4 in the "b"
// set. Number 1 of each set is left alone.
constexpr int kFirstExtraPillar = 2, kLastPillar = 7, kLastBottomPillar = 4;
constexpr int kBigRevealRelicQuality = static_cast<int>(ServerShared::QualityType::ORANGE);
constexpr int32_t kTenPulls = 10;

// Node names looked up inside the opening effect. They must match the names in the template, since
// a name that is not found is skipped silently.
const std::pair<SummonQualityColor, const char*> kBeginPillars[] = {{SummonQualityColor::LAN, "xiantiao_lan"},
                                                                    {SummonQualityColor::ZI, "xiantiao_zi"},
                                                                    {SummonQualityColor::HUANG, "xiantiao_huang"},
                                                                    {SummonQualityColor::HONG, "xiantiao_hong"}};
const std::pair<SummonQualityColor, const char*> kEndPillars[] = {{SummonQualityColor::LAN, "xiantiao_b_lan"},
                                                                  {SummonQualityColor::ZI, "xiantiao_b_zi"},
                                                                  {SummonQualityColor::HUANG, "xiantiao_b_huang"},
                                                                  {SummonQualityColor::HONG, "xiantiao_b_hong"}};

// A null thing counts as no type, so callers need no check of their own.
bool isType(const ThingPtr& thing, ThingType type) { return thing && thing->thing_type() == static_cast<int>(type); }

template <class W>
void setShown(const engine::Ref<W>& widget, bool shown) {
    if (widget) widget->node()->setActive(shown);
}

// Shows the pillars of one colour and hides the others, wherever they sit in the effect.
template <std::size_t N>
void foreachPillar(SummonQualityColor color, engine::Node* effect,
                   const std::pair<SummonQualityColor, const char*> (&pillars)[N]) {
    for (const auto& [pillar_color, name] : pillars)
        if (engine::Node* found = Tavrel::SceneObjectEx::FindRecursively(effect, name))
            found->setActive(pillar_color == color);
}

// An instance of a packed template under parent; null when the template is missing.
engine::Node* loadTemplate(const char* path, engine::Node* parent) {
    engine::Node* node = Tavrel::uiHost().instantiateTemplate(Tavrel::UIManager::fullTemplatePath(path));
    if (node && parent) Tavrel::SceneObjectEx::SetParentAndResetLocalTrans(node, parent);
    return node;
}

// The place of the last recorded summon, or null when the id is 0, which OnHideScene sets. The
// pointer refers to the proxy's own entry, so the caller must not delete it.
SummonPlaceInfo* currentPlace() {
    if (SummonRecord::PLACE_ID == 0) return nullptr;
    return &SummonProxy::getInstance().GetSummonPlaceInfo(SummonRecord::PLACE_ID);
}

// Guide events of this screen.
constexpr auto kGuideShowReward = static_cast<Tavrel::GuideTrigger>(1);
constexpr auto kGuideRewardScene = static_cast<Tavrel::GuideTrigger>(33);

// The reveal order is random.
template <class T>
void shuffle(std::vector<T>& items) {
    // Walks from the last element down and swaps each with one at or before it. With three items,
    // i = 2 draws from 0 to 2 and i = 1 from 0 to 1. The upper bound i + 1 has to be exclusive for
    // the index to stay inside the part not yet fixed. Empty and one-element lists skip the loop.
    auto& random = engine::Random::global();
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) std::swap(items[i], items[random.range(0, i + 1)]);
}
}  // namespace

void SummonRewardUIScene::OnAwake() {
    SummonRewardUISceneGen::OnAwake();
    // The order matters: _ShowRewardHero lights stars from index 0 upwards.
    _lst_star = {c_image_star1, c_image_star2, c_image_star3, c_image_star4, c_image_star5};
    _dic_quality_level = {{HeroQualityLevel::N, c_image_n},
                          {HeroQualityLevel::R, c_image_r},
                          {HeroQualityLevel::R_PLUS, c_image_r_plus},
                          {HeroQualityLevel::SR, c_image_sr},
                          {HeroQualityLevel::SR_PLUS, c_image_sr_plus},
                          {HeroQualityLevel::SSR, c_image_ssr},
                          {HeroQualityLevel::SSR_PLUS, c_image_ssr_plus}};
}

void SummonRewardUIScene::OnDestroyed() {
    // The template is loaded on the first showing that has items, so it is still null if none
    // came.
    if (_pool_template) _pool_template->destroy();
    SummonRewardUISceneGen::OnDestroyed();
}

void SummonRewardUIScene::OnShowScene(const engine::Any& param) {
    SummonRewardUISceneGen::OnShowScene(param);
    // Also works out the cost once; the observers attached below then repeat that whenever free
    // time, goods or money change.
    _SetThingArray(param);
    if (auto* notice = Tavrel::NoticeBarUIFlow::Instance()) notice->showNotice();
    Observer::getInstance().attach(ObserverCode::SUMMON_PLACE_FREE_TIME, {this, &SummonRewardUIScene::_UpdateCost},
                                   false);
    GoodsManager::getInstance().observer.attach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &SummonRewardUIScene::_UpdateCost}, false);
    User::observer.attach(User::OBSERVER_MONEY_CHANGE, {this, &SummonRewardUIScene::_UpdateCost}, false);
}

void SummonRewardUIScene::OnHideScene() {
    // The figure and the cells go first. A reveal callback that still arrives afterwards finds
    // _lst_reward empty and returns.
    _DestroyHero();
    _pool.DespawnAllToHideLayer();
    _lst_reward.clear();
    // From here currentPlace returns null, so code that pops this scene and still needs the place
    // must read it beforehand.
    SummonRecord::PLACE_ID = 0;
    if (auto* notice = Tavrel::NoticeBarUIFlow::Instance()) notice->hideNotice();
    // Each detach names the same code and callback as its attach in OnShowScene; the two lists
    // have to be changed together.
    Observer::getInstance().detach(ObserverCode::SUMMON_PLACE_FREE_TIME, {this, &SummonRewardUIScene::_UpdateCost});
    GoodsManager::getInstance().observer.detach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &SummonRewardUIScene::_UpdateCost});
    User::observer.detach(User::OBSERVER_MONEY_CHANGE, {this, &SummonRewardUIScene::_UpdateCost});
    CustomGiftProxy::setCanNotify(true, true);
    // Fires only if this scene is still on top of the stack while it hides.
    if (Tavrel::SceneManager::instance().PeekScene() == this) Tavrel::uiHost().guideTrigger(kGuideRewardScene);
    SummonRewardUISceneGen::OnHideScene();
}

void SummonRewardUIScene::EnterGuideMode(int, int) {
    // Locks summon-again and skip-all only; continue and ok keep their state. ExitGuideMode
    // unlocks the same two.
    if (c_button_summon) c_button_summon->setInteractable(false);
    if (c_button_jump) c_button_jump->setInteractable(false);
}

void SummonRewardUIScene::ExitGuideMode(int, int) {
    if (c_button_summon) c_button_summon->setInteractable(true);
    if (c_button_jump) c_button_jump->setInteractable(true);
}

void SummonRewardUIScene::_SetThingArray(const engine::Any& param) {
    _pool.DespawnAllToHideLayer();
    _lst_reward.clear();
    const auto* msgs = param.tryGet<google::protobuf::RepeatedPtrField<ProtoMessage::MsgThing>>();
    // A parameter of another type or an empty list ends here with the cells already released, and
    // no effect starts. The things and the index of the previous showing stay as they were.
    if (!msgs || msgs->empty()) return;
    // A copy, because the shuffle must not reorder the message held by the parameter.
    std::vector<ProtoMessage::MsgThing> shuffled(msgs->begin(), msgs->end());
    shuffle(shuffled);
    setShown(c_image_cost_high_grade, false);
    _hcid_bless = 0;
    // Cleared together with the cells above, because the same index is used in both lists.
    _lst_thing.clear();
    // Loaded once and kept for later showings. The pool needs its template before the first Spawn
    // below.
    if (!_pool_template) {
        _pool_template = loadTemplate(kRewardCell, node());
        _pool.SetTemplateObjectTemplate(_pool_template.get());
    }
    for (const auto& msg : shuffled) {
        ThingPtr thing = ThingFactory::create(msg);
        if (!thing) continue;
        _lst_thing.push_back(thing);
        ItemSummonRewardUITpl* cell = _pool.Spawn(c_sceneobject_reward->node());
        if (!cell) continue;
        cell->setThing(thing, _hcid_bless, 0);
        // Set anew for each spawned cell, as skip-all empties it. This callback is what moves the
        // sequence on after a cell has played.
        cell->complete_action = {this, &SummonRewardUIScene::_ShowRewardOneByOne};
        _lst_reward.push_back(cell);
    }
    // Reset before the effect starts, since the effect's callback begins with the item at this
    // index.
    _index_show = 0;
    // An effect with no things would fail in _ChooseGuangZhu, which reads the front of the list.
    if (!_lst_thing.empty()) _ShowEffect({this, &SummonRewardUIScene::_ShowRewardOneByOne});
    _UpdateCost();
}

void SummonRewardUIScene::_ShowEffect(engine::Callback<void()> complete) {
    setShown(c_button_jump_effect1, true);
    postSound("effect_summon");
    // Must come before the template is loaded, because it destroys whatever the effect holder
    // contains.
    _OnShowEffect(std::move(complete));
    engine::Node* effect = loadTemplate(kOpenEffect, c_zhaohuan_effect->node());
    if (effect) {
        _ChooseGuangZhu(effect);
        if (_lst_reward.size() == 1) _HideExtraPillars(effect);
    }
    _frame_end = EFFECT_FRAME;
}

void SummonRewardUIScene::_OnShowEffect(engine::Callback<void()> complete) {
    // Common start of the long and the short effect: stores what to do afterwards, restarts the
    // frame count and hides rewards and buttons. The caller then loads its own effect and sets
    // _frame_end.
    _on_effect_complete = std::move(complete);
    _frame_now = 0;
    // Stays up through the reveals until _ShowRewardAll or skip-all hides it.
    setShown(c_image_cannot_click, true);
    setShown(c_sceneobject_all, false);
    _SetRevealShown(false, false);
    setShown(c_sceneobject_reward, false);
    setShown(c_button_jump, false);
    _DestroyEffects();
    // Registers the counter only if it is not running yet; a second registration would advance the
    // count twice per frame.
    if (!_counting) {
        _counting = true;
        Tavrel::Global::Instance()->registerUpdate({this, &SummonRewardUIScene::_CountFrame});
    }
}

void SummonRewardUIScene::_ShowEffect3(engine::Callback<void()> complete) {
    _OnShowEffect(std::move(complete));
    loadTemplate(kShortEffect, c_zhaohuan_effect->node());
    _frame_end = EFFECT3_FRAME;
}

void SummonRewardUIScene::_ChooseGuangZhu(engine::Node* effect) {
    SummonQualityColor color;
    // The first item decides for the whole summon whether the colour comes from relic quality or
    // from hero quality level. The list must not be empty.
    if (isType(_lst_thing.front(), ThingType::Relic))
        color = SummonProxy::GetColorByRelicQuality(
            static_cast<ServerShared::QualityType>(SummonProxy::GetSummonMaxRelicQualiity(_lst_thing)));
    else
        color = SummonProxy::GetColorByHeroQualityLevel(
            static_cast<HeroQualityLevel>(SummonProxy::GetSummonMaxHeroQualityLevel(_lst_thing)));
    foreachPillar(color, effect, kBeginPillars);
    foreachPillar(color, effect, kEndPillars);
}

void SummonRewardUIScene::_HideExtraPillars(engine::Node* effect) {
    auto hide = [effect](const std::string& name) {
        if (engine::Node* found = Tavrel::SceneObjectEx::FindRecursively(effect, name)) found->setActive(false);
    };
    // Builds "xiantiao_002" to "xiantiao_007", then "xiantiao_b_002" to "xiantiao_b_004".
    for (int i = kFirstExtraPillar; i <= kLastPillar; ++i) hide("xiantiao_00" + std::to_string(i));
    for (int i = kFirstExtraPillar; i <= kLastBottomPillar; ++i) hide("xiantiao_b_00" + std::to_string(i));
}

void SummonRewardUIScene::_CountFrame() {
    // Counts before comparing, so the callback runs on update 375 of the opening effect and on
    // update 65 of the short one.
    if (++_frame_now < _frame_end) return;
    _counting = false;
    Tavrel::Global::Instance()->unregisterUpdate({this, &SummonRewardUIScene::_CountFrame});
    // The frame limit tells the two effects apart; only the opening one has this skip button.
    if (_frame_end == EFFECT_FRAME) setShown(c_button_jump_effect1, false);
    // The counter is off and the member empty before the call, so an effect started from inside
    // the callback can register itself and store its own callback without losing it.
    auto complete = std::move(_on_effect_complete);
    _on_effect_complete = {};
    if (complete) complete();
}

void SummonRewardUIScene::_OnClickButton_jump_effect1() {
    SummonRewardUISceneGen::_OnClickButton_jump_effect1();
    // Does not finish the effect itself. The next _CountFrame raises the count to 376, which is
    // past the limit, and ends it along the normal path.
    _frame_now = EFFECT_FRAME;
    setShown(c_button_jump_effect1, false);
    Tavrel::AudioManager::Instance()->StopSound("effect_summon");
}

void SummonRewardUIScene::_DestroyEffects() {
    engine::Node* holder = c_zhaohuan_effect->node();
    // Goes from last to first, so the indexes still to visit stay valid even if destroy removes a
    // child at once.
    for (std::size_t i = holder->childCount(); i-- > 0;) holder->child(i)->destroy();
    // Makes the next _ShowRewardOneByOne load the loop effect again, since it has just been
    // destroyed with the rest.
    _effect2_is_show = false;
}

void SummonRewardUIScene::_DestroyHero() { Tavrel::SpineManager::destroySpine(_spine_hero); }

void SummonRewardUIScene::_SetRevealShown(bool hero, bool relic) {
    setShown(c_sceneobject_reward_hero, hero);
    setShown(c_sceneobject_reward_relic, relic);
    // The quality badge and the continue background belong to both kinds of reveal, so passing
    // false twice hides everything.
    setShown(c_sceneobject_quality_level, hero || relic);
    setShown(c_button_continue_bg, hero || relic);
}

void SummonRewardUIScene::_ShowRewardOneByOne() {
    _DestroyHero();
    // True at the first item and after each short effect, both of which leave their own effect in
    // the holder. Between plain items the loop effect simply keeps running.
    if (!_effect2_is_show) {
        _DestroyEffects();
        loadTemplate(kLoopEffect, c_zhaohuan_effect->node());
        _effect2_is_show = true;
    }
    // _PlayReward has already advanced the index, so it equals the item count once the last cell
    // has played.
    if (_index_show >= static_cast<int>(_lst_thing.size())) return _ShowRewardAll();
    postSound("effect_shilianchou");
    const ThingPtr& thing = _lst_thing[_index_show];
    // The first item follows the opening effect directly; later big reveals get the short effect
    // in front.
    const bool first = _index_show == 0;
    if (isType(thing, ThingType::Hero)) {
        postSound("effect_get_card");
        if (first)
            _ShowRewardHero();
        else
            _ShowEffect3({this, &SummonRewardUIScene::_ShowRewardHero});
        User::triggerComment(ServerShared::CommentTriggerType::SR_GOT, thing->thing_id(), kCommentDelay);
        return;
    }
    if (isType(thing, ThingType::Relic) && thing->quality() >= kBigRevealRelicQuality) {
        postSound("effect_get_card");
        if (first) return _ShowRewardRelic();
        return _ShowEffect3({this, &SummonRewardUIScene::_ShowRewardRelic});
    }
    // Everything else skips the reveal and the wait for the continue button, and pops into the
    // grid at once.
    _PlayReward();
}

void SummonRewardUIScene::_ShowRewardHero() {
    // A reveal still under way when the scene hid finds its cells gone (hiding lets them go).
    if (_index_show >= static_cast<int>(_lst_thing.size()) || _index_show >= static_cast<int>(_lst_reward.size()))
        return;
    const ThingPtr& thing = _lst_thing[_index_show];
    auto row = HeroConfig::Get(thing->thing_id());
    // Without a config row the name comes from the thing itself and the level below falls back to
    // 0.
    const std::string name = row ? row->name() : thing->name();
    c_text_hero_name1->setText(name);
    c_text_hero_name2->setText(name);
    engine::Node* holder = c_sceneobject_hero_skin->node();
    _spine_hero =
        Tavrel::SpineManager::getInstance().getSpine(SpineHeroUtil::getSpineNameByAwake(thing->thing_id(), 0), holder);
    if (auto* figure = dynamic_cast<engine::Component*>(_spine_hero)) figure->node()->setLocalScale(kFigureScale);
    // The holder starts at zero so that the figure grows in. The tween takes the holder to 1 while
    // the figure inside keeps its own scale of 2, so it ends at twice its size.
    holder->setLocalScale(glm::vec3(0));
    engine::tween::scale(holder, 1.0f, kFigureGrowSeconds).setEase(engine::Ease::OutBack);
    const int level = row ? row->quality_level : 0;
    const int stars = HeroAwakeConfigManager::getInstance().getAwakeCountMax(level);
    // With three stars, indexes 0 to 2 are shown and 3 and 4 hidden. A count above the list size
    // just shows them all.
    for (int i = 0; i < static_cast<int>(_lst_star.size()); ++i) setShown(_lst_star[i], i < stars);
    if (ThingPtr fragments = _CheckHeroHave(thing->thing_id(), thing->count())) {
        // Only the cell changes to fragments. _lst_thing keeps the hero, which _CheckHeroHave
        // needs to recognise later copies.
        _lst_reward[_index_show]->setThing(fragments, _hcid_bless, 0);
        // Kept in a member because the delayed _ShowHeroHave takes no arguments.
        _have_fragments = fragments->count();
        setShown(c_hero_have, false);
        Tavrel::Global::Instance()->registerScheduleOnce(kHeroHaveDelay, {this, &SummonRewardUIScene::_ShowHeroHave});
    } else {
        setShown(c_hero_have, false);
        c_text_hero_have->setText("");
    }
    _ShowQuality(level);
    setShown(c_button_jump, true);
    setShown(c_sceneobject_reward, false);
    _SetRevealShown(true, false);
}

void SummonRewardUIScene::_ShowHeroHave() {
    // The player may have moved on during the delay; the note then has no hero reveal to belong
    // to.
    if (!c_sceneobject_reward_hero->node()->activeSelf()) return;
    setShown(c_hero_have, true);
    c_text_msg_hero_have->setText(Lang::format("SUMMON_HERO_HAVE", _have_fragments));
    engine::Node* note = c_hero_have->node();
    note->setLocalScale(glm::vec3(0));
    engine::tween::scale(note, 1.0f, kHeroHaveGrowSeconds).setEase(engine::Ease::OutBack);
}

void SummonRewardUIScene::_ShowQuality(int level) {
    // Shows the one badge whose level matches; a level that is not in the map hides them all.
    for (const auto& [quality, image] : _dic_quality_level) setShown(image, static_cast<int>(quality) == level);
}

void SummonRewardUIScene::_ShowRewardRelic() {
    if (_index_show >= static_cast<int>(_lst_thing.size())) return;
    const ThingPtr& thing = _lst_thing[_index_show];
    c_text_relic_name1->setText(thing->name());
    c_text_relic_name2->setText(thing->name());
    const std::string& icon = thing->icon_path();
    // Keeps the part after the last slash: "a/b/x.png" gives "x.png". With no slash, npos + 1
    // wraps to 0 and the whole string is kept.
    const std::string file = icon.substr(icon.find_last_of('/') + 1);
    c_image_relic->setSprite(Utils::loadSprite(kRelicBigFolder + file, ownerKey()));
    // The badge is the quality level a new relic of its kind starts at, not the colour of its icon.
    auto relic = RelicConfig::Get(thing->thing_id());
    _ShowQuality(relic ? relic->quality_level_init : 0);
    // Stars may still be lit from an earlier hero, and relics show none.
    for (const auto& star : _lst_star) setShown(star, false);
    setShown(c_button_jump, true);
    setShown(c_sceneobject_reward, false);
    _SetRevealShown(false, true);
}

void SummonRewardUIScene::_ShowRewardAll() {
    setShown(c_button_jump, false);
    setShown(c_sceneobject_all, true);
    setShown(c_image_cannot_click, false);
    Tavrel::uiHost().guideTrigger(kGuideShowReward);
}

void SummonRewardUIScene::_OnClickButton_jump() {
    SummonRewardUISceneGen::_OnClickButton_jump();
    const int total = static_cast<int>(_lst_reward.size());
    // Nothing is left to play, for example while the last cell is still popping; its callback then
    // ends the sequence through _ShowRewardAll.
    if (_index_show >= total) return;
    const int first = _index_show;
    // The grid shows before its cells play: showing it again would stop their pop halfway.
    _DestroyHero();
    _SetRevealShown(false, false);
    setShown(c_sceneobject_reward, true);
    for (int i = first; i < total; ++i) {
        // _CheckHeroHave searches the items before _index_show, so the index has to follow the
        // loop for copies within this summon to be found.
        _index_show = i;
        const ThingPtr& thing = _lst_thing[i];
        ItemSummonRewardUITpl* cell = _lst_reward[i];
        if (isType(thing, ThingType::Hero)) {
            // If the hero at first was already revealed, its cell is set to the same fragments
            // again, which changes nothing.
            if (ThingPtr fragments = _CheckHeroHave(thing->thing_id(), thing->count()))
                cell->setThing(fragments, _hcid_bless, 0);
            // A hero whose reveal is on screen at index first has already triggered its comment in
            // _ShowRewardOneByOne.
            if (i > first)
                User::triggerComment(ServerShared::CommentTriggerType::SR_GOT, thing->thing_id(), kCommentDelaySkipped);
        }
        // Without this, each finished cell would call _ShowRewardOneByOne, although all of them
        // are playing already.
        cell->complete_action = {};
        cell->play();
    }
    // Marks the sequence as finished, so a cell that was still popping before the skip leads to
    // _ShowRewardAll and not to another reveal.
    _index_show = total;
    setShown(c_button_jump, false);
    setShown(c_sceneobject_all, true);
    setShown(c_image_cannot_click, false);
    Tavrel::uiHost().guideTrigger(kGuideShowReward);
}

void SummonRewardUIScene::_OnClickButton_continue() {
    SummonRewardUISceneGen::_OnClickButton_continue();
    _PlayReward();
}

void SummonRewardUIScene::_PlayReward() {
    if (_index_show >= static_cast<int>(_lst_reward.size())) return;
    ItemSummonRewardUITpl* cell = _lst_reward[_index_show];
    // Advanced before play, so that the cell's callback sees the next item.
    ++_index_show;
    _SetRevealShown(false, false);
    // The grid must be visible before the cell plays in it.
    setShown(c_sceneobject_reward, true);
    setShown(c_button_jump, true);
    cell->play();
}

ThingPtr SummonRewardUIScene::_CheckHeroHave(int32_t hero_cid, int count) const {
    // A hero counts as a copy if it was owned before the summon or lies earlier in reveal order.
    // When a new hero is drawn at indexes 1 and 4, index 1 stays a hero and index 4 becomes
    // fragments.
    bool duplicate = SummonRecord::HASH_SET_HCID_HAVE.contains(hero_cid);
    for (int i = 0; i < _index_show && !duplicate; ++i)
        duplicate = isType(_lst_thing[i], ThingType::Hero) && _lst_thing[i]->thing_id() == hero_cid;
    if (!duplicate) return nullptr;
    auto debris = DebrisConfig::Get(hero_cid);
    const int per_hero = debris ? debris->position_count : 0;
    // Written as "type:id:count", with the hero's id as the fragment id. One hero worth 30
    // fragments ends in ":30"; without a debris row the count is 0.
    return ThingFactory::create(std::to_string(static_cast<int>(ThingType::Debris)) + ":" + std::to_string(hero_cid) +
                                ":" + std::to_string(count * per_hero));
}

void SummonRewardUIScene::_UpdateCost(const engine::Any&) {
    SummonPlaceInfo* place = currentPlace();
    if (!place) {
        setShown(c_image_cost_normal, false);
        c_text_cost_count->setText("");
        return;
    }
    // The size of this summon sets the size of the next: one cell means a single pull, two or more
    // mean ten. _OnClickButton_summon uses the same rule, so the price shown and the pull
    // requested agree.
    const int32_t count = _lst_reward.size() < 2 ? 1 : kTenPulls;
    SummonCost cost = SummonCost::Of(*place, count, SummonCostDiscount(*place));
    SummonCost::Show(cost, c_image_cost_normal.get(), c_text_cost_count.get());
    setShown(c_image_cost_normal, true);
}

void SummonRewardUIScene::_OnClickButton_summon() {
    SummonRewardUISceneGen::_OnClickButton_summon();
    SummonPlaceInfo* place = currentPlace();
    if (!place || !place->config) return;
    // Popping hides this screen, which clears the place and the items: read them first.
    const int32_t place_id = place->place_id;
    const int32_t count = _lst_reward.size() < 2 ? 1 : kTenPulls;
    const auto config = place->config;
    const int64_t missing = place->NeedBuyGoodsCount(count);
    int64_t gold = 0;
    // With enough tickets this block is skipped: the scene is not popped here and the request
    // carries 0 gold.
    if (missing >= 1) {
        Tavrel::SceneManager::instance().popScene();
        // The full ticket price is what must be held; testing only the missing count let a short player
        // through with nothing shown.
        const int64_t price = count >= kTenPulls ? config->cost_goods_ten() : config->cost_goods_one();
        if (!config->can_use_gold()) {
            Utils::checkThingEnough(ThingType::Goods, config->cost_goods_id(), price, true);
            return;
        }
        // The gold price covers the whole pull, not just the missing tickets.
        gold = count >= kTenPulls ? config->cost_gold_ten() : config->cost_gold_one();
        const bool high_grade_place = place_id == ServerShared::toInt(ServerShared::SummonPlaceID::PLACE_ID_2) ||
                                      place_id == ServerShared::toInt(ServerShared::SummonPlaceID::PLACE_ID_3);
        // Compares with the price before any discount. The amount asked for in the check below is
        // the largest int32_t, and its result is not used; the summon stops here either way.
        if (count >= kTenPulls && high_grade_place && User::gold < gold) {
            Utils::checkThingEnough(ThingType::Goods,
                                    Tavrel::CommonGlobalConfig::Instance().THING_GAO_JI_SHEN_HUN_SHUI_JIN,
                                    std::numeric_limits<int32_t>::max(), true);
            return;
        }
        // The discount function can be empty, in which case the listed price stands.
        if (auto discount = SummonCostDiscount(*place)) gold = discount(gold);
        if (!Utils::checkThingEnough(ThingType::Money, static_cast<int32_t>(ServerShared::MoneyType::GOLD), gold, true))
            return;
    }
    // Needed again after popScene, because hiding has set the place id to 0.
    SummonRecord::SetPlaceId(place_id);
    // Refreshes the record of owned heroes before the request, so that heroes won in the summon
    // just shown count as owned in the next reveal.
    SummonRecord::RecordHero();
    SummonCommand::RequestSummon(place_id, count, static_cast<int32_t>(gold), false, true,
                                 SummonDiscountGoodsFor(*place));
}

void SummonRewardUIScene::_OnClickButton_ok() {
    SummonRewardUISceneGen::_OnClickButton_ok();
    SummonProxy& proxy = SummonProxy::getInstance();
    const bool relic_first = !_lst_thing.empty() && isType(_lst_thing.front(), ThingType::Relic);
    Tavrel::SceneManager::instance().popScene();
    // After a normal summon the summon screen opens on the tab that fits the first item; other
    // types just return to the scene below.
    if (proxy.summon_type == ServerShared::SummonType::NORMAL_SUMMON)
        SummonNewUIScene::Open(relic_first ? ServerShared::SummonTab::RELIC : ServerShared::SummonTab::HERO);
    // Cleared last, since the test above still reads it.
    proxy.summon_type = ServerShared::SummonType::NONE;
}
