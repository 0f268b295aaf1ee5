#pragma once
// One row of the announcement list: a notice's title and time, with a details button. The list dialog
// creates and reuses the rows and fills each with updateContent.

#include <string>

#include "Game/Login/NoticeSystemController.h"
#include "MGonggaotiaoUITplGen.h"

class MGonggaotiaoUITpl : public UICodeGenerate::MGonggaotiaoUITplGen {
  public:
    void updateContent(const NoticeSystemModel& info);
    const NoticeSystemModel& info() const { return _info; }

  protected:
    void _OnClickButton_JuTi() override;

  private:
    NoticeSystemModel _info;
};
