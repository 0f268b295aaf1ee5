#pragma once
// The exploration board, a tab of the welfare centre: the ring of 20 cells with the token, the stamina bar and
// its recovery count-down, the move button with its red dot, and the stamina purchase. A move rolls the die,
// hops the token cell by cell and offers the landing cell's reward, under the welfare centre's input mask.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "CheckerboardItemUITplGen.h"
#include "Game/Adventure/CheckerboardConfig.h"
#include "TanxianUITplGen.h"
#include "engine/core/Any.h"

class CheckerboardItemUITpl
    : public engine::FreshCloneable<CheckerboardItemUITpl, UICodeGenerate::CheckerboardItemUITplGen> {
  public:
    void OnAwake() override;
    void Init(int32_t pos_id);
    void UpdateInfo(int32_t cfg_id, int32_t position);
    void PlayHidePosAnim();
    void PlayShowPosAnim();
    void PlayHighlightAnim();
    // The reward's size as the cell shows it: minutes below an hour, else hours; nothing for a mystery cell.
    static std::string GetText(const CheckerboardConfig& row);

    int32_t pos_id() const { return _pos_id; }
    int32_t cfg_id() const { return _cfg_id; }

  private:
    int32_t ownConfigId() const;
    int32_t _pos_id = 0;
    int32_t _cfg_id = 0;
};

class TanxianUITpl : public UICodeGenerate::TanxianUITplGen {
  public:
    static constexpr int kRecoverSeconds = 1800;
    static constexpr float kDiceSeconds = 2.0f;
    static constexpr float kStepSeconds = 0.2f;

    // The cells a move passes, as indexes 0 to 19, from the one after `from` up to `to`, round the ring; none
    // when either is off the ring (`from` may be 0, before the first cell).
    static std::vector<int32_t> StepList(int32_t from, int32_t to);
    // The die's animation for a roll: "shaizi_01" to "shaizi_06", a longer roll showing six.
    static std::string DieState(int roll);

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;

    const std::vector<CheckerboardItemUITpl*>& cells() const { return _checkerboard_grid_list; }
    int32_t old_pos_id() const { return _old_pos_id; }

  protected:
    void _OnClickButton_buy_stamina() override;
    void _OnClickButton_random_point() override;

  private:
    void UpdateCheckerboardInfo(const engine::Any& = {});
    void _drawTexts();
    void _onMove(const engine::Any&);
    void _onReceived(const engine::Any&);
    void _onBought(const engine::Any&);
    void _onBoardBack(const engine::Any&);
    void _onAlreadyReceived(const engine::Any&);
    void _everySecond();

    std::vector<CheckerboardItemUITpl*> _checkerboard_grid_list;
    int32_t _old_pos_id = 0;
    engine::Ref<engine::Node> dice_effect_go;
};
