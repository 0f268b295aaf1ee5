#pragma once
// The update notice: the chosen announcement's two texts and reward items, and a button to the store page.
// It closes itself when a later reply leaves no notice to show.

#include <string>
#include <vector>

#include "EventGengxinUIDialogGen.h"
#include "Game/Item/Thing.h"

class EventGengxinUIDialog : public UICodeGenerate::EventGengxinUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Event/EventGengxinUIDialog";
    // The store page the go button opens; a setting can name another.
    static constexpr const char* kDefaultStoreLink = "https://play.google.com/store/apps/details?id=com.corvala.client";

    // Opens the dialog as a pop-up; the parameter is not used.
    static void Open(const std::string& param = {});

    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;

  protected:
    void _OnClickbtn_close() override;
    void _OnClickButton_go() override;

  private:
    void _RefreshInfo(const engine::Any& = {});
    void _showRewards(const std::vector<ThingPtr>& things);
};
