#pragma once
// The drop-summon tab of both holiday events: the candy pulls at the event's summon place, the three leaders
// of the drop-summon ranking with the player's own score, the full ranking, its reward bands and the score
// shop. Each screen is written once over its generated binding and made twice, one class per event.

#include <array>
#include <memory>
#include <vector>

#include "ActvityHolidayCopyDropSummonShopUIDialogGen.h"
#include "ActvityHolidayDropSummonShopUIDialogGen.h"
#include "CommonRankUIDialogGen.h"
#include "Game/Holiday/ui/HolidayPanel.h"
#include "Game/Item/Thing.h"
#include "Game/Rank/RankInfo.h"
#include "ItemCommonRankUITplGen.h"
#include "ItemDropSummonShopCopyUITplGen.h"
#include "ItemDropSummonShopGoodsCopyUITplGen.h"
#include "ItemDropSummonShopGoodsUITplGen.h"
#include "ItemDropSummonShopUITplGen.h"
#include "ItemRankRewardUITplGen.h"
#include "ItemSummonByDropRankShowCopyUITplGen.h"
#include "ItemSummonByDropRankShowUITplGen.h"
#include "PanelHolidayCopySummonByDropUITplGen.h"
#include "PanelHolidaySummonByDropUITplGen.h"
#include "RankRewardUIDialogGen.h"
#include "engine/ui/EventSystem.h"
#include "framework/core/SceneObjectPool.h"
#include "framework/ui/effects/UIEffects.h"

class UIThingClickTips;
class RankValueUITpl;

using HolidayDropRankInfo = std::shared_ptr<RankInfoHolidayDropSummonScore>;
// The held rows of the event's drop-summon ranking, in server order, and the player's own record (may be null).
std::vector<HolidayDropRankInfo> holidayDropRankRows(HolidayEventId event);
HolidayDropRankInfo holidayDropRankSelf(HolidayEventId event);

// One of the three leaders on the tab.
template <class Gen>
class HolidayRankHead : public Gen {
  public:
    // A record shows its avatar and name; none changes nothing on screen.
    void SetInfo(HolidayDropRankInfo info);
    const HolidayDropRankInfo& info() const { return _rank_info; }

  protected:
    void _OnClickButton_head() override;
    HolidayDropRankInfo _rank_info;
};

class ItemSummonByDropRankShowUITpl : public HolidayRankHead<UICodeGenerate::ItemSummonByDropRankShowUITplGen> {};
class ItemSummonByDropRankShowCopyUITpl : public HolidayRankHead<UICodeGenerate::ItemSummonByDropRankShowCopyUITplGen> {
};

template <class Gen, HolidayEventId E, class Head>
class HolidayDropSummonPanel : public HolidayPanel<Gen> {
  public:
    // The pulls a tap asks for with the candies held: the held count over the cost of one pull (none when the
    // cost is 0), at most ten with the ten toggle on, else one.
    static int32_t PullCount(int64_t held, int32_t cost_one, bool ten);
    Head* head(int rank) const { return rank >= 1 && rank <= 3 ? _lst_rank_info[rank - 1] : nullptr; }

  protected:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    std::vector<ObserverCode> RedrawCodes() const override { return {}; }
    engine::Text* CountDownLabel() override { return this->c_text_count_down.get(); }

    void _OnRankUpdate(const engine::Any& = {});
    void _OnGoodsUpdate(const engine::Any& = {});
    void _OnClickButton_summon() override;
    void _OnClickButton_rank() override;
    void _OnClickButton_reward() override;
    void _OnClickButton_shop() override;

    std::array<Head*, 3> _lst_rank_info{};
    UIThingClickTips* _ui_thing = nullptr;

  private:
    void _showWait(bool on);
};

class PanelHolidaySummonByDropUITpl
    : public HolidayDropSummonPanel<UICodeGenerate::PanelHolidaySummonByDropUITplGen, HolidayEventId::HOLIDAY,
                                    ItemSummonByDropRankShowUITpl> {};
