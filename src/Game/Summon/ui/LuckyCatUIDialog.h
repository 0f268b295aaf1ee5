#pragma once
// The lucky cat: one lever pull per step, each paying a gold award that five digit wheels roll to, from the units
// wheel leftwards. The award dialog opens 0.5 s after the last wheel stops, or at once when the dialog is closed
// mid-spin; either way only once. Pulls do not block input, and a finish that comes after the dialog was
// destroyed is skipped. Opened from the lobby's top bar with Open().

#include <functional>
#include <vector>

#include "LuckyCatProtocal.pb.h"
#include "LuckyCatUIDialogGen.h"
#include "engine/core/Ref.h"
#include "framework/ui/UITemplate.h"

namespace Tavrel {
class OSALoopingSpinnerAdapter;
}

class LuckyCatUIDialog : public UICodeGenerate::LuckyCatUIDialogGen {
  public:
    static constexpr int kDigits = 5;
    static constexpr int kFaqId = 10086;
    static constexpr float kFinishDelay = 0.5f;

    // One digit of a wheel.
    class LuckyCatLoopingSpinnerItem : public Tavrel::UITemplate {
      public:
        void OnAwake() override;
        void SetIdx(int idx);

      private:
        engine::Ref<engine::Text> _text;
    };

    // The dialog over the page; a tap on the mask does not close it. The lobby entry gates and logs first.
    static void Open();
    // The five digits of an award, ten-thousands first.
    static std::vector<int> digitsOf(int award);

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    bool awardPending() const { return static_cast<bool>(_show_award); }
    // The reply of a pull: the wheels roll to the award.
    void _Spin(int award);

  protected:
    void _OnClickButton_close() override;
    void _OnClickButton_enable() override;
    void _OnClickButton_tips() override;

  private:
    void _Reset();
    void _ShowFirstDigits();
    void _ResetWheels();
    void _RollWheels(const std::vector<int>& digits);
    void _Refresh(const ProtoMessage::MsgLuckyCatInfo& info);
    void _ShowTime();
    void _OnSpinnerArrived();
    void _Finish();
    void _RefreshWithInfo();

    std::vector<engine::Ref<Tavrel::OSALoopingSpinnerAdapter>> _spinner_list;
    std::function<void()> _show_award;
    int _arrived = 0;
};
