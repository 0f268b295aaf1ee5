/*
 * Draws the boss challenge of both holiday events and starts its fights. The panel asks the
 * event's proxy for the current boss of each line and hands it to an entrance, which draws it at
 * once or plays the unlock first; a click there pushes the boss scene with that boss id. The scene
 * redraws when the event info or the goods change, and sends the challenge through the event's
 * command. Both events share the templates, and the HolidayEventId parameter decides whose config
 * and proxy ev(E) gives. The replay entity reads the NPC tables of the same configs.
 */
#include "Game/Holiday/ui/HolidayBossScreens.h"

#include <charconv>
#include <cstdio>

#include "Game/Common/PictureUtils.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Holiday/ui/HolidayNestedKeys.h"
#include "Game/Holiday/ui/HolidayTabWidgets.h"
#include "Game/Item/GoodsConfig.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Lobby/MainMenu.h"
#include "Game/Rank/widgets/WidgetHelpers.h"
#include "engine/tween/Tweens.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/assets/SpineManager.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/Global.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/effects/UIEffects.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "framework/ui/widgets/EventTriggerListener.h"

using RankWidgets::setText;
using RankWidgets::show;
using namespace holidaytabs;

namespace {

// The type number of goods in item strings of the form type:id:count. The strings built below as
// "5:..." spell the same number out, so the two have to change together.
constexpr int32_t kThingGoods = 5;
// Boss health is counted in ten-thousandths: 10000 is a full bar, 2500 a quarter of it.
constexpr int32_t kFullHp = 10000;
// The last degree of a boss line. It equals the size of the badge and caption arrays, which are
// indexed by degree - 1, so raising it alone would let _Unlock index past their end.
constexpr int32_t kTopDegree = 6;
// Boss types run from 1 to this number and index the panel's array of five entrances as type - 1,
// so it must not exceed that array's size.
constexpr int kBossTypes = 5;
// The wait between ShowInfo and the start of the unlock, during which a later ShowInfo can still
// call it off.
constexpr float kUnlockDelay = 0.3f;
// The length of each of the two badge turns, the old badge going out and the new one coming in.
constexpr float kBadgeTurn = 0.7f;
constexpr float kCaptionEffectDelay = 0.2f;
constexpr float kBarFill = 0.4f;
constexpr float kEffectLife = 10;
// Only the start of a path: the job number and ".png" are added to it, so job 2 loads
// img_job2.png.
constexpr const char* kJobFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/Job/img_job";
constexpr const char* kBadgeEffect = "zhounianpaiEffect";
constexpr const char* kRewardEffect = "jianglishuaxinEffect";
constexpr const char* kBarEffect = "xuetiaoshuaxinEffect";

// Accepts an unbound image, so callers need not check whether the template has one.
void setFill(const engine::Ref<engine::Image>& image, float fill) {
    if (image) image->setFillAmount(fill);
}

// An unknown id gives an empty row instead of an error. Callers test the row as a condition before
// they read from it.
HolidayBossRow bossRow(const HolidayConfigStore& config, int32_t boss_id) {
    const HolidayBossRow* row = config.dic_boss_id__boss_info_config.find(boss_id);
    return row ? *row : HolidayBossRow{};
}

HolidayNpcRow npcRow(const HolidayConfigStore& config, int32_t npc_id) {
    const HolidayNpcRow* row = config.dic_npc_id__npc_info_config.find(npc_id);
    return row ? *row : HolidayNpcRow{};
}

// The name a boss line shows: that of the hero whose id is the first four characters of the NPC's avatar path;
// an avatar that names no hero shows the NPC's own name.
std::string heroNameOf(const HolidayNpcRow& npc) {
    // An empty row, from an unknown boss or NPC, gives an empty name.
    if (!npc) return {};
    const std::string& path = npc->avatar_path();
    int32_t cid = 0;
    if (path.size() >= 4) {
        // All four characters must be digits: "1021/x" gives 1021, while "10a1/x" stops after
        // "10", fails the end check and falls through to the NPC's own name. The length test
        // before it keeps the read inside the string.
        auto [end, error] = std::from_chars(path.data(), path.data() + 4, cid);
        if (error == std::errc{} && end == path.data() + 4)
            if (auto hero = HeroConfig::Get(cid)) return hero->name();
    }
    return Lang::get(npc->name());
}

// The first item of an item string ("a|b": a).
ThingPtr firstThing(const std::string& items) {
    // With "5:301:2|1:7:50" this reads "5:301:2". Without a '|', find returns npos and substr
    // takes the whole string, so a single item needs no special case.
    return ThingFactory::ReadThing(items.substr(0, items.find('|')), "holiday config reply, boss rewards");
}

// Hides the icon when there is no item to show, so a reward drawn for an earlier boss does not
// stay on screen. Battle rewards are shown without their count and defeat rewards with it.
void showReward(UIThingClickTips* icon, const ThingPtr& thing, bool count_shown) {
    if (!icon) return;
    icon->node()->setActive(thing != nullptr);
    if (!thing) return;
    icon->showThing(thing);
    icon->SetCountVisible(count_shown);
}

}  // namespace

