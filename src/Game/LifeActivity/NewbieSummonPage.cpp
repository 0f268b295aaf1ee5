// The newbie activity's summon page.
#include <algorithm>

#include "Game/Activity/LinkActivityProxy.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/ThingUtils.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroGroupUIDialogs.h"
#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/HeroSkillItemsUIDialog.h"
#include "Game/Item/DebrisProxy.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/ItemConfigs.h"
#include "Game/Item/ThingFactory.h"
#include "Game/LifeActivity/ActivityNewbieUIScene.h"
#include "Game/Lobby/FunctionName.h"
#include "Game/Lobby/LevelOpenConfig.h"
#include "Game/Player/User.h"
#include "Game/Skin/HeroSkinCommand.h"
#include "Game/Skin/HeroSkinProxy.h"
#include "Game/Skin/HeroSkinUIScene.h"
#include "Game/Skin/HeroSkinUnlockConfig.h"
#include "Game/Summon/HeroFragmentGoal.h"
#include "Game/Summon/SummonCommand.h"
#include "Game/Summon/SummonCost.h"
#include "Game/Summon/SummonPlaceRewardUIDialog.h"
#include "Game/Summon/SummonProxy.h"
#include "Game/Summon/SummonRewardUIScene.h"
#include "Game/TimedEvent/EventManager.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

using ServerShared::ThingType;

namespace {
constexpr int32_t kTenPulls = 10;
constexpr int kIconSize = 72;
constexpr float kRewardMaskAlpha = 0.78f;
constexpr float kFlySeconds = 0.5f;
constexpr float kFlyToX = -280;
// The shard flies from here to kFlyToX and height 0, in the local space of its parent.
constexpr glm::vec2 kFlyFrom{0, 444};
constexpr int32_t kGoldMoneyId = 2;
// Compared with the last shown shard count to tell a hero whose count has not been shown yet from
// one shown with 0.
constexpr int32_t kNeverShown = -1;

// A widget the page does not have is skipped, so callers need no null checks of their own. setText
// does the same.
template <class W>
void setShown(const engine::Ref<W>& widget, bool on) {
    if (widget) widget->node()->setActive(on);
}

template <class W>
void setText(const engine::Ref<W>& widget, const std::string& text) {
    if (widget) widget->setText(text);
}

// Held against needed, as in "3/10"; the held part may exceed the needed one.
std::string countText(int32_t count, int32_t need) { return std::to_string(count) + "/" + std::to_string(need); }
}  // namespace

// The event type decides whether the page deals in ordinary hero shards or another kind; star
// text, progress and composing all depend on it.
ThingType ActPageNewbieSummonUITpl::kind() const { return EventManager::Instance().SummonDebrisType(_event_type); }

// Gives 0 until refreshPlace has found a configured place.
int32_t ActPageNewbieSummonUITpl::heroCid() const {
    return _summon_info && _summon_info->config ? _summon_info->config->hero_cid() : 0;
}

// Finds the shard offer by summon place, not by the map's key. The result is null when no offer
// names this place, so callers must check it.
const ProtoMessage::MsgEventSummonDebrisConfig* ActPageNewbieSummonUITpl::debrisConfig() const {
    for (const auto& [id, offer] : EventManager::Instance().SummonDebrisConfigMaps())
        if (offer.summon_place_id() == _place_id) return &offer;
    return nullptr;
}

void ActPageNewbieSummonUITpl::OnAwake() {
    ActPageNewbieSummonUITplGen::OnAwake();
    if (c_debris_thing) Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThing>(c_debris_thing->node());
}

// The place comes first: the cost and shard refreshes return early without it, and the costs use
// the goods ids that refreshHero sets. The shards are refreshed by hand at the end, once all
// observers are attached.
void ActPageNewbieSummonUITpl::OnShow() {
    ActPageNewbieSummonUITplGen::OnShow();
    refreshPlace();
    GoodsManager::getInstance().observer.attach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &ActPageNewbieSummonUITpl::refreshCosts}, true);
    DebrisProxy::getInstance().observer.attach(ObserverCode::DEBRIS_CHANGE,
                                               {this, &ActPageNewbieSummonUITpl::refreshDebris}, false);
    Observer::getInstance().attach(ObserverCode::GOD_DEBRIS_CHANGE, {this, &ActPageNewbieSummonUITpl::refreshDebris},
                                   false);
    refreshDebris();
}

