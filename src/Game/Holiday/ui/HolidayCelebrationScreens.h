#pragma once
// The celebration tab of both holiday events: a board of rows of three cells, each selling one reward for the
// event's coins a limited number of times. A row opens once a cell of the row it depends on has been bought;
// the first time a row shows open on this device it plays its unlock, remembered per player and row.

#include <array>
#include <cstdint>
#include <string>

#include "Game/Holiday/ui/HolidayPanel.h"
#include "HolidayCelebrationItemUITplGen.h"
#include "HolidayCelebrationRowUITplGen.h"
#include "HolidayCopyCelebrationItemUITplGen.h"
#include "HolidayCopyCelebrationRowUITplGen.h"
#include "PanelHolidayCelebrationUITplGen.h"
#include "PanelHolidayCopyCelebrationUITplGen.h"
#include "engine/core/Callback.h"
#include "framework/core/SceneObjectPool.h"

namespace engine {
class ClipPlayer;
}
namespace Tavrel {
class SpriteSwapper;
class ToggleGroupEx;
}  // namespace Tavrel
class UIThingClickTips;
class UIThing;

// A cell's buy click: the row and the column.
using CelebrationBuyClick = engine::Callback<void(int32_t, int32_t)>;

// The device flag that a row's unlock has played for the player ("HolidayCelebrationUnLockPlayed{uid}{row}"),
// shared by both events.
std::string holidayCelebrationUnlockKey(const std::string& uid, int32_t row_index);

template <class Gen, HolidayEventId E>
class HolidayCelebrationCellView : public Gen {
  public:
    void SetInfo(int32_t row_index, int32_t col_index, CelebrationBuyClick buy_click);
    bool soldOut() const { return _sold_out; }

  protected:
    void OnAwake() override;
    void _OnClickBtn_Commit() override;
    void _OnClickBtn_Sell_Out() override;

    Tavrel::SpriteSwapper* _item_bg = nullptr;
    Tavrel::ToggleGroupEx* _toggle_group = nullptr;
    UIThingClickTips* _thing = nullptr;
    CelebrationBuyClick _buy_click;
    int32_t _row_index = 0;
    int32_t _col_index = 0;
    bool _sold_out = false;
};

class HolidayCelebrationItemUITpl
    : public engine::FreshCloneable<
          HolidayCelebrationItemUITpl,
          HolidayCelebrationCellView<UICodeGenerate::HolidayCelebrationItemUITplGen, HolidayEventId::HOLIDAY>> {};
class HolidayCopyCelebrationItemUITpl
    : public engine::FreshCloneable<
          HolidayCopyCelebrationItemUITpl,
          HolidayCelebrationCellView<UICodeGenerate::HolidayCopyCelebrationItemUITplGen, HolidayEventId::COPY>> {};

template <class Gen, HolidayEventId E, class Cell>
class HolidayCelebrationRowView : public Gen {
  public:
    void SetInfo(int32_t row_index, bool is_lock, CelebrationBuyClick buy_click);
    int32_t row_index = 0;
    Cell* cell(int col) const { return col >= 0 && col < 3 ? _items[static_cast<std::size_t>(col)] : nullptr; }

  protected:
    void OnAwake() override;
    void _Lock2UnLockCheck(int32_t row_index, bool is_lock);
    void _bind();

    std::array<Cell*, 3> _items{};
    engine::ClipPlayer* _lock = nullptr;
};

class HolidayCelebrationRowUITpl
    : public engine::FreshCloneable<HolidayCelebrationRowUITpl,
                                    HolidayCelebrationRowView<UICodeGenerate::HolidayCelebrationRowUITplGen,
                                                              HolidayEventId::HOLIDAY, HolidayCelebrationItemUITpl>> {};
class HolidayCopyCelebrationRowUITpl
    : public engine::FreshCloneable<HolidayCopyCelebrationRowUITpl,
                                    HolidayCelebrationRowView<UICodeGenerate::HolidayCopyCelebrationRowUITplGen,
                                                              HolidayEventId::COPY, HolidayCopyCelebrationItemUITpl>> {
};

template <class Gen, HolidayEventId E, class Row>
class HolidayCelebrationPanelView : public HolidayPanel<Gen> {
  public:
    void _OnBuyClick(int32_t row_index, int32_t col_index);
    std::vector<Row*> rows() const { return _rows.GetActive(0); }

  protected:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;
    std::vector<ObserverCode> RedrawCodes() const override { return {}; }
    engine::Text* CountDownLabel() override { return this->c_text_count_down.get(); }
    void _OnUpdate(const engine::Any& = {});
    void _ShowItem();
    void _RefreshThing(const engine::Any& = {});

    Tavrel::SceneObjectPool<Row> _rows;
    UIThing* _thing = nullptr;
};

class PanelHolidayCelebrationUITpl
    : public HolidayCelebrationPanelView<UICodeGenerate::PanelHolidayCelebrationUITplGen, HolidayEventId::HOLIDAY,
                                         HolidayCelebrationRowUITpl> {};
class PanelHolidayCopyCelebrationUITpl
    : public HolidayCelebrationPanelView<UICodeGenerate::PanelHolidayCopyCelebrationUITplGen, HolidayEventId::COPY,
                                         HolidayCopyCelebrationRowUITpl> {};
