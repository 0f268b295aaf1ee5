// The newbie activity's summon page.
#include <algorithm>

#include "Game/Activity/LinkActivityProxy.h"
#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/HeroInfo.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Item/DebrisProxy.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/ItemConfigs.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/ThingUtils.h"
#include "Game/LifeActivity/ui/ActivityNewbieUIScene.h"
#include "Game/Player/User.h"
#include "Game/Summon/HeroFragmentGoal.h"
#include "Game/Summon/SummonCommand.h"
#include "Game/Summon/SummonCost.h"
#include "Game/Summon/SummonProxy.h"
#include "Game/Summon/SummonRecord.h"
#include "Game/Summon/SummonScreens.h"
#include "Game/TimedEvent/EventManager.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

using ServerShared::ThingType;

namespace {
using WidgetRefs::setText;
constexpr int32_t kTenPulls = 10;
constexpr float kRewardMaskAlpha = 0.78f;
constexpr int32_t kGoldMoneyId = 2;

// A widget that is not set is skipped, so callers need no check of their own.
template <class W>
void setShown(const engine::Ref<W>& widget, bool on) {
    if (widget) widget->node()->setActive(on);
}

std::string countText(int32_t count, int32_t need) { return std::to_string(count) + "/" + std::to_string(need); }
}  // namespace

// Asked of the event manager at each call and not cached, so the hero names, the fragment goal and
// the compose button all follow the event's current debris type.
ThingType ActPageNewbieSummonUITpl::kind() const { return EventManager::Instance().SummonDebrisType(_event_type); }

// Gives 0 until refreshPlace has found a configured place. The button handlers pass the result on
// without a check, so 0 can reach the screens they open.
int32_t ActPageNewbieSummonUITpl::heroCid() const {
    return _summon_info && _summon_info->config ? _summon_info->config->hero_cid() : 0;
}

// Searches the offers by summon place, not by their map key, and takes the first match. Null means
// that no offer belongs to this place; callers look it up afresh for each use and do not keep the
// pointer.
const ProtoMessage::MsgEventSummonDebrisConfig* ActPageNewbieSummonUITpl::debrisConfig() const {
    for (const auto& [id, offer] : EventManager::Instance().SummonDebrisConfigMaps())
        if (offer.summon_place_id() == _place_id) return &offer;
    return nullptr;
}

void ActPageNewbieSummonUITpl::OnAwake() {
    ActPageNewbieSummonUITplGen::OnAwake();
    if (c_debris_thing) Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThing>(c_debris_thing->node());
    // The bar gets its widgets once here; later refreshes only hand it values, and OnHide only
    // stops it.
    _bar.Bind({c_m_slider, c_m_jindu_text, c_m_miaoshu, c_zh_txt, c_zh_btn, c_zh_btn_grep, c_m_heroshow,
               c_suipianhecheng_effect, c_jindutiaoqianjin_effect, c_jindutiaoman_effect});
}

void ActPageNewbieSummonUITpl::OnShow() {
    ActPageNewbieSummonUITplGen::OnShow();
    // Has to come before the refreshes: refreshCosts and refreshDebris return at once while
    // _summon_info is unset, and refreshCosts needs the goods ids that refreshHero stores.
    refreshPlace();
    GoodsManager::getInstance().observer.attach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &ActPageNewbieSummonUITpl::refreshCosts}, true);
    DebrisProxy::getInstance().observer.attach(ObserverCode::DEBRIS_CHANGE,
                                               {this, &ActPageNewbieSummonUITpl::refreshDebris}, false);
    Observer::getInstance().attach(ObserverCode::GOD_DEBRIS_CHANGE, {this, &ActPageNewbieSummonUITpl::refreshDebris},
                                   false);
    // Both debris observers lead to this one method, so the first fill is a single explicit call
    // after they are attached.
    refreshDebris();
}

// Mirrors OnShow: each observer is detached with the same code and method it was attached with, so
// a hidden page no longer reacts to changes. The figure is destroyed here and built again by
// refreshPlace at the next show.
void ActPageNewbieSummonUITpl::OnHide() {
    GoodsManager::getInstance().observer.detach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &ActPageNewbieSummonUITpl::refreshCosts});
    DebrisProxy::getInstance().observer.detach(ObserverCode::DEBRIS_CHANGE,
                                               {this, &ActPageNewbieSummonUITpl::refreshDebris});
    Observer::getInstance().detach(ObserverCode::GOD_DEBRIS_CHANGE, {this, &ActPageNewbieSummonUITpl::refreshDebris});
    _bar.Stop();
    _figure.Destroy();
    ActPageNewbieSummonUITplGen::OnHide();
}

