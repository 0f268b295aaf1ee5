#pragma once
// The battle horn page: the window's dates and time left, one toggle per day with a count-down to midnight on
// today's, the score rewards of the selected day with their progress, claim and go buttons, today's score, a
// hero figure, and today's daily gift pack offer with its price, buy button and count-down. A host shows it
// through the tab-panel operations.

#include <cstdint>
#include <memory>
#include <optional>

#include "ActPageBattleHornUITplGen.h"
#include "ActivityProtocol.pb.h"
#include "Game/Activity/ZDHJManager.h"
#include "ItemActBattleHornUITplGen.h"
#include "ToggleBattleHornDayUITplGen.h"
#include "engine/core/Any.h"
#include "framework/core/SceneObjectPool.h"
#include "framework/ui/IUIPanel.h"

namespace Tavrel {
class ISpineHero;
}
struct GiftDailyPackConfig;

class ToggleBattleHornDayUITpl
    : public engine::FreshCloneable<ToggleBattleHornDayUITpl, UICodeGenerate::ToggleBattleHornDayUITplGen> {
  public:
    void setInfo(const ZDHJDayConfig& data);
    void setToogleGroup(engine::ToggleGroup* group);
    void OnShow() override;
    void OnHide() override;
    int32_t day() const { return _day; }

  private:
    void _refreshDay(const engine::Any& = {});
    void _tick();
    // The day number: the record itself may be replaced by a later configuration.
    int32_t _day = 0;
    int32_t _time_left = 0;
    bool _ticking = false;
};

class ItemActBattleHornUITpl
    : public engine::FreshCloneable<ItemActBattleHornUITpl, UICodeGenerate::ItemActBattleHornUITplGen> {
  public:
    void UpdateTileListItemData(const ProtoMessage::MsgZDHJScoreRewardConfig& data, int data_index);
    const ProtoMessage::MsgZDHJScoreRewardConfig* config() const { return _config ? &*_config : nullptr; }

  protected:
    void _OnClickButton_going() override;
    void _OnClickButton_complete() override;

  private:
    void _refreshState();
    // A copy: the day's list is re-sorted in place while rows show it.
    std::optional<ProtoMessage::MsgZDHJScoreRewardConfig> _config;
};

class ActPageBattleHornUITpl : public UICodeGenerate::ActPageBattleHornUITplGen, public Tavrel::IUIPanel {
  public:
    static constexpr int kFaqId = 72881;
    ActPageBattleHornUITpl();
    ~ActPageBattleHornUITpl() override;

    void OnAwake() override;
    void OnDestroyed() override;
    void OnShowPanel(const engine::Any& param = {}) override;
    void OnHidePanel() override;
    engine::Node* panelNode() override { return node(); }
    void _onSelectDay(const ZDHJDayConfig* config_day);

    std::vector<ToggleBattleHornDayUITpl*> toggles() const;
    std::vector<ItemActBattleHornUITpl*> rows() const;
    bool haveGift() const { return _have_gift; }

  protected:
    void _OnClickButton_help() override;
    void _OnClickButton_rank() override;
    void _OnClickButton_buy() override;

  private:
    void _setUp();
    void _chooseDefaultDay(const engine::Any& = {});
    void _showScore(const engine::Any& = {});
    void _refreshList(const engine::Any& = {});
    void _tick();
    void _showGift();
    void _clearGift();

    bool _if_initialize = false;
    int32_t _day_select = 0;
    int32_t _time_left = 0;
    int32_t _time_left_today = 0;
    int32_t _gift_charge_cfg_id = 0;
    bool _have_gift = false;
    Tavrel::ISpineHero* _spine_hero = nullptr;
    Tavrel::SceneObjectPool<ToggleBattleHornDayUITpl> _pool_toggle;
    Tavrel::SceneObjectPool<ItemActBattleHornUITpl> _lst_task;
};