// Despite the parameter's name the input is in ten-thousandths: 2550 / 10000 * 100 gives "25.50",
// and 1 gives "0.01". Even the largest int32_t needs far fewer than 32 characters.
std::string holidayBossPercent(int32_t remain_hp_permill) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(remain_hp_permill) / kFullHp * 100);
    return text;
}

// ---- entrance ----

template <class Gen, HolidayEventId E>
void HolidayBossEntrance<Gen, E>::OnAwake() {
    Gen::OnAwake();
    _bind();
}

// The entrance may be put on its template after the template woke, so it also binds on first use.
template <class Gen, HolidayEventId E>
void HolidayBossEntrance<Gen, E>::_bind() {
    if (_bound) return;
    // Set before the work, so the widgets are attached and the click handler is installed once,
    // however often ShowInfo calls this.
    _bound = true;
    _thing_battle = attach<UIThingClickTips>(this->c_thing_reward_1);
    _thing_defeat = attach<UIThingClickTips>(this->c_thing_reward_2);
    // Badges and captions are stored in order of degree, so degree d sits at index d - 1. _Unlock
    // and Refresh both count on this order.
    _lst_image_degree = {this->c_degree_1, this->c_degree_2, this->c_degree_3,
                         this->c_degree_4, this->c_degree_5, this->c_degree_6};
    _lst_text = {this->c_text_1, this->c_text_2, this->c_text_3, this->c_text_4, this->c_text_5, this->c_text_6};
    // The handler reads _boss_id when the click comes, not when it is installed, so it opens the
    // boss of the latest ShowInfo without being bound again.
    if (this->c_image_touch)
        Tavrel::EventTriggerListener::Get(this->c_image_touch->node())->onPointerClick_ = [this](auto&) {
            if (E == HolidayEventId::COPY)
                ActivityHolidayCopyBossUIScene::Open(_boss_id);
            else
                ActivityHolidayBossUIScene::Open(_boss_id);
        };
}

// The effects are given back before the base class tears down the nodes they were attached to.
template <class Gen, HolidayEventId E>
void HolidayBossEntrance<Gen, E>::OnDestroyed() {
    _DespawnEffects();
    Gen::OnDestroyed();
}

// Ends the effects this entrance started and forgets them. The list is cleared even when there is
// no effect manager, so no later call handles the same effects twice.
template <class Gen, HolidayEventId E>
void HolidayBossEntrance<Gen, E>::_DespawnEffects() {
    if (auto* effects = Tavrel::UIEffectManager::Instance())
        for (const auto& effect : _lst_effect)
            if (effect) effects->Despawn(effect.get());
    _lst_effect.clear();
}

// Starts an effect under a node and keeps a reference to it, so that the next ShowInfo or the
// destruction of the entrance can end it early. A missing parent, manager or effect just means
// nothing plays.
template <class Gen, HolidayEventId E>
void HolidayBossEntrance<Gen, E>::_playEffect(const char* name, engine::Node* parent) {
    if (!parent) return;
    if (auto* effects = Tavrel::UIEffectManager::Instance())
        if (auto* effect = effects->Play(name, parent, true, true, 0, kEffectLife)) _lst_effect.emplace_back(effect);
}

