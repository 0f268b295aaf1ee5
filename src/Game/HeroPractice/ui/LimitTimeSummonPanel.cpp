#include "Game/HeroPractice/ui/LimitTimeSummonPanel.h"

#include <algorithm>

#include "Game/Activity/LinkUtils.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Common/ThingUtils.h"
#include "Game/Hero/HeroCommand.h"
#include "Game/Hero/HeroComposeSuccessUIScene.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroEnums.h"
#include "Game/Hero/HeroGroupUIDialog.h"
#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/HeroSkillItemsUIDialog.h"
#include "Game/HeroGrowth/GodDebrisConfig.h"
#include "Game/HeroGrowth/HeroAwakenCompleteUIScene.h"
#include "Game/HeroGrowth/HeroGodAwakeProxy.h"
#include "Game/HeroPractice/HeroPracticeConfigManager.h"
#include "Game/HeroPractice/HeroPracticeProxy.h"
#include "Game/HeroPractice/ui/HeroPracticeUI.h"
#include "Game/Item/DebrisProxy.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/ItemConfigs.h"
#include "Game/Item/ItemSprites.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/ui/BuyDebrisUIDialog.h"
#include "Game/Lobby/FunctionName.h"
#include "Game/Lobby/LevelOpenConfig.h"
#include "Game/Player/User.h"
#include "Game/Skin/HeroSkinCommand.h"
#include "Game/Skin/HeroSkinProxy.h"
#include "Game/Skin/HeroSkinUIScene.h"
#include "Game/Skin/HeroSkinUnlockConfig.h"
#include "Game/Summon/EggMachineManager.h"
#include "Game/Summon/HeroFragmentGoal.h"
#include "Game/Summon/SummonCommand.h"
#include "Game/Summon/SummonCost.h"
#include "Game/Summon/SummonPlaceRewardUIDialog.h"
#include "Game/Summon/SummonProxy.h"
#include "Game/Summon/SummonRewardUIScene.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/core/LocalData.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

using ServerShared::ThingType;

namespace {

const Tavrel::ScreenClass<WishSummonChooseHeroUIDialog> kWishDialog{WishSummonChooseHeroUIDialog::PREFAB_PATH};

constexpr int32_t kTenPulls = 10;
constexpr int kIconSize = 72;
constexpr float kMaskAlpha = 0.5f;
constexpr float kRewardMaskAlpha = 0.78f;
constexpr float kFlySeconds = 0.5f;
constexpr float kFlyToX = -280;
constexpr glm::vec2 kFlyFrom{0, 444};
constexpr int32_t kGoldMoneyId = 2;
constexpr const char* kGodAwakeHideFunction = "hero_awake_god_awake_design";
constexpr const char* kFaceFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/Face/";
constexpr const char* kJobFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/Job/img_job";

using HeroPracticeUI::setShown;

HeroPracticeProxy& practice() { return HeroPracticeProxy::getInstance(); }
HeroPracticeConfigManager& configs() { return HeroPracticeConfigManager::getInstance(); }

template <class W>
void setText(const engine::Ref<W>& widget, const std::string& text) {
    if (widget) widget->setText(text);
}

ThingPtr thingOf(const std::string& text) {
    try {
        return ThingFactory::create(text);
    } catch (const std::exception&) {
        return nullptr;
    }
}

Tavrel::PopUpOptions popup(float alpha = kMaskAlpha) {
    Tavrel::PopUpOptions options;
    options.mask_alpha = alpha;
    return options;
}

}  // namespace

// ---- panel ----

bool PanelLimitTimeSummonUITpl::_IsGod() const {
    return practice().current_summon_type == HeroPracticeProxy::kGodDebrisSummon;
}

int32_t PanelLimitTimeSummonUITpl::_HeroCid() const {
    return _summon_info && _summon_info->config ? _summon_info->config->hero_cid() : 0;
}

const std::string& PanelLimitTimeSummonUITpl::_ShownDebris() const {
    static const std::string none;
    if (!_limit_time_summon_config) return none;
    return _IsGod() ? _limit_time_summon_config->debris_ur() : _limit_time_summon_config->debris();
}

void PanelLimitTimeSummonUITpl::OnAwake() {
    PanelLimitTimeSummonUITplGen::OnAwake();
    if (c_debris_thing) {
        _thing_debris_ui_tpl = Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThing>(c_debris_thing->node());
        _thing_debris_ui_tpl->func_click = {this, &PanelLimitTimeSummonUITpl::_OnDebrisClick};
    }
    is_zh = true;
}

