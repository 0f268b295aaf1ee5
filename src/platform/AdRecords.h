#pragma once
// What the server's ad state says: which of the two daily ad login gifts were claimed, the adventure reward
// multipliers, and the day's used multiplier count; and the one-row ad table.

#include <map>
#include <string>

#include "AdProtocol.pb.h"
#include "framework/assets/GameConfigManager.h"

enum class GiftState { NONE = 0, CAN_GOT = 1, HAS_GOT = 2, TIME_OUT = 3 };

struct AdLoginGiftInfo {
    static constexpr int kNoonHour = 12;
    int gift_no = 1;  // 1 morning, 2 afternoon
    bool got = false;

    GiftState state() const;
    // The state at a given hour of the server's day.
    GiftState stateAt(int hour) const;
};

// The ad state of the last reply, rebuilt whole from each reply's ad_info.
struct AdState {
    AdLoginGiftInfo gifts[2] = {{1, false}, {2, false}};
    std::map<std::string, int> multiples;  // "type_posid" -> multiplier
    int32_t adventure_times = 0;

    static AdState FromMessage(const ProtoMessage::MsgAdInfo& info);
    // The multiplier of an adventure; 1 when none is recorded.
    int GetMultipleNumber(int type, int pos_id) const;
};

struct AdCommonConfig : Tavrel::IGameConfig {
    int ad_login_gift1_gold = 0;
    int ad_login_gift1_offline_time = 0;
    int ad_login_gift2_gold = 0;
    int ad_login_gift2_offline_time = 0;
    void FromRow(const Tavrel::DataRow& row) override;
    // The table's one row; zeros when the table is missing.
    static const AdCommonConfig& Instance();
};
