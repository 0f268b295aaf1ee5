#pragma once
// The egg machine: a turn drops a coloured ball holding a discount ticket, then the reward dialog shows what it
// held. The turn's steps are timers that outlive the dialog; those that find it destroyed are skipped. A ball
// whose goods is not one of the four tickets keeps the picture it had. Opened from the lobby's top bar with
// Open().

#include <map>
#include <string>

#include "EggMachineUIDialogGen.h"

class EggMachineUIDialog : public UICodeGenerate::EggMachineUIDialogGen {
  public:
    static constexpr float init_pos_y = -150;
    static constexpr float down_pos_y = -280;
    static constexpr float kDropSeconds = 1.0f;
    static constexpr float kBallDelay = 1.0f;
    static constexpr const char* kBallPicture =
        "Assets/Textures/UIResources/Common/~pictures/EggMachine/img_ndj_0{0}qiu.png";

    static void Open();
    // The ball colour of a ticket's goods id; 0 when it is none of the four.
    int ballColour(int goods_id) const;

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;

  protected:
    void _OnClickButton_close() override;
    void _OnClickButton_disable() override;
    void _OnClickButton_On() override;

  private:
    void _Refresh();
    void _ShowTime();
    void _OnHandled(const std::string& award);
    void _DropBall();
    void _ShowAward();
    void _Machine(bool running);
    void _SetBall(int colour);
    std::string dropId() const;

    std::map<int, int> _discount_goods_color_index;
    std::string _award;
};