void PanelLimitTimeSummonUITpl::SetInfo() {
    _limit_time_summon_config = configs().CurrentLimitTimeSummonConfig();
    _place_id = 0;
    if (_limit_time_summon_config)
        _place_id =
            _IsGod() ? _limit_time_summon_config->summon_place_id_ur() : _limit_time_summon_config->summon_place_id();
    _activity_config = configs().GetOneActivityConfig(HeroPracticeActivityType::LIMIT_TIME_SUMMON);
}

void PanelLimitTimeSummonUITpl::OnShow() {
    PanelLimitTimeSummonUITplGen::OnShow();
    _is_summoning = false;
    Observer::getInstance().attach(ObserverCode::SUMMON_PLACE_INFO_UPDATE,
                                   {this, &PanelLimitTimeSummonUITpl::_RefreshTextInfo}, false);
    DebrisProxy::getInstance().observer.attach(ObserverCode::DEBRIS_CHANGE,
                                               {this, &PanelLimitTimeSummonUITpl::_OnRefershLimitSummonShow}, false);
    Observer::getInstance().attach(ObserverCode::GOD_DEBRIS_CHANGE,
                                   {this, &PanelLimitTimeSummonUITpl::_OnRefershLimitSummonShow}, false);
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &PanelLimitTimeSummonUITpl::OnSecondsUpdate});
    const bool two_wishes = configs().CurrentLstLimitSummonSummonConfig().size() >= 2;
    setShown(c_switvh_btn, two_wishes);
    setShown(c_switch_bg, two_wishes);
    if (two_wishes) {
        auto& store = Tavrel::LocalData::getInstance();
        const int32_t season = configs().CurrentSeason();
        if (store.getInt(kSeasonKey) != season) {
            store.setInt(kSeasonKey, season);
            OpenSwitchPlane();
        }
    }
    SetInfo();
    _RefreshInfo();
    _OnRefershLimitSummonShow();
}

void PanelLimitTimeSummonUITpl::OnHide() {
    PanelLimitTimeSummonUITplGen::OnHide();
    Observer::getInstance().detach(ObserverCode::SUMMON_PLACE_INFO_UPDATE,
                                   {this, &PanelLimitTimeSummonUITpl::_RefreshTextInfo});
    DebrisProxy::getInstance().observer.detach(ObserverCode::DEBRIS_CHANGE,
                                               {this, &PanelLimitTimeSummonUITpl::_OnRefershLimitSummonShow});
    Observer::getInstance().detach(ObserverCode::GOD_DEBRIS_CHANGE,
                                   {this, &PanelLimitTimeSummonUITpl::_OnRefershLimitSummonShow});
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &PanelLimitTimeSummonUITpl::OnSecondsUpdate});
    _DestoryHeroSpine();
}

void PanelLimitTimeSummonUITpl::OpenSwitchPlane() {
    auto* dialog = Tavrel::UIManager::instance().LoadUI<WishSummonChooseHeroUIDialog>();
    if (!dialog) return;
    dialog->SetAction({this, &PanelLimitTimeSummonUITpl::_ClickCallback});
    Tavrel::PopUpManager::instance().AddPopUp(dialog, popup());
}

void PanelLimitTimeSummonUITpl::_ClickCallback() {
    auto wish = configs().CurrentLimitTimeSummonConfig();
    if (!wish || _place_id == wish->summon_place_id()) return;
    practice().current_summon_type = SummonTypeAfterWish(*wish, practice().current_summon_type);
    SetInfo();
    _RefreshInfo();
    _OnRefershLimitSummonShow();
}

int PanelLimitTimeSummonUITpl::SummonTypeAfterWish(
    const ProtoMessage::MsgActivityHeroPracticeLimitTimeSummonConfig& wish, int current_summon_type) {
    // Staying on the UR form would select place 0, which has no state: the tab would keep the old wish's UR shards.
    return wish.summon_place_id_ur() == 0 ? HeroPracticeProxy::kDebrisSummon : current_summon_type;
}

void PanelLimitTimeSummonUITpl::_RefreshInfo() {
    _summon_info = &SummonProxy::getInstance().GetSummonPlaceInfo(_place_id);
    if (!_summon_info->config) return;
    _RefreshGoodsInfo();
    _RefreshToggleTab(_HeroCid());
    _ShowDebrisProduct();
    _RefreshTextInfo();
    _ShowHeroSpine();
}

