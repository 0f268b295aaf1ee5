#pragma once
// Lets the player choose how many of an item to buy, priced per piece or along the rising price list of the
// global table, in one money type. Confirm hands the count to `ok_click_callback`; when the balance is below the
// per-piece price times the count, gold opens the charge question and coins the coin purchase question instead,
// and the picker stays open. With the rising list the price turns red but the server decides.
//
// The caller loads it, sets the callback, `setThing`, the price fields and `count_max`, `setCount(1)`,
// `setCostType`, then adds it as a pop-up. Hiding resets everything but the money type.

#include <vector>

#include "Game/Item/Thing.h"
#include "Game/Item/widgets/CountSelect.h"
#include "ThingCountSelectUIDialogGen.h"

class UIThing;

class ThingCountSelectUIDialog
    : public CountStepper<UICodeGenerate::ThingCountSelectUIDialogGen, ThingCountSelectUIDialog> {
  public:
    engine::Callback<void(int)> ok_click_callback;
    int thing_price_cal_type = 0;  // 0: per-piece price; else the rising price list
    int thing_aready_buy_count = 0;
    std::vector<int> thing_price_arr;

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;

    void setThing(const ThingPtr& thing);
    void showThing(int thing_id, const std::string& icon_path, int quality, int thing_type, int count);
    void showName(const std::string& name);
    void showContent(const std::string& content);
    void showNotice(const std::string& notice);
    void setCostType(int money_type);
    int moneyType() const { return _money_type; }

    // The total of the current count, or nothing when a per-piece price of 0 leaves the text as it was.
    std::optional<std::int64_t> total() const;
    void refreshPrice();

    void _OnClickButton_confirm() override;

  private:
    int _money_type = static_cast<int>(ServerShared::MoneyType::COIN);
    bool _shown_once = false;
    engine::Ref<UIThing> _ui_thing;
};