void ActPageNewbieSummonUITpl::refreshPlace() {
    auto& place = SummonProxy::getInstance().GetSummonPlaceInfo(_place_id);
    // A place not configured keeps what the page showed.
    if (!place.config) return;
    // Points at the proxy's own entry, not a copy, so later reads such as the free pull count see
    // its current values. The page does not own it.
    _summon_info = &place;
    refreshHero();
    refreshSpine();
}

// Needs a configured place, which refreshPlace has checked; the config is dereferenced here
// without another test. The two goods ids stored here are what refreshCosts counts and summon
// spends.
void ActPageNewbieSummonUITpl::refreshHero() {
    const auto& config = *_summon_info->config;
    one_goods_id = _summon_info->GetBuyGoodsId(1);
    ten_goods_id = _summon_info->GetBuyGoodsId(kTenPulls);
    SummonCost::ShowGoodsIcon(c_image_one_icon_money.get(), one_goods_id);
    SummonCost::ShowGoodsIcon(c_image_ten_icon_money.get(), ten_goods_id);
    showFeaturedHeroNames(config.hero_cid(), kind(), c_text_hero_name.get(), c_text_hero_name_s.get(),
                          c_text_hero_star_s.get());
    setText(c_text_desc_limit, Lang::get("ACTIVITY_SUMMON_DESC_LIMIT"));
    setText(c_text_hero_desc, Lang::get(config.desc()));
    setShown(c_text_reward_info, false);
}

void ActPageNewbieSummonUITpl::refreshSpine() {
    if (!_summon_info || !_summon_info->config) return;
    _figure.Show(_summon_info->config->spine_hero_name(), c_transform_hero ? c_transform_hero->node() : nullptr);
}

// Shows goods held against goods needed: 3 held with a ten-pull cost of 10 reads "3/10". It runs
// again at each goods change, so the texts follow a purchase or a pull.
void ActPageNewbieSummonUITpl::refreshCosts(const engine::Any&) {
    if (!_summon_info || !_summon_info->config) return;
    const auto& config = *_summon_info->config;
    auto& goods = GoodsManager::getInstance();
    setText(c_text_one_money,
            countText(static_cast<int32_t>(goods.getGoodsCount(one_goods_id)), config.cost_goods_one()));
    setText(c_text_ten_money,
            countText(static_cast<int32_t>(goods.getGoodsCount(ten_goods_id)), config.cost_goods_ten()));
    SummonCost::ShowPullLabels(*_summon_info, c_text_summon_one.get(), c_text_summon_ten.get(),
                               c_text_free ? c_text_free->node() : nullptr, c_bg_cost ? c_bg_cost->node() : nullptr);
}

void ActPageNewbieSummonUITpl::refreshDebris(const engine::Any&) {
    if (!_summon_info || !_summon_info->config) return;
    const auto* offer = debrisConfig();
    // Without an offer for this place the bar keeps what it last showed.
    if (!offer) return;
    _bar.ShowItem(ThingFactory::ReadThing(offer->debris(), "newbie summon reply, debris"), static_cast<int>(id()));
    const int32_t hero_cid = heroCid();
    auto debris = DebrisConfig::Get(hero_cid);
    const HeroFragmentGoal goal = readHeroFragmentGoal(hero_cid, kind());
    // The count this run of the game last showed for the hero; never shown leaves the bar's shares as they were.
    _bar.Show(goal, LinkActivityProxy::getInstance().GetSuiPian(hero_cid), debris ? debris->description() : "");
    // Stored only after Show has received the previous count, otherwise the bar would get the same
    // number twice and have no change to show. If 20 was stored and 35 are held, Show gets both,
    // then 35 becomes the count for next time. A hero at the maximum leaves the stored count
    // alone.
    if (!goal.at_max) LinkActivityProxy::getInstance().SetSuiPian(hero_cid, goal.held);
}

void ActPageNewbieSummonUITpl::update() { _bar.Update(); }

