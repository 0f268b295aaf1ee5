#pragma once
// The update steps of start-up in their order, for the login scene: the server-status check, the version check
// with its patch, the extra-pack file list and the extra-pack check. It reports once: restart (a patch or a new
// code library was installed; show "VERSION_UPDATE_FINISH" and restart) or go on to the login screen. A closed
// or failed server-status check goes to onServerStatus, which shows the login feature's server-status dialog.

#include <functional>

#include "VersionProtocol.pb.h"

namespace Game {

struct StartupUpdate {
    // The reply when it holds a result code other than 1 or a closed server; nothing for a failed request.
    std::function<void(const ProtoMessage::MsgServerStatusInfo* refused)> onServerStatus;
    // The open servers' function switches, for the lobby's function holder.
    std::function<void(const ProtoMessage::MsgServerStatusInfo& open)> onFunctionSwitches;
    std::function<void(bool restart)> onDone;

    void run();

  private:
    void afterVersion(bool patched);
};

}  // namespace Game
