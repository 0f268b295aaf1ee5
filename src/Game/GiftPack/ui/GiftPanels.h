#pragma once
// The gift centre's limited-pack panels (weekly and monthly: one implementation, two layouts) with their pack
// cell, and the VIP package cell of the VIP page. Panels draw the state the gift data manager holds, follow its
// change signal while shown and never change gift state themselves.

#include <array>
#include <memory>

#include "EventMonthLimitUITplGen.h"
#include "EventWeekLimitUITplGen.h"
#include "GiftProtocol.pb.h"
#include "GiftVipPackageItemUITplGen.h"
#include "ItemLimitUITplGen.h"
#include "engine/core/Ref.h"
#include "framework/core/SceneObjectPool.h"

class UIThing;
class UIThingClickTips;
struct GiftVipPackageConfig;

enum class LimitKind { Week = 1, Month = 2 };

// One limited pack: its rewards, purchases left and price; buying opens the purchase confirmation.
class ItemLimitUITpl : public engine::FreshCloneable<ItemLimitUITpl, UICodeGenerate::ItemLimitUITplGen> {
  public:
    void OnAwake() override;
    void SetInfo(int32_t kind, const ProtoMessage::MsgGiftLimitConfig& config, int32_t bought);
    const ProtoMessage::MsgGiftLimitConfig& config() const { return _config; }

  protected:
    void _OnClickButton_buy() override;

  private:
    int32_t _type = 1;
    ProtoMessage::MsgGiftLimitConfig _config;
    std::array<engine::Ref<UIThing>, 3> _lst_thing;
};

template <class Gen, LimitKind Kind>
class LimitPanel : public Gen {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;
    // The cells now listed, in order.
    std::vector<ItemLimitUITpl*> cells() const { return _pool.GetActive(0); }

    void _UpdateInfo();
    void _ShowTime();

  private:
    Tavrel::SceneObjectPool<ItemLimitUITpl> _pool;
    std::shared_ptr<const ProtoMessage::MsgGiftLimitInfo> _msg;
};

class EventWeekLimitUITpl
    : public engine::FreshCloneable<EventWeekLimitUITpl,
                                    LimitPanel<UICodeGenerate::EventWeekLimitUITplGen, LimitKind::Week>> {};
class EventMonthLimitUITpl
    : public engine::FreshCloneable<EventMonthLimitUITpl,
                                    LimitPanel<UICodeGenerate::EventMonthLimitUITplGen, LimitKind::Month>> {};

// One VIP package: its rewards and gold price; bought with gold once the VIP level allows it.
class GiftVipPackageItemUITpl
    : public engine::FreshCloneable<GiftVipPackageItemUITpl, UICodeGenerate::GiftVipPackageItemUITplGen> {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void ShowVipPackage(const GiftVipPackageConfig* config, int32_t vip_level);
    void HideThing();
    void updateStatus(int64_t award_received);
    void RefreshStatus();
    void showConfig(const GiftVipPackageConfig*) {}

  protected:
    void _OnClickButton_receive() override;

  private:
    const GiftVipPackageConfig* _config = nullptr;
    engine::Ref<UIThingClickTips> c_thing_tpl1, c_thing_tpl2, c_thing_tpl3;
};