void ActPageNewbieSummonUITpl::_OnClickButton_summon_one() {
    ActPageNewbieSummonUITplGen::_OnClickButton_summon_one();
    if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::ACTIVITY_SUMMON)) return;
    // The price falls back to 0 without a config, but summon turns such a call away before it
    // looks at the price.
    summon(1, _summon_info && _summon_info->config ? _summon_info->config->cost_gold_one() : 0);
}

void ActPageNewbieSummonUITpl::_OnClickButton_summon_ten() {
    ActPageNewbieSummonUITplGen::_OnClickButton_summon_ten();
    if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::ACTIVITY_SUMMON)) return;
    summon(kTenPulls, _summon_info && _summon_info->config ? _summon_info->config->cost_gold_ten() : 0);
}

// Makes the checks a pull needs before a request goes out: the place must be configured and open,
// then the cost must be covered in goods or in gold, depending on can_use_gold. A failed check
// returns without sending anything.
void ActPageNewbieSummonUITpl::summon(int32_t count, int32_t gold) {
    if (!_summon_info || !_summon_info->config || !_summon_info->IfOpen())
        return Prompt::autoAlert(Lang::get("ACTIVITY_SUMMON_TIME_END"));
    const auto& config = *_summon_info->config;
    const int32_t free = _summon_info->summon_free_count;
    if (!config.can_use_gold()) {
        const int32_t goods = count == 1 ? one_goods_id : ten_goods_id;
        // A ten-pull takes its price from the config, which need not be ten: a cost_goods_ten of 9
        // asks for 9. Counts other than one and ten need one item per pull.
        const int32_t needed = count == 1 ? 1 : count == kTenPulls ? config.cost_goods_ten() : count;
        // The free count and the next free time go into the shortage, so what is held is not the
        // only thing that decides. A result above 0 means goods are still missing.
        if (Utils::GetSummonNeedBuyGoodsCount(needed, free, goods, config.cost_goods_ten(),
                                              _summon_info->next_free_time) > 0) {
            Utils::checkThingEnough(ThingType::Goods, goods, needed, true);
            return;
        }
    } else if (free < 1 && User::gold < gold) {
        Utils::checkThingEnough(ThingType::Money, kGoldMoneyId, gold - User::gold, true);
        return;
    }
    // The place and hero records are written before the request leaves, so they are already there
    // when the reply arrives.
    SummonRecord::SetPlaceId(_place_id);
    SummonRecord::RecordHero();
    // Gold is sent as 0 for a place that pays in goods, whatever price the caller passed in. Both
    // flags are true when no free pull is left.
    SummonCommand::RequestActivitySummon(_place_id, count, config.can_use_gold() ? gold : 0, free < 1, free < 1, 0);
}

void ActPageNewbieSummonUITpl::_OnClickzh_btn() {
    ActPageNewbieSummonUITplGen::_OnClickzh_btn();
    // Uses the same hero and debris kind as refreshDebris, and the bar's own answer on whether to
    // compose, so the button acts on what the bar shows.
    composeOrAwaken(this, heroCid(), kind(), _bar.composes());
}

void ActPageNewbieSummonUITpl::_OnClickButton_show_reward() {
    ActPageNewbieSummonUITplGen::_OnClickButton_show_reward();
    Tavrel::openScreen(SummonPlaceRewardScreen{_place_id, kRewardMaskAlpha});
}

void ActPageNewbieSummonUITpl::_OnClickButton_skill_attr() {
    ActPageNewbieSummonUITplGen::_OnClickButton_skill_attr();
    // The screen opens either way; the offer is handed over only when this place has one.
    if (const auto* offer = debrisConfig())
        Tavrel::openScreen(HeroSkillItemsScreen{*offer});
    else
        Tavrel::openScreen(HeroSkillItemsScreen{});
}

void ActPageNewbieSummonUITpl::_OnClickButton_hero_group() {
    ActPageNewbieSummonUITplGen::_OnClickButton_hero_group();
    Tavrel::openScreen(HeroGroupScreen{heroCid()});
}

void ActPageNewbieSummonUITpl::_OnClickButton_skin() {
    ActPageNewbieSummonUITplGen::_OnClickButton_skin();
    openFeaturedHeroSkin(this, heroCid());
}