void PanelLimitTimeSummonUITpl::_RefreshGoodsInfo() {
    const auto& config = *_summon_info->config;
    one_goods_id = _summon_info->GetBuyGoodsId(1);
    ten_goods_id = _summon_info->GetBuyGoodsId(kTenPulls);
    if (one_goods_id != 0 && ten_goods_id != 0) {
        SummonCost::ShowGoodsIcon(c_image_one_icon_money.get(), one_goods_id);
        SummonCost::ShowGoodsIcon(c_image_ten_icon_money.get(), ten_goods_id);
    } else {
        SummonCost::ShowGoldIcon(c_image_one_icon_money.get());
        SummonCost::ShowGoldIcon(c_image_ten_icon_money.get());
    }
    auto hero = HeroConfig::Get(config.hero_cid());
    const std::string name = hero ? hero->name() : std::string();
    setText(c_text_hero_name, name);
    setText(c_text_hero_name_s, name);
    if (!_IsGod()) {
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

void PanelLimitTimeSummonUITpl::_RefreshToggleTab(int32_t hero_cid) {
    const int32_t ur = _limit_time_summon_config ? _limit_time_summon_config->summon_place_id_ur() : 0;
    auto god = GodHeroConfig::Get(hero_cid);
    const bool god_open = god && god->is_open;
    const bool hidden = Utils::CheckFunctionHide(kGodAwakeHideFunction, std::to_string(hero_cid));
    auto hero = HeroConfig::Get(hero_cid);
    const int quality = hero ? hero->quality_level : 0;
    setShown(c_image_ssr, quality == 6);
    setShown(c_image_ssr_plus, quality == 7);
    if (c_toggle_ssr) c_toggle_ssr->setIsOnWithoutNotify(!_IsGod());
    if (c_toggle_ur) c_toggle_ur->setIsOnWithoutNotify(_IsGod());
    setShown(c_rukou_effect_ssr, ur != 0 && !_IsGod());
    setShown(c_rukou_effect_ur, ur != 0 && _IsGod());
    setShown(c_toggle_ssr, ur != 0 && god_open);
    if (c_toggle_ur)
        if (engine::Node* parent = c_toggle_ur->node()->parent()) parent->setActive(ur != 0 && god_open && !hidden);
    const bool switch_shown = c_switvh_btn && c_switvh_btn->node()->activeSelf();
    setShown(c_switch_bg, god_open && !hidden && ur != 0 && switch_shown);
    setShown(c_image_lock, false);
    auto face = Utils::loadUserFace(std::to_string(hero_cid) + ".png", ownerKey());
    for (const auto* icon : {&c_icon_hide_ssr, &c_icon_select_ssr})
        if (*icon && face) (*icon)->setSprite(face);
    auto god_debris = GodDebrisConfig::Get(hero_cid);
    if (!god_debris) return;
    engine::Ref<engine::Image> hide_ur = c_icon_hide_ur, select_ur = c_icon_select_ur;
    ItemSprites::load(kFaceFolder + god_debris->icon, static_cast<int>(ownerKey()),
                      [hide_ur, select_ur, face](engine::Shared<engine::Sprite> sprite) {
                          auto shown = sprite ? sprite : face;
                          if (!shown) return;
                          if (auto* a = hide_ur.get()) a->setSprite(shown);
                          if (auto* b = select_ur.get()) b->setSprite(shown);
                      });
}

void PanelLimitTimeSummonUITpl::_ShowDebrisProduct() {
    setShown(c_text_buy_debris, false);
    setShown(c_debris_thing, false);
    if (User::vip_level() < kDebrisOfferVipLevel || !_thing_debris_ui_tpl) return;
    auto thing = thingOf(_ShownDebris());
    if (!thing) return;
    _thing_debris_ui_tpl->showThing(thing);
    _thing_debris_ui_tpl->SetSizeDelta(kIconSize);
    _thing_debris_ui_tpl->SetCountVisible(false);
    setShown(c_text_buy_debris, true);
    setShown(c_debris_thing, true);
}

void PanelLimitTimeSummonUITpl::_OnDebrisClick(int) {
    Tavrel::PopUpManager::instance().AddPopUp<BuyDebrisUIDialog>(popup());
}

void PanelLimitTimeSummonUITpl::_RefreshTextInfo(const engine::Any&) {
    if (!_summon_info || !_summon_info->config) return;
    const auto& config = *_summon_info->config;
    if (one_goods_id != 0 && ten_goods_id != 0) {
        auto& goods = GoodsManager::getInstance();
        setText(c_text_one_money,
                std::to_string(goods.getGoodsCount(one_goods_id)) + "/" + std::to_string(config.cost_goods_one()));
        setText(c_text_ten_money,
                std::to_string(goods.getGoodsCount(ten_goods_id)) + "/" + std::to_string(config.cost_goods_ten()));
    } else {
        setText(c_text_one_money, std::to_string(config.cost_gold_one()));
        setText(c_text_ten_money, std::to_string(config.cost_gold_ten()));
    }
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
    const bool ur_place = _limit_time_summon_config && _place_id == _limit_time_summon_config->summon_place_id_ur();
    const bool locked = ur_place && !HeroProxy::getInstance().checkHeroHave(_HeroCid());
    setShown(c_button_can_request, !locked);
    setShown(c_sceneobject_progress, !locked);
    setShown(c_image_can_not_request, locked);
    setText(c_text_tips_ur, Lang::get("LIMIT_SUMMON_UR_TIPS"));
}

void PanelLimitTimeSummonUITpl::OnSecondsUpdate() {
    _RefreshTextInfo();
    if (!_activity_config) return;
    HeroPracticeUI::CountDown(_activity_config->end_time(), c_text_activity_time.get());
}

void PanelLimitTimeSummonUITpl::_ShowHeroSpine() {
    const std::string& name = _summon_info->config->spine_hero_name();
    if (_spine_hero && _cur_spine_hero_name == name) return;
    _DestoryHeroSpine();
    if (!c_transform_hero || name.empty()) return;
    _spine_hero = Tavrel::SpineManager::getInstance().getSpine(name, c_transform_hero->node(), true,
                                                               Tavrel::SpineMaterialType::NOMRAL, false);
    _cur_spine_hero_name = name;
}

void PanelLimitTimeSummonUITpl::_DestoryHeroSpine() {
    Tavrel::SpineManager::destroySpine(_spine_hero);
    _cur_spine_hero_name.clear();
}

void PanelLimitTimeSummonUITpl::_OnRefershLimitSummonShow(const engine::Any&) {
    if (_is_summoning || !_summon_info || !_summon_info->config || !_limit_time_summon_config) return;
    if (c_m_heroshow && c_m_heroshow->node()->childCount() == 0) {
        _item = UIThingClickTipsPool::getInstance().Spawn(c_m_heroshow->node(), static_cast<int>(id()));
        if (_item) {
            _item->node()->setAsLastSibling();
            _item->SetSizeDelta(kIconSize);
        }
    }
    if (auto* item = _item.get()) {
        if (auto thing = thingOf(_ShownDebris())) item->showThing(thing);
        item->SetCountVisible(false);
        item->node()->setLocalPosition({0, 0});
    }
    _start_jindu_run = false;
    if (c_suipianhecheng_effect) {
        engine::tween::killTweensOf(c_suipianhecheng_effect->node());
        c_suipianhecheng_effect->node()->setActive(false);
        c_suipianhecheng_effect->node()->setLocalPosition(kFlyFrom);
    }
    _Refreshjindu();
}

void PanelLimitTimeSummonUITpl::_Refreshjindu() {
    if (!_summon_info || !_summon_info->config) return;
    const ThingType kind = _IsGod() ? ThingType::GodDebris : ThingType::Debris;
    const int32_t hero_cid = _HeroCid();
    const HeroFragmentGoal goal = readHeroFragmentGoal(hero_cid, kind);
    const int32_t count = goal.held;
    const int32_t before = std::min(count, goal.last_shown);
    _qian_sui_pian = before;
    setShown(c_jindutiaoqianjin_effect, before > 0);
    const int32_t need = goal.need;
    if (goal.owned) {
        is_zh = false;
        setText(c_zh_txt, Lang::get("觉醒"));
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
    } else {
        // Ordinary fragments compose the hero, whichever place is shown.
        setText(c_m_miaoshu, Lang::format("集齐N个碎片可以召唤", need));
        setText(c_zh_txt, Lang::get("召唤"));
        is_zh = true;
    }
    setShown(c_zh_btn, true);
    _max_sui_pian = need;
    // Every share is guarded: a missing awake row gives no need, and an empty bar then.
    _qian_jin_du = need > 0 ? static_cast<float>(before) / static_cast<float>(need) : 0.f;
    _hou_jin_du = need > 0 ? static_cast<float>(count) / static_cast<float>(need) : 0.f;
    _qian_sui_pian = count;
    SummonProxy::getInstance().SetSuiPian(hero_cid, count, kind);
    if (_hou_jin_du != 0 && _hou_jin_du <= kMinProgress) {
        if (_qian_jin_du == _hou_jin_du) _qian_jin_du = kMinProgress;
        _hou_jin_du = kMinProgress;
    }
    if (_qian_jin_du < _hou_jin_du && c_suipianhecheng_effect) {
        setShown(c_suipianhecheng_effect, true);
        return _SuipianRun();
    }
    float share = need > 0 ? static_cast<float>(count) / static_cast<float>(need) : 0.f;
    if (share != 0 && share <= kMinProgress) share = kMinProgress;
    if (c_m_slider) c_m_slider->setValueWithoutNotify(share);
    setText(c_m_jindu_text, std::to_string(count) + "/" + std::to_string(need));
    _isShowEffect();
}

void PanelLimitTimeSummonUITpl::_SuipianRun() {
    engine::Node* shard = c_suipianhecheng_effect->node();
    engine::tween::moveLocalX(shard, kFlyToX, kFlySeconds);
    engine::tween::moveLocalY(shard, 0, kFlySeconds).onComplete({this, [this] {
                                                                     _start_jindu_run = true;
                                                                     setShown(c_suipianhecheng_effect, false);
                                                                 }});
}

void PanelLimitTimeSummonUITpl::update() {
    if (!_start_jindu_run) return;
    if (_qian_jin_du < _hou_jin_du) {
        _qian_jin_du += kProgressStep;
        if (c_m_slider) c_m_slider->setValueWithoutNotify(_qian_jin_du);
        setText(c_m_jindu_text, std::to_string(static_cast<int32_t>(_qian_jin_du * static_cast<float>(_max_sui_pian))) +
                                    "/" + std::to_string(_max_sui_pian));
        return;
    }
    setText(c_m_jindu_text, std::to_string(_qian_sui_pian) + "/" + std::to_string(_max_sui_pian));
    _isShowEffect();
}

void PanelLimitTimeSummonUITpl::_isShowEffect() {
    const bool short_of = _qian_sui_pian < _max_sui_pian;
    setShown(c_jindutiaoman_effect, !short_of);
    setShown(c_zh_btn_grep, short_of);
    if (c_zh_btn) c_zh_btn->setInteractable(!short_of);
    setShown(c_jindutiaoqianjin_effect, short_of && _qian_sui_pian >= 1);
}

void PanelLimitTimeSummonUITpl::_OnClickToggle_ssr(bool on) {
    PanelLimitTimeSummonUITplGen::_OnClickToggle_ssr(on);
    if (!on || !_limit_time_summon_config || _place_id == _limit_time_summon_config->summon_place_id()) return;
    practice().current_summon_type = HeroPracticeProxy::kDebrisSummon;
    _place_id = _limit_time_summon_config->summon_place_id();
    _RefreshInfo();
    _OnRefershLimitSummonShow();
}

void PanelLimitTimeSummonUITpl::_OnClickToggle_ur(bool on) {
    PanelLimitTimeSummonUITplGen::_OnClickToggle_ur(on);
    if (!on || !_summon_info) return;
    auto& proxy = practice();
    if (!proxy.need_show_tips) return _SwitchToUr();
    if (c_toggle_ssr) c_toggle_ssr->setIsOnWithoutNotify(true);
    if (c_toggle_ur) c_toggle_ur->setIsOnWithoutNotify(false);
    proxy.need_show_tips = false;
    Prompt::alertOK(Lang::get("HERO_GOD_AWAKE_NEED_AWAKE_LEVEL_CONTENT"), Lang::get("温馨提示"),
                    {this, &PanelLimitTimeSummonUITpl::_SwitchToUr});
}

void PanelLimitTimeSummonUITpl::_SwitchToUr() {
    const int32_t ur = _limit_time_summon_config ? _limit_time_summon_config->summon_place_id_ur() : 0;
    if (ur == 0) {
        if (c_toggle_ssr) c_toggle_ssr->setIsOnWithoutNotify(true);
        if (c_toggle_ur) c_toggle_ur->setIsOnWithoutNotify(false);
        return Prompt::autoAlert(Lang::get("THIS_HERO_GOD_AWAKE_NOT_OPEN"));
    }
    if (ur == _place_id) return;
    practice().current_summon_type = HeroPracticeProxy::kGodDebrisSummon;
    _place_id = ur;
    _RefreshInfo();
    _OnRefershLimitSummonShow();
}

void PanelLimitTimeSummonUITpl::_OnClickButton_summon_one() {
    PanelLimitTimeSummonUITplGen::_OnClickButton_summon_one();
    if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::ACTIVITY_SUMMON)) return;
    const bool configured = _summon_info && _summon_info->config;
    _requestSummon(1, configured ? _summon_info->config->cost_gold_one() : 0);
}

