#pragma once
// The choice of the lobby background: one row per offered background, the one in use marked. Choosing one is
// announced on the player's bus (the lobby applies and stores it); nothing is sent to the server.

#include <vector>

#include "ChangeBgUIDialogGen.h"
#include "MainBgUITplGen.h"

struct MainBgConfig;

class MainBgUITpl : public UICodeGenerate::MainBgUITplGen {
  public:
    static constexpr const char* kTemplatePath = "Main/Lobby/MainBgUITpl";
    void ShowInfo(const MainBgConfig* config);

  protected:
    void _OnClickButton_use() override;

  private:
    const MainBgConfig* _config = nullptr;
};

class ChangeBgUIDialog : public UICodeGenerate::ChangeBgUIDialogGen {
  public:
    static void Open();
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    void UpdateInfo();
    const std::vector<engine::Ref<MainBgUITpl>>& rows() const { return _rows; }

  private:
    MainBgUITpl* takeRow();
    std::vector<engine::Ref<MainBgUITpl>> _rows;
    std::vector<engine::Ref<MainBgUITpl>> _pool;
};
