#pragma once
// What every featured-hero summon panel shares, whatever its layout: the hero's name and quality, the one and
// ten pull buttons and their free-pull and lock texts, the hero's figure, the fragment offer for VIP players, and
// the fragment bar toward composing or awakening the hero, with the shard that flies into it and the bar that then
// fills frame by frame. `Gen` is the panel's generated layout class; it must carry the widgets used below.
//
// A panel says which kind of fragment it shows (`_Kind`), what the bar reads for a hero not owned yet
// (`_ComposeText`), how a pull is asked for (`_RequestSummon`), what switching to the UR place does
// (`_SwitchToUr`) and what a click on the fragment offer opens (`_OnDebrisClick`).

#include <algorithm>
#include <cstdint>
#include <string>

#include "Game/Common/GateUtils.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroEnums.h"
#include "Game/Hero/HeroGroupUIDialog.h"
#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/ui/UIThing.h"
#include "Game/Lobby/FunctionName.h"
#include "Game/Player/User.h"
#include "Game/Summon/HeroFragmentGoal.h"
#include "Game/Summon/SummonCost.h"
#include "Game/Summon/SummonPlaceInfo.h"
#include "Game/Summon/SummonPlaceRewardUIDialog.h"
#include "Game/Summon/SummonProxy.h"
#include "engine/core/Any.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/assets/SpineManager.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "protocol/ServerShared.h"

template <class Gen>
class SummonPanelBase : public Gen {
  public:
    static constexpr int kDebrisOfferVipLevel = 12;
    static constexpr int32_t kTenPulls = 10;
    static constexpr int kIconSize = 72;
    // The bar never shows less than this share once anything is held.
    static constexpr float kMinProgress = 0.04f;
    static constexpr float kProgressStep = 0.005f;
    static constexpr float kRewardMaskAlpha = 0.78f;

    // The fragment bar fills frame by frame.
    SummonPanelBase() { this->wantUpdate(true); }

    int32_t one_goods_id = 0;
    int32_t ten_goods_id = 0;

    bool composes() const { return _is_zh; }
    float progressShown() const { return _qian_jin_du; }
    float progressTarget() const { return _hou_jin_du; }
    bool progressRunning() const { return _start_jindu_run; }

    void OnAwake() override {
        Gen::OnAwake();
        if (!this->c_debris_thing) return;
        _thing_debris_ui_tpl = Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThing>(this->c_debris_thing->node());
        _thing_debris_ui_tpl->func_click = {this, &SummonPanelBase::_OnDebrisClick};
    }

    void update() override {
        if (!_start_jindu_run) return;
        if (_qian_jin_du < _hou_jin_du) {
            _qian_jin_du = std::min(_qian_jin_du + kProgressStep, _hou_jin_du);
            if (this->c_m_slider) this->c_m_slider->setValueWithoutNotify(_qian_jin_du);
            _setText(this->c_m_jindu_text,
                     std::to_string(static_cast<int32_t>(_qian_jin_du * static_cast<float>(_max_sui_pian))) + "/" +
                         std::to_string(_max_sui_pian));
            return;
        }
        _ShowCount();
        _isShowEffect();
    }

  protected:
    template <class W>
    static void _setShown(const engine::Ref<W>& widget, bool shown) {
        if (widget) widget->node()->setActive(shown);
    }
    template <class W>
    static void _setText(const engine::Ref<W>& widget, const std::string& text) {
        if (widget) widget->setText(text);
    }

    virtual ServerShared::ThingType _Kind() const = 0;
    // The bar's text for a hero not owned yet.
    virtual std::string _ComposeText(int32_t hero_cid, int32_t need) const = 0;
    virtual void _RequestSummon(int32_t count, int32_t gold_cost) = 0;
    virtual void _SwitchToUr() = 0;
    virtual void _OnDebrisClick(int) = 0;

    int32_t _HeroCid() const { return _summon_info && _summon_info->config ? _summon_info->config->hero_cid() : 0; }

