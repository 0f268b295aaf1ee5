#pragma once
// The goddess's event: one tab per open item (daily shop, treasure house, gifts, tasks), each with its page.
// Opened from the event list, the lobby's goddess button and jump links, which pass the tab to open.
//
//   EventUIDialog::Open("3");  // the gift tab

#include <string>

#include "EventUIDialogGen.h"
#include "Game/TimedEvent/EventTabsDialog.h"

class EventGodGiftUITpl;
class EventGodTaskUITpl;
class EventGodTreasureHouseUITpl;
class EventShopDailyUITpl;

class EventUIDialog : public EventTabsDialog<UICodeGenerate::EventUIDialogGen> {
  public:
    static constexpr const char* PREFAB_PATH = "Event/EventUIDialog";
    static constexpr int kFaqId = 157123;

    // The parameter is the item type of the tab to open, in decimal; empty for the first tab.
    static void Open(const std::string& param = {});

    void OnAwake() override;
    void OnDestroyed() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;

  protected:
    Tavrel::UITemplate* _PageOf(int32_t event_type) override;
    void _OnClickButton_help() override;

  private:
    void _UpdateGodTask(const engine::Any& = {});
    void _UpdateGoodsChange(const engine::Any& = {});

    engine::Ref<EventShopDailyUITpl> _panel_shop_daily;
    engine::Ref<EventGodTreasureHouseUITpl> _panel_god_treasure_house;
    engine::Ref<EventGodGiftUITpl> _panel_gift;
    engine::Ref<EventGodTaskUITpl> _panel_task;
};