void PanelLimitTimeSummonUITpl::_OnClickButton_summon_ten() {
    PanelLimitTimeSummonUITplGen::_OnClickButton_summon_ten();
    if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::ACTIVITY_SUMMON)) return;
    const bool configured = _summon_info && _summon_info->config;
    _requestSummon(kTenPulls, configured ? _summon_info->config->cost_gold_ten() : 0);
}

void PanelLimitTimeSummonUITpl::_requestSummon(int32_t count, int32_t gold_price) {
    if (!_summon_info || !_summon_info->config) return;
    const auto& config = *_summon_info->config;
    const int32_t now = Tavrel::TimeUtil::now();
    if (now < config.start_time() || now > config.end_time())
        return Prompt::autoAlert(Lang::get("ACTIVITY_SUMMON_TIME_END"));
    int32_t gold = 0;
    if (one_goods_id != 0 && ten_goods_id != 0) {
        const int32_t goods = count == 1 ? one_goods_id : ten_goods_id;
        const int32_t amount = count == 1 ? count : config.cost_goods_ten();
        if (Utils::GetSummonNeedBuyGoodsCount(amount, _summon_info->summon_free_count, goods, config.cost_goods_ten(),
                                              _summon_info->next_free_time) > 0) {
            Utils::checkThingEnough(ThingType::Goods, goods, amount, true);
            return;
        }
    } else {
        gold = EggMachineManager::Instance().GetEndDiscountGoldCount(gold_price);
        if (User::gold < gold) {
            Utils::checkThingEnough(ThingType::Money, kGoldMoneyId, gold, true);
            return;
        }
    }
    const int kind = practice().current_summon_type;
    HeroRef hero = HeroProxy::getInstance().getHero(_HeroCid());
    bool at_max = false;
    if (!practice().show_two_ok_dialog.contains(kind) && hero && hero->awake_info) {
        if (kind == HeroPracticeProxy::kGodDebrisSummon)
            at_max = hero->if_advance && hero->awake_info->god_awake() >= hero->awake_info->god_awake_max();
        else if (kind == HeroPracticeProxy::kDebrisSummon)
            at_max = hero->awake_info->awake() >= hero->awake_info->awake_max();
    }
    if (!at_max) return _SendSummon(count, gold);
    Prompt::OKCancel options;
    options.ok_text = Lang::get("仍然继续");
    options.cancel_text = Lang::get("取消召唤");
    options.close_btn_visible = true;
    options.click_mask_close = true;
    options.ok_click_callback = {this, [this, kind, count, gold] {
                                     practice().show_two_ok_dialog[kind] = true;
                                     _SendSummon(count, gold);
                                 }};
    Prompt::alertOKCancel(Lang::get("SHOW_TWO_OK_DIALOG_TEXT"), options);
}

