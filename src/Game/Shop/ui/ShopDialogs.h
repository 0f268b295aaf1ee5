#pragma once
// The dialogs between a buy click and the buy request: the single confirm, the count confirm with its ±1 and ±10
// buttons, the typed-count picker whose caller prices the count, the coin exchange, and the goods count dialog.
// Only the coin exchange sends a request itself; the others run their opener's callback once the player confirms
// and can pay. Dialogs are reused: each hide step says what it resets. Totals are counted in 64 bits, so a large
// unit price times a large count can neither wrap nor pass the money test.

#include <cstdint>
#include <string>

#include "BuyCoinConfirmUIDialogGen.h"
#include "BuyCountSelectUIDialogGen.h"
#include "CommonProtocol.pb.h"
#include "Game/Item/ThingPtr.h"
#include "ShopBuyConfirmUIDialogGen.h"
#include "ShopBuyCountConfirmUIDialogGen.h"
#include "ShopBuyGoodsUIDialogGen.h"
#include "engine/core/Any.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

class UIThingClickTips;

class ShopBuyConfirmUIDialog : public UICodeGenerate::ShopBuyConfirmUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Shop/ShopBuyConfirmUIDialog";
    using Action = engine::Callback<void()>;

    // The caller writes the price sentence itself.
    void UpdateInfo(const std::string& title, const std::string& tips, const std::string& thing_str, int32_t money_type,
                    int32_t unit_price, Action action);
    // `limit` refuses the purchase, and `limit_tips` says why.
    void UpdateInfo(const std::string& title, const std::string& thing_str, int32_t money_type, int32_t unit_price,
                    Action action, bool limit, const std::string& limit_tips);
    void UpdateInfo(const std::string& title, const ProtoMessage::MsgThing& thing_msg, int32_t money_type,
                    int32_t unit_price, Action action, bool limit, const std::string& limit_tips);

    void OnAwake() override;

  protected:
    void _OnClickButton_confirm() override;
    void _OnClickButton_cancel() override;
    void _OnClickbtn_close() override;

  private:
    void fill(const std::string& title, ThingPtr thing, int32_t money_type, int32_t unit_price, Action action);
    void fillPriced(const std::string& title, ThingPtr thing, int32_t money_type, int32_t unit_price, Action action,
                    bool limit, const std::string& limit_tips);
    void close();

    engine::Ref<UIThingClickTips> _icon;
    Action _action;
    int32_t _money_type = 0;
    int32_t _unit_price = 0;
};

class ShopBuyCountConfirmUIDialog : public UICodeGenerate::ShopBuyCountConfirmUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Shop/ShopBuyCountConfirmUIDialog";
    static constexpr int32_t kDefaultMax = 9999;
    using Action = engine::Callback<void(int32_t)>;
    using Check = engine::Callback<bool(int64_t)>;

    // A `max_count` below 1 means 9999; `show_count` false buys one unit; `func_check` tests the total.
    void UpdateInfo(const std::string& thing_str, int32_t unit_price, int32_t max_count, Action action, bool limit,
                    const std::string& limit_tips, bool show_count, Check func_check,
                    engine::Shared<engine::Sprite> money_icon);

    int32_t curCount() const { return _cur_count; }
    int32_t maxCount() const { return _max_count; }
    int64_t total() const { return static_cast<int64_t>(_cur_count) * _unit_price; }

    void OnAwake() override;
    void OnHideDialog() override;

  protected:
    void _OnClickbtn_reduce_count() override;
    void _OnClickbtn_reduce_count_10() override;
    void _OnClickbtn_add_count() override;
    void _OnClickbtn_add_count_10() override;
    void _OnClickButton_confirm() override;
    void _OnClickbtn_close() override;

  private:
    void showCount();
    void step(int32_t by);

    engine::Ref<UIThingClickTips> _icon;
    int32_t _cur_count = 1;
    int32_t _max_count = kDefaultMax;
    int32_t _unit_price = 0;
    Action _action;
    Check _func_check_can_buy;
};

class BuyCountSelectUIDialog : public UICodeGenerate::BuyCountSelectUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Shop/BuyCountSelectUIDialog";
    using Confirm = engine::Callback<void(int32_t)>;
    using Calculator = engine::Callback<int(int)>;

    // Loads the picker, sets its text, cost type, price rule and callback, and shows it.
    static void Open(const std::string& content, int cost_type, Calculator price, Confirm confirm);

    void setCallback(Confirm callback) { _ok_click_callback = std::move(callback); }
    void SetCalculater(Calculator calculator) { _price_calculater = std::move(calculator); }
    void setPrice(int32_t price_single, int32_t price_up);
    void showContent(const std::string& text);
    void SetTitle(const std::string& text);
    void setCostType(int32_t money_type);
    void setMaxCount(int32_t max_count);
    void setCount(int32_t count_set);

    int32_t countNow() const { return _count_now; }
    int32_t countMax() const { return _count_max; }
    int64_t total_price = 0;

    void OnAwakeFinished() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHide() override;

  protected:
    void _OnChangeInputField_count() override;
    void _OnClickButton_add() override;
    void _OnClickButton_minus() override;
    void _OnClickButton_confirm() override;
    void _OnClickButton_close() override;

  private:
    void _showPrice();
    void stepBy(int32_t by);
    void writeField();

    Confirm _ok_click_callback;
    Calculator _price_calculater;
    int32_t _count_max = 999;
    int32_t _count_min = 1;
    int32_t _price_single = 0;
    int32_t _price_up = 0;
    int32_t _money_type = 1;
    int32_t _count_now = 1;
};

class BuyCoinConfirmUIDialog : public UICodeGenerate::BuyCoinConfirmUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Shop/BuyCoinConfirmUIDialog";
    // The parameter is unused: the exchange always opens on its one page.
    static void Open(const std::string& param = {});

    void OnShow() override;
    void OnHide() override;

  protected:
    void _OnClickButton_buy_one() override;
    void _OnClickButton_buy_all() override;

  private:
    void _onCoinInfoUpdate(const engine::Any& = {});
    bool exchangesLeft();
    void buyAll();
};

struct ShopBuyGoodsUIDialogParam {
    std::string goods;
    int32_t price = 0;
    engine::Callback<void(int32_t)> call_back;
};

class ShopBuyGoodsUIDialog : public UICodeGenerate::ShopBuyGoodsUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Shop/ShopBuyGoodsUIDialog";
    static constexpr int32_t BUY_GOODS_MIN_COUNT = 1;
    static constexpr int32_t BUY_GOODS_MAX_COUNT = 1000;

    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHide() override;
    int32_t curCount() const { return _cur_count; }

  protected:
    void _OnClickbtn_reduce_count() override;
    void _OnClickbtn_reduce_count_10() override;
    void _OnClickbtn_add_count() override;
    void _OnClickbtn_add_count_10() override;
    void _OnClickbtn_buy() override;
    void _OnClickbtn_close() override;

  private:
    void showCount();
    int32_t _cur_count = 1;
    int32_t _unit_price = 0;
    engine::Callback<void(int32_t)> _call_back;
};