class PanelHolidayCopySummonByDropUITpl
    : public HolidayDropSummonPanel<UICodeGenerate::PanelHolidayCopySummonByDropUITplGen, HolidayEventId::COPY,
                                    ItemSummonByDropRankShowCopyUITpl> {};

// ---- ranking ----

template <HolidayEventId E>
class HolidayDropRankRow : public UICodeGenerate::ItemCommonRankUITplGen {
  public:
    void OnAwake() override;
    // An empty record clears the name, score and guild texts.
    void SetInfo(HolidayDropRankInfo info);
    void SetScore(int32_t score);

  protected:
    void _OnClickButton_head() override;
    HolidayDropRankInfo _rank_info;
    RankValueUITpl* _rank_value = nullptr;
};

class ItemActivityHolidayDropSummonRankUITpl
    : public engine::FreshCloneable<ItemActivityHolidayDropSummonRankUITpl,
                                    HolidayDropRankRow<HolidayEventId::HOLIDAY>> {};
class ItemActivityHolidayCopyDropSummonRankUITpl
    : public engine::FreshCloneable<ItemActivityHolidayCopyDropSummonRankUITpl,
                                    HolidayDropRankRow<HolidayEventId::COPY>> {};

template <HolidayEventId E, class Row>
class HolidayDropRankDialog : public UICodeGenerate::CommonRankUIDialogGen {
  public:
    // The shared rank template, with the activity id as the show parameter.
    static void Open(int32_t activity_id);
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    void OnDestroyed() override;
    std::vector<Row*> rows() const { return _pool.GetActive(0); }
    Row* self() const { return _item_self; }
    // The camera image that shows the rows' effects inside the list, while the list is shown.
    engine::Node* effectImage() const { return _ui_effect_scroll_view.image(); }

  protected:
    void _UpdateInfo(const engine::Any& = {});
    Tavrel::SceneObjectPool<Row> _pool;
    Row* _item_self = nullptr;
    Tavrel::UIEffectScrollViewCamera _ui_effect_scroll_view;
};

class ActivityHolidayDropSummonRankUIDialog
    : public HolidayDropRankDialog<HolidayEventId::HOLIDAY, ItemActivityHolidayDropSummonRankUITpl> {};
class ActivityHolidayCopyDropSummonRankUIDialog
    : public HolidayDropRankDialog<HolidayEventId::COPY, ItemActivityHolidayCopyDropSummonRankUITpl> {};

class HolidayDropRankRewardRowBase : public UICodeGenerate::ItemRankRewardUITplGen {
  public:
    void OnAwake() override;
    // The champion picture for a band that ends at 1, else "min" or "min-max"; up to three items.
    void SetInfo(const ProtoMessage::MsgCfgActivityHolidayDropSummonRankReward& band);

  protected:
    std::array<UIThingClickTips*, 3> _lst_reward{};
};
class ItemActivityHolidayDropSummonRankReawrdUITpl
    : public engine::FreshCloneable<ItemActivityHolidayDropSummonRankReawrdUITpl, HolidayDropRankRewardRowBase> {};
class ItemActivityHolidayCopyDropSummonRankReawrdUITpl
    : public engine::FreshCloneable<ItemActivityHolidayCopyDropSummonRankReawrdUITpl, HolidayDropRankRewardRowBase> {};

template <HolidayEventId E, class Row>
class HolidayDropRankRewardDialog : public UICodeGenerate::RankRewardUIDialogGen {
  public:
    static void Open();
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnDestroyed() override;
    std::vector<Row*> rows() const { return _pool.GetActive(0); }

  protected:
    void _OnClickButton_ok() override;
    Tavrel::SceneObjectPool<Row> _pool;
};

class ActivityHolidayDropSummonRankRewardUIDialog
    : public HolidayDropRankRewardDialog<HolidayEventId::HOLIDAY, ItemActivityHolidayDropSummonRankReawrdUITpl> {};
