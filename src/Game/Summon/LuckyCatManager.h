#pragma once
// The lucky cat event's state: the last step the player pulled. Replies replace it; listeners of OnDataUpdate
// hear every new state. Neither request blocks input, so a second pull can leave before the first reply.
//
//   LuckyCatManager::Instance().Handle(step + 1, {this, &LuckyCatUIDialog::_Spin});

#include <optional>
#include <vector>

#include "LuckyCatProtocal.pb.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "framework/core/Singleton.h"

class LuckyCatManager : public Singleton<LuckyCatManager>, public engine::Object {
  public:
    static constexpr int kEventId = 4567;
    using InfoListener = engine::Callback<void(const ProtoMessage::MsgLuckyCatInfo&)>;

    std::optional<ProtoMessage::MsgLuckyCatInfo> info;

    void ReloadInfo(engine::Callback<void()> callback = {});
    void Handle(int step, engine::Callback<void(int award)> callback);
    // The event is open, the state known, a next step exists and the player's gold covers its cost.
    bool CheckRedDot() const;

    void AddDataListener(InfoListener listener);
    void RemoveDataListener(const InfoListener& listener);

  private:
    void _Notify();
    std::vector<InfoListener> _listeners;
};
