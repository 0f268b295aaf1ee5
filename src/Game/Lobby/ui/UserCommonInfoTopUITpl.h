#pragma once
// The player strip at the top of the lobby bar: avatar with its face frame, name and server, level with the
// experience share, and the diamond and coin counts with their plus buttons. It lives nested in the lobby bar
// and shows and hides with it; every subscription runs at once when attached, so it is current after a show.

#include <string>

#include "UserCommonInfoTopUITplGen.h"
#include "engine/core/Any.h"

class UserCommonInfoTopUITpl : public UICodeGenerate::UserCommonInfoTopUITplGen {
  public:
    static constexpr const char* kDefaultFace = "1000_HF1.png";
    static constexpr const char* kLevelFormat =
        "<color=#FFFFFFFF><size=16>Lv.</size></color><b>{0}</b><color=#FFFFFFFF><size=16>({1}%)</size></color>";

    // The experience share in single precision, divided first; a full bar when nothing is needed.
    static float expRatio(int64_t exp, int64_t need);
    static std::string levelLine(int level, float ratio);
    // The server line: the region's short name, "-" and the entry name, or the entry name alone.
    static std::string serverLine(const std::string& entry_name);

    engine::Image* GetCoinIcon() const { return c_icon_coin.get(); }
    engine::Image* GetAvatar() const { return c_image_face_frame.get(); }

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;

    void _OnClickButton_user_info() override;
    void _OnClickButton_main_diamond() override;
    void _OnClickButton_main_coin() override;

    void _onNameChanged(const engine::Any& = {});
    void _onExpUpdate(const engine::Any& = {});
    void _showMoney(const engine::Any& = {});
    void _onFaceChanged(const engine::Any& = {});
    void _onFaceFrameChanged(const engine::Any& = {});
    void _onFaceFrameDataUpdate(const engine::Any& = {});

  private:
    // Set once a frame other than the template's has been drawn: from then on frame 0 is drawn too.
    bool _frame_drawn = false;
};