// Draws a boss on this entrance, either directly through Refresh or by scheduling _Unlock, which
// itself ends in Refresh. It may be called again at any moment, also in the middle of an unlock,
// so it first stops whatever the previous call left running.
template <class Gen, HolidayEventId E>
void HolidayBossEntrance<Gen, E>::ShowInfo(int32_t boss_id, int32_t remain_hp_permill, bool show_red_dot,
                                           bool need_show_effect) {
    _bind();
    _DespawnEffects();
    // An earlier unlock can be in one of two stages. If its sequence runs, killing the tweens of
    // this node stops it, since _Unlock sets the node as the sequence's target. If it still waits
    // in the scheduler there is no tween to kill, and the raised serial makes its callback do
    // nothing.
    engine::tween::killTweensOf(this->node());
    ++_unlock_serial;
    _boss_id = boss_id;
    const HolidayConfigStore& config = ev(E).config;
    const HolidayBossRow boss = bossRow(config, boss_id);
    const std::string hero_name = heroNameOf(boss ? npcRow(config, boss->npc_id()) : HolidayNpcRow{});
    // The unlock turns from the badge of the degree below, so a first degree has nothing to turn from.
    if (!need_show_effect || !boss || boss->boss_degree() < 2 || boss->boss_degree() > kTopDegree)
        return Refresh(remain_hp_permill, show_red_dot, boss, hero_name);
    // Until the unlock begins the bar stays empty and the text reads 0.00, as for the beaten boss
    // of the degree below. The values of the new boss appear only with the final Refresh.
    setFill(this->c_image_damage_value, 0);
    setText(this->c_text_remain_hp, Lang::format("FIGHT_RESULT_BOSS_HP_LEFT", std::string("0.00")));
    // The callback keeps its own copy of this number. If ShowInfo runs again during the delay, the
    // member moves on, the two differ and the old callback drops out.
    const int serial = ++_unlock_serial;
    Tavrel::Global::Instance()->registerScheduleOnce(
        kUnlockDelay, {this, [this, serial, remain_hp_permill, show_red_dot, boss, hero_name] {
                           if (serial == _unlock_serial) _Unlock(remain_hp_permill, show_red_dot, boss, hero_name);
                       }});
}

