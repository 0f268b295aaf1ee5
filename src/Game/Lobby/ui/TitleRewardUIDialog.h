#pragma once
// A preview of the items a box or a task pays: opened as a pop-up with an item string ("5:10003:2|1:2:300")
// as parameter; each item shows with its name and opens its tips on a tap. An empty or blank string shows none.

#include <string>

#include "TitleRewardUIDialogGen.h"

class TitleRewardUIDialog : public UICodeGenerate::TitleRewardUIDialogGen {
  public:
    // Dims what is behind it; a tap on the dim closes it.
    static void Open(const std::string& things);

    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    void _OnClickButton_close() override;
    void _OnClickButton_ok() override;
    int shownCount() const;

  private:
    void returnIcons();
};
