#pragma once
// The lucky place's event: one tab per open item (daily shop, wheel, gifts, tasks), each with its page.
// Opened from the event list, the lobby's lucky place button and jump links, which pass the tab to open.
//
//   EventLuckyPlaceUIDialog::Open("32");  // the wheel

#include <string>

#include "EventLuckyPlaceUIDialogGen.h"
#include "Game/TimedEvent/ui/EventTabsDialog.h"

class EventLuckyPlaceUIDialog : public EventTabsDialog<UICodeGenerate::EventLuckyPlaceUIDialogGen> {
  public:
    static constexpr const char* PREFAB_PATH = "Event/EventLuckyPlaceUIDialog";
    static constexpr int kFaqId = 158469;

    // The parameter is the item type of the tab to open, in decimal; empty for the first tab.
    static void Open(const std::string& param = {});

  protected:
    int _EventId() const override;
    int _FaqId() const override { return kFaqId; }
    void _AwakePages() override;
    void _Subscribe(bool on) override;

  private:
    void _UpdateRedDot(const engine::Any& = {});
    void _UpdateGodTask(const engine::Any& = {});
};