// Mirrors the attachments of OnShow. The shard's tweens are killed so that their completion cannot
// start the bar on a hidden page. The hero model goes as well; the next OnShow builds it again.
void ActPageNewbieSummonUITpl::OnHide() {
    GoodsManager::getInstance().observer.detach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &ActPageNewbieSummonUITpl::refreshCosts});
    DebrisProxy::getInstance().observer.detach(ObserverCode::DEBRIS_CHANGE,
                                               {this, &ActPageNewbieSummonUITpl::refreshDebris});
    Observer::getInstance().detach(ObserverCode::GOD_DEBRIS_CHANGE, {this, &ActPageNewbieSummonUITpl::refreshDebris});
    if (c_suipianhecheng_effect) engine::tween::killTweensOf(c_suipianhecheng_effect->node());
    destroySpine();
    ActPageNewbieSummonUITplGen::OnHide();
}

void ActPageNewbieSummonUITpl::refreshPlace() {
    auto& place = SummonProxy::getInstance().GetSummonPlaceInfo(_place_id);
    // A place not configured keeps what the page showed.
    if (!place.config) return;
    // A pointer to the proxy's record, not a copy, so the record has to stay alive while the page
    // uses it.
    _summon_info = &place;
    refreshHero();
    refreshSpine();
}

// Reads the place without a check, so it may run only after refreshPlace has set it.
void ActPageNewbieSummonUITpl::refreshHero() {
    const auto& config = *_summon_info->config;
    auto hero = HeroConfig::Get(config.hero_cid());
    // Kept in members because both the cost texts and summon use them later.
    one_goods_id = _summon_info->GetBuyGoodsId(1);
    ten_goods_id = _summon_info->GetBuyGoodsId(kTenPulls);
    SummonCost::ShowGoodsIcon(c_image_one_icon_money.get(), one_goods_id);
    SummonCost::ShowGoodsIcon(c_image_ten_icon_money.get(), ten_goods_id);
    const std::string name = hero ? hero->name() : std::string();
    setText(c_text_hero_name, name);
    setText(c_text_hero_name_s, name);
    // Ordinary shards take the star text from the hero table, the other kind from the god hero
    // table. Without a matching row the star text stays as it was, while the name above is
    // emptied.
    if (kind() == ThingType::Debris) {
        if (hero)
            setText(c_text_hero_star_s,
                    ServerShared::HeroQualityLevelExtensions::parseQualityLevel(hero->quality_level) + "  ");
    } else if (auto god = GodHeroConfig::Get(config.hero_cid())) {
        setText(c_text_hero_star_s,
                ServerShared::HeroQualityLevelExtensions::parseQualityLevel(god->quality_level) + "  ");
    }
    setText(c_text_desc_limit, Lang::get("ACTIVITY_SUMMON_DESC_LIMIT"));
    setText(c_text_hero_desc, Lang::get(config.desc()));
    setShown(c_text_reward_info, false);
}

void ActPageNewbieSummonUITpl::refreshSpine() {
    if (!_summon_info || !_summon_info->config) return;
    const std::string& name = _summon_info->config->spine_hero_name();
    // The same hero keeps its model, so showing the place again does not reload it.
    if (_spine_hero && _cur_spine_hero_name == name) return;
    destroySpine();
    if (!c_transform_hero || name.empty()) return;
    _spine_hero = Tavrel::SpineManager::getInstance().getSpine(name, c_transform_hero->node(), true,
                                                               Tavrel::SpineMaterialType::NOMRAL, false);
    _cur_spine_hero_name = name;
}

// The name is cleared together with the model, so that the two agree when refreshSpine decides
// whether to load.
void ActPageNewbieSummonUITpl::destroySpine() {
    Tavrel::SpineManager::destroySpine(_spine_hero);
    _cur_spine_hero_name.clear();
}