class ActivityHolidayCopyDropSummonRankRewardUIDialog
    : public HolidayDropRankRewardDialog<HolidayEventId::COPY, ItemActivityHolidayCopyDropSummonRankReawrdUITpl> {};

// ---- score shop ----

// One goods cell; it takes clicks on itself.
template <class Gen, HolidayEventId E>
class HolidayDropShopCell : public Gen, public engine::IPointerClickHandler {
  public:
    void OnAwake() override;
    void UpdateInfo(const HolidayDropShopRow& config);
    void onPointerClick(engine::PointerEventData&) override { OnPointerClick(); }
    void OnPointerClick();
    // The check of the count dialog, given the total price: the purchases left (none for an entry whose
    // count_max is below 1, which is unlimited) and the score, each with its toast.
    static bool CheckBuy(const HolidayDropShopRow& config, int32_t left_count, int64_t total);
    const HolidayDropShopRow& config() const { return _config; }
    int32_t leftCount() const { return _left_count; }

  protected:
    bool unlimited() const { return _config && _config->count_max() < 1; }
    HolidayDropShopRow _config;
    ThingPtr _thing;
    UIThingClickTips* _ui_thing = nullptr;
    int32_t _left_count = 0;
};

class ItemDropSummonShopGoodsUITpl
    : public engine::FreshCloneable<
          ItemDropSummonShopGoodsUITpl,
          HolidayDropShopCell<UICodeGenerate::ItemDropSummonShopGoodsUITplGen, HolidayEventId::HOLIDAY>> {};
class ItemDropSummonShopGoodsCopyUITpl
    : public engine::FreshCloneable<
          ItemDropSummonShopGoodsCopyUITpl,
          HolidayDropShopCell<UICodeGenerate::ItemDropSummonShopGoodsCopyUITplGen, HolidayEventId::COPY>> {};

template <class Gen, HolidayEventId E, class Cell>
class HolidayDropShopRowTpl : public Gen {
  public:
    void UpdateInfo(const HolidayDropShopRow& first, const HolidayDropShopRow& second);
    Cell* cell(int i) const { return i == 0 ? _l_item : _r_item; }

  protected:
    void bindCells();
    Cell* _l_item = nullptr;
    Cell* _r_item = nullptr;
};

class ItemDropSummonShopUITpl
    : public engine::FreshCloneable<ItemDropSummonShopUITpl,
                                    HolidayDropShopRowTpl<UICodeGenerate::ItemDropSummonShopUITplGen,
                                                          HolidayEventId::HOLIDAY, ItemDropSummonShopGoodsUITpl>> {};
class ItemDropSummonShopCopyUITpl
    : public engine::FreshCloneable<ItemDropSummonShopCopyUITpl,
                                    HolidayDropShopRowTpl<UICodeGenerate::ItemDropSummonShopCopyUITplGen,
                                                          HolidayEventId::COPY, ItemDropSummonShopGoodsCopyUITpl>> {};

template <class Gen, HolidayEventId E, class Row>
class HolidayDropShopDialog : public Gen {
  public:
    static void Open();
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    void OnDestroyed() override;
    std::vector<Row*> rows() const { return _pool.GetActive(0); }

  protected:
    void _UpdateInfo(const engine::Any& = {});
    void _UpdateSeconds();
    Tavrel::SceneObjectPool<Row> _pool;
};

class ActvityHolidayDropSummonShopUIDialog
    : public HolidayDropShopDialog<UICodeGenerate::ActvityHolidayDropSummonShopUIDialogGen, HolidayEventId::HOLIDAY,
                                   ItemDropSummonShopUITpl> {};
class ActvityHolidayCopyDropSummonShopUIDialog
    : public HolidayDropShopDialog<UICodeGenerate::ActvityHolidayCopyDropSummonShopUIDialogGen, HolidayEventId::COPY,
                                   ItemDropSummonShopCopyUITpl> {};
