#pragma once
// The announcement list: one item per stored system notice, with its title and time line; an item opens the
// notice in full. Items are kept between showings; those of notices no longer stored stay hidden.

#include <map>

#include "Game/Login/NoticeSystemController.h"
#include "Game/Login/ui/MGonggaotiaoUITpl.h"
#include "GonggaoUIDialogGen.h"
#include "JutiGongGaoUIDialogGen.h"

class GonggaoUIDialog : public UICodeGenerate::GonggaoUIDialogGen {
  public:
    static inline engine::Ref<GonggaoUIDialog> Instance;

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    std::size_t shownItems() const;

  private:
    MGonggaotiaoUITpl* itemFor(const NoticeSystemModel& notice);

    std::map<int, engine::Ref<MGonggaotiaoUITpl>> UiTpls_dic;
};

class JutiGongGaoUIDialog : public UICodeGenerate::JutiGongGaoUIDialogGen {
  public:
    static inline engine::Ref<JutiGongGaoUIDialog> Instance;

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;

  protected:
    void _OnClickBtn_close() override;
    void _OnClickButton_get() override;

  private:
    NoticeSystemModel _info;
};