// Runs on each goods change. The held counts are set against the prices of one and ten pulls; with
// a free pull left, the free label takes the place of the single pull's cost.
void ActPageNewbieSummonUITpl::refreshCosts(const engine::Any&) {
    if (!_summon_info || !_summon_info->config) return;
    const auto& config = *_summon_info->config;
    auto& goods = GoodsManager::getInstance();
    setText(c_text_one_money,
            countText(static_cast<int32_t>(goods.getGoodsCount(one_goods_id)), config.cost_goods_one()));
    setText(c_text_ten_money,
            countText(static_cast<int32_t>(goods.getGoodsCount(ten_goods_id)), config.cost_goods_ten()));
    // Both are hidden first, then one of the two is shown according to the free count.
    setShown(c_text_free, false);
    setShown(c_bg_cost, false);
    if (_summon_info->summon_free_count < 1) {
        setShown(c_bg_cost, true);
        setText(c_text_summon_one, Lang::get("ACTIVITY_SUMMON_ONE"));
    } else {
        setText(c_text_summon_one, Lang::get("ACTIVITY_SUMMON_FREE"));
        setShown(c_text_free, true);
    }
    setText(c_text_summon_ten, Lang::get("ACTIVITY_SUMMON_TEN"));
}

// Rebuilds the shard icon and restarts the progress display. It is the handler for both kinds of
// shard change, and does nothing when the place has no shard offer.
void ActPageNewbieSummonUITpl::refreshDebris(const engine::Any&) {
    if (!_summon_info || !_summon_info->config) return;
    const auto* offer = debrisConfig();
    if (!offer) return;
    // An icon is spawned only into an empty holder, so repeated changes reuse it instead of
    // stacking new ones.
    if (c_m_heroshow && c_m_heroshow->node()->childCount() == 0) {
        _item = UIThingClickTipsPool::getInstance().Spawn(c_m_heroshow->node(), static_cast<int>(id()));
        if (auto* item = _item.get()) {
            item->node()->setAsLastSibling();
            item->SetSizeDelta(kIconSize);
        }
    }
    if (auto* item = _item.get()) {
        if (auto thing = ThingFactory::create(offer->debris())) item->showThing(thing);
        item->SetCountVisible(false);
        item->node()->setLocalPosition({0, 0});
    }
    // Stops a bar still running and puts the shard back at its start. If the old tweens lived on,
    // their completion could start the bar in the middle of the new flight.
    _start_jindu_run = false;
    if (c_suipianhecheng_effect) {
        engine::tween::killTweensOf(c_suipianhecheng_effect->node());
        c_suipianhecheng_effect->node()->setActive(false);
        c_suipianhecheng_effect->node()->setLocalPosition(kFlyFrom);
    }
    refreshProgress();
}

// Compares the shards held now with the count last shown for this hero. If the bar rises, the
// shard flies in first and update moves the bar afterwards; otherwise the bar, text and effects
// are set at once.
void ActPageNewbieSummonUITpl::refreshProgress() {
    const int32_t hero_cid = heroCid();
    const HeroFragmentGoal goal = readHeroFragmentGoal(hero_cid, kind());
    const int32_t held = goal.held;
    // The count this run of the game last showed for the hero; never shown leaves the bar's shares as they were.
    const int32_t last = LinkActivityProxy::getInstance().GetSuiPian(hero_cid);
    // The lower count is the start of the bar. With 8 shown and 12 held it starts at 8; with 8
    // shown and 5 held after spending it starts at 5, so the bar does not run backwards.
    const int32_t before = std::min(held, last);
    _qian_sui_pian = before;
    setShown(c_jindutiaoqianjin_effect, before > 0);
    const int32_t need = goal.need;
    if (goal.owned) {
        setText(c_zh_txt, Lang::get("觉醒"));
        // At the maximum there is nothing left to count: the bar is set full, and the method
        // returns before a count is recorded or an animation starts.
        if (goal.at_max) {
            setText(c_m_jindu_text, "--/--");
            if (c_m_slider) c_m_slider->setValueWithoutNotify(1);
            setText(c_m_miaoshu, Lang::get("已觉醒至最大"));
            setShown(c_zh_btn_grep, false);
            if (c_zh_btn) c_zh_btn->setInteractable(true);
            setShown(c_jindutiaoman_effect, true);
            setShown(c_jindutiaoqianjin_effect, false);
            return;
        }
        setText(c_m_miaoshu, goal.text);
        is_zh = false;
    } else {
        auto debris = DebrisConfig::Get(hero_cid);
        setText(c_m_miaoshu, debris ? debris->description() : std::string());
        setText(c_zh_txt, Lang::get("召唤"));
        // Tells the button's handler what to ask for: true while the hero is not owned and is to
        // be composed, false once it can be awakened.
        is_zh = true;
    }
    // With 4 shown before, 7 held and 10 needed, the fill runs from the share for 4 of 10 to the
    // share for 7 of 10.
    if (last != kNeverShown) _fill = {FragmentBarFill::Fraction(before, need), FragmentBarFill::Fraction(held, need)};
    _max_sui_pian = need;
    setShown(c_zh_btn, true);
    // From here on the member holds the current count, which update and showEffects read. It must
    // change only after the starting count has been used.
    _qian_sui_pian = held;
    // Recorded before the animation, so the next refresh compares with this count even if the page
    // is hidden in mid-flight.
    LinkActivityProxy::getInstance().SetSuiPian(hero_cid, held);
    _fill.RaiseToMinimum();
    // On this path the bar, text and effects are left for update to set. A page without the shard
    // effect takes the direct path below even when the count has risen.
    if (_fill.Rises() && c_suipianhecheng_effect) {
        setShown(c_suipianhecheng_effect, true);
        return flyIn();
    }
    if (c_m_slider) c_m_slider->setValueWithoutNotify(FragmentBarFill::Share(held, need));
    setText(c_m_jindu_text, countText(held, need));
    showEffects();
}

