#pragma once
// The rewarded-video rewards: the two daily ad login gifts (the morning one until noon, the afternoon one until
// midnight, server time) and the adventure reward multipliers that a video unlocks. Every reply replaces the
// whole state; the ad gift page of the welfare centre draws it and the adventure screens ask the multipliers.
//
//   ActivityAdManager::Instance().RequestReceive(1);   // after a watched video: claims the morning gift

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "AdProtocol.pb.h"
#include "engine/core/Any.h"
#include "engine/core/Object.h"
#include "framework/core/Observer.h"
#include "platform/AdRecords.h"
#include "platform/AdRewardAlertUIDialog.h"

class ActivityAdManager : public engine::Object {
  public:
    // Codes of the private bus. Only the first is fired here; the ad reward alert listens to the third.
    static constexpr int32_t UPDATE_AD_LOGIN_INFO = 1;
    static constexpr int32_t RANDOM_AD_ADVENTURE_MULTIPLE = 2;
    static constexpr int32_t GIVE_UP_AD_ADVENTURE_MULTIPLE = 3;

    static ActivityAdManager& Instance();

    void Initialize();
    void OnDayChange(const engine::Any& = {});
    void RequestInfo();
    void RequestReceive(int reward_no);
    void RequestRandomAdventureMultiple(const AdventureInfo& info);
    void SetHasViewStatus(bool status) { HasView = status; }

    bool IsOpen() const;
    bool RedPoint() const;
    int32_t AdventureRemainTimes() const;
    bool IfHasAdventureTimes() const;
    bool IfAdventureMultiple(const std::string& key) const;
    int32_t GetMultipleNumber(const std::string& key) const;
    void RemoveAdventureKey(const std::string& key);
    static std::string AdventureKey(const AdventureInfo& info);

    // Claims an adventure slot's reward without a multiplier, once the drawn multiplier came out single; the
    // adventure installs it (Game/Adventure/AdventureManager.cpp). While none is, such a draw claims nothing.
    using AdventureClaim = void (*)(const AdventureInfo& info);
    static bool SetAdventureClaim(AdventureClaim claim);

    // The state of one gift now; NONE while no reply has arrived.
    GiftState GiftStateOf(int gift_no) const;

    Observer observer;
    AdventureInfo adventure_info;
    std::optional<AdLoginGiftInfo> Gift1, Gift2;
    int32_t AdventureTimes = 0;
    std::map<std::string, int32_t> AdventureMaps;
    bool NeedRequest = false;
    bool HasView = false;

    // Reply handlers, public for the tests that feed replies.
    void _OnInfo(const ProtoMessage::MsgAdInfoResult& result);
    void _OnReceive(const ProtoMessage::MsgAdInfoResult& result);
    void _OnRandomMultiple(const ProtoMessage::MsgAdInfoResult& result);
    void PostRedPoint() const;

  private:
    void _Unpack(const ProtoMessage::MsgAdInfoResult& result);
    bool _initialized = false;
};
