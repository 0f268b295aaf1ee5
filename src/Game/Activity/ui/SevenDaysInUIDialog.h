#pragma once
// The seven-day log-in gift: the seven days with their main rewards, the claimed and not-yet-reached days, the
// rewards of the current log-in day with its claim, and the time left. Everything comes from the link
// activities' log-in state and redraws when it changes.

#include <array>
#include <string>
#include <vector>

#include "DayRewardItemUITplGen.h"
#include "SevenDaysInUIDialogGen.h"
#include "engine/core/Ref.h"

class DayRewardItemUITpl : public engine::FreshCloneable<DayRewardItemUITpl, UICodeGenerate::DayRewardItemUITplGen> {
  public:
    void ShowMainReward(int day, const std::string& icon_path);
    void ShowMainRewardInfo(int reward_day, int login_day);
    int day() const { return _myday; }

  private:
    int _myday = 0;
};

class SevenDaysInUIDialog : public UICodeGenerate::SevenDaysInUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Event/SevenDaysInUIDialog";
    static void Open(const std::string& param = {});

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void ShowMainReward(int day, Tavrel::UIBinder* cell);
    void _ShowReward(const engine::Any& = {});
    void UpdateShowTime();

  protected:
    void _OnClickButton_buy() override;
    void _OnClickButton_close() override;

  private:
    void _ShowIcon(int slot, const std::string& icon_path);

    std::array<engine::Ref<engine::Image>, 5> imgs;
    std::vector<engine::Ref<DayRewardItemUITpl>> _mainshowrewards;
};
