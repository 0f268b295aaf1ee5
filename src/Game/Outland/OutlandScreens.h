#pragma once
// The outland's screens that other features and its own holders open (framework/ui/ScreenEntry.h).

#include <string>
#include <string_view>

#include "OutlandProtcol.pb.h"
#include "framework/ui/ScreenEntry.h"

// The outland's main scene.
struct OutlandMainScreen {
    static constexpr std::string_view kClass = "OutlandMainUIScene";
    std::string param;  // not read: the scene shows the outland the visit state names
};

// The outland's entrance dialog with its opening rewards.
struct OutlandEntranceScreen {
    static constexpr std::string_view kClass = "OutlandEntranceUIDialog";
};

// Who liked or assisted the player's outland, last first, with the speed-up left.
struct OutlandBeVisitedLogScreen {
    static constexpr std::string_view kClass = "OutlandBeVisitedLogUIDialog";
    ProtoMessage::MsgOutlandBeVisitedLogResult log;
};

// A short notice rising on the tips layer: a like or assist given or received.
struct VisitNotifyScreen {
    static constexpr std::string_view kClass = "VisitNotifyUIFlow";
    std::string message;
};
