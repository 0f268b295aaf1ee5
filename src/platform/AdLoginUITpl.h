#pragma once
// The ad login gift page: two gifts of gold a day, the morning one claimable until 12:00 server time and the
// afternoon one until the day ends, each for one watched video. The page holds its widgets' state (layout in
// layouts/AdLoginUITpl.xml); the ad state comes from AdGiftHolder.

#include <string>

#include "engine/core/Object.h"
#include "framework/core/Observer.h"
#include "framework/net/HttpForm.h"
#include "platform/AdRecords.h"

// The ad state of the player and its two requests; fires kUpdateAdLoginInfo on its bus after each reply.
class AdGiftHolder : public engine::Object {
  public:
    static constexpr int32_t kUpdateAdLoginInfo = 1;
    static AdGiftHolder& Instance();

    void RequestInfo();
    void RequestReceive(int gift_no);
    void take(const ProtoMessage::MsgAdInfoResult& result);
    const AdState& state() const { return state_; }
    bool NeedRequest = true;
    Observer bus;

  private:
    void post(const std::string& path, Tavrel::HttpForm form);
    AdState state_;
};

class AdLoginUITpl : public engine::Object {
  public:
    static constexpr int kSlot = 1000;
    static constexpr int kFailReason = 1000;
    static constexpr int32_t kNoonSeconds = 43200;
    static constexpr int32_t kDaySeconds = 86400;

    struct GiftView {
        std::string gold, offline, remine;
        bool remineShown = false;
        bool receiveShown = false, hasReceiveShown = false, timeOutShown = false;
    };

    void OnShowPanel();
    void OnHidePanel();
    void RefreshUI(const engine::Any& = {});
    void ChangeState();
    void OnSecondUpdate();
    void _OnClickButton_gift1_receive() { ViewVedio(1); }
    void _OnClickButton_gift2_receive() { ViewVedio(2); }

    GiftView gift[2];

  private:
    void ViewVedio(int gift_no);
};
