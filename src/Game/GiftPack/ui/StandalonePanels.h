#pragma once
// Gift panels for a host screen: the goddess road as a page, the daily offers with their rows, the first-charge
// pack, the VIP package list, the VIP bonus and the week card. Each draws the gift data manager's state, follows
// its change signal while shown and buys through the store with the kind's reload on delivery.

#include <map>
#include <string>
#include <vector>

#include "DailyOfferItemUITplGen.h"
#include "EvenDailyOfferUITplGen.h"
#include "EvenGiftChargeUITplGen.h"
#include "EventFirstTimePackegeUITplGen.h"
#include "EventVIPbonusUITplGen.h"
#include "EventVIPpackageUITplGen.h"
#include "GiftProtocol.pb.h"
#include "WeekAwardUITplGen.h"
#include "framework/core/SceneObjectPool.h"
#include "platform/ChargeManager.h"

class UIThingClickTips;
class GiftVipPackageItemUITpl;
class VipBonusPreviewUITpl;
struct GiftDailyOfferConfig;
struct GiftWeekConfig;
namespace Tavrel {
class ISpineHero;
}

class GiftChargeUITpl : public engine::FreshCloneable<GiftChargeUITpl, UICodeGenerate::EvenGiftChargeUITplGen> {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void _showItem();

  protected:
    void _OnClickButton_btn() override;

  private:
    void _RefreshUI();
    void OnSecondUpdate();
    std::vector<engine::Ref<UIThingClickTips>> _ui_thing_list;
    ChargeManager::Product _product;
    Tavrel::ISpineHero* _spine_hero = nullptr;
};

class DailyOfferAwardUITpl
    : public engine::FreshCloneable<DailyOfferAwardUITpl, UICodeGenerate::DailyOfferItemUITplGen> {
  public:
    void showConfig(const GiftDailyOfferConfig* config);
    void setDetail(const ProtoMessage::MsgGiftDailyOfferInfo::MsgGiftDailyOfferDetail* detail);
    // The row's rewards in the reward dialog.
    void showAward() const;

  protected:
    void _OnClickButton_receive() override;

  private:
    const GiftDailyOfferConfig* _config = nullptr;
};

class GiftDailyOfferPannelUITpl
    : public engine::FreshCloneable<GiftDailyOfferPannelUITpl, UICodeGenerate::EvenDailyOfferUITplGen> {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void _showItem();

  protected:
    void _OnClickButton_free_award() override;
    void _OnClickDailyOfferItemUITpl() override { showAward(1); }
    void _OnClickDailyOfferItemUITpl2() override { showAward(2); }
    void _OnClickDailyOfferItemUITpl3() override { showAward(3); }

  private:
    void showAward(int32_t type) const;
    std::map<int32_t, DailyOfferAwardUITpl*> _tpl_dic;
    Tavrel::ISpineHero* _spine_hero = nullptr;
};

class GiftFirstChargeUITpl
    : public engine::FreshCloneable<GiftFirstChargeUITpl, UICodeGenerate::EventFirstTimePackegeUITplGen> {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;

  protected:
    void _OnClickButton_btn() override;

  private:
    Tavrel::ISpineHero* _spine_hero = nullptr;
    int32_t _hero_cfg_id = 0;
};

class GiftVipPackagePannelUITpl
    : public engine::FreshCloneable<GiftVipPackagePannelUITpl, UICodeGenerate::EventVIPpackageUITplGen> {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;
    void _showItem(const engine::Any& = {});

  private:
    void redraw() { _showItem(); }
    Tavrel::SceneObjectPool<GiftVipPackageItemUITpl> _pool;
};

// The VIP bonus: the player's current bonus, claimable, above a preview of every level's.
class GiftVipBonusPannelUITpl
    : public engine::FreshCloneable<GiftVipBonusPannelUITpl, UICodeGenerate::EventVIPbonusUITplGen> {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;
    void _showItem(const engine::Any& = {});
    VipBonusPreviewUITpl* currentBonus() const { return _cur_bonus; }

  private:
    void redraw() { _showItem(); }
    Tavrel::SceneObjectPool<VipBonusPreviewUITpl> _pool;
    VipBonusPreviewUITpl* _cur_bonus = nullptr;
};

class WeekAwardUITpl : public engine::FreshCloneable<WeekAwardUITpl, UICodeGenerate::WeekAwardUITplGen> {
  public:
    void showConfig(const GiftWeekConfig* config);

  protected:
    void _OnClickButton_buy() override;
    void _OnClickButton_receive() override;

  private:
    const GiftWeekConfig* _config = nullptr;
    ChargeManager::Product _product;
};
