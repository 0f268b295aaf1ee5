#pragma once
// The goddess blessing, a store product that raises five gains for a time: the privilege centre's blessing
// panel (the gains, the price and the days left once bought) and the activity page that presents the goddess;
// and the blessing's one-row table.

#include <cstdint>
#include <string>
#include <vector>

#include "ActPageGoddessblessUITplGen.h"
#include "EventzhufuUITplGen.h"
#include "engine/core/Any.h"
#include "engine/core/Ref.h"
#include "framework/assets/ConfigSingleton.h"
#include "framework/assets/SingletonGameConfigBase.h"
#include "framework/ui/IUIPanel.h"

namespace Tavrel {
class ISpineHero;
}

// A gain as the blessing shows it: "+", the fraction times 100, "%" (0.5 shows +50%).
std::string blessingGainText(float fraction);
// Whole days from today's server midnight to the blessing's end, truncated toward zero.
int32_t blessingDaysLeft(int32_t end_time);

class ActivityGoddessBlessConfig : public Tavrel::SingletonGameConfigBase {
  public:
    ActivityGoddessBlessConfig() : SingletonGameConfigBase("cfg/activity/cfg_activity_goddess_bless") {}
    static ActivityGoddessBlessConfig& Instance() {
        return Tavrel::ConfigSingleton<ActivityGoddessBlessConfig>::Instance();
    }

    int32_t vip_level = 0;
    int32_t hero_id = 0;
    float amp_fusion_gain = 0, amp_coin_gain = 0, amp_armor_drop_rate = 0, amp_fast_fight_gain = 0,
          amp_fast_fight_max = 0;
    int32_t charge_cfg_id = 0;

  protected:
    void FromRow(const Tavrel::DataRow& row) override;
};

class EventzhufuUITpl : public engine::FreshCloneable<EventzhufuUITpl, UICodeGenerate::EventzhufuUITplGen> {
  public:
    void OnShow() override;
    void OnHide() override;
    void refreshUI();
    bool hasHero() const { return _spine_hero != nullptr; }

  protected:
    void _OnClickButton_buy() override;

  private:
    Tavrel::ISpineHero* _spine_hero = nullptr;
};

class ActPageGoddessblessUITpl : public UICodeGenerate::ActPageGoddessblessUITplGen, public Tavrel::IUIPanel {
  public:
    static constexpr int kFaqId = 70093;
    void OnAwake() override;
    void OnShowPanel(const engine::Any& param = {}) override;
    void OnHidePanel() override;
    engine::Node* panelNode() override { return node(); }
    void refreshUI();
    int32_t shownHero() const { return _cur_spine_hero_cid; }

  protected:
    void _OnClickButton_help() override;

  private:
    void _tick();
    std::vector<engine::Ref<engine::Text>> ampTexts;
    Tavrel::ISpineHero* _spine_hero = nullptr;
    int32_t _cur_spine_hero_cid = 0;
    int32_t _time_tomorrow = 0;
};

extern template class Tavrel::ConfigSingleton<ActivityGoddessBlessConfig>;
