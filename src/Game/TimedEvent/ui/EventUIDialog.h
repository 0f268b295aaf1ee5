#pragma once
// The goddess's event: one tab per open item (daily shop, treasure house, gifts, tasks), each with its page.
// Opened from the event list, the lobby's goddess button and jump links, which pass the tab to open.
//
//   EventUIDialog::Open("3");  // the gift tab

#include <string>

#include "EventUIDialogGen.h"
#include "Game/TimedEvent/ui/EventTabsDialog.h"

class EventUIDialog : public EventTabsDialog<UICodeGenerate::EventUIDialogGen> {
  public:
    static constexpr const char* PREFAB_PATH = "Event/EventUIDialog";
    static constexpr int kFaqId = 157123;

    // The parameter is the item type of the tab to open, in decimal; empty for the first tab.
    static void Open(const std::string& param = {});

  protected:
    int _EventId() const override;
    int _FaqId() const override { return kFaqId; }
    void _AwakePages() override;
    void _Subscribe(bool on) override;

  private:
    void _UpdateGodTask(const engine::Any& = {});
    void _UpdateGoodsChange(const engine::Any& = {});
};
