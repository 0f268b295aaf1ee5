#pragma once
// The welfare turntable: its eight slots, the free, ad and bought spins, and where the last spin landed. Replies
// refresh the counts and fire on the proxy's own bus; the unsigned wire counts are kept as signed integers.
// The reward of a spin comes as a give-things push that the item layer hands to `thing`; it shows in the reward
// dialog once the wheel has stopped (TurntableActionUtil), not from the panel.
//
//   TurntableProxy::Instance().observer.attach(TurntableProxy::TURNTABLE_REWARD, {this, &X::_RewardUpdate}, false);
//   TurntableCommand::Instance().RequestReceiveTurntableReward();

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "CommonProtocol.pb.h"
#include "TurntableProtocol.pb.h"
#include "engine/core/Any.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "framework/core/Observer.h"
#include "framework/core/Singleton.h"
#include "google/protobuf/repeated_ptr_field.h"

class TurntableProxy : public Singleton<TurntableProxy>, public engine::Object {
  public:
    static constexpr int TURNTABLE_INFOUPDATE = 1;
    static constexpr int TURNTABLE_NUMUPDATE = 2;
    static constexpr int TURNTABLE_REWARD = 3;
    static constexpr int kSlotCount = 8;

    // The reward of the spin in progress, handed over by the item layer.
    static inline google::protobuf::RepeatedPtrField<ProtoMessage::MsgThing> thing;
    static void Initialize() { Instance()._Initialize(); }

    std::vector<ProtoMessage::MsgTurntableInfo> infos;
    int32_t freeCount = 0, advCount = 0, lasttime = 0, buy_num = 0;
    std::map<int, int> coindic;
    int max_coin = 0;
    int32_t now_cfgid = 0;
    Observer observer;

    void LoadData(bool force);
    bool loaded() const { return _loaded; }
    void ReceiveTurntableReward();
    void RefreshTurntableTime();
    void BuyTurntablenum(int count);
    void RefreshRed();
    // The gold price of buying count more spins; beyond the table each spin costs the highest price.
    int GetcoinCost(int count) const;
    // The wheel slot of the last spin: config ids 1..8 give slots 0..7, and every multiple of 8 slot 7.
    int landingSlot() const;

    void _OnResultTurntableReward(const ProtoMessage::MsgTurntableRewardResult& result);
    void _OnResultTurntable(const ProtoMessage::MsgTurntableCountResult& result);
    void _OnInfo(const ProtoMessage::MsgTurntableInfoResult& result);

  private:
    void _Initialize();
    void _OnDayChange(const engine::Any&);
    bool _loaded = false;
    bool _initialized = false;
};

// The turntable's requests as the panel calls them.
class TurntableCommand : public Singleton<TurntableCommand>, public engine::Object {
  public:
    void RequestTurntableInfo(engine::Callback<void(const ProtoMessage::MsgTurntableInfoResult&)> callback);
    void RequestReceiveTurntableReward();
    void RefreshTurntableTime();
};