// Plays the change from the previous badge to the current one, then the effects and the filling
// bar, and ends in Refresh. It relies on ShowInfo having checked that the row exists and that its
// degree lies between 2 and 6.
template <class Gen, HolidayEventId E>
void HolidayBossEntrance<Gen, E>::_Unlock(int32_t remain_hp_permill, bool show_red_dot, HolidayBossRow config,
                                          std::string hero_name) {
    // Degree 3, for example, turns from the badge at index 1 to the one at index 2 and uses the
    // caption at index 2. At degree 2, the lowest let through, the first index is 0; a degree of 1
    // would wrap around below zero in this unsigned type.
    const auto degree = static_cast<std::size_t>(config->boss_degree());
    engine::Image* previous = _lst_image_degree[degree - 2].get();
    engine::Image* current = _lst_image_degree[degree - 1].get();
    engine::Text* caption = _lst_text[degree - 1].get();
    // Without both badges there is nothing to turn, so the final state is drawn at once.
    if (!previous || !current) return Refresh(remain_hp_permill, show_red_dot, config, hero_name);
    engine::Node* from = previous->node();
    engine::Node* to = current->node();
    // All badges go dark first, because an earlier Refresh or a cut-off unlock may have left a
    // different one visible.
    for (const auto& badge : _lst_image_degree)
        if (badge) badge->node()->setActive(false);
    from->setActive(true);
    setTurn(from, 0);
    // The new badge waits at -90 degrees, the same angle as the 270 at which the old one stops.
    // The swap therefore looks like one full turn of a single badge.
    setTurn(to, -90);
    auto& unlock = engine::tween::sequence();
    // Ties the sequence to this node, which is how killTweensOf in ShowInfo finds it.
    unlock.setTarget(this->node());
    unlock.append(engine::tween::floatFromTo(0, 270, kBadgeTurn, {this, [from](float v) { setTurn(from, v); }}));
    // The swap happens between the two turns. The old badge is set back to 0 so that it stands
    // straight the next time it is shown.
    unlock.appendCallback({this, [from, to] {
                               from->setActive(false);
                               setTurn(from, 0);
                               to->setActive(true);
                           }});
    // Placed by time rather than appended: 0.7 + 0.2 = 0.9 from the start of the sequence, so the
    // caption's effect plays while the new badge is turning in.
    unlock.insertCallback(kBadgeTurn + kCaptionEffectDelay, {this, [this, caption] {
                                                                 if (caption)
                                                                     _playEffect(kBadgeEffect, caption->node());
                                                             }});
    unlock.append(engine::tween::floatFromTo(-90, 0, kBadgeTurn, {this, [to](float v) { setTurn(to, v); }}));
    // The reward and bar effects start once the new badge stands straight, just before the bar
    // begins to fill.
    unlock.appendCallback({this, [this] {
                               if (_thing_battle) _playEffect(kRewardEffect, _thing_battle->node());
                               if (_thing_defeat) _playEffect(kRewardEffect, _thing_defeat->node());
                               if (this->c_image_damage_value)
                                   _playEffect(kBarEffect, this->c_image_damage_value->node());
                           }});
    // The bar runs from empty to full whatever the boss's real health is; the Refresh that follows
    // sets the true fill.
    unlock.append(engine::tween::floatFromTo(0, 1, kBarFill,
                                             {this, [this](float v) { setFill(this->c_image_damage_value, v); }}));
    // The request for the effect is cleared only here, at the end. A redraw that interrupts the
    // unlock can then still find the type set in the proxy and start it over.
    unlock.appendCallback({this, [this, remain_hp_permill, show_red_dot, config, hero_name] {
                               Refresh(remain_hp_permill, show_red_dot, config, hero_name);
                               ev(E).proxy.need_show_effect_boss_type = 0;
                           }});
}

// Draws the final state with no animation. It is the common end of every path through ShowInfo and
// _Unlock.
template <class Gen, HolidayEventId E>
void HolidayBossEntrance<Gen, E>::Refresh(int32_t remain_hp_permill, bool show_red_dot,
                                          const HolidayBossRow& config_boss_info, const std::string& hero_name) {
    // A missing row counts as degree 0, which matches no badge, so none is lit.
    const int32_t degree = config_boss_info ? config_boss_info->boss_degree() : 0;
    setText(this->c_text_success, Lang::get("已击败"));
    // The whole line is beaten only when the boss of the last degree has no health left. A beaten
    // boss of degree 5 does not show the mark.
    show(this->c_image_all_success, degree == kTopDegree && remain_hp_permill == 0);
    setText(this->c_text_hero_name, hero_name);
    setFill(this->c_image_damage_value, static_cast<float>(remain_hp_permill) / kFullHp);
    show(this->c_image_red_point, show_red_dot);
    // Lights the badge of the current degree and puts every badge back to angle 0, which also
    // straightens one whose turn was cut off halfway.
    for (std::size_t d = 0; d < _lst_image_degree.size(); ++d)
        if (_lst_image_degree[d]) {
            _lst_image_degree[d]->node()->setActive(static_cast<int32_t>(d) + 1 == degree);
            setTurn(_lst_image_degree[d]->node(), 0);
        }
    for (std::size_t d = 0; d < _lst_text.size(); ++d)
        setText(_lst_text[d], HolidayProxy::GetBossDegreeText(static_cast<int32_t>(d) + 1));
    if (config_boss_info) {
        showReward(_thing_battle, firstThing(config_boss_info->battle_rewards()), false);
        showReward(_thing_defeat, firstThing(config_boss_info->defeat_rewards()), true);
    }
    setText(this->c_text_remain_hp, Lang::format("FIGHT_RESULT_BOSS_HP_LEFT", holidayBossPercent(remain_hp_permill)));
}

