#pragma once
// One row of the announcement list: a notice's title and time, with a details button. The list dialog
// creates and reuses the rows and fills each with updateContent.

#include <string>

#include "MGonggaotiaoUITplGen.h"
#include "engine/core/Any.h"

class MGonggaotiaoUITpl : public UICodeGenerate::MGonggaotiaoUITplGen {
  public:
    // `info` is the list's notice record, handed back to the details link.
    void updateContent(engine::Any info, const std::string& title, const std::string& time);
    const engine::Any& info() const { return _info; }

  protected:
    void _OnClickButton_JuTi() override;

  private:
    engine::Any _info;
};