void PanelLimitTimeSummonUITpl::_SendSummon(int32_t count, int32_t gold) {
    _is_summoning = true;
    SummonRewardUIScene::SetPlaceId(_place_id);
    SummonRewardUIScene::RecordHero();
    SummonCommand::RequestActivitySummon(_place_id, count, gold, true, true, 0);
}

void PanelLimitTimeSummonUITpl::_OnClickzh_btn() {
    PanelLimitTimeSummonUITplGen::_OnClickzh_btn();
    composeOrAwaken(this, _HeroCid(), _IsGod() ? ThingType::GodDebris : ThingType::Debris, is_zh);
}

void PanelLimitTimeSummonUITpl::_OnClickButton_show_reward() {
    PanelLimitTimeSummonUITplGen::_OnClickButton_show_reward();
    SummonPlaceRewardUIDialog::Open(_place_id, kRewardMaskAlpha);
}

void PanelLimitTimeSummonUITpl::_OnClickButton_skill_attr() {
    PanelLimitTimeSummonUITplGen::_OnClickButton_skill_attr();
    HeroSkillItemsUIDialog::Open();
}

void PanelLimitTimeSummonUITpl::_OnClickButton_hero_group() {
    PanelLimitTimeSummonUITplGen::_OnClickButton_hero_group();
    HeroGroupUIDialog::ShowDialog(_HeroCid());
}

