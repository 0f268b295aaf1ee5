#pragma once
// Shard offers bought as store products: the offers of one event summon place (shown with its place id), or
// the one offer of the hero practice's limited-time summon (shown without). The shards arrive as the
// purchase's reward; a successful purchase closes the dialog.

#include "BuyDebrisUIDialogGen.h"
#include "BuyDebrisUITplGen.h"
#include "EventProtocol.pb.h"
#include "framework/core/SceneObjectPool.h"

class UIThing;

class BuyDebrisUITpl : public engine::FreshCloneable<BuyDebrisUITpl, UICodeGenerate::BuyDebrisUITplGen> {
  public:
    void OnAwake() override;
    void ShowDebris(const ProtoMessage::MsgEventSummonDebrisConfig& offer);
    // The practice offer; god shards during its god-shard summon.
    void ShowDebris();
    int chargeCfgId() const { return _charge_cfg_id; }

  protected:
    void _OnClickButton_buy() override;

  private:
    void show(const std::string& debris, int charge_cfg_id);
    void onBought();

    engine::Ref<UIThing> _thing;
    int _charge_cfg_id = 0;
};

class BuyDebrisUIDialog : public UICodeGenerate::BuyDebrisUIDialogGen {
  public:
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void ShowEventSummonDebris(int summon_place_id);
    void ShowHeroPracticeLimitTimeSummonDebris();
    int offerCount() const { return _offers; }

  private:
    void returnRows();
    BuyDebrisUITpl* spawnRow();

    Tavrel::SceneObjectPool<BuyDebrisUITpl> _pool;
    int _offers = 0;
};
