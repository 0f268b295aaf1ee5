#pragma once
// The adventure's state: the player's slots, daily and special, and the day's counters. The server decides
// every outcome; the manager sends the player's actions, takes the replies in and fires
// OBSERVER_ADVENTURE_UPDATE on its own bus after every change, with no argument. Slot records are shared: a
// merge or a single-slot reply changes them in place, a full reload replaces them, and screens, timers and the
// ad alert may keep the old ones.
//
//   auto& adventures = AdventureManager::getInstance();
//   adventures.observer.attach(AdventureManager::OBSERVER_ADVENTURE_UPDATE, {this, &X::redraw}, false);
//   for (const auto& slot : adventures.getInfoByType(AdventureType::DAILY)) ...

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "AdventureProtocol.pb.h"
#include "Game/Adventure/AdventureConfigs.h"
#include "Game/Hero/HeroInfo.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "framework/core/Observer.h"
#include "platform/AdRewardAlertUIDialog.h"

namespace ProtoMessage {
class MsgLobbyUserInfoResult;
}
namespace Tavrel {
class NetData;
}

using AdventureSlot = std::shared_ptr<AdventureInfo>;

namespace AdventureSlots {
// Copies the server's slot onto the record and names it from the adventure table.
void unpackInfo(AdventureInfo& info, const ProtoMessage::MsgCoreAdventureInfo& msg);
bool isRunning(const AdventureInfo& info, int64_t now);
bool isRewardWaiting(const AdventureInfo& info, int64_t now);
// "type_pos", the key of the slot's rewarded-ad multiplier.
std::string key(const AdventureInfo& info);
}  // namespace AdventureSlots

class AdventureManager : public engine::Object {
  public:
    static constexpr int OBSERVER_ADVENTURE_UPDATE = 1;

    static AdventureManager& getInstance();

    // Registers the special-adventure push, once.
    void initialize();
    void onGetUserInfo(const ProtoMessage::MsgLobbyUserInfoResult& result);

    void requestAdventureInfo();
    void requestStartAdventure(int type, int pos_id, const std::string& hid, engine::Callback<void()> succ_callbak);
    void requestSpeedAdventure(int type, int pos_id);
    void requestCancelAdventure(int type, int pos_id);
    void requestGetAdventureReward(int type, int pos_id, bool multiple);
    // Asks for new daily offers; with less gold than the price it opens the charge dialog instead.
    void requestRefreshAdventure();

    // The visible slots of one kind, by position.
    std::vector<AdventureSlot> getInfoByType(AdventureType type) const;
    // Special slots not claimed, not running and not gone.
    std::vector<AdventureSlot> getSpecialAdventureUndo() const;
    bool ifHasReward() const;
    bool ifHasSpecial() const;
    bool ifHasAdventureCount() const;
    bool ifAllAdventureHasHero() const;
    // Some undone special adventure's star row asks for no higher awaken level than this.
    bool ifCanDoSpecialAdventure(int awake_level) const;
    // The heroes that may go on the adventure of `star_config`, best candidates first.
    std::vector<HeroRef> GetHeroListSortByFavor() const;
    static int CompareWithFavor(const HeroInfo& hero);

    // The adventure's rewards count double while the hero-core wish runs.
    static bool double_reward();
    bool in_adventure_scene_and_double_reward() const;
    const std::vector<AdventureSlot>& slots() const { return _list_adventure_info; }

    // Reply and push handlers, public for the tests that feed them.
    void _onRequestAdventureInfoResult(const ProtoMessage::MsgAdventureInfoResult& result);
    void _onAdventureInfoAndItemChangeResult(const ProtoMessage::MsgAdventureChangeResult& result);
    void _onAdventureInfoChangeResult(const ProtoMessage::MsgCoreAdventureInfo& result);
    void _onNotifySpecialAdventureChange(const ProtoMessage::MsgAdventureRefreshInfo& info);
    // Fires the update and posts the hub entry's red dot.
    void _OnUpdate();

    Observer observer;
    int today_times = 0;
    int refresh_money = 0;
    int today_reset_time = 0;
    engine::Ptr<AdventureStarConfig> star_config;
    bool in_adventure_scene = false;

  private:
    AdventureManager() = default;
    void _onNotify(Tavrel::NetData& data);
    void _loadSlots(const google::protobuf::RepeatedPtrField<ProtoMessage::MsgCoreAdventureInfo>& infos);
    void _registerSpecialDisappear();
    void _registerDailyCompleted();
    void _registerDailyReset();

    bool _init = false;
    std::vector<engine::TaskHandle> _lst_onSpecial_disappear;
    std::vector<engine::TaskHandle> _lst_onDaily_completed;
    std::vector<AdventureSlot> _list_adventure_info;
};