void PanelLimitTimeSummonUITpl::_OnClickButton_skin() {
    PanelLimitTimeSummonUITplGen::_OnClickButton_skin();
    if (!Utils::CheckFunctionAndLevelOpenAndPrompt(static_cast<int32_t>(ServerShared::LevelOpenID::HERO_SKIN),
                                                   ServerShared::FunctionName::HERO_SKIN))
        return;
    if (!_summon_info || !_summon_info->config) return;
    auto skin = HeroSkinUnlockConfigManager::getInstance().GetDefaultSkin(_HeroCid());
    if (!skin) return;
    if (HeroSkinProxy::GetSkin(skin->id)) return _OpenSkin();
    HeroSkinCommand::RequestHeroSkinInfo({this, [this] {
                                              auto row =
                                                  HeroSkinUnlockConfigManager::getInstance().GetDefaultSkin(_HeroCid());
                                              if (row && HeroSkinProxy::GetSkin(row->id)) _OpenSkin();
                                          }});
}

void PanelLimitTimeSummonUITpl::_OpenSkin() {
    auto skin = HeroSkinUnlockConfigManager::getInstance().GetDefaultSkin(_HeroCid());
    if (!skin) return;
    HeroSkinUIScene::Open(HeroSkinUISceneParam{HeroSkinProxy::GetSkin(skin->id), SkinDataType::HERO});
}

