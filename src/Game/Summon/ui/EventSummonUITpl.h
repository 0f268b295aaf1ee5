#pragma once
// The summon panel of a featured hero, at one activity summon place: the hero's figure, name and quality, the
// time left, the prices of one and ten pulls with the chosen discount ticket, the free pull, a fragment bar
// toward composing or awakening the hero, and two tabs that switch between the event's ordinary place (SSR) and
// its god-fragment place (UR). The limited summon scene hosts it for a summon item (SetEventType); the
// activity centre for a summon activity (SetPlaceID, then SetActivityType with ActivityTplType::SUMMON).
//
// Place 200 is the linked summon place: its prices follow the held tickets, it has no per-second refresh, its
// VIP players are offered fragments, and its shop button opens the shop's gold tab.
//
// A pull is free only when the free pulls cover its count; otherwise gold or tickets must pay for it.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Game/Item/ui/UIThing.h"
#include "Game/Summon/SummonPlaceInfo.h"
#include "PanelSummonUITplGen.h"
#include "engine/core/Any.h"
#include "framework/assets/SpineManager.h"
#include "protocol/ServerShared.h"

class EventSummonUITpl : public engine::FreshCloneable<EventSummonUITpl, UICodeGenerate::PanelSummonUITplGen> {
  public:
    static constexpr int32_t kLinkPlaceId = 200;
    static constexpr int kDebrisOfferVipLevel = 12;
    static constexpr int kHeroSkinLevelOpenId = 18;
    // The bar never shows less than this share once anything is held.
    static constexpr float kMinProgress = 0.04f;
    static constexpr float kProgressStep = 0.005f;

    // The fragment bar fills frame by frame.
    EventSummonUITpl() { wantUpdate(true); }

    int32_t one_goods_id = 0;
    int32_t ten_goods_id = 0;

    void SetPlaceID(int32_t place_id) { _place_id = place_id; }
    void SetActivityType(int32_t activity_type) { _activity_type = activity_type; }
    // The summon item to show; its remembered fragment kind picks the place.
    void SetEventType(int32_t event_type);

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;

    int32_t placeId() const { return _place_id; }
    int32_t eventType() const { return _event_type; }
    bool composes() const { return _is_zh; }
    float progressShown() const { return _qian_jin_du; }
    float progressTarget() const { return _hou_jin_du; }
    bool progressRunning() const { return _start_jindu_run; }
    // The price texts' gold: the place's price with the chosen discount, remainder dropped.
    static int64_t DiscountedPrice(int64_t gold);

    // Once a second, not at place 200.
    void _UpdateSecond();

  protected:
    void update() override;
    void _OnClickButton_summon_one() override;
    void _OnClickButton_summon_ten() override;
    void _OnClickButton_show_reward() override;
    void _OnClickButton_skin() override;
    void _OnClickButton_skill_attr() override;
    void _OnClickButton_hero_group() override;
    void _OnClickbtn_shop() override;
    void _OnClickButton_Discount() override;
    void _OnClickToggle_ssr(bool on) override;
    void _OnClickToggle_ur(bool on) override;
    void _OnClickzh_btn() override;

  private:
    bool _InActivityCentre() const;
    ServerShared::ThingType _Kind() const;
    int32_t _HeroCid() const;
    void _RefreshInfo(bool with_fragments);
    void _RefreshGoodsInfo();
    void _RefreshToggleTab(int32_t hero_cid);
    void _ShowDebrisProduct();
    void _RefreshTime();
    void _ShowPrices();
    void _ShowHeroSpine();
    void _OnRefershLimitSummonShow(const engine::Any& = {});
    void _Refreshjindu();
    void _isShowEffect();
    void _ShowCount();
    void _UpdateDiscountText(const engine::Any& = {});
    void _OnGoodsChange(const engine::Any& = {});
    void _OnPlaceUpdate(const engine::Any& = {});
    void _RequestSummon(int32_t count, int32_t gold_cost);
    void _SwitchKind(ServerShared::ThingType kind);
    void _SwitchToUr();
    void _OpenSkin();
    void _OnSkinInfoLoaded();
    void _OnDebrisClick(int);
    int32_t _EndTime() const;

    SummonPlaceInfo* _summon_info = nullptr;
    engine::Ref<UIThing> _thing_debris_ui_tpl;
    int32_t _place_id = 0;
    int32_t _event_type = 0;
    int32_t _activity_type = 0;
    bool _is_zh = true;
    engine::Ref<UIThingClickTips> _item;
    float _qian_jin_du = 0, _hou_jin_du = 0;
    bool _start_jindu_run = false;
    int32_t _max_sui_pian = 0;
    int32_t _qian_sui_pian = 0;
    // Discount ticket (0 for none) to the marker shown while it is chosen.
    std::vector<std::pair<int32_t, engine::Ref<engine::Image>>> _dic_goods_id__dzq_image;
    Tavrel::ISpineHero* _spine_hero = nullptr;
    std::string _cur_spine_hero_name;
    bool _second_registered = false;
};
