#pragma once
// The ad reward dialog of a finished adventure with a reward multiplier: watch a video and collect the
// multiplied reward, or decline and collect the plain one. The adventure feature opens it and plugs in the
// reward request and the reward icons (layout in layouts/AdRewardAlertUIDialog.xml).

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "platform/AdRecords.h"

struct AdventureInfo {
    int type = 0;
    int pos_id = 0;
    int star = 0;
};

class AdRewardAlertUIDialog : public engine::Object {
  public:
    static constexpr int kSlot = 2000;
    static constexpr int kFailReason = 2000;
    static constexpr int kAdventureCountConfig = 0;

    struct Hooks {
        std::function<void(const AdventureInfo&, bool multiple)> requestReward;  // "lobby/out/receive_adventure_reward"
        std::function<std::vector<std::string>(const AdventureInfo&)> rewards;   // item texts of the star row
        std::function<int()> multipleCountPerDay;  // the day's multiplier count of the global table
        std::function<void()> close;
    };
    static void setHooks(Hooks hooks);

    void setAdventureInfo(const AdventureInfo& info) { _adventure_info = info; }
    void OnShowDialog(const AdState& state);
    void _OnClickButton_confirm();
    void _OnClickButton_cancel();
    void _onGiveUp();

    std::string title, tips, remine;
    std::vector<std::string> rewardIcons;
    bool open = false;

  private:
    void close();
    AdventureInfo _adventure_info;
};
