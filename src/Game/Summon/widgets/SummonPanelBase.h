#pragma once
// What every featured-hero summon panel shares, whatever its layout: the hero's name and quality, the one and
// ten pull buttons and their free-pull and lock texts, the hero's figure, the fragment offer for VIP players, and
// the fragment bar toward composing or awakening the hero (the summon pages' one `FragmentBar`, whose last-shown
// count here is the summon state's, 0 when never shown). `Gen` is the panel's generated layout class; it must
// carry the widgets used below.
//
// A panel says which kind of fragment it shows (`_Kind`), what the bar reads for a hero not owned yet
// (`_ComposeText`), how a pull is asked for (`_RequestSummon`), what switching to the UR place does
// (`_SwitchToUr`), what a click on the fragment offer opens (`_OnDebrisClick`), and how it draws its pull prices
// (`_RefreshGoodsInfo`), its SSR and UR tabs (`_RefreshToggleTab`) and its fragment offer (`_ShowDebrisProduct`).

#include <algorithm>
#include <cstdint>
#include <string>

#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroEnums.h"
#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Player/User.h"
#include "Game/Summon/HeroFragmentGoal.h"
#include "Game/Summon/SummonCost.h"
#include "Game/Summon/SummonPlaceInfo.h"
#include "Game/Summon/SummonProxy.h"
#include "Game/Summon/SummonScreens.h"
#include "Game/Summon/widgets/FragmentBar.h"
#include "engine/core/Any.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "protocol/ServerShared.h"

template <class Gen>
class SummonPanelBase : public Gen {
  public:
    static constexpr int kDebrisOfferVipLevel = 12;
    static constexpr int32_t kTenPulls = 10;
    static constexpr int kIconSize = 72;
    static constexpr float kRewardMaskAlpha = 0.78f;

    // The fragment bar fills frame by frame.
    SummonPanelBase() { this->wantUpdate(true); }

    int32_t one_goods_id = 0;
    int32_t ten_goods_id = 0;

    bool composes() const { return _bar.composes(); }
    float progressShown() const { return _bar.fill().shown; }
    float progressTarget() const { return _bar.fill().target; }
    bool progressRunning() const { return _bar.filling(); }

    void OnAwake() override {
        Gen::OnAwake();
        _bar.Bind({this->c_m_slider, this->c_m_jindu_text, this->c_m_miaoshu, this->c_zh_txt, this->c_zh_btn,
                   this->c_zh_btn_grep, this->c_m_heroshow, this->c_suipianhecheng_effect,
                   this->c_jindutiaoqianjin_effect, this->c_jindutiaoman_effect});
        if (!this->c_debris_thing) return;
        _thing_debris_ui_tpl = Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThing>(this->c_debris_thing->node());
        _thing_debris_ui_tpl->func_click = {this, &SummonPanelBase::_OnDebrisClick};
    }

    void update() override { _bar.Update(); }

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
    virtual void _RefreshGoodsInfo() = 0;
    virtual void _RefreshToggleTab(int32_t hero_cid) = 0;
    virtual void _ShowDebrisProduct() = 0;

    // Reads the place's state again and draws its pulls, tabs and fragment offer; false, drawing nothing, while
    // the place has no config.
    bool _RefreshPlace() {
        _summon_info = &SummonProxy::getInstance().GetSummonPlaceInfo(_place_id);
        if (!_summon_info->config) return false;
        _RefreshGoodsInfo();
        _RefreshToggleTab(_HeroCid());
        _ShowDebrisProduct();
        return true;
    }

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
        showFeaturedHeroNames(
            config.hero_cid(), god ? ServerShared::ThingType::GodDebris : ServerShared::ThingType::Debris,
            this->c_text_hero_name.get(), this->c_text_hero_name_s.get(), this->c_text_hero_star_s.get());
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
        SummonCost::ShowPullLabels(*_summon_info, this->c_text_summon_one.get(), this->c_text_summon_ten.get(),
                                   this->c_text_free ? this->c_text_free->node() : nullptr,
                                   this->c_bg_cost ? this->c_bg_cost->node() : nullptr);
        _setShown(this->c_button_can_request, !locked);
        _setShown(this->c_sceneobject_progress, !locked);
        _setShown(this->c_image_can_not_request, locked);
        _setText(this->c_text_tips_ur, Lang::get("LIMIT_SUMMON_UR_TIPS"));
    }

    // A place without a figure name shows the fallback figure only when `unnamed_fallback` says so.
    void _ShowHeroSpine(bool unnamed_fallback) {
        _figure.Show(_summon_info->config->spine_hero_name(),
                     this->c_transform_hero ? this->c_transform_hero->node() : nullptr, unnamed_fallback);
    }

    void _DestroyHeroSpine() { _figure.Destroy(); }

    // The fragment icon above the bar, made once the row is empty.
    void _SpawnFragmentIcon() { _bar.SpawnItem(static_cast<int>(this->id())); }

    // Shows `thing` in the fragment icon, stops a shard in flight and reads the bar again.
    void _ShowFragments(const ThingPtr& thing) {
        _bar.ShowItem(thing, static_cast<int>(this->id()));
        _RefreshBar();
    }

    // The bar from the count last shown to the count held: a shard flies in when it grew, then the bar fills.
    void _RefreshBar() {
        const ServerShared::ThingType kind = _Kind();
        const int32_t hero_cid = _HeroCid();
        const HeroFragmentGoal goal = readHeroFragmentGoal(hero_cid, kind);
        _bar.Show(goal, goal.last_shown, _ComposeText(hero_cid, goal.need));
        if (!goal.at_max) SummonProxy::getInstance().SetSuiPian(hero_cid, goal.held, kind);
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
        Tavrel::openScreen(SummonPlaceRewardScreen{_place_id, kRewardMaskAlpha});
    }

    void _OnClickButton_hero_group() override {
        Gen::_OnClickButton_hero_group();
        Tavrel::openScreen(HeroGroupScreen{_HeroCid()});
    }

    void _OnClickzh_btn() override {
        Gen::_OnClickzh_btn();
        composeOrAwaken(this, _HeroCid(), _Kind(), _bar.composes());
    }

    SummonPlaceInfo* _summon_info = nullptr;
    int32_t _place_id = 0;
    engine::Ref<UIThing> _thing_debris_ui_tpl;
    FragmentBar _bar;
    FeaturedHeroFigure _figure;
};