// Both axes take the same half second, so the completion of one is enough to mark the landing.
// Only then may update move the bar.
void ActPageNewbieSummonUITpl::flyIn() {
    engine::Node* shard = c_suipianhecheng_effect->node();
    engine::tween::moveLocalX(shard, kFlyToX, kFlySeconds);
    engine::tween::moveLocalY(shard, 0, kFlySeconds).onComplete({this, [this] {
                                                                     _start_jindu_run = true;
                                                                     setShown(c_suipianhecheng_effect, false);
                                                                 }});
}

// Idle until the shard has landed. Each step then moves the bar and shows a count worked out from
// the bar's share, so text and bar climb together.
void ActPageNewbieSummonUITpl::update() {
    if (!_start_jindu_run) return;
    if (_fill.Step()) {
        if (c_m_slider) c_m_slider->setValueWithoutNotify(_fill.shown);
        setText(c_m_jindu_text, countText(_fill.CountShown(_max_sui_pian), _max_sui_pian));
        return;
    }
    // After the last step the exact count replaces the one derived from the bar, and the button
    // and effects follow.
    setText(c_m_jindu_text, countText(_qian_sui_pian, _max_sui_pian));
    showEffects();
}

// Depends on the held and needed counts set by refreshProgress. With 5 of 10 the button is off and
// the progress effect runs; with 0 of 10 the button is off and no effect runs; with 10 of 10 the
// full effect shows and the button is on.
void ActPageNewbieSummonUITpl::showEffects() {
    const bool short_of = _qian_sui_pian < _max_sui_pian;
    setShown(c_jindutiaoman_effect, !short_of);
    setShown(c_zh_btn_grep, short_of);
    if (c_zh_btn) c_zh_btn->setInteractable(!short_of);
    setShown(c_jindutiaoqianjin_effect, short_of && _qian_sui_pian >= 1);
}

void ActPageNewbieSummonUITpl::_OnClickButton_summon_one() {
    ActPageNewbieSummonUITplGen::_OnClickButton_summon_one();
    if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::ACTIVITY_SUMMON)) return;
    // Without a configured place the gold is 0, and summon then only shows the prompt that the
    // time has ended.
    summon(1, _summon_info && _summon_info->config ? _summon_info->config->cost_gold_one() : 0);
}

void ActPageNewbieSummonUITpl::_OnClickButton_summon_ten() {
    ActPageNewbieSummonUITplGen::_OnClickButton_summon_ten();
    if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::ACTIVITY_SUMMON)) return;
    summon(kTenPulls, _summon_info && _summon_info->config ? _summon_info->config->cost_gold_ten() : 0);
}

