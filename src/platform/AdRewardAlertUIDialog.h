#pragma once
// The ad reward dialog of a finished adventure with a reward multiplier: watch a video and collect the
// multiplied reward, or decline and collect the plain one. The adventure feature opens it and plugs in the
// reward request and the reward icons (layout in layouts/AdRewardAlertUIDialog.xml).

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "platform/AdRecords.h"

// One adventure slot as the server keeps it, plus the adventure's name. The adventure feature holds these
// records; the alert reads the slot's kind, position and star grade.
struct AdventureInfo {
    int type = 0;
    int pos_id = 0;
    int adventure_id = 0;
    int star = 0;
    std::string hid;
    int end_time = 0;        // server time; 0 while not started
    int disappear_time = 0;  // server time; 0 when it never disappears
    int reward_time = 0;     // above 0 once the reward is taken
    std::string name;
};

class AdRewardAlertUIDialog : public engine::Object {
  public:
    static constexpr int kSlot = 2000;
    static constexpr int kFailReason = 2000;
    static constexpr int kAdventureCountConfig = 0;

    struct Hooks {
        std::function<void(const AdventureInfo&, bool multiple)> requestReward;  // "lobby/out/receive_adventure_reward"
        std::function<int()> multipleCountPerDay;  // the day's multiplier count of the global table
        std::function<void()> close;
    };
    static void setHooks(Hooks hooks);
    // The adventure's screens draw the reward icons: they place the icons of the adventure's star-row rewards
    // under content, owned by owner, and give an owner's icons back to the pool.
    struct RewardIcons {
        std::function<void(engine::Node* content, const AdventureInfo&, int owner)> show;
        std::function<void(int owner)> release;
    };
    static void setRewardIcons(RewardIcons icons);

    void setAdventureInfo(const AdventureInfo& info) { _adventure_info = info; }
    void OnShowDialog(const AdState& state);
    void _OnClickButton_confirm();
    void _OnClickButton_cancel();
    void _onGiveUp();
    // The reward icons of the adventure under content, owned by owner; and their return to the pool.
    void showRewards(engine::Node* content, int owner) const;
    void releaseRewards(int owner) const;

    std::string title, tips, remine;
    bool open = false;

  private:
    void close();
    AdventureInfo _adventure_info;
};
