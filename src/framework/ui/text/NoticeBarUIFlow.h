#pragma once
// The marquee: server notices scroll right to left across a bar on the float layer (over the page, under every
// dialog, so that it never hides a dialog's title or close button), one after another in arrival order, while
// the current screen allows it (showNotice / hideNotice). Notices that arrive or finish while the
// bar is not allowed wait and resume on the next showNotice. The player can switch the marquee off with the
// local setting "_pao_ma_deng"; notices are then dropped on arrival.

#include <deque>
#include <string>

#include "NoticeBarUIFlowGen.h"
#include "engine/core/Callback.h"
#include "engine/core/Task.h"
#include "framework/ui/UITemplate.h"

namespace Tavrel {

class NoticeBarUIFlow : public UICodeGenerate::NoticeBarUIFlowGen {
  public:
    // Seconds of scrolling per unit of distance.
    static constexpr float DURATION_WIDTH = 0.01f;
    static constexpr std::string_view kOffSetting = "_pao_ma_deng";

    struct Notice {
        int notice_id = 0;
        std::string content;
    };

    static NoticeBarUIFlow* Instance();

    LayerType GetLayer() const override { return LayerType::FLOAT; }
    void OnAwake() override;

    void showNotice();
    void hideNotice();
    void addNotice(const Notice& notice_info);
    // Drops the notice on its way and those waiting, and hides the bar: the next notice starts from the right.
    void clear();

    int playing() const { return _notice_id_show; }
    std::size_t waiting() const { return _lst_id_notice.size(); }
    float textX() const { return _cur_pos_x; }

  private:
    void _noticeStart(const std::string& content);
    void _resetLayout();
    void _tweenStart();
    void _render(float pos);
    void _onTweenComplete();
    void setShown(bool shown);

    std::deque<Notice> _lst_id_notice;
    int _notice_id_show = 0;
    bool _if_can_show = false;
    bool _if_need_continue = false;
    int _pos_x_start = 0;
    engine::Ref<engine::Node> _rect_trans_content;
    float _cur_pos_x = 0;
    engine::TaskHandle scroll_;
    int layoutPass_ = 0;
};

// Pulls a rectangle's top edge below a display notch on tall screens; re-checks once a second while active.
class NotchAdapter : public engine::Cloneable<NotchAdapter> {
  public:
    void Adapt();
    static bool HasNotch();

  protected:
    void start() override { Adapt(); }
    void onEnable() override;
};

// The UI's screen size, as the main UI camera sees it (720 x 1280 until told otherwise).
struct UICamera {
    static inline int ScreenWidth = 720;
    static inline int ScreenHeight = 1280;
    // Called when the size changes; effect templates follow it (and leave the list when they are deactivated).
    static inline std::vector<engine::Callback<void()>> OnScreenSizeChange;
    // Takes a new size (from the screen-size watch) and tells the listeners when it differs.
    static void checkSize(float width, float height);
};

}  // namespace Tavrel