// The member functions are defined in this file only, so other files link against these
// instantiations. An instantiation covers just the members already defined above it, which is why
// it follows them, and another pair of template and event would need its own line.
template class HolidayBossEntrance<UICodeGenerate::ItemBossEntranceUITplGen, HolidayEventId::HOLIDAY>;
template class HolidayBossEntrance<UICodeGenerate::ItemBossEntranceCopyUITplGen, HolidayEventId::COPY>;

// ---- tab ----

template <class Gen, HolidayEventId E, class Entrance>
void HolidayChallengeBossPanel<Gen, E, Entrance>::OnAwake() {
    HolidayPanel<Gen>::OnAwake();
    // The entries are listed in order of boss type: index 0 is type 1. The key list depends on the
    // event, as the two use different templates.
    const HolidayNestedKeys& keys = holidayNestedKeys(E);
    for (std::size_t i = 0; i < _lst_boss_tpl.size(); ++i)
        _lst_boss_tpl[i] = attachKey<Entrance>(this->_ui_binder, keys.boss_entries[i]);
    _thing_candy = attach<UIThingClickTips>(this->c_thing_drop_1);
    _thing_pumkin = attach<UIThingClickTips>(this->c_thing_drop_2);
}

// Redraws the whole tab from the event's config and proxy. The unused parameter has a default, so
// Redraw can call this without one.
template <class Gen, HolidayEventId E, class Entrance>
void HolidayChallengeBossPanel<Gen, E, Entrance>::_UpdateInfo(const engine::Any&) {
    HolidayEvent& event = ev(E);
    const HolidayConfigStore& config = event.config;
    GoodsManager& goods = GoodsManager::getInstance();
    auto showGoods = [&](UIThingClickTips* icon, int32_t goods_id) {
        if (!icon) return;
        // Builds an item string from the held amount: 12 pieces of goods 301 become "5:301:12". If
        // no item comes of it, the icon is left as it was.
        if (ThingPtr thing = ThingFactory::create("5:" + std::to_string(goods_id) + ":" +
                                                  std::to_string(goods.getGoodsCount(goods_id))))
            icon->showThing(thing);
    };
    showGoods(_thing_candy, config.goods_candy_id);
    showGoods(_thing_pumkin, config.goods_pumpkin_id);
    if (this->c_image_banner) event.proxy.SetBanner(this->c_image_banner.get(), ActivityHolidayTab::CHALLENGE_BOSS);
    auto goodsName = [](int32_t goods_id) {
        // Goods without a config row give an empty name, and the description is still written.
        auto row = GoodsConfigManager::getInstance().getConfig(goods_id);
        return row ? row->name() : std::string();
    };
    setText(this->c_text_top_desc,
            Lang::format("GOODS_EXCHANGE_TEXT_CONTENT", config.GetDuringTime(HolidayEndType::END),
                         goodsName(config.goods_candy_id), goodsName(config.goods_pumpkin_id)));
    // Types count from 1 and the array from 0. An entrance the template lacks is skipped, and the
    // other lines are still drawn.
    for (int type = 1; type <= kBossTypes; ++type) {
        Entrance* entrance = _lst_boss_tpl[static_cast<std::size_t>(type - 1)];
        if (!entrance) continue;
        const auto [boss_id, remain] = event.proxy.GetOneTypeCurBossState(type);
        // At most one line gets the unlock, the one whose type the proxy has marked. A mark of 0
        // matches none, since types start at 1.
        entrance->ShowInfo(boss_id, remain, event.proxy.ChallengeBossRedDot(type),
                           type == event.proxy.need_show_effect_boss_type);
    }
}

template class HolidayChallengeBossPanel<UICodeGenerate::PanelHolidayChallengeBossUITplGen, HolidayEventId::HOLIDAY,
                                         ItemBossEntranceUITpl>;
template class HolidayChallengeBossPanel<UICodeGenerate::PanelHolidayCopyChallengeBossUITplGen, HolidayEventId::COPY,
                                         ItemBossEntranceCopyUITpl>;