void PanelLimitTimeSummonUITpl::_OnClickswitvh_btn() {
    PanelLimitTimeSummonUITplGen::_OnClickswitvh_btn();
    OpenSwitchPlane();
}

// ---- wish icon ----

void IconHeroSummonWishUITpl::OnAwake() {
    IconHeroSummonWishUITplGen::OnAwake();
    _lst_img_quality_level = {c_image_quality_level_frame_1, c_image_quality_level_frame_2,
                              c_image_quality_level_frame_3, c_image_quality_level_frame_4,
                              c_image_quality_level_frame_5, c_image_quality_level_frame_6,
                              c_image_quality_level_frame_7};
}

void IconHeroSummonWishUITpl::UpdateInfo(engine::Callback<void(int32_t)> click_callback,
                                         const ProtoMessage::MsgActivityHeroPracticeLimitTimeSummonConfig& wish) {
    _config = wish;
    _click_callback = std::move(click_callback);
    const auto& place = SummonProxy::getInstance().GetSummonPlaceInfo(wish.summon_place_id());
    const int32_t cid = place.config ? place.config->hero_cid() : 0;
    auto hero = HeroConfig::Get(cid);
    engine::Ref<engine::Image> icon = c_image_icon, job = c_image_icon_job;
    const int32_t shown_place = wish.summon_place_id();
    engine::Ref<IconHeroSummonWishUITpl> self = this;
    // A late picture lands only while the icon still shows the same wish.
    auto land = [self, shown_place](const engine::Ref<engine::Image>& image) {
        return [self, shown_place, image](engine::Shared<engine::Sprite> sprite) {
            auto* still = self.get();
            auto* target = image.get();
            if (!still || !target || !sprite || still->placeId() != shown_place) return;
            target->setSprite(sprite);
            target->node()->setActive(true);
        };
    };
    setShown(c_image_icon, false);
    setShown(c_image_icon_job, false);
    if (hero) {
        ItemSprites::load(std::string(kFaceFolder) + std::to_string(cid) + ".png", static_cast<int>(ownerKey()),
                          land(icon));
        ItemSprites::load(kJobFolder + std::to_string(hero->job) + ".png", static_cast<int>(ownerKey()), land(job));
    }
    setText(c_text_name, hero ? Lang::get(hero->name()) : std::string{});
    SetQualityLevel(hero ? hero->quality_level : 0, false);
}

