#pragma once
// The exploration board's state: a ring of 20 cells, the token's cell, the stamina and whether the reward of the
// token's cell waits. Every reply replaces the whole state and refreshes the move button's red dot; the holder
// then fires its code on its own bus, with no argument.
//
//   CheckerboardProxy::Instance().observer.attach(CheckerboardProxy::RANDOM_CHECKERBOARD_POINT, {...}, false);

#include <cstdint>
#include <optional>

#include "CheckerboardProtocol.pb.h"
#include "engine/core/Object.h"
#include "framework/core/Observer.h"
#include "framework/core/Singleton.h"

class CheckerboardProxy : public Singleton<CheckerboardProxy>, public engine::Object {
  public:
    static constexpr int UPDATE_CHECKERBOARD_INFO = 1;
    static constexpr int RANDOM_CHECKERBOARD_POINT = 2;
    static constexpr int RECEIVE_CHECKERBOARD_REWARD = 3;
    static constexpr int BUY_CHECKERBOARD_STAMINA = 4;
    static constexpr int GIVEUP_CHECKERBOARD_REWARD = 5;
    // A move failed, or a reward dialog handed the board back: the board lifts its input mask.
    static constexpr int RANDOM_CHECKERBOARD_POINT_BTN_REFRESH = 6;
    static constexpr int CHECKER_CHECKERBOARD_RED_POINT = 7;
    static constexpr int CHECKERBOARD_HAS_RECEVIE_REWARD = 8;
    static constexpr int kCells = 20;

    Observer observer;
    std::optional<ProtoMessage::MsgCheckerboardModel> CheckerboardInfo;
    bool Initialize = false;

    void GetCheckerboardInfo(bool block);
    void RandomCheckerboardPoint();
    void ReceiveCheckerboardReward();
    void GiveUpCheckerboardReward();
    void BuyCheckerboardStamina(int count);

    // The config id of the token's cell; 0 with no state or a position off the board.
    int32_t CfgId() const;
    bool RedPoint() const;
    // The cells a token passes from `from` to `to` around the ring, 1 to 20 each way; a full turn counts 20.
    static int32_t Distance(int32_t from, int32_t to);
    // The gold price of `count` points when `bought` were bought before.
    static int64_t StaminaPrice(int32_t bought, int32_t count);

    void UpdateCheckerboardInfo(const ProtoMessage::MsgCheckerboardInfoResult& result);
};