// Checks the payment before asking the server. A place that takes no gold is paid in summon goods;
// otherwise gold is compared, and a free pull skips that comparison. A shortage is handed to
// checkThingEnough and ends the call without a request.
void ActPageNewbieSummonUITpl::summon(int32_t count, int32_t gold) {
    if (!_summon_info || !_summon_info->config || !_summon_info->IfOpen())
        return Prompt::autoAlert(Lang::get("ACTIVITY_SUMMON_TIME_END"));
    const auto& config = *_summon_info->config;
    const int32_t free = _summon_info->summon_free_count;
    if (!config.can_use_gold()) {
        const int32_t goods = count == 1 ? one_goods_id : ten_goods_id;
        // One pull needs one item, while ten pulls need the amount the place's config sets, which
        // does not have to be ten.
        const int32_t needed = count == 1 ? 1 : count == kTenPulls ? config.cost_goods_ten() : count;
        if (Utils::GetSummonNeedBuyGoodsCount(needed, free, goods, config.cost_goods_ten(),
                                              _summon_info->next_free_time) > 0) {
            Utils::checkThingEnough(ThingType::Goods, goods, needed, true);
            return;
        }
    } else if (free < 1 && User::gold < gold) {
        Utils::checkThingEnough(ThingType::Money, kGoldMoneyId, gold - User::gold, true);
        return;
    }
    // Both calls come before the request, so the reward scene has its place and its record of the
    // heroes before the reply can change anything.
    SummonRewardUIScene::SetPlaceId(_place_id);
    SummonRewardUIScene::RecordHero();
    // The gold amount is sent as 0 when the place is paid in goods.
    SummonCommand::RequestActivitySummon(_place_id, count, config.can_use_gold() ? gold : 0, free < 1, free < 1, 0);
}

void ActPageNewbieSummonUITpl::_OnClickzh_btn() {
    ActPageNewbieSummonUITplGen::_OnClickzh_btn();
    // is_zh was set by the last progress refresh, so the action matches the label the button
    // shows.
    composeOrAwaken(this, heroCid(), kind(), is_zh);
}

void ActPageNewbieSummonUITpl::_OnClickButton_show_reward() {
    ActPageNewbieSummonUITplGen::_OnClickButton_show_reward();
    SummonPlaceRewardUIDialog::Open(_place_id, kRewardMaskAlpha);
}

void ActPageNewbieSummonUITpl::_OnClickButton_skill_attr() {
    ActPageNewbieSummonUITplGen::_OnClickButton_skill_attr();
    // With an offer for this place the dialog opens on that offer, otherwise in its form without
    // one.
    if (const auto* offer = debrisConfig())
        HeroSkillItemsUIDialog::Open(*offer);
    else
        HeroSkillItemsUIDialog::Open();
}

void ActPageNewbieSummonUITpl::_OnClickButton_hero_group() {
    ActPageNewbieSummonUITplGen::_OnClickButton_hero_group();
    HeroGroupUIDialog::ShowDialog(heroCid());
}

// Checks the level and function gates, then opens the skin screen at once if the hero's default
// skin is already known to the proxy. Otherwise the skin data is requested first and the screen
// opens from the reply.
void ActPageNewbieSummonUITpl::_OnClickButton_skin() {
    ActPageNewbieSummonUITplGen::_OnClickButton_skin();
    if (!Utils::CheckFunctionAndLevelOpenAndPrompt(static_cast<int32_t>(ServerShared::LevelOpenID::HERO_SKIN),
                                                   ServerShared::FunctionName::HERO_SKIN))
        return;
    if (!_summon_info || !_summon_info->config) return;
    auto skin = HeroSkinUnlockConfigManager::getInstance().GetDefaultSkin(heroCid());
    if (!skin) return;
    if (HeroSkinProxy::GetSkin(skin->id)) return openSkin();
    // The default skin is looked up again when the reply comes, for the hero the page has by then.
    // If the proxy still lacks it, nothing opens.
    HeroSkinCommand::RequestHeroSkinInfo({this, [this] {
                                              auto row =
                                                  HeroSkinUnlockConfigManager::getInstance().GetDefaultSkin(heroCid());
                                              if (row && HeroSkinProxy::GetSkin(row->id)) openSkin();
                                          }});
}

// Both callers have made sure that the proxy has the skin; the row is read again here because none
// is passed in.
void ActPageNewbieSummonUITpl::openSkin() {
    auto skin = HeroSkinUnlockConfigManager::getInstance().GetDefaultSkin(heroCid());
    if (!skin) return;
    HeroSkinUIScene::Open(HeroSkinUISceneParam{HeroSkinProxy::GetSkin(skin->id), SkinDataType::HERO});
}
