#pragma once
// The ad login gift page: two gifts of gold a day, the morning one claimable until 12:00 server time and the
// afternoon one until the day ends, each for one watched video. The page holds its widgets' state (layout in
// layouts/AdLoginUITpl.xml); the ad state comes from AdGiftHolder.

#include <string>

#include <functional>
#include "engine/core/Object.h"
#include "framework/core/Observer.h"
#include "platform/AdRecords.h"

// The ad state of the player as the activities' ad holder keeps it (it hands each reply on), and the two
// requests, which that holder sends: the activities install them. Fires kUpdateAdLoginInfo on its bus after each
// reply.
class AdGiftHolder : public engine::Object {
  public:
    static constexpr int32_t kUpdateAdLoginInfo = 1;
    static AdGiftHolder& Instance();

    struct Owner {
        std::function<void()> requestInfo;
        std::function<void(int gift_no)> requestReceive;
        // A day change has passed since the last reply.
        std::function<bool()> needRequest;
    };
    static void setOwner(Owner owner);

    void RequestInfo();
    void RequestReceive(int gift_no);
    bool NeedRequest() const;
    void take(const ProtoMessage::MsgAdInfoResult& result);
    const AdState& state() const { return state_; }
    Observer bus;

  private:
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
