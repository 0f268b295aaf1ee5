#pragma once
// The summon panel of a featured hero, at one activity summon place: the hero's figure, name and quality, the
// time left, the prices of one and ten pulls with the chosen discount ticket, the free pull, a fragment bar
// toward composing or awakening the hero, and two tabs that switch between the event's ordinary place (SSR) and
// its god-fragment place (UR). The limited summon scene hosts it for a summon item (SetEventType); the
// activity centre for a summon activity (SetPlaceID, then SetActivityCentre with the activity's end).
//
// Place 200 is the linked summon place: its prices follow the held tickets, it has no per-second refresh, its
// VIP players are offered fragments, and its shop button opens the shop's gold tab.
//
// A pull is free only when the free pulls cover its count; otherwise gold or tickets must pay for it.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Game/Summon/widgets/SummonPanelBase.h"
#include "PanelSummonUITplGen.h"
#include "engine/core/Any.h"
#include "protocol/ServerShared.h"

class EventSummonUITpl
    : public engine::FreshCloneable<EventSummonUITpl, SummonPanelBase<UICodeGenerate::PanelSummonUITplGen>> {
    using Panel = SummonPanelBase<UICodeGenerate::PanelSummonUITplGen>;

  public:
    static constexpr int32_t kLinkPlaceId = 200;
    static constexpr int kHeroSkinLevelOpenId = 18;

    void SetPlaceID(int32_t place_id) { _place_id = place_id; }
    // Hosted by the activity centre: the time left counts to the server second `activity_end` answers.
    void SetActivityCentre(std::function<int32_t()> activity_end) { _activity_end = std::move(activity_end); }
    // The summon item to show; its remembered fragment kind picks the place.
    void SetEventType(int32_t event_type);

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;

    int32_t placeId() const { return _place_id; }
    int32_t eventType() const { return _event_type; }
    // The price texts' gold: the place's price with the chosen discount, remainder dropped.
    static int64_t DiscountedPrice(int64_t gold);

    // Once a second, not at place 200.
    void _UpdateSecond();

  protected:
    void _OnClickButton_skin() override;
    void _OnClickButton_skill_attr() override;
    void _OnClickbtn_shop() override;
    void _OnClickButton_Discount() override;
    void _OnClickToggle_ssr(bool on) override;
    void _OnClickToggle_ur(bool on) override;

  private:
    bool _InActivityCentre() const;
    ServerShared::ThingType _Kind() const override;
    std::string _ComposeText(int32_t hero_cid, int32_t need) const override;
    void _RefreshInfo(bool with_fragments);
    void _RefreshGoodsInfo() override;
    void _RefreshToggleTab(int32_t hero_cid) override;
    void _ShowDebrisProduct() override;
    void _RefreshTime();
    void _ShowPrices();
    void _OnRefershLimitSummonShow(const engine::Any& = {});
    void _UpdateDiscountText(const engine::Any& = {});
    void _OnGoodsChange(const engine::Any& = {});
    void _OnPlaceUpdate(const engine::Any& = {});
    void _RequestSummon(int32_t count, int32_t gold_cost) override;
    void _SwitchKind(ServerShared::ThingType kind);
    void _SwitchToUr() override;
    void _OpenSkin();
    void _OnSkinInfoLoaded();
    void _OnDebrisClick(int) override;
    int32_t _EndTime() const;

    int32_t _event_type = 0;
    std::function<int32_t()> _activity_end;
    // Discount ticket (0 for none) to the marker shown while it is chosen.
    std::vector<std::pair<int32_t, engine::Ref<engine::Image>>> _dic_goods_id__dzq_image;
    bool _second_registered = false;
};