    void _ShowPullIcons(bool gold) {
        if (gold) {
            SummonCost::ShowGoldIcon(this->c_image_one_icon_money.get());
            SummonCost::ShowGoldIcon(this->c_image_ten_icon_money.get());
        } else {
            SummonCost::ShowGoodsIcon(this->c_image_one_icon_money.get(), one_goods_id);
            SummonCost::ShowGoodsIcon(this->c_image_ten_icon_money.get(), ten_goods_id);
        }
    }

    // The hero's name and quality (its god form's at the UR place) and the place's description.
    void _ShowHeroInfo(bool god) {
        const auto& config = *_summon_info->config;
        auto hero = HeroConfig::Get(config.hero_cid());
        const std::string name = hero ? hero->name() : std::string();
        _setText(this->c_text_hero_name, name);
        _setText(this->c_text_hero_name_s, name);
        if (god) {
            if (auto god_hero = GodHeroConfig::Get(config.hero_cid()))
                _setText(this->c_text_hero_star_s,
                         ServerShared::HeroQualityLevelExtensions::parseQualityLevel(god_hero->quality_level) + "  ");
        } else if (hero) {
            _setText(this->c_text_hero_star_s,
                     ServerShared::HeroQualityLevelExtensions::parseQualityLevel(hero->quality_level) + "  ");
        }
        _setText(this->c_text_desc_limit, Lang::get("ACTIVITY_SUMMON_DESC_LIMIT"));
        _setText(this->c_text_hero_desc, Lang::get(config.desc()));
        _setShown(this->c_text_reward_info, false);
    }

    void _SetTabs(bool ur) {
        if (this->c_toggle_ssr) this->c_toggle_ssr->setIsOnWithoutNotify(!ur);
        if (this->c_toggle_ur) this->c_toggle_ur->setIsOnWithoutNotify(ur);
    }

    // The fragment offer, shown to VIP players when the place offers `thing` (null for none).
    void _ShowDebrisOffer(const ThingPtr& thing) {
        _setShown(this->c_text_buy_debris, false);
        _setShown(this->c_debris_thing, false);
        if (User::vip_level() < kDebrisOfferVipLevel || !_thing_debris_ui_tpl || !thing) return;
        _thing_debris_ui_tpl->showThing(thing);
        _thing_debris_ui_tpl->SetSizeDelta(kIconSize);
        _thing_debris_ui_tpl->SetCountVisible(false);
        _setShown(this->c_text_buy_debris, true);
        _setShown(this->c_debris_thing, true);
    }

    // The pull buttons' texts; a UR place whose hero is not owned yet is locked.
    void _ShowPullTexts(bool locked) {
        _setShown(this->c_text_free, false);
        _setShown(this->c_bg_cost, false);
        if (_summon_info->summon_free_count < 1) {
            _setShown(this->c_bg_cost, true);
            _setText(this->c_text_summon_one, Lang::get("ACTIVITY_SUMMON_ONE"));
        } else {
            _setText(this->c_text_summon_one, Lang::get("ACTIVITY_SUMMON_FREE"));
            _setShown(this->c_text_free, true);
        }
        _setText(this->c_text_summon_ten, Lang::get("ACTIVITY_SUMMON_TEN"));
        _setShown(this->c_button_can_request, !locked);
        _setShown(this->c_sceneobject_progress, !locked);
        _setShown(this->c_image_can_not_request, locked);
        _setText(this->c_text_tips_ur, Lang::get("LIMIT_SUMMON_UR_TIPS"));
    }

    // A place without a figure name shows the fallback figure only when `unnamed_fallback` says so.
    void _ShowHeroSpine(bool unnamed_fallback) {
        const std::string& name = _summon_info->config->spine_hero_name();
        if (_spine_hero && _cur_spine_hero_name == name) return;
        _DestroyHeroSpine();
        if (!this->c_transform_hero || (name.empty() && !unnamed_fallback)) return;
        _spine_hero = Tavrel::SpineManager::getInstance().getSpine(name, this->c_transform_hero->node());
        _cur_spine_hero_name = name;
    }

