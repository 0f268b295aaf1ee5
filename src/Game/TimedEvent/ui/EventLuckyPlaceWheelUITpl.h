#pragma once
// The lucky place's wheel: eight prizes turned with lucky keys, one or ten at a time, and a bar of spins toward
// a series of spin gifts taken one at a time. The server draws the prizes; the wheel turns six seconds to the
// last prize's slot under the dialog's mask and then shows everything won.

#include <cstdint>
#include <vector>

#include "EventLuckyPlaceWheelGiftUIDialogGen.h"
#include "EventLuckyPlaceWheelUITplGen.h"
#include "EventProtocol.pb.h"
#include "ItemEventLuckyPlaceWheelGiftUITplGen.h"
#include "ItemEventLuckyPlaceWheelUITplGen.h"
#include "engine/core/Any.h"
#include "engine/core/Ref.h"
#include "framework/core/SceneObjectPool.h"

class UIThingClickTips;

// One prize slot of the wheel.
class ItemEventLuckyPlaceWheelUITpl
    : public engine::FreshCloneable<ItemEventLuckyPlaceWheelUITpl, UICodeGenerate::ItemEventLuckyPlaceWheelUITplGen> {
  public:
    void OnAwake() override;
    void UpdateInfo(const ProtoMessage::MsgEventLuckyPlaceWheelConfig& config);
    const ProtoMessage::MsgEventLuckyPlaceWheelConfig& config() const { return _config; }

  private:
    ProtoMessage::MsgEventLuckyPlaceWheelConfig _config;
    engine::Ref<UIThingClickTips> _ui_thing;
};

class EventLuckyPlaceWheelUITpl : public UICodeGenerate::EventLuckyPlaceWheelUITplGen {
  public:
    static constexpr int kSlots = 8;

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;

    int32_t position() const { return _positon; }
    ItemEventLuckyPlaceWheelUITpl* slot(int index) const;

  protected:
    void _OnClickButton_one() override;
    void _OnClickButton_ten() override;
    void _OnClickButton_add_key() override;
    void _OnClickButton_gift() override;
    void _OnClickButton_reward() override;

  private:
    void _UpdateInfo(const engine::Any& = {});
    void _Play(const engine::Any& won);
    void _OnTurned();
    void _UpdateCost();
    void _UpdateGoodsChange(const engine::Any& = {});
    void _OnSecondsUpdate();
    void _Spin(int32_t count);
    void _Release();

    std::vector<engine::Ref<ItemEventLuckyPlaceWheelUITpl>> _items;
    engine::Ref<UIThingClickTips> _gift_icon;
    int32_t _positon = 1;
    // The prizes of the spin now turning, shown once the wheel stops.
    std::vector<std::string> _won;
    bool _attached = false;
};

// One spin gift in the preview: the spins it needs and its items.
class ItemEventLuckyPlaceWheelGiftUITpl
    : public engine::FreshCloneable<ItemEventLuckyPlaceWheelGiftUITpl,
                                    UICodeGenerate::ItemEventLuckyPlaceWheelGiftUITplGen> {
  public:
    void showPointAward(int32_t no, const std::string& award);
    void OnDestroyed() override;

  private:
    void _showAward(const std::string& award);
};

// The preview of every spin gift.
class EventLuckyPlaceWheelGiftUIDialog : public UICodeGenerate::EventLuckyPlaceWheelGiftUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Event/EventLuckyPlaceWheelGiftUIDialog";
    static void Open();

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void UpdateInfo();
    std::vector<ItemEventLuckyPlaceWheelGiftUITpl*> rows() const;

  protected:
    void _OnClickBtn_close() override;
    void _OnClickButton_confirm() override;

  private:
    Tavrel::SceneObjectPool<ItemEventLuckyPlaceWheelGiftUITpl> _pool;
};