void IconHeroSummonWishUITpl::SetQualityLevel(int32_t level, bool grey) {
    for (std::size_t i = 0; i < _lst_img_quality_level.size(); ++i)
        if (auto* frame = _lst_img_quality_level[i].get()) {
            frame->node()->setActive(static_cast<int32_t>(i) + 1 == level);
            frame->setGrey(grey);
        }
}

void IconHeroSummonWishUITpl::ShowSelect(int32_t place_id) {
    const bool chosen = place_id == _config.summon_place_id();
    setShown(c_image_choose, chosen);
    setShown(c_image_mask, chosen);
    setShown(c_image_current, chosen);
}

bool IconHeroSummonWishUITpl::marked() const { return c_image_current && c_image_current->node()->activeSelf(); }

void IconHeroSummonWishUITpl::_OnClickbtn_click() {
    IconHeroSummonWishUITplGen::_OnClickbtn_click();
    if (_click_callback) _click_callback(_config.summon_place_id());
}

// ---- wish dialog ----

void WishSummonChooseHeroUIDialog::OnAwake() {
    WishSummonChooseHeroUIDialogGen::OnAwake();
    if (c_iconherosummonwishuitpl) {
        engine::Node* icon = c_iconherosummonwishuitpl->node();
        Tavrel::SceneObjectEx::AddComponentIfNeeded<IconHeroSummonWishUITpl>(icon);
        _pool.SetTemplateObjectTemplate(icon);
        icon->setActive(false);
    }
    if (c_select_iconherosummonwishuitpl)
        select_iconHeroWishUITpl = Tavrel::SceneObjectEx::AddComponentIfNeeded<IconHeroSummonWishUITpl>(
            c_select_iconherosummonwishuitpl->node());
}

void WishSummonChooseHeroUIDialog::OnShowDialog(const engine::Any& param) {
    WishSummonChooseHeroUIDialogGen::OnShowDialog(param);
    _select_config = HeroPracticeConfigManager::getInstance().CurrentLimitTimeSummonConfig();
    _Rebuild();
    if (auto* big = select_iconHeroWishUITpl.get(); big && _select_config) big->UpdateInfo({}, *_select_config);
}

void WishSummonChooseHeroUIDialog::_Rebuild() {
    _lst_item.clear();
    const int group = static_cast<int>(id());
    _pool.DespawnToHideLayer(group);
    for (const auto& wish : HeroPracticeConfigManager::getInstance().CurrentLstLimitSummonSummonConfig()) {
        auto* icon = _pool.Spawn(c_content_thing->node(), group);
        if (!icon) continue;
        icon->UpdateInfo({this, &WishSummonChooseHeroUIDialog::_ClickCallback}, wish);
        icon->ShowSelect(selectedPlace());
        icon->node()->setAsLastSibling();
        icon->node()->setName("Wish_" + std::to_string(wish.summon_place_id()));
        _lst_item.push_back(icon);
    }
}

void WishSummonChooseHeroUIDialog::_ClickCallback(int32_t place_id) {
    if (place_id == selectedPlace()) return;
    for (const auto& wish : HeroPracticeConfigManager::getInstance().CurrentLstLimitSummonSummonConfig())
        if (wish.summon_place_id() == place_id) {
            _select_config = wish;
            break;
        }
    if (auto* big = select_iconHeroWishUITpl.get(); big && _select_config) big->UpdateInfo({}, *_select_config);
    for (auto& icon : _lst_item)
        if (auto* shown = icon.get()) shown->ShowSelect(selectedPlace());
}

void WishSummonChooseHeroUIDialog::OnHideDialog() {
    _lst_item.clear();
    _pool.DespawnToHideLayer(static_cast<int>(id()));
    WishSummonChooseHeroUIDialogGen::OnHideDialog();
}

void WishSummonChooseHeroUIDialog::OnDestroyed() {
    _pool.UnloadUnusedAsset();
    WishSummonChooseHeroUIDialogGen::OnDestroyed();
}

void WishSummonChooseHeroUIDialog::_OnClickbtn_confirm() {
    WishSummonChooseHeroUIDialogGen::_OnClickbtn_confirm();
    if (_select_config) HeroPracticeConfigManager::getInstance().SetNowSummonConfig(*_select_config);
    auto action = _action;
    if (action) action();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

void WishSummonChooseHeroUIDialog::_OnClickbtn_close() {
    WishSummonChooseHeroUIDialogGen::_OnClickbtn_close();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}