// ---- boss scene ----

template <class Gen, HolidayEventId E>
void HolidayBossScene<Gen, E>::Open(int32_t boss_id) {
    using Scene =
        std::conditional_t<E == HolidayEventId::COPY, ActivityHolidayCopyBossUIScene, ActivityHolidayBossUIScene>;
    // The id travels inside an engine::Any and OnShowScene takes it out as int32_t, so both ends
    // have to keep the same type.
    Tavrel::SceneManager::instance().pushScene<Scene>(engine::Any(boss_id));
}

template <class Gen, HolidayEventId E>
void HolidayBossScene<Gen, E>::OnAwake() {
    Gen::OnAwake();
    _thing_boss_quan = attach<UIThingClickTips>(this->c_uithinguitpl);
    _thing_battle_rewards = attach<UIThingClickTips>(this->c_uithinguitpl_battle);
    _thing_defeat_rewards = attach<UIThingClickTips>(this->c_uithinguitpl_defeat);
}

// Takes the boss id from the parameter, falling back to 0 if it holds none, and starts listening.
// The id is stored before the observers are attached, because their callback looks the boss up by
// it.
template <class Gen, HolidayEventId E>
void HolidayBossScene<Gen, E>::OnShowScene(const engine::Any& param) {
    Gen::OnShowScene(param);
    const int32_t* boss_id = param.tryGet<int32_t>();
    _boss_id = boss_id ? *boss_id : 0;
    MainMenu::dock(this->c_mainmenu_slot, MainMenuHighLightPos::NONE);
    Observer::getInstance().attach(ObserverCode::ACTIVITY_HOLIDAY_INFO, {this, &HolidayBossScene::_UpdateInfo}, false);
    GoodsManager::getInstance().observer.attach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &HolidayBossScene::_UpdateInfo}, true);
}

// Undoes OnShowScene: both observers are detached with the same code and method they were attached
// with, and the figure is released, so a hidden scene neither redraws nor keeps its spine.
template <class Gen, HolidayEventId E>
void HolidayBossScene<Gen, E>::OnHideScene() {
    Gen::OnHideScene();
    Observer::getInstance().detach(ObserverCode::ACTIVITY_HOLIDAY_INFO, {this, &HolidayBossScene::_UpdateInfo});
    GoodsManager::getInstance().observer.detach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &HolidayBossScene::_UpdateInfo});
    _DestoryHeroSpine();
}

// Clearing the pointer keeps hasFigure() truthful and prevents a second release of the same
// figure, since both a redraw and a hide come through here.
template <class Gen, HolidayEventId E>
void HolidayBossScene<Gen, E>::_DestoryHeroSpine() {
    Tavrel::SpineManager::destroySpine(_spine_hero);
    _spine_hero = nullptr;
}