    void _DestroyHeroSpine() {
        Tavrel::SpineManager::destroySpine(_spine_hero);
        _cur_spine_hero_name.clear();
    }

    // The fragment icon above the bar, made once the row is empty.
    void _SpawnFragmentIcon() {
        if (!this->c_m_heroshow || this->c_m_heroshow->node()->childCount() != 0) return;
        _item = UIThingClickTipsPool::getInstance().Spawn(this->c_m_heroshow->node(), static_cast<int>(this->id()));
        if (!_item) return;
        _item->node()->setAsLastSibling();
        _item->SetSizeDelta(kIconSize);
    }

    // Shows `thing` in the fragment icon, stops a shard in flight and reads the bar again.
    void _ShowFragments(const ThingPtr& thing) {
        if (auto* item = _item.get()) {
            if (thing) item->showThing(thing);
            item->SetCountVisible(false);
            item->node()->setLocalPosition({0, 0});
        }
        _start_jindu_run = false;
        if (this->c_suipianhecheng_effect) {
            engine::tween::killTweensOf(this->c_suipianhecheng_effect->node());
            this->c_suipianhecheng_effect->node()->setActive(false);
            this->c_suipianhecheng_effect->node()->setLocalPosition(kFlyFrom);
        }
        _RefreshBar();
    }

    // The bar from the count last shown to the count held: a shard flies in when it grew, then the bar fills.
    void _RefreshBar() {
        const ServerShared::ThingType kind = _Kind();
        const int32_t hero_cid = _HeroCid();
        const HeroFragmentGoal goal = readHeroFragmentGoal(hero_cid, kind);
        const int32_t count = goal.held;
        const int32_t before = std::min(count, goal.last_shown);
        _qian_sui_pian = before;
        _setShown(this->c_jindutiaoqianjin_effect, before > 0);
        const int32_t need = goal.need;
        if (goal.owned) {
            _setText(this->c_zh_txt, Lang::get("觉醒"));
            // An owned hero is never composed again, also at its top awake level.
            _is_zh = false;
            if (goal.at_max) {
                _setText(this->c_m_jindu_text, "--/--");
                if (this->c_m_slider) this->c_m_slider->setValueWithoutNotify(1);
                _setText(this->c_m_miaoshu, Lang::get("已觉醒至最大"));
                _setShown(this->c_zh_btn_grep, false);
                if (this->c_zh_btn) this->c_zh_btn->setInteractable(true);
                _setShown(this->c_jindutiaoman_effect, true);
                _setShown(this->c_jindutiaoqianjin_effect, false);
                return;
            }
            _setText(this->c_m_miaoshu, goal.text);
        } else {
            _setText(this->c_m_miaoshu, _ComposeText(hero_cid, need));
            _setText(this->c_zh_txt, Lang::get("召唤"));
            _is_zh = true;
        }
        _setShown(this->c_zh_btn, true);
        _max_sui_pian = need;
        // A missing awake row gives no need, and an empty bar then.
        _qian_jin_du = need > 0 ? static_cast<float>(before) / static_cast<float>(need) : 0.f;
        _hou_jin_du = need > 0 ? static_cast<float>(count) / static_cast<float>(need) : 0.f;
        _qian_sui_pian = count;
        SummonProxy::getInstance().SetSuiPian(hero_cid, count, kind);
        if (_hou_jin_du != 0 && _hou_jin_du <= kMinProgress) {
            if (_qian_jin_du == _hou_jin_du) _qian_jin_du = kMinProgress;
            _hou_jin_du = kMinProgress;
        }
        if (_qian_jin_du < _hou_jin_du && this->c_suipianhecheng_effect) {
            engine::Node* shard = this->c_suipianhecheng_effect->node();
            shard->setActive(true);
            engine::tween::moveLocalX(shard, kFlyToX, kFlySeconds);
            engine::tween::moveLocalY(shard, 0, kFlySeconds).onComplete({this, [this] {
                                                                             _setShown(this->c_suipianhecheng_effect,
                                                                                       false);
                                                                             _start_jindu_run = true;
                                                                         }});
            return;
        }
        float share = need > 0 ? static_cast<float>(count) / static_cast<float>(need) : 0.f;
        if (share != 0 && share <= kMinProgress) share = kMinProgress;
        if (this->c_m_slider) this->c_m_slider->setValueWithoutNotify(share);
        _ShowCount();
        _isShowEffect();
    }

