#pragma once
// The outland's entrance: four stages, each opening a while after the account was made, with the bars between
// them growing on the server clock. An open stage plays its story and then claims its reward; a locked one
// counts down and previews its reward. Enter leads into the outland once every reward is received.

#include <array>
#include <string>

#include "OutlandEntranceRewardUITplGen.h"
#include "OutlandEntranceUIDialogGen.h"
#include "engine/core/Any.h"

struct GuideStoryDialogConfig;
struct OutlandOpenConfig;

class OutlandEntranceRewardUITpl : public UICodeGenerate::OutlandEntranceRewardUITplGen {
  public:
    static constexpr float _interval = 0.5f;

    void SetInfo(int32_t stage_id);
    void OnShow() override;
    void OnHide() override;
    void RefreshTime();
    // "{0}DAY" with the days, then hours:minutes:seconds without leading zeros.
    static std::string CountDownText(int32_t seconds);

  protected:
    void _OnClickimg_bg() override;

  private:
    void _Refresh(const engine::Any& = {});
    void _OnUpdate();
    bool _EndStory(GuideStoryDialogConfig&);

    int32_t _reward_cid = 0;
    float _time_counter = 0;
};

class OutlandEntranceUIDialog : public UICodeGenerate::OutlandEntranceUIDialogGen {
  public:
    static constexpr float interval = 0.5f;
    static constexpr float kEnterDelay = 2;

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;

  protected:
    void _OnClickButton_enter() override;

  private:
    void _RefreshProrcessBar();
    void _OnUpdate();
    void _Enter();

    std::array<int32_t, 4> _repair_time{};
    float time_counter = 0;
    // Between Enter and the move into the outland; closing the dialog meanwhile stays outside.
    bool _entering = false;
};