// Callback of both observers. It redraws everything, so a change in the boss's health and a change
// in the number of tickets take the same path.
template <class Gen, HolidayEventId E>
void HolidayBossScene<Gen, E>::_UpdateInfo(const engine::Any&) {
    HolidayEvent& event = ev(E);
    // Past the exchange end the scene leaves, and draws nothing more: a figure loaded now would outlive it.
    if (Tavrel::TimeUtil::now() >= event.config.end_time_exchange) return Tavrel::SceneManager::instance().popScene();
    const HolidayBossRow boss = bossRow(event.config, _boss_id);
    // A boss the config does not know leaves the scene as it is; the fields below all need the
    // row.
    if (!boss) return;
    const HolidayNpcRow npc = npcRow(event.config, boss->npc_id());
    show(this->c_image_reddot, event.proxy.ChallengeBossRedDot(boss->boss_type()));
    // Each redraw loads the figure anew, so the old one must go first; otherwise its only pointer
    // would be overwritten and the figure could no longer be released.
    _DestoryHeroSpine();
    if (npc && this->c_sceneobject_hero_skin)
        _spine_hero = Tavrel::SpineManager::getInstance().getSpine(
            npc->spine_name(), this->c_sceneobject_hero_skin->node(), true, Tavrel::SpineMaterialType::NOMRAL, false);
    if (npc && this->c_image_job)
        this->c_image_job->setSprite(
            Utils::loadSprite(kJobFolder + std::to_string(npc->job()) + ".png", this->ownerKey()));
    // Joins name, a middle dot and level, as in "Name·LV30". Without an NPC row the title is
    // emptied.
    setText(this->c_text_title, npc ? Lang::get(npc->name()) + "\u00B7LV" + std::to_string(npc->level()) : "");
    setText(this->c_text_battle_desc, Lang::get("战斗奖励"));
    setText(this->c_text_defeat_desc, Lang::get("击杀奖励"));
    // A boss the proxy has no state for counts as untouched: the bar is full and the text says
    // 100. For a listed one, 2500 gives a fill of 0.25 and "25.00".
    const auto [listed, remain] = event.proxy.GetBossState(_boss_id);
    const float fill = listed ? static_cast<float>(remain) / kFullHp : 1.0f;
    setFill(this->c_image_remain_hp, fill);
    setText(this->c_text_remain_hp,
            Lang::format("FIGHT_RESULT_BOSS_HP_LEFT", listed ? holidayBossPercent(remain) : std::string("100")));
    showReward(_thing_battle_rewards, firstThing(boss->battle_rewards()), false);
    showReward(_thing_defeat_rewards, firstThing(boss->defeat_rewards()), true);
    const int32_t ticket = Tavrel::CommonGlobalConfig::Instance().THING_ACTIVITY_HOLIDAT_CHALLENGE_BOSS;
    if (_thing_boss_quan)
        if (ThingPtr thing = ThingFactory::create("5:" + std::to_string(ticket) + ":0")) {
            // The ticket icon is made with a count of 0 and its count is hidden, because the text
            // below shows cost and holdings instead.
            _thing_boss_quan->showThing(thing, false, false, false, false, false);
            _thing_boss_quan->SetCountVisible(false);
        }
    const int64_t held = Utils::getThingCount(kThingGoods, ticket);
    // Cost first, then holdings: "1/3" in green when the ticket can be paid, "1/0" in red when it
    // cannot. The 1 repeats the amount that _OnClickButton_fight checks for.
    setText(this->c_text_goods,
            Tavrel::ColorUtil::makeRichTextColor(
                "1/" + std::to_string(held), held >= 1 ? Tavrel::ColorUtil::TEXT_GREEN : Tavrel::ColorUtil::TEXT_RED));
}

// Opens the lineup screen with the saved challenge team or, if none is saved, with the heroes now
// in battle, ordered as the event's variant asks. The list is a copy, so nothing in the proxy
// changes until the player commits.
template <class Gen, HolidayEventId E>
void HolidayBossScene<Gen, E>::_OnClickButton_change_team() {
    Gen::_OnClickButton_change_team();
    const HolidayProxy& proxy = ev(E).proxy;
    std::vector<std::string> team = proxy.lst_challenge_boss_hid;
    if (team.empty()) {
        const HeroProxy& heroes = HeroProxy::getInstance();
        for (const auto& hero : holidayVariant(E).boss_lineup_by_position ? heroes.getHeroListInBattleByPosition()
                                                                          : heroes.getHeroListInBattle())
            if (hero) team.push_back(hero->hid);
    }
    Tavrel::openScreen(
        HeroLineupScreen{.heroes = team, .commit = {this, &HolidayBossScene::_OnTeamCommit}, .substitutes = true});
}

template <class Gen, HolidayEventId E>
void HolidayBossScene<Gen, E>::_OnTeamCommit(const std::vector<std::string>& hero_ids) {
    // The lineup is kept in the event's proxy and not in the scene, so it is still there when
    // another boss is opened.
    ev(E).proxy.lst_challenge_boss_hid = hero_ids;
}