    void _ShowCount() {
        _setText(this->c_m_jindu_text, std::to_string(_qian_sui_pian) + "/" + std::to_string(_max_sui_pian));
    }

    void _isShowEffect() {
        const bool enough = _qian_sui_pian >= _max_sui_pian;
        _setShown(this->c_jindutiaoman_effect, enough);
        _setShown(this->c_zh_btn_grep, !enough);
        if (this->c_zh_btn) this->c_zh_btn->setInteractable(enough);
        _setShown(this->c_jindutiaoqianjin_effect, !enough && _qian_sui_pian >= 1);
    }

    // The first switch to the UR place asks once whether the player knows what god awakening needs.
    void _AskBeforeUr(bool& need_show_tips) {
        if (!need_show_tips) return _SwitchToUr();
        _SetTabs(false);
        need_show_tips = false;
        Prompt::alertOK(Lang::get("HERO_GOD_AWAKE_NEED_AWAKE_LEVEL_CONTENT"), Lang::get("温馨提示"),
                        {this, &SummonPanelBase::_SwitchToUr});
    }

    // A UR place that does not stand turns the tabs back to the ordinary place.
    bool _RefuseMissingUr(int32_t ur_place) {
        if (ur_place != 0) return false;
        _SetTabs(false);
        Prompt::autoAlert(Lang::get("THIS_HERO_GOD_AWAKE_NOT_OPEN"));
        return true;
    }

    void _OnClickButton_summon_one() override {
        Gen::_OnClickButton_summon_one();
        if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::ACTIVITY_SUMMON)) return;
        const bool configured = _summon_info && _summon_info->config;
        _RequestSummon(1, configured ? _summon_info->config->cost_gold_one() : 0);
    }

    void _OnClickButton_summon_ten() override {
        Gen::_OnClickButton_summon_ten();
        if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::ACTIVITY_SUMMON)) return;
        const bool configured = _summon_info && _summon_info->config;
        _RequestSummon(kTenPulls, configured ? _summon_info->config->cost_gold_ten() : 0);
    }

    void _OnClickButton_show_reward() override {
        Gen::_OnClickButton_show_reward();
        SummonPlaceRewardUIDialog::Open(_place_id, kRewardMaskAlpha);
    }

    void _OnClickButton_hero_group() override {
        Gen::_OnClickButton_hero_group();
        HeroGroupUIDialog::ShowDialog(_HeroCid());
    }

    void _OnClickzh_btn() override {
        Gen::_OnClickzh_btn();
        composeOrAwaken(this, _HeroCid(), _Kind(), _is_zh);
    }

    SummonPlaceInfo* _summon_info = nullptr;
    int32_t _place_id = 0;
    engine::Ref<UIThing> _thing_debris_ui_tpl;
    engine::Ref<UIThingClickTips> _item;
    bool _is_zh = true;
    int32_t _qian_sui_pian = 0;
    int32_t _max_sui_pian = 0;
    float _qian_jin_du = 0;
    float _hou_jin_du = 0;
    bool _start_jindu_run = false;
    Tavrel::ISpineHero* _spine_hero = nullptr;
    std::string _cur_spine_hero_name;

  private:
    static constexpr float kFlySeconds = 0.5f;
    static constexpr float kFlyToX = -280;
    static constexpr glm::vec2 kFlyFrom{0, 444};
};
