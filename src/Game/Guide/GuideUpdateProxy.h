#pragma once
// The update notices: the server announces versions of the game with a reward for updating. Asked for at
// login and after each day change; the chosen notice is the newest open one inside its time window, unless its
// reward was received, in which case no notice shows at all. Fires UPDATE_GUIDE_UPDATE_INFO after each reply.

#include <optional>
#include <vector>

#include "GuildUpdateProtocol.pb.h"
#include "engine/core/Any.h"
#include "engine/core/Object.h"

class GuideUpdateProxy : public engine::Object {
  public:
    static GuideUpdateProxy& getInstance();

    void Initialize();
    void _RequestGuideUpdateInfo(const engine::Any& = {});
    void _GuideUpdateInfoResult(const ProtoMessage::MsgGuideUpdateRewardInfoResult& result);
    void SetMaxVersionConfig();
    // The notice to show, or null.
    const ProtoMessage::MsgGuideUpdateConfig* GetMaxVersionConfig() const;
    // The end time (server seconds) of the chosen notice; none without one.
    std::optional<int> MaxVersionEndTime() const;

  private:
    std::vector<ProtoMessage::MsgGuideUpdateConfig> _configs;
    std::vector<ProtoMessage::MsgGuideUpdateRewardInfo> _rewardInfos;
    std::optional<std::size_t> _maxconfig;
    bool _initialized = false;
};