// Checks the boss before the ticket, so a player without tickets is still told that the boss is
// already beaten. A boss with no state in the proxy counts as alive and goes on to the ticket
// check. Only the boss id is handed to the request.
template <class Gen, HolidayEventId E>
void HolidayBossScene<Gen, E>::_OnClickButton_fight() {
    Gen::_OnClickButton_fight();
    HolidayEvent& event = ev(E);
    const auto [listed, remain] = event.proxy.GetBossState(_boss_id);
    if (listed && remain == 0) return Prompt::autoAlert(Lang::get("boss已经被击败"));
    const int32_t ticket = Tavrel::CommonGlobalConfig::Instance().THING_ACTIVITY_HOLIDAT_CHALLENGE_BOSS;
    if (!Utils::checkThingEnough(kThingGoods, ticket, 1, true)) return;
    event.command.RequestChallengeBoss(_boss_id);
}

template <class Gen, HolidayEventId E>
void HolidayBossScene<Gen, E>::_OnClickButton_return() {
    Gen::_OnClickButton_return();
    Tavrel::SceneManager::instance().popScene();
}

template <class Gen, HolidayEventId E>
void HolidayBossScene<Gen, E>::_OnClickButton_help() {
    Gen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{ev(E).variant.help_id});
}

template class HolidayBossScene<UICodeGenerate::ActivityHolidayBossUISceneGen, HolidayEventId::HOLIDAY>;
template class HolidayBossScene<UICodeGenerate::ActivityHolidayCopyBossUISceneGen, HolidayEventId::COPY>;

// ---- replays ----

HolidayNpcRow ActivityHolidayBossNpcEntityInfo::npc() const {
    const int32_t npc_id = getCfgId();
    // An id found in both tables gives the first event's row; an id found in neither gives an
    // empty row, which the getters below replace with defaults.
    if (HolidayNpcRow row = npcRow(HolidayEvent::holiday().config, npc_id)) return row;
    return npcRow(HolidayEvent::copy().config, npc_id);
}

std::string ActivityHolidayBossNpcEntityInfo::getName() {
    // A negative level stands for a boss whose identity is not known, so the general name is
    // returned without looking at the tables.
    if (getLevel() < 0) return Lang::get("GUIDE_NEWBIE_UNKNOWN_BOSS_NAME");
    HolidayNpcRow row = npc();
    return row ? row->name() : std::string();
}

int32_t ActivityHolidayBossNpcEntityInfo::getJob() {
    HolidayNpcRow row = npc();
    // Job 1 is the fallback, so callers get a job number even for an unknown NPC.
    return row ? row->job() : 1;
}

std::string ActivityHolidayBossNpcEntityInfo::getAvatarPath() {
    HolidayNpcRow row = npc();
    return row ? row->avatar_path() : std::string();
}

std::string ActivityHolidayBossNpcEntityInfo::getSpineName() {
    HolidayNpcRow row = npc();
    return row ? row->spine_name() : std::string();
}

namespace {
// These constants exist for their constructors, which run during static initialization and tie
// each scene class to its prefab path and each panel class to its event and tab.
const Tavrel::ScreenClass<ActivityHolidayBossUIScene> kScene{"EventHoliday/ActivityHolidayBossUIScene"};
const Tavrel::ScreenClass<ActivityHolidayCopyBossUIScene> kCopyScene{"EventHolidayCopy/ActivityHolidayCopyBossUIScene"};
const HolidayPanelClass<PanelHolidayChallengeBossUITpl> kPanel{HolidayEventId::HOLIDAY,
                                                               ActivityHolidayTab::CHALLENGE_BOSS};
const HolidayPanelClass<PanelHolidayCopyChallengeBossUITpl> kCopyPanel{HolidayEventId::COPY,
                                                                       ActivityHolidayTab::CHALLENGE_BOSS};
// The value is never read. Initializing it runs the lambda, which registers a maker that builds a
// new entity info on each call.
const bool kNpcRole = [] {
    EntityInfoFactory::registerNpcRole(ActivityHolidayBossNpcEntityInfo::kNpcRole,
                                       [] { return std::make_unique<ActivityHolidayBossNpcEntityInfo>(); });
    return true;
}();
}  // namespace
