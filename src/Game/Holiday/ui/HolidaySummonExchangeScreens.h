#pragma once
// The summon-exchange tab of both holiday events: the reward cards of the current round of the summon score,
// each claimable once the score reaches it. When a claim completes a round, the cards wait as claimed until the
// reward dialog closes, then turn over one after another into the next round.

#include <vector>

#include "Game/Holiday/ui/HolidayPanel.h"
#include "PanelHolidayCopySummonExchangeUITplGen.h"
#include "PanelHolidaySummonExchangeUITplGen.h"
#include "SummonExchangeItemCopyUITplGen.h"
#include "SummonExchangeItemUITplGen.h"
#include "framework/core/SceneObjectPool.h"

template <class Gen, HolidayEventId E>
class HolidaySummonExchangeCard : public Gen {
  public:
    // Fills the card at once: the score still needed within the round, the progress and one button.
    void UpdateItem(const HolidaySummonExchangeRow& config, int32_t got_count, int32_t score, int32_t base_score);
    // Turns the card over after `delay` seconds and fills it while it stands edge-on.
    void DoAnimation(const HolidaySummonExchangeRow& config, int32_t got_count, int32_t score, int32_t base_score,
                     float delay);
    // Shows only "Button_received".
    void SetButtonState();
    // Moves a claimed card behind the others.
    void SetItemLast();
    // Stops a turn-over under way and stands the card upright again.
    void StopAnimation();
    const HolidaySummonExchangeRow& config() const { return _config; }

  protected:
    void OnHide() override;
    void _OnClickButton_receive() override;
    void _OnClickButton_cant_receive() override;
    HolidaySummonExchangeRow _config;
};

class SummonExchangeItemUITpl
    : public engine::FreshCloneable<
          SummonExchangeItemUITpl,
          HolidaySummonExchangeCard<UICodeGenerate::SummonExchangeItemUITplGen, HolidayEventId::HOLIDAY>> {};
class SummonExchangeItemCopyUITpl
    : public engine::FreshCloneable<
          SummonExchangeItemCopyUITpl,
          HolidaySummonExchangeCard<UICodeGenerate::SummonExchangeItemCopyUITplGen, HolidayEventId::COPY>> {};

template <class Gen, HolidayEventId E, class Card>
class HolidaySummonExchangePanel : public HolidayPanel<Gen> {
  public:
    // An empty argument is a data refresh; any other is the reward dialog's close, which turns the cards.
    void RefreshUI(const engine::Any& obj = {});
    const std::vector<Card*>& cards() const { return _exchange_item_list; }
    int32_t beforeRound() const { return _before_round; }

  protected:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;
    std::vector<ObserverCode> RedrawCodes() const override { return {}; }
    engine::Text* CountDownLabel() override { return this->c_text_time.get(); }
    void OnGetSummonExchangeSucc();
    void _OnInfo(const engine::Any&) { RefreshUI(); }

  private:
    void _clear();
    Tavrel::SceneObjectPool<Card> _item_pool;
    std::vector<Card*> _exchange_item_list;
    int32_t _before_round = 0;
};

class PanelHolidaySummonExchangeUITpl
    : public HolidaySummonExchangePanel<UICodeGenerate::PanelHolidaySummonExchangeUITplGen, HolidayEventId::HOLIDAY,
                                        SummonExchangeItemUITpl> {};
class PanelHolidayCopySummonExchangeUITpl
    : public HolidaySummonExchangePanel<UICodeGenerate::PanelHolidayCopySummonExchangeUITplGen, HolidayEventId::COPY,
                                        SummonExchangeItemCopyUITpl> {};
